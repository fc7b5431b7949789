<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Process stopped by user</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 is %2; it must lie between %3 and %4</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>file error</translation></message>
  <message><source>parse_error</source><translation>parse error</translation></message>
  <message><source>write_error</source><translation>write failed</translation></message>
  <message><source>image_error</source><translation>failed to construct image</translation></message>
  <message><source>version_error</source><translation>unsupported version</translation></message>
  <message><source>no_crs_error</source><translation>no user selected coordinate system</translation></message>
  <message><source>zipping_error</source><translation>zipping failed</translation></message>
  <message><source>unknown_format</source><translation>unknown format</translation></message>
  <message><source>unsupported_format</source><translation>Unsupported format</translation></message>
  <message><source>not_implemented</source><translation>Not implemented</translation></message>
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>the file or its folder does not exist</translation></message>
  <message><source>permission_error</source><translation>permission denied</translation></message>
  <message><source>disk_full_error</source><translation>the disk is full</translation></message>
  <message><source>file_too_large_error</source><translation>the file is larger than the disk or the system allows</translation></message>
  <message><source>read_only_error</source><translation>the disk is read-only</translation></message>
  <message><source>is_folder_error</source><translation>it is a folder, not a file</translation></message>
  <message><source>not_folder_error</source><translation>a part of the path is not a folder</translation></message>
  <message><source>name_too_long_error</source><translation>the name is too long</translation></message>
  <message><source>device_error</source><translation>the device reported a read or write error</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>English</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 stands where Tollvik keeps its working files, but it is a file, or a link to another place, through which Tollvik does not work. Move it away and run again.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 holds files that Tollvik did not put there, so Tollvik does not empty it. Move them away, or remove the folder, and run again.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>The working folder %1 could not be emptied.</translation></message>
  <message><source>working_folder_in_use</source><translation>Another run of Tollvik is working in %1: process %2 on %3 (%4), since %5. Wait until it has finished, or work on a copy of the photographs.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>The working folder could not be taken for this run: %1: %2</translation></message>
  <message><source>write_failed</source><translation>%1 could not be written: %2</translation></message>
  <message><source>read_failed</source><translation>%1 could not be read: %2</translation></message>
  <message><source>disk_full</source><translation>The disk is full: %1 could not be written. Free some space and try again.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1h %2m %3s</translation></message>
  <message><source>duration_minutes</source><translation>%1m %2s</translation></message>
  <message><source>duration_seconds</source><translation>%1s</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>The program %1 could not be started: %2</translation></message>
</context>
</TS>
