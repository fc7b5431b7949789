<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Ошибка записи на диск. Вероятно, закончилось место на диске. Освободите место и повторите попытку.</translation></message>
</context>
</TS>
