<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>A folyamatot a felhasználó leállította</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 értéke %2; %3 és %4 között kell lennie</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>fájlhiba</translation></message>
  <message><source>parse_error</source><translation>értelmezési hiba</translation></message>
  <message><source>write_error</source><translation>az írás sikertelen</translation></message>
  <message><source>image_error</source><translation>a kép létrehozása sikertelen</translation></message>
  <message><source>version_error</source><translation>nem támogatott verzió</translation></message>
  <message><source>no_crs_error</source><translation>a felhasználó nem választott koordináta-rendszert</translation></message>
  <message><source>zipping_error</source><translation>a tömörítés sikertelen</translation></message>
  <message><source>unknown_format</source><translation>ismeretlen formátum</translation></message>
  <message><source>unsupported_format</source><translation>Nem támogatott formátum</translation></message>
  <message><source>not_implemented</source><translation>Nincs megvalósítva</translation></message>
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>a fájl vagy a mappája nem létezik</translation></message>
  <message><source>permission_error</source><translation>hozzáférés megtagadva</translation></message>
  <message><source>disk_full_error</source><translation>a lemez megtelt</translation></message>
  <message><source>file_too_large_error</source><translation>a fájl nagyobb, mint amit a lemez vagy a rendszer megenged</translation></message>
  <message><source>read_only_error</source><translation>a lemez csak olvasható</translation></message>
  <message><source>is_folder_error</source><translation>ez egy mappa, nem fájl</translation></message>
  <message><source>not_folder_error</source><translation>az elérési út egy része nem mappa</translation></message>
  <message><source>name_too_long_error</source><translation>a név túl hosszú</translation></message>
  <message><source>device_error</source><translation>az eszköz olvasási vagy írási hibát jelzett</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Magyar</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 ott áll, ahol a Tollvik a munkafájljait tartja, de fájl vagy más helyre mutató hivatkozás, amelyen keresztül a Tollvik nem dolgozik. Helyezze át, és futtassa újra.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 olyan fájlokat tartalmaz, amelyeket nem a Tollvik tett oda, ezért a Tollvik nem üríti ki. Helyezze át őket vagy törölje a mappát, és futtassa újra.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>A(z) %1 munkamappát nem sikerült kiüríteni.</translation></message>
  <message><source>working_folder_in_use</source><translation>A Tollvik egy másik futása dolgozik itt: %1 – a(z) %2 azonosítójú folyamat a(z) %3 gépen (%4), %5 óta. Várja meg, amíg befejeződik, vagy dolgozzon a fényképek másolatán.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>A munkamappát nem sikerült lefoglalni ehhez a futáshoz: %1: %2</translation></message>
  <message><source>write_failed</source><translation>%1 nem írható: %2</translation></message>
  <message><source>read_failed</source><translation>%1 nem olvasható: %2</translation></message>
  <message><source>disk_full</source><translation>A lemez megtelt: %1 nem írható. Szabadítson fel helyet, és próbálja újra.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 ó %2 p %3 mp</translation></message>
  <message><source>duration_minutes</source><translation>%1 p %2 mp</translation></message>
  <message><source>duration_seconds</source><translation>%1 mp</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>A(z) %1 program nem indítható el: %2</translation></message>
</context>
</TS>
