<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Certaines modifications nécessitent le redémarrage de l'application</translation></message>
</context>
</TS>
