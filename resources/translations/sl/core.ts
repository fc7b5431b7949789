<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Postopek je ustavil uporabnik</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 je %2; biti mora med %3 in %4</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>napaka datoteke</translation></message>
  <message><source>parse_error</source><translation>napaka razčlenjevanja</translation></message>
  <message><source>write_error</source><translation>pisanje ni uspelo</translation></message>
  <message><source>image_error</source><translation>slike ni bilo mogoče ustvariti</translation></message>
  <message><source>version_error</source><translation>nepodprta različica</translation></message>
  <message><source>no_crs_error</source><translation>uporabnik ni izbral koordinatnega sistema</translation></message>
  <message><source>zipping_error</source><translation>stiskanje ni uspelo</translation></message>
  <message><source>unknown_format</source><translation>neznan format</translation></message>
  <message><source>unsupported_format</source><translation>Nepodprt format</translation></message>
  <message><source>not_implemented</source><translation>Ni izvedeno</translation></message>
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>datoteka ali njena mapa ne obstaja</translation></message>
  <message><source>permission_error</source><translation>dostop zavrnjen</translation></message>
  <message><source>disk_full_error</source><translation>disk je poln</translation></message>
  <message><source>file_too_large_error</source><translation>datoteka je večja, kot dovoljuje disk ali sistem</translation></message>
  <message><source>read_only_error</source><translation>disk je samo za branje</translation></message>
  <message><source>is_folder_error</source><translation>to je mapa, ne datoteka</translation></message>
  <message><source>not_folder_error</source><translation>del poti ni mapa</translation></message>
  <message><source>name_too_long_error</source><translation>ime je predolgo</translation></message>
  <message><source>device_error</source><translation>naprava je sporočila napako pri branju ali pisanju</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Slovenščina</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 stoji tam, kjer Tollvik hrani svoje delovne datoteke, vendar je datoteka ali povezava na drugo mesto, prek katere Tollvik ne dela. Premaknite jo in zaženite znova.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 vsebuje datoteke, ki jih Tollvik ni dal tja, zato ga Tollvik ne izprazni. Premaknite jih ali odstranite mapo in zaženite znova.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>Delovne mape %1 ni bilo mogoče izprazniti.</translation></message>
  <message><source>working_folder_in_use</source><translation>V %1 dela drug zagon programa Tollvik: proces %2 na %3 (%4), od %5. Počakajte, da konča, ali delajte s kopijo fotografij.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>Delovne mape ni bilo mogoče zasesti za ta zagon: %1: %2</translation></message>
  <message><source>write_failed</source><translation>%1 ni bilo mogoče zapisati: %2</translation></message>
  <message><source>read_failed</source><translation>%1 ni bilo mogoče prebrati: %2</translation></message>
  <message><source>disk_full</source><translation>Disk je poln: %1 ni bilo mogoče zapisati. Sprostite prostor in poskusite znova.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 h %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>Programa %1 ni bilo mogoče zagnati: %2</translation></message>
</context>
</TS>
