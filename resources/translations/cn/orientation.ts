<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>正在运行特征点提取</translation></message>
  <message><source>selecting_pairs</source><translation>正在选择特征匹配的影像对</translation></message>
  <message><source>running_image_matching</source><translation>正在运行影像匹配</translation></message>
  <message><source>running_bundle_adjustment</source><translation>正在运行光束法平差</translation></message>
  <message><source>running_telemetry_orientation</source><translation>正在运行遥测定向</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>光束法平差已成功完成</translation></message>
  <message><source>need_more_images</source><translation>重建需要更多影像</translation></message>
  <message><source>no_overlapping_images</source><translation>没有任何两张影像能够匹配。影像必须可读取且相互重叠。</translation></message>
  <message><source>failed_writing_features</source><translation>无法将特征点写入 %1：%2</translation></message>
  <message><source>sfm_global_failed</source><translation>全局模式无法定位影像：通过匹配连接成一个一致区块的影像太少。请添加重叠更多的影像，或选择增量模式。</translation></message>
  <message><source>sfm_growing_failed</source><translation>全局模式定位的影像无法补全为场景：在足够多影像中可见的点太少。请添加重叠更多的影像，或选择增量模式。</translation></message>
  <message><source>sfm_incremental_failed</source><translation>增量模式无法定向影像：没有适合作为起点的影像对，或将其他影像与之连接的匹配太少。请添加重叠更多的影像。</translation></message>
  <message><source>photographs_not_oriented</source><translation>光束法平差已完成：%2 张照片中有 %1 张已定向。未定向：%3</translation></message>
</context>
<context>
  <name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>影像上定位的地面控制点太少，或它们位于一条直线上。</translation></message>
  <message><source>contradictory_gcps</source><translation>地面控制点与影像相互矛盾。请检查其坐标和标记。</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>按地面控制点进行的平差未找到解。</translation></message>
  <message><source>adjusting_to_gcps</source><translation>正在将场景平差到地面控制点</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>平差为迎合它们而撕裂了区域网；去掉 %1（按其与临时拟合的距离）后区域网即保持完整。请将它设为检查点，或检查其坐标和标记。</translation></message>
  <message><source>torn_without_each</source><translation>平差为迎合它们而撕裂了区域网，而单独去掉 %1 中任何一个（它们拉扯最强）都不能使其完整：可能不止一个点有误，或其精度设得过严。请检查它们的坐标、精度和标记。</translation></message>
  <message><source>gross_gcps</source><translation>这些点远远偏离其他点（按其与不受它们影响的拟合的距离）：%1。请将它们设为检查点，或检查其坐标和标记。</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>与平差后场景的距离超过其精度的地面控制点：%1。</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>与平差后场景的距离超过其精度的检查点：%1。</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1（%2，精度 %3）</translation></message>
  <message><source>focal_length_moved</source><translation>焦距从照片标签给出的 %1 px 变为 %2 px（%3 %）。</translation></message>
  <message><source>gross_marks_left_out</source><translation>因远离其点而未参与平差的标记：%1。请在标记列表中更正或删除它们。</translation></message>
  <message><source>gross_mark</source><translation>%2 中的 %1，相距 %3 px</translation></message>
  <message><source>gross_mark_on_other</source><translation>%2 中的 %1，相距 %3 px，距 %5 的标记 %4 px</translation></message>
  <message><source>swapped_gcps</source><translation>其中两个点与对方的标记比与自己的标记吻合得多，好像它们的坐标在列表中互换了：%1 和 %2（按与临时拟合的距离）。请检查它们的名称和坐标。</translation></message>
  <message><source>block_turned_over</source><translation>这些地面控制点会使区块上下翻转：相机将位于其拍摄的地面之下并朝上看。请检查列表的坐标轴顺序（东、北、高程；有些接收机先写北坐标）并重新导入。</translation></message>
  <message><source>gross_mark_outside</source><translation>%2 中的 %1，距其点落在照片外的位置 %3 px</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%2 中的 %1，距其点落在照片外的位置 %3 px，距 %5 的标记 %4 px</translation></message>
  <message><source>gross_mark_behind</source><translation>%2 中的 %1，其点位于相机后方</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%2 中的 %1，其点位于相机后方，距 %4 的标记 %3 px</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1，在照片外</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>点在相机后方</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>点仅在一张照片中标记</translation></message>
  <message><source>mark_residual_not_located</source><translation>点未定位</translation></message>
  <message><source>mark_not_used</source><translation>%1（未使用）</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>已关闭，且该点使用中的标记不足两个</translation></message>
  <message><source>one_mark_point</source><translation>%1（在 %2 中）</translation></message>
  <message><source>one_mark_points</source><translation>仅在一张照片中标记的点需要在两张照片中标记才能使用：%1。请在第二张照片中标记它们。</translation></message>
</context>
</TS>
