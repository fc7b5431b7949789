<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Hiba a lemezre íráskor. Valószínűleg elfogyott a lemezterület. Szabadítson fel helyet, és próbálja újra.</translation></message>
</context>
</TS>
