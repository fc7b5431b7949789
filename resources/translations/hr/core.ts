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
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>datoteka ili njezina mapa ne postoji</translation></message>
  <message><source>permission_error</source><translation>pristup odbijen</translation></message>
  <message><source>disk_full_error</source><translation>disk je pun</translation></message>
  <message><source>file_too_large_error</source><translation>datoteka je veća nego što disk ili sustav dopuštaju</translation></message>
  <message><source>read_only_error</source><translation>disk je samo za čitanje</translation></message>
  <message><source>is_folder_error</source><translation>to je mapa, a ne datoteka</translation></message>
  <message><source>not_folder_error</source><translation>dio putanje nije mapa</translation></message>
  <message><source>name_too_long_error</source><translation>naziv je predug</translation></message>
  <message><source>device_error</source><translation>uređaj je prijavio pogrešku čitanja ili pisanja</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Hrvatski</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 stoji ondje gdje Tollvik drži svoje radne datoteke, ali je datoteka ili poveznica na drugo mjesto, kroz koju Tollvik ne radi. Premjestite je i pokrenite ponovno.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 sadrži datoteke koje Tollvik nije ondje stavio, pa ga Tollvik ne prazni. Premjestite ih ili uklonite mapu pa pokrenite ponovno.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>Radnu mapu %1 nije moguće isprazniti.</translation></message>
  <message><source>working_folder_in_use</source><translation>Drugo pokretanje programa Tollvik radi u %1: proces %2 na %3 (%4), od %5. Pričekajte da završi ili radite na kopiji fotografija.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>Radnu mapu nije moguće zauzeti za ovo pokretanje: %1: %2</translation></message>
  <message><source>write_failed</source><translation>%1 nije moguće zapisati: %2</translation></message>
  <message><source>read_failed</source><translation>%1 nije moguće pročitati: %2</translation></message>
  <message><source>disk_full</source><translation>Disk je pun: %1 nije moguće zapisati. Oslobodite prostor i pokušajte ponovno.</translation></message>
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
