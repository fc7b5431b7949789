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
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>soubor nebo jeho složka neexistuje</translation></message>
  <message><source>permission_error</source><translation>přístup odepřen</translation></message>
  <message><source>disk_full_error</source><translation>disk je plný</translation></message>
  <message><source>file_too_large_error</source><translation>soubor je větší, než disk nebo systém dovoluje</translation></message>
  <message><source>read_only_error</source><translation>disk je pouze pro čtení</translation></message>
  <message><source>is_folder_error</source><translation>je to složka, ne soubor</translation></message>
  <message><source>not_folder_error</source><translation>část cesty není složka</translation></message>
  <message><source>name_too_long_error</source><translation>název je příliš dlouhý</translation></message>
  <message><source>device_error</source><translation>zařízení ohlásilo chybu čtení nebo zápisu</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Čeština</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 stojí tam, kde Tollvik uchovává své pracovní soubory, ale je to soubor nebo odkaz na jiné místo, přes který Tollvik nepracuje. Přesuňte jej a spusťte znovu.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 obsahuje soubory, které tam Tollvik neuložil, proto jej Tollvik nevyprázdní. Přesuňte je nebo složku odstraňte a spusťte znovu.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>Pracovní složku %1 se nepodařilo vyprázdnit.</translation></message>
  <message><source>working_folder_in_use</source><translation>V %1 pracuje jiný běh programu Tollvik: proces %2 na %3 (%4), od %5. Počkejte, až skončí, nebo pracujte s kopií fotografií.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>Pracovní složku se pro tento běh nepodařilo zabrat: %1: %2</translation></message>
  <message><source>write_failed</source><translation>%1 se nepodařilo zapsat: %2</translation></message>
  <message><source>read_failed</source><translation>%1 se nepodařilo přečíst: %2</translation></message>
  <message><source>disk_full</source><translation>Disk je plný: %1 se nepodařilo zapsat. Uvolněte místo a zkuste to znovu.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 h %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>Program %1 nelze spustit: %2</translation></message>
</context>
</TS>
