<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>无法从以下路径读取脚本：%1</translation></message>
  <message><source>script_uncaught_exception</source><translation>第 %1 行出现未捕获的异常：%2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>警告：照片的 GPS 对场景定位不佳：平面均方根偏差 %1 m，高程 %2 m。请使用地面控制点进行测量。</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>警告：照片的 GPS 对场景定位不佳：平面均方根偏差 %1 m，高程 %2 m。通过相机的平面倾斜了 %3 度。请使用地面控制点进行测量。</translation></message>
  <message><source>prior_data_misaligned</source><translation>警告：遥测数据与地面控制数据似乎未对齐。请检查所有数据是否已正确导入。</translation></message>
</context>
</TS>
