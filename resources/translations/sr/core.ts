<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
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
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 stoji tamo gde Tollvik drži svoje radne datoteke, ali je datoteka ili veza ka drugom mestu, kroz koju Tollvik ne radi. Premestite je i pokrenite ponovo.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 sadrži datoteke koje Tollvik nije tamo stavio, pa ga Tollvik ne prazni. Premestite ih ili uklonite fasciklu i pokrenite ponovo.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>Radnu fasciklu %1 nije moguće isprazniti.</translation></message>
  <message><source>working_folder_in_use</source><translation>Drugo pokretanje programa Tollvik radi u %1: proces %2 na %3 (%4), od %5. Sačekajte da završi ili radite na kopiji fotografija.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>Radnu fasciklu nije moguće zauzeti za ovo pokretanje: %1: %2</translation></message>
  <message><source>write_failed</source><translation>%1 nije moguće upisati: %2</translation></message>
  <message><source>read_failed</source><translation>%1 nije moguće pročitati: %2</translation></message>
  <message><source>disk_full</source><translation>Disk je pun: %1 nije moguće upisati. Oslobodite prostor i pokušajte ponovo.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 h %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>Program %1 nije moguće pokrenuti: %2</translation></message>
</context>
</TS>
