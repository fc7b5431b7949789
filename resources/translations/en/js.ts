<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Can not read script from path: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Uncaught exception at line %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Warning: the GPS of the photographs places the scene poorly: it misses by RMS %1 m in plan and %2 m in height. Use ground control points to survey with it.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Warning: the GPS of the photographs places the scene poorly: it misses by RMS %1 m in plan and %2 m in height, and the plane through the cameras is tilted %3 degrees. Use ground control points to survey with it.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Warning: Telemetry and ground control data seem to be misaligned. Please check if all data is correctly imported.</translation></message>
</context>
</TS>
