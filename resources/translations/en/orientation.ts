<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Running feature extraction</translation></message>
  <message><source>selecting_pairs</source><translation>Selecting pairs for feature matching</translation></message>
  <message><source>running_image_matching</source><translation>Running image matching</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Running bundle adjustment</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Running telemetry orientation</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Bundle adjustment finished successfully</translation></message>
  <message><source>photographs_not_oriented</source><translation>Bundle adjustment finished: %1 of %2 photographs oriented. Not oriented: %3</translation></message>
  <message><source>need_more_images</source><translation>Need more images for reconstruction</translation></message>
  <message><source>no_overlapping_images</source><translation>No two images could be matched. The images must be readable and overlap each other.</translation></message>
  <message><source>failed_writing_features</source><translation>Failed writing features to %1: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>The global mode could not place the images: too few of them are linked by matches into one consistent block. Add images that overlap more, or choose the incremental mode.</translation></message>
  <message><source>sfm_growing_failed</source><translation>The images placed by the global mode could not be completed into a scene: too few points are seen in enough of them. Add images that overlap more, or choose the incremental mode.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>The incremental mode could not orient the images: no pair of them is fit to start from, or too few matches link the others to it. Add images that overlap more.</translation></message>
</context>
<context>
  <name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Too few ground control points are located in the images, or they lie on one line.</translation></message>
  <message><source>contradictory_gcps</source><translation>The ground control points contradict the images. Check their coordinates and their marks.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>The adjustment to the ground control points found no solution.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Adjusting the scene to the ground control points</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>The adjustment tears the block to meet them; leaving out %1, by its distance from a provisional fit, makes it whole. Make it a validation point, or check its coordinates and marks.</translation></message>
  <message><source>torn_without_each</source><translation>The adjustment tears the block to meet them, and leaving out any one of %1, which pull it hardest, does not make it whole: more than one may be wrong, or their accuracies too tight. Check their coordinates, accuracies and marks.</translation></message>
  <message><source>gross_gcps</source><translation>Those that contradict the others most, standing far out from a fit that they do not pull: %1. Make them validation points, or check their coordinates and marks.</translation></message>
  <message><source>swapped_gcps</source><translation>Two of them fit each other's marks far better than their own, as if their coordinates were swapped in the list: %1 and %2, by their distance from a provisional fit. Check their names and coordinates.</translation></message>
  <message><source>block_turned_over</source><translation>The ground control points would turn the block over: its cameras would stand below the ground that they photograph, looking up. Check the axis order of the list (easting, northing, height; some receivers write the northing first) and import it again.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Ground control points farther from the adjusted scene than their accuracy: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Validation points farther from the adjusted scene than their accuracy: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, accuracy %3)</translation></message>
  <message><source>gross_marks_left_out</source><translation>Marks left out of the adjustment, as they lie far from where their point lies: %1. Correct them in the list of marks, or remove them.</translation></message>
  <message><source>gross_mark</source><translation>%1 in %2, %3 px away</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 in %2, %3 px away and %4 px from the mark of %5</translation></message>
  <message><source>focal_length_moved</source><translation>The focal length moved from %1 px, as the photographs' tags give it, to %2 px (%3).</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 in %2, %3 px away from where its point falls, outside the photograph</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 in %2, %3 px away from where its point falls, outside the photograph, and %4 px from the mark of %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 in %2, whose camera has its point behind it</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 in %2, whose camera has its point behind it, and %3 px from the mark of %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, outside the photograph</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>point behind the camera</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>point marked in one photograph only</translation></message>
  <message><source>mark_residual_not_located</source><translation>point not located</translation></message>
  <message><source>mark_not_used</source><translation>%1 (not used)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>switched off, and the point has fewer than two marks in use</translation></message>
  <message><source>one_mark_point</source><translation>%1 (in %2)</translation></message>
  <message><source>one_mark_points</source><translation>Points marked in one photograph only, which need marks in two photographs to be used: %1. Mark them in a second photograph.</translation></message>
</context>
</TS>
