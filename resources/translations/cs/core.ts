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
</TS>
