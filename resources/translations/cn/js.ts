<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>无法从以下路径读取脚本：%1</translation></message>
</context>
</TS>
