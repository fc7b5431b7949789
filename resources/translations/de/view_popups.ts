<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Einige Änderungen erfordern einen Neustart der Anwendung</translation></message>
</context>
</TS>
