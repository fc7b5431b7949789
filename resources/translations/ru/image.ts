<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>Опорные точки</translation></message>
</context>
</TS>
