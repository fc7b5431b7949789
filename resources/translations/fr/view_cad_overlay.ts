<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>Avant</translation></message>
  <message><source>after</source><translation>Après</translation></message>
  <message><source>fill</source><translation>Remblai</translation></message>
  <message><source>cut</source><translation>Déblai</translation></message>
</context>
</TS>
