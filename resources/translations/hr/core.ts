<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Proces je zaustavio korisnik</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 je %2; mora biti između %3 i %4</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>pogreška datoteke</translation></message>
  <message><source>parse_error</source><translation>pogreška raščlambe</translation></message>
  <message><source>write_error</source><translation>zapisivanje nije uspjelo</translation></message>
  <message><source>image_error</source><translation>stvaranje slike nije uspjelo</translation></message>
  <message><source>version_error</source><translation>nepodržana inačica</translation></message>
  <message><source>no_crs_error</source><translation>korisnik nije odabrao koordinatni sustav</translation></message>
  <message><source>zipping_error</source><translation>sažimanje nije uspjelo</translation></message>
  <message><source>unknown_format</source><translation>nepoznat format</translation></message>
  <message><source>unsupported_format</source><translation>Nepodržani format</translation></message>
  <message><source>not_implemented</source><translation>Nije implementirano</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Hrvatski</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 h %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
</TS>
