<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Některé změny vyžadují restart aplikace</translation></message>
</context>
</TS>
