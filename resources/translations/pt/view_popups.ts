<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Algumas alterações exigem o reinício da aplicação</translation></message>
</context>
</TS>
