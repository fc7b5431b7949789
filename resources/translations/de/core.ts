<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Vorgang vom Benutzer gestoppt</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 ist %2; der Wert muss zwischen %3 und %4 liegen</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>Dateifehler</translation></message>
  <message><source>parse_error</source><translation>Lesefehler</translation></message>
  <message><source>write_error</source><translation>Schreiben fehlgeschlagen</translation></message>
  <message><source>image_error</source><translation>Bild konnte nicht erstellt werden</translation></message>
  <message><source>version_error</source><translation>nicht unterstützte Version</translation></message>
  <message><source>no_crs_error</source><translation>kein Koordinatensystem vom Benutzer gewählt</translation></message>
  <message><source>zipping_error</source><translation>Komprimieren fehlgeschlagen</translation></message>
  <message><source>unknown_format</source><translation>unbekanntes Format</translation></message>
  <message><source>unsupported_format</source><translation>Nicht unterstütztes Format</translation></message>
  <message><source>not_implemented</source><translation>Nicht implementiert</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Deutsch</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 Std. %2 Min. %3 Sek.</translation></message>
  <message><source>duration_minutes</source><translation>%1 Min. %2 Sek.</translation></message>
  <message><source>duration_seconds</source><translation>%1 Sek.</translation></message>
</context>
</TS>
