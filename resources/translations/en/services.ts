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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>Signing in to the cloud service</translation></message>
  <message><source>step_user</source><translation>Reading the user of the cloud service</translation></message>
  <message><source>step_upload</source><translation>Creating the upload</translation></message>
  <message><source>step_files</source><translation>Adding the file to the upload</translation></message>
  <message><source>step_send</source><translation>Sending the file</translation></message>
  <message><source>step_failed</source><translation>%1 failed: %2</translation></message>
  <message><source>not_authorised</source><translation>the service refused access</translation></message>
  <message><source>http_status</source><translation>the service answered with status %1</translation></message>
  <message><source>no_json</source><translation>the service&apos;s answer cannot be read</translation></message>
  <message><source>answer_lacks</source><translation>the service&apos;s answer lacks “%1”</translation></message>
  <message><source>address_not_allowed</source><translation>the service named an address that is not allowed</translation></message>
  <message><source>impossible_offset</source><translation>the service reported an impossible offset</translation></message>
  <message><source>acknowledged</source><translation>%1; the service acknowledged %2 of %3 bytes</translation></message>
  <message><source>stopped</source><translation>stopped</translation></message>
  <message><source>no_address</source><translation>No address of the cloud service is set.</translation></message>
  <message><source>https_required</source><translation>The cloud service must be reached by https.</translation></message>
</context>
</TS>
