<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>正在运行密集重建</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>正在准备密集重建</translation></message>
  <message><source>computing_depth_maps</source><translation>正在计算深度图</translation></message>
  <message><source>saving_results</source><translation>正在保存结果</translation></message>
  <message><source>missing_directory</source><translation>缺少文件夹:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>显卡内存不足。请关闭其他应用程序以释放 GPU 内存，然后重试。</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>点云计算失败。请更新显卡驱动程序后重试。如果再次出现此错误，请取消勾选“使用显卡”复选框。</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>没有支持 CUDA 的显卡</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>显卡资源不足。请升级您的显卡。</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>密集重建时发生未知 CUDA 错误（%1）。</translation></message>
  <message><source>unknown_error_dense</source><translation>密集重建时发生未知错误</translation></message>
  <message><source>failed_undistorting_images</source><translation>无法读取或写入以下影像：%1</translation></message>
  <message><source>unknown_level</source><translation>重建级别必须为极高、高、中或低</translation></message>
  <message><source>invalid_optimization_method</source><translation>无效的优化方法</translation></message>
  <message><source>no_perspective_camera</source><translation>照片 %1 没有密集重建所需的透视相机</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>正在计算完整三维网格</translation></message>
</context>
</TS>
