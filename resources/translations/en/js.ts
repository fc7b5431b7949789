<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Can not read script from path: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Uncaught exception at line %1: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 is passed over: only the project (a .qvx file) comes before --, and the script's own arguments after it</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Warning: no polygons were imported from %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Warning: the GPS of the photographs places the scene poorly: it misses by RMS %1 m in plan and %2 m in height. Use ground control points to survey with it.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Warning: the GPS of the photographs places the scene poorly: it misses by RMS %1 m in plan and %2 m in height, and the plane through the cameras is tilted %3 degrees. Use ground control points to survey with it.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Warning: Telemetry and ground control data seem to be misaligned. Please check if all data is correctly imported.</translation></message>
  <message><source>gcp_warning</source><translation>Warning: %1</translation></message>
  <message><source>gcp_column_name</source><translation>name</translation></message>
  <message><source>gcp_column_east</source><translation>east</translation></message>
  <message><source>gcp_column_north</source><translation>north</translation></message>
  <message><source>gcp_column_west</source><translation>west</translation></message>
  <message><source>gcp_column_south</source><translation>south</translation></message>
  <message><source>gcp_column_height</source><translation>height</translation></message>
  <message><source>gcp_column_accuracy</source><translation>accuracy</translation></message>
  <message><source>gcp_column_unused</source><translation>unused</translation></message>
  <message><source>gcp_list_missing_field</source><translation>it has no field %1 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>field %1 (%2), "%3", is not a number</translation></message>
  <message><source>gcp_list_empty_field</source><translation>field %1 (%2) is empty</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>field %1 (%2), "%3", cannot be taken</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>its coordinates lie beyond the coordinate system</translation></message>
  <message><source>gcp_list_unusable</source><translation>it cannot be used</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>line %1 of %2 was not read: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>and %1 more lines were not read</translation></message>
  <message><source>gcp_list_read_error</source><translation>Error reading ground control file '%1'</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Lines that are not UTF-8 text: %2. They were read in the code page %3, that of the interface's language.</translation></message>
  <message><source>marks_field_count</source><translation>it does not have the five fields name;image;x;y;enabled: "%1"</translation></message>
  <message><source>marks_unknown_gcp</source><translation>no ground control point is named %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>no photograph is named %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>its mark of %1 lies %2 from the mark of %3 of line %4 in %5; both are kept</translation></message>
  <message><source>marks_repeated</source><translation>it marks %1 in %2 again, in place of line %3</translation></message>
  <message><source>marks_bad_number</source><translation>a pixel coordinate is not a number with a decimal point</translation></message>
  <message><source>marks_line_doubtful</source><translation>line %1 of %2 is doubtful: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>line %1 of %2 was not used: %3</translation></message>
  <message><source>marks_more_lines</source><translation>and %1 more lines were not used or are doubtful</translation></message>
  <message><source>marks_load_error</source><translation>Failed loading gcp image positions from file</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Residuals of the ground control points, surveyed minus adjusted, worst first (accuracy %1 where the list gives none):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Residuals of the ground control points, surveyed minus adjusted, worst first:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), accuracy %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (validation): %2 (%3), accuracy %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: not located by its marks, so not used</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (validation): not located by its marks</translation></message>
  <message><source>mark_residuals_heading</source><translation>Residuals of the marks, from each to where its photograph shows the adjusted point, worst first:</translation></message>
  <message><source>mark_residual</source><translation>%1 in %2: %3</translation></message>
</context>
</TS>
