<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>输入文件不存在</translation></message>
  <message><source>file_cannot_read</source><translation>无法打开输入文件进行读取</translation></message>
  <message><source>file_read_failed</source><translation>读取输入文件失败</translation></message>
  <message><source>file_cannot_write</source><translation>无法打开输出文件进行写入</translation></message>
  <message><source>file_write_failed</source><translation>写入输出文件失败</translation></message>
  <message><source>file_corrupt</source><translation>输入文件已损坏</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>缺少文件结构信息</translation></message>
  <message><source>data_decoding_failed</source><translation>输入文件无效</translation></message>
  <message><source>data_encoding_failed</source><translation>由于内部问题，输出文件编码失败</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>图像格式不兼容</translation></message>
</context>
</TS>
