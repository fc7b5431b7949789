<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Niektóre zmiany wymagają ponownego uruchomienia aplikacji</translation></message>
</context>
</TS>
