<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Proces je zaustavio korisnik</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 je %2; mora biti između %3 i %4</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>greška datoteke</translation></message>
  <message><source>parse_error</source><translation>greška raščlanjivanja</translation></message>
  <message><source>write_error</source><translation>pisanje nije uspelo</translation></message>
  <message><source>image_error</source><translation>pravljenje slike nije uspelo</translation></message>
  <message><source>version_error</source><translation>nepodržana verzija</translation></message>
  <message><source>no_crs_error</source><translation>korisnik nije izabrao koordinatni sistem</translation></message>
  <message><source>zipping_error</source><translation>pakovanje u zip nije uspelo</translation></message>
  <message><source>unknown_format</source><translation>nepoznat format</translation></message>
  <message><source>unsupported_format</source><translation>Nepodržan format</translation></message>
  <message><source>not_implemented</source><translation>Nije implementirano</translation></message>
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>datoteka ili njena fascikla ne postoji</translation></message>
  <message><source>permission_error</source><translation>pristup odbijen</translation></message>
  <message><source>disk_full_error</source><translation>disk je pun</translation></message>
  <message><source>file_too_large_error</source><translation>datoteka je veća nego što disk ili sistem dozvoljavaju</translation></message>
  <message><source>read_only_error</source><translation>disk je samo za čitanje</translation></message>
  <message><source>is_folder_error</source><translation>to je fascikla, a ne datoteka</translation></message>
  <message><source>not_folder_error</source><translation>deo putanje nije fascikla</translation></message>
  <message><source>name_too_long_error</source><translation>naziv je predugačak</translation></message>
  <message><source>device_error</source><translation>uređaj je prijavio grešku čitanja ili pisanja</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Srpski</translation></message>
</context>
</TS>
