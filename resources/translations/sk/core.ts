<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Proces zastavený používateľom</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 je %2; musí byť medzi %3 a %4</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>chyba súboru</translation></message>
  <message><source>parse_error</source><translation>chyba syntaxe</translation></message>
  <message><source>write_error</source><translation>zápis zlyhal</translation></message>
  <message><source>image_error</source><translation>obrázok nemožno vytvoriť</translation></message>
  <message><source>version_error</source><translation>nepodporovaná verzia</translation></message>
  <message><source>no_crs_error</source><translation>používateľ nevybral súradnicový systém</translation></message>
  <message><source>zipping_error</source><translation>kompresia ZIP zlyhala</translation></message>
  <message><source>unknown_format</source><translation>neznámy formát</translation></message>
  <message><source>unsupported_format</source><translation>Nepodporovaný formát</translation></message>
  <message><source>not_implemented</source><translation>Neimplementované</translation></message>
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>súbor alebo jeho priečinok neexistuje</translation></message>
  <message><source>permission_error</source><translation>prístup zamietnutý</translation></message>
  <message><source>disk_full_error</source><translation>disk je plný</translation></message>
  <message><source>file_too_large_error</source><translation>súbor je väčší, ako disk alebo systém dovoľuje</translation></message>
  <message><source>read_only_error</source><translation>disk je len na čítanie</translation></message>
  <message><source>is_folder_error</source><translation>je to priečinok, nie súbor</translation></message>
  <message><source>not_folder_error</source><translation>časť cesty nie je priečinok</translation></message>
  <message><source>name_too_long_error</source><translation>názov je príliš dlhý</translation></message>
  <message><source>device_error</source><translation>zariadenie ohlásilo chybu čítania alebo zápisu</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Slovenčina</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 stojí tam, kde Tollvik uchováva svoje pracovné súbory, ale je to súbor alebo odkaz na iné miesto, cez ktorý Tollvik nepracuje. Presuňte ho a spustite znova.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 obsahuje súbory, ktoré tam Tollvik neuložil, preto ho Tollvik nevyprázdni. Presuňte ich alebo priečinok odstráňte a spustite znova.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>Pracovný priečinok %1 sa nepodarilo vyprázdniť.</translation></message>
  <message><source>working_folder_in_use</source><translation>V %1 pracuje iný beh programu Tollvik: proces %2 na %3 (%4), od %5. Počkajte, kým skončí, alebo pracujte s kópiou fotografií.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>Pracovný priečinok sa pre tento beh nepodarilo zabrať: %1: %2</translation></message>
  <message><source>write_failed</source><translation>%1 sa nepodarilo zapísať: %2</translation></message>
  <message><source>read_failed</source><translation>%1 sa nepodarilo prečítať: %2</translation></message>
  <message><source>disk_full</source><translation>Disk je plný: %1 sa nepodarilo zapísať. Uvoľnite miesto a skúste to znova.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 h %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>Program %1 nemožno spustiť: %2</translation></message>
</context>
</TS>
