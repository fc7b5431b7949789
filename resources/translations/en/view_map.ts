<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Ground control point</translation></message>
  <message><source>elem_image_disabled</source><translation>Image (disabled)</translation></message>
  <message><source>elem_image_enabled</source><translation>Image</translation></message>
  <message><source>elem_validation_point</source><translation>Validation point</translation></message>
  <message><source>msg_data_error</source><translation>Invalid data channel</translation></message>
  <message><source>msg_loading</source><translation>Loading ...</translation></message>
  <message><source>msg_map_error</source><translation>Map initialization error</translation></message>
  <message><source>msg_no_content</source><translation>No elements to display</translation></message>
</context>
</TS>
