<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>无法读取更新服务的应答。</translation></message>
  <message><source>error_checksum</source><translation>下载的文件与其校验和不符，已被删除。</translation></message>
  <message><source>error_no_answer</source><translation>服务器未及时应答。</translation></message>
  <message><source>error_no_service</source><translation>未设置更新服务。</translation></message>
  <message><source>error_not_https</source><translation>该地址不是 https 地址，已被拒绝。</translation></message>
  <message><source>error_status</source><translation>请求失败，状态码为 %1。</translation></message>
  <message><source>error_write</source><translation>无法写入下载的文件。</translation></message>
</context>
</TS>
