<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Proces zatrzymany przez użytkownika</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 wynosi %2; wartość musi mieścić się między %3 a %4</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>błąd pliku</translation></message>
  <message><source>parse_error</source><translation>błąd analizy składni</translation></message>
  <message><source>write_error</source><translation>zapis nie powiódł się</translation></message>
  <message><source>image_error</source><translation>nie udało się utworzyć obrazu</translation></message>
  <message><source>version_error</source><translation>nieobsługiwana wersja</translation></message>
  <message><source>no_crs_error</source><translation>użytkownik nie wybrał układu współrzędnych</translation></message>
  <message><source>zipping_error</source><translation>kompresja nie powiodła się</translation></message>
  <message><source>unknown_format</source><translation>nieznany format</translation></message>
  <message><source>unsupported_format</source><translation>Nieobsługiwany format</translation></message>
  <message><source>not_implemented</source><translation>Nie zaimplementowano</translation></message>
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>plik lub jego folder nie istnieje</translation></message>
  <message><source>permission_error</source><translation>brak uprawnień</translation></message>
  <message><source>disk_full_error</source><translation>dysk jest pełny</translation></message>
  <message><source>file_too_large_error</source><translation>plik jest większy, niż pozwala dysk lub system</translation></message>
  <message><source>read_only_error</source><translation>dysk jest tylko do odczytu</translation></message>
  <message><source>is_folder_error</source><translation>to folder, nie plik</translation></message>
  <message><source>not_folder_error</source><translation>część ścieżki nie jest folderem</translation></message>
  <message><source>name_too_long_error</source><translation>nazwa jest zbyt długa</translation></message>
  <message><source>device_error</source><translation>urządzenie zgłosiło błąd odczytu lub zapisu</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Polski</translation></message>
</context>
</TS>
