<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>The answer of the update service cannot be read.</translation></message>
  <message><source>error_checksum</source><translation>The downloaded file does not match its checksum and was deleted.</translation></message>
  <message><source>error_no_answer</source><translation>The server did not answer in time.</translation></message>
  <message><source>error_no_service</source><translation>No update service is set.</translation></message>
  <message><source>error_not_https</source><translation>The address was refused, because it is not an https address.</translation></message>
  <message><source>error_status</source><translation>The request failed with status %1.</translation></message>
  <message><source>error_write</source><translation>The downloaded file could not be written.</translation></message>
</context>
</TS>
