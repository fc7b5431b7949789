<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Erreur d'écriture sur le disque. L'espace disque est probablement épuisé. Libérez de l'espace et réessayez.</translation></message>
</context>
</TS>
