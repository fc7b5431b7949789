<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Heightmap</translation></message>
  <message><source>intensity</source><translation>Intensity</translation></message>
  <message><source>gps_time</source><translation>Scanning time</translation></message>
  <message><source>return_data</source><translation>Return data</translation></message>
  <message><source>confidence</source><translation>Confidence</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Heightmap range</translation></message>
  <message><source>max_value</source><translation>Max:</translation></message>
  <message><source>min_value</source><translation>Min:</translation></message>
  <message><source>confirm</source><translation>Confirm</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Click to toggle colormap. Right click to select from menu.</translation></message>
  <message><source>color_scheme</source><translation>Color scheme</translation></message>
  <message><source>set_limits</source><translation>Set range</translation></message>
  <message><source>reset</source><translation>Reset range</translation></message>
  <message><source>rainbow</source><translation>rainbow</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>grayscale</translation></message>
  <message><source>distinct</source><translation>distinct</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Find out more</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Operation in progress...</translation></message>
  <message><source>plese_wait</source><translation>Busy, please wait...</translation></message>
  <message><source>minimize</source><translation>Minimize</translation></message>
  <message><source>close</source><translation>Close</translation></message>
  <message><source>pause</source><translation>Pause</translation></message>
  <message><source>resume</source><translation>Resume</translation></message>
  <message><source>stop</source><translation>Stop</translation></message>
  <message><source>paused</source><translation>Paused</translation></message>
  <message><source>finished</source><translation>Finished</translation></message>
  <message><source>stopping</source><translation>Stopping</translation></message>
  <message><source>stopping_dots</source><translation>Stopping... May take a while for CPU to fully stop.</translation></message>
  <message><source>stop_confirm</source><translation>Confirm stop</translation></message>
  <message><source>stop_confirm_text</source><translation>Do you really want to stop?</translation></message>
  <message><source>n_a</source><translation>N/A</translation></message>
  <message><source>elapsed</source><translation>Elapsed: %1</translation></message>
  <message><source>remaining</source><translation>Remaining: %1</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Show image triangulation panel</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>OK</translation></message>
  <message><source>Save</source><translation>Save</translation></message>
  <message><source>SaveAll</source><translation>Save All</translation></message>
  <message><source>Open</source><translation>Open</translation></message>
  <message><source>Yes</source><translation>Yes</translation></message>
  <message><source>YesToAll</source><translation>Yes to All</translation></message>
  <message><source>No</source><translation>No</translation></message>
  <message><source>NoToAll</source><translation>No to All</translation></message>
  <message><source>Abort</source><translation>Abort</translation></message>
  <message><source>Retry</source><translation>Retry</translation></message>
  <message><source>Ignore</source><translation>Ignore</translation></message>
  <message><source>Close</source><translation>Close</translation></message>
  <message><source>Cancel</source><translation>Cancel</translation></message>
  <message><source>Discard</source><translation>Discard</translation></message>
  <message><source>Help</source><translation>Help</translation></message>
  <message><source>Apply</source><translation>Apply</translation></message>
  <message><source>Reset</source><translation>Reset</translation></message>
  <message><source>RestoreDefaults</source><translation>Restore Defaults</translation></message>
  <message><source>exception</source><translation>An error has occurred: %1</translation></message>
  <message><source>exception_bad_alloc</source><translation>Unable to allocate enough memory.</translation></message>
  <message><source>exception_unknown</source><translation>Unknown error has occurred</translation></message>
  <message><source>Busy, please wait...</source><translation>Busy, please wait...</translation></message>
</context>
</TS>
