<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>正在融合影像</translation></message>
  <message><source>compensating_exposure</source><translation>正在补偿曝光</translation></message>
  <message><source>finalizing_orthophoto</source><translation>正在完成正射影像</translation></message>
  <message><source>merge_done</source><translation>合并完成。</translation></message>
  <message><source>merging</source><translation>正在合并:</translation></message>
  <message><source>preparing</source><translation>正在准备...</translation></message>
  <message><source>processing</source><translation>正在处理...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>正在补偿颜色</translation></message>
  <message><source>exception_bad_alloc</source><translation>无法分配足够的内存。请降低分辨率或增大规则格网单元大小后重试。</translation></message>
  <message><source>orthophoto_finished</source><translation>正射影像已完成。</translation></message>
  <message><source>preparing_matrices</source><translation>正在准备矩阵...</translation></message>
  <message><source>processing_image</source><translation>正在处理影像 </translation></message>
  <message><source>recalculating_dof</source><translation>正在重新计算正射影像</translation></message>
  <message><source>tile_data_damaged</source><translation>无法重新计算正射影像“%1”：为其瓦片 %2 保存的计算数据与瓦片的图像不符，因此项目文件 %3 已损坏。请重新计算正射影像。</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>正在计算规则格网</translation></message>
  <message><source>connecting_dsm</source><translation>正在连接规则格网</translation></message>
  <message><source>dsm_finished</source><translation>规则格网已完成。</translation></message>
  <message><source>error_cell_size_too_small</source><translation>单元大小过小</translation></message>
  <message><source>exception_bad_alloc</source><translation>无法分配足够的内存。请增大规则格网单元大小后重试。</translation></message>
  <message><source>interpolating_hole</source><translation>正在插值空洞:</translation></message>
  <message><source>labeling_holes</source><translation>正在标记空洞</translation></message>
  <message><source>smoothing_surface</source><translation>正在平滑表面</translation></message>
  <message><source>error_dsm_no_points</source><translation>点云中没有所选类别的点，无法生成规则格网</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>格网间距大于点云范围：规则格网将没有格网单元</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>没有任何格网单元的所有角点都有高程：点间距相对格网间距过大，且未填补空洞</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>无法分配足够的内存。</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>计算真正射影像时出错。显卡内存可能不足。请关闭其他应用程序后重试。</translation></message>
  <message><source>no_opengl_surface</source><translation>真正射影像需要用 OpenGL 绘制，而此显示器无法提供 OpenGL 绘图表面</translation></message>
  <message><source>no_source</source><translation>请选择用于生成正射影像的网格或点云</translation></message>
  <message><source>error_no_data_in_frame</source><translation>未生成正射影像：框内没有数据源的任何内容。请将框放在数据上后重试。</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>图像将为 %1 × %2 像素，超出这台计算机的容量：请选择更大的像素尺寸。</translation></message>
</context>
</TS>
