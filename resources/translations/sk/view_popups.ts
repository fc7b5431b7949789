<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Niektoré zmeny vyžadujú reštart aplikácie</translation></message>
</context>
</TS>
