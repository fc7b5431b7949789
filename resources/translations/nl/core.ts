<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Proces gestopt door de gebruiker</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 is %2; de waarde moet tussen %3 en %4 liggen</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>bestandsfout</translation></message>
  <message><source>parse_error</source><translation>parseerfout</translation></message>
  <message><source>write_error</source><translation>schrijven mislukt</translation></message>
  <message><source>image_error</source><translation>kan de afbeelding niet opbouwen</translation></message>
  <message><source>version_error</source><translation>niet-ondersteunde versie</translation></message>
  <message><source>no_crs_error</source><translation>geen coördinatenstelsel door de gebruiker gekozen</translation></message>
  <message><source>zipping_error</source><translation>comprimeren mislukt</translation></message>
  <message><source>unknown_format</source><translation>onbekend formaat</translation></message>
  <message><source>unsupported_format</source><translation>Niet-ondersteund formaat</translation></message>
  <message><source>not_implemented</source><translation>Niet geïmplementeerd</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Nederlands</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 u %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
</TS>
