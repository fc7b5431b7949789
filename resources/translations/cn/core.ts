<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>用户已停止处理</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 为 %2；它必须介于 %3 和 %4 之间</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>文件错误</translation></message>
  <message><source>parse_error</source><translation>解析错误</translation></message>
  <message><source>write_error</source><translation>写入失败</translation></message>
  <message><source>image_error</source><translation>无法创建图像</translation></message>
  <message><source>version_error</source><translation>不支持的版本</translation></message>
  <message><source>no_crs_error</source><translation>用户未选择坐标系</translation></message>
  <message><source>zipping_error</source><translation>压缩失败</translation></message>
  <message><source>unknown_format</source><translation>未知格式</translation></message>
  <message><source>unsupported_format</source><translation>不支持的格式</translation></message>
  <message><source>not_implemented</source><translation>尚未实现</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>中文</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1小时%2分%3秒</translation></message>
  <message><source>duration_minutes</source><translation>%1分%2秒</translation></message>
  <message><source>duration_seconds</source><translation>%1秒</translation></message>
</context>
</TS>
