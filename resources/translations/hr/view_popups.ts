<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Neke promjene zahtijevaju ponovno pokretanje aplikacije</translation></message>
</context>
</TS>
