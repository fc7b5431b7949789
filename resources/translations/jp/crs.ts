<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>ローカル座標系</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>名前がありません</translation></message>
</context>
</TS>
