<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>Points d'appui</translation></message>
</context>
</TS>
