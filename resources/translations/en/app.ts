<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Coordinate system</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Don't show this message again</translation></message>
  <message><source>download_drivers</source><translation>Download Drivers</translation></message>
  <message><source>text</source><translation>The graphics driver version installed on your system does not support the CUDA runtime version %1 required by the application. This incompatibility may lead to errors when processing data. To download and install the latest drivers, please visit the website of your graphics card manufacturer or refer to their support documentation.</translation></message>
  <message><source>title</source><translation>Insufficient Graphics Driver Version</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>An error occurred</translation></message>
  <message><source>language</source><translation>English</translation></message>
  <message><source>starting_app</source><translation>Starting Tollvik</translation></message>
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
<context><name>QvMorvane</name>
  <message><source>about</source><translation>About</translation></message>
  <message><source>about_app</source><translation>About %1</translation></message>
  <message><source>about_version</source><translation>Version</translation></message>
  <message><source>axes</source><translation>Axes</translation></message>
  <message><source>check_for_updates</source><translation>Check for update...</translation></message>
  <message><source>create_new_project_tip</source><translation>Create new project</translation></message>
  <message><source>exit</source><translation>Exit</translation></message>
  <message><source>help</source><translation>Help</translation></message>
  <message><source>load_ardentis_project</source><translation>Load Tollvik project</translation></message>
  <message><source>loading_ardentis_project</source><translation>Loading Tollvik project</translation></message>
  <message><source>loading_image_metadata</source><translation>Loading metadata from images</translation></message>
  <message><source>missing_images_select_folder</source><translation>Select folder</translation></message>
  <message><source>new_project</source><translation>New project</translation></message>
  <message><source>no_open_gl</source><translation>OpenGL %1 or above is required. Please update your graphics card drivers and restart application.</translation></message>
  <message><source>no_version_update_message</source><translation>Congratulations. You have the latest version.</translation></message>
  <message><source>no_version_update_title</source><translation>Version update</translation></message>
  <message><source>online_tutorials</source><translation>Online tutorials</translation></message>
  <message><source>open</source><translation>Open</translation></message>
  <message><source>open_existing_file_tip</source><translation>Open an existing file</translation></message>
  <message><source>options</source><translation>Options</translation></message>
  <message><source>project</source><translation>Project</translation></message>
  <message><source>ready</source><translation>Ready</translation></message>
  <message><source>recent_projects</source><translation>Recent projects</translation></message>
  <message><source>save</source><translation>Save</translation></message>
  <message><source>save_as</source><translation>Save as...</translation></message>
  <message><source>save_changes</source><translation>Do you want to save changes made to %1?</translation></message>
  <message><source>save_project_as</source><translation>Save Tollvik project as...</translation></message>
  <message><source>save_project_as_tip</source><translation>Save project as...</translation></message>
  <message><source>save_project_tip</source><translation>Save project</translation></message>
  <message><source>saving_project</source><translation>Saving project</translation></message>
  <message><source>settings</source><translation>Application settings</translation></message>
  <message><source>uom</source><translation>Unit</translation></message>
  <message><source>user_manual</source><translation>User manual</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>File does not exist</translation></message>
  <message><source>new_project</source><translation>New project</translation></message>
  <message><source>new_project_description</source><translation>Start new project by loading images</translation></message>
  <message><source>open_file_location</source><translation>Open file location</translation></message>
  <message><source>open_project</source><translation>Open project</translation></message>
  <message><source>open_project_description</source><translation>Browse for existing project or select from the list below</translation></message>
  <message><source>recent_projects</source><translation>Recent projects</translation></message>
  <message><source>remove_from_list</source><translation>Remove from list</translation></message>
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
</TS>
