<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>写入磁盘时出错。磁盘空间可能已满。请释放一些空间后重试。</translation></message>
</context>
</TS>
