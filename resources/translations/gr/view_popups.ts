<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Ορισμένες αλλαγές απαιτούν επανεκκίνηση της εφαρμογής</translation></message>
</context>
</TS>
