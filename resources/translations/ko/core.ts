<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>한국어</translation></message>
</context>
</TS>
