<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Σφάλμα εγγραφής στον δίσκο. Πιθανότατα δεν υπάρχει ελεύθερος χώρος στον δίσκο. Ελευθερώστε χώρο και δοκιμάστε ξανά.</translation></message>
</context>
</TS>
