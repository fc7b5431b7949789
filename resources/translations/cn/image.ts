<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>地面控制点</translation></message>
</context>
</TS>
