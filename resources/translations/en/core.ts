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
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>English</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1h %2m %3s</translation></message>
  <message><source>duration_minutes</source><translation>%1m %2s</translation></message>
  <message><source>duration_seconds</source><translation>%1s</translation></message>
</context>
</TS>
