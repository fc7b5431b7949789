<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Napaka pri pisanju na disk. Verjetno vam je zmanjkalo prostora na disku. Sprostite nekaj prostora in poskusite znova.</translation></message>
</context>
</TS>
