<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>某些更改需要重新启动应用程序</translation></message>
</context>
</TS>
