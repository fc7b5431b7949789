<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Nekatere spremembe zahtevajo ponovni zagon aplikacije</translation></message>
</context>
</TS>
