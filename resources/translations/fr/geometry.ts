<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Les tailles des matrices d'interpolation ne correspondent pas</translation></message>
</context>
</TS>
