<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Egyes módosításokhoz újra kell indítani az alkalmazást</translation></message>
</context>
</TS>
