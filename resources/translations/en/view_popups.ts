<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Don't show this message again</translation></message>
  <message><source>download_drivers</source><translation>Download Drivers</translation></message>
  <message><source>text</source><translation>The graphics driver version installed on your system does not support the CUDA runtime version %1 required by the application. This incompatibility may lead to errors when processing data. To download and install the latest drivers, please visit the website of your graphics card manufacturer or refer to their support documentation.</translation></message>
  <message><source>title</source><translation>Insufficient Graphics Driver Version</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Feature detection level:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>High</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normal</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ultra</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Maximum CPU workers:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Maximum detected features:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Bundle Adjustment</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>general_autosave</source><translation>Allow Autosave:</translation></message>
  <message><source>general_decimal_places</source><translation>Number of decimal places</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Language:</translation></message>
  <message><source>general_tab</source><translation>General</translation></message>
  <message><source>general_units</source><translation>Units:</translation></message>
  <message><source>general_units_foot_intl</source><translation>International foot</translation></message>
  <message><source>general_units_foot_other</source><translation>Other</translation></message>
  <message><source>general_units_foot_us</source><translation>US Survey foot</translation></message>
  <message><source>general_units_imperial</source><translation>Imperial</translation></message>
  <message><source>general_units_meter</source><translation>Meter</translation></message>
  <message><source>general_units_metric</source><translation>Metric</translation></message>
  <message><source>general_usage_reporting</source><translation>Allow usage reporting:</translation></message>
  <message><source>gpu_available_devices</source><translation>Available CUDA-capable devices:</translation></message>
  <message><source>gpu_info_button</source><translation>Info</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>GPU frequency:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Memory frequency:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Memory capacity:</translation></message>
  <message><source>gpu_info_name</source><translation>Device name:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>PCI bus:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>PCI device:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>PCI domain:</translation></message>
  <message><source>gpu_info_title</source><translation>GPU device information</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Maximum parallel threads:</translation></message>
  <message><source>reconstruction_tab</source><translation>Reconstruction</translation></message>
  <message><source>restart_required</source><translation>Some changes require application restart</translation></message>
  <message><source>title</source><translation>Application Settings</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Browse</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Cannot find images</translation></message>
  <message><source>folder_not_found</source><translation>Folder with images not found.</translation></message>
  <message><source>ignore</source><translation>Ignore</translation></message>
  <message><source>images_not_found_list</source><translation>Following images of the project cannot be found: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Missing images (%1/%2) will be disabled.</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Install update</translation></message>
  <message><source>new_version_available</source><translation>A new version of Tollvik is available!</translation></message>
  <message><source>new_version_eligible</source><translation>Would you like to update now?</translation></message>
  <message><source>new_version_updated</source><translation>Tollvik %1 is now available (you have %2).</translation></message>
  <message><source>release_notes</source><translation>Release notes:</translation></message>
  <message><source>remind_me_later</source><translation>Remind me later</translation></message>
  <message><source>skip_this_version</source><translation>Skip this version</translation></message>
  <message><source>title</source><translation>Software update</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Downloading update</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Software update</translation></message>
  <message><source>update_ready_note</source><translation>Note: Tollvik will close when update is in progress.</translation></message>
  <message><source>update_ready_title</source><translation>Software update</translation></message>
  <message><source>update_ready_update_now</source><translation>Software update is ready for installation. Would you like to update now?</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>continue</source><translation>Continue</translation></message>
  <message><source>select_language</source><translation>Please, select your language: </translation></message>
  <message><source>title</source><translation>Start Up information</translation></message>
  <message><source>usage_reporting</source><translation>Allow usage reporting: </translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>X-ray</translation></message>
  <message><source>object_name</source><translation>Object name:</translation></message>
  <message><source>point_cloud</source><translation>Point cloud:</translation></message>
  <message><source>point_cloud_classes</source><translation>Point classes:</translation></message>
  <message><source>target_resolution</source><translation>Target resolution:</translation></message>
  <message><source>color_transparency</source><translation>Color transparency:</translation></message>
  <message><source>transparent_background</source><translation>Transparent background:</translation></message>
  <message><source>generate</source><translation>Generate</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Align model</translation></message>
  <message><source>confirm</source><translation>Confirm</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>help_text</source><translation>Start aligning model by clicking on top, front, or right view.</translation></message>
  <message><source>view</source><translation>View:</translation></message>
  <message><source>angle</source><translation>Angle:</translation></message>
  <message><source>view_top</source><translation>Top</translation></message>
  <message><source>view_front</source><translation>Front</translation></message>
  <message><source>view_right</source><translation>Right</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Calculate layout/section</translation></message>
  <message><source>title_layout</source><translation>Calculate layout</translation></message>
  <message><source>title_section</source><translation>Calculate section</translation></message>
  <message><source>confirm</source><translation>Confirm</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>help_text</source><translation>To calculate new layout start by clicking on a front or right view.&lt;br&gt;To calculate new section start by clicking on a top view.</translation></message>
  <message><source>object_name</source><translation>Object name:</translation></message>
  <message><source>x_min</source><translation>X min:</translation></message>
  <message><source>x_max</source><translation>X max:</translation></message>
  <message><source>y_min</source><translation>Y min:</translation></message>
  <message><source>y_max</source><translation>Y max:</translation></message>
  <message><source>z_min</source><translation>Z min:</translation></message>
  <message><source>z_max</source><translation>Z max:</translation></message>
  <message><source>snapping_plane_height</source><translation>Snapping plane height:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Left offset:</translation></message>
  <message><source>right_offset</source><translation>Right offset:</translation></message>
  <message><source>create_as_new</source><translation>Create new:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Properties</translation></message>
  <message><source>object_name</source><translation>Object name</translation></message>
  <message><source>calculation_parameters</source><translation>Calculation parameters</translation></message>
  <message><source>view_parameters</source><translation>View parameters</translation></message>
  <message><source>close</source><translation>Close</translation></message>
  <message><source>n_a</source><translation>N/A</translation></message>
  <message><source>transparent_background_yes</source><translation>Yes</translation></message>
  <message><source>transparent_background_no</source><translation>No</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>title</source><translation>Detect lines</translation></message>
  <message><source>binary_threshold</source><translation>Binary threshold:</translation></message>
  <message><source>layer</source><translation>Layer:</translation></message>
  <message><source>detect</source><translation>Detect</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
</context>
</TS>
