<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>中文</translation></message>
</context>
</TS>
