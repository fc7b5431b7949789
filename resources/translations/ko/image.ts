<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>지상기준점</translation></message>
</context>
</TS>
