<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Voor sommige wijzigingen moet de toepassing opnieuw worden gestart</translation></message>
</context>
</TS>
