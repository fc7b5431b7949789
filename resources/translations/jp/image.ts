<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>地上基準点</translation></message>
</context>
</TS>
