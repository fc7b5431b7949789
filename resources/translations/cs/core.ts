<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Proces zastaven uživatelem</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 je %2; musí ležet mezi %3 a %4</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>chyba souboru</translation></message>
  <message><source>parse_error</source><translation>chyba syntaxe</translation></message>
  <message><source>write_error</source><translation>zápis selhal</translation></message>
  <message><source>image_error</source><translation>obrázek nelze vytvořit</translation></message>
  <message><source>version_error</source><translation>nepodporovaná verze</translation></message>
  <message><source>no_crs_error</source><translation>uživatel nevybral souřadnicový systém</translation></message>
  <message><source>zipping_error</source><translation>komprese ZIP selhala</translation></message>
  <message><source>unknown_format</source><translation>neznámý formát</translation></message>
  <message><source>unsupported_format</source><translation>Nepodporovaný formát</translation></message>
  <message><source>not_implemented</source><translation>Není implementováno</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Čeština</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 h %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
</TS>
