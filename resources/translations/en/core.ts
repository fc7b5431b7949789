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
</TS>
