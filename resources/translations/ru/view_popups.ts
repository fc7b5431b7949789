<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Некоторые изменения требуют перезапуска приложения</translation></message>
</context>
</TS>
