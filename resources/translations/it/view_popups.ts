<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Alcune modifiche richiedono il riavvio dell'applicazione</translation></message>
</context>
</TS>
