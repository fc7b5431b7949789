<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Локальная система координат</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>имя недоступно</translation></message>
</context>
</TS>
