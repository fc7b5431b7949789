<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>Πριν</translation></message>
  <message><source>after</source><translation>Μετά</translation></message>
  <message><source>fill</source><translation>Επίχωση</translation></message>
  <message><source>cut</source><translation>Εκσκαφή</translation></message>
</context>
</TS>
