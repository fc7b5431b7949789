<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>插值的矩阵大小不匹配</translation></message>
</context>
</TS>
