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
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 znajduje się tam, gdzie Tollvik trzyma swoje pliki robocze, ale jest plikiem albo dowiązaniem do innego miejsca, przez które Tollvik nie pracuje. Przenieś go i uruchom ponownie.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 zawiera pliki, których Tollvik tam nie umieścił, więc Tollvik go nie opróżnia. Przenieś je albo usuń folder i uruchom ponownie.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>Nie udało się opróżnić folderu roboczego %1.</translation></message>
  <message><source>working_folder_in_use</source><translation>Inne uruchomienie programu Tollvik pracuje w %1: proces %2 na %3 (%4), od %5. Zaczekaj, aż się zakończy, albo pracuj na kopii zdjęć.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>Nie udało się zająć folderu roboczego dla tego uruchomienia: %1: %2</translation></message>
  <message><source>write_failed</source><translation>Nie udało się zapisać %1: %2</translation></message>
  <message><source>read_failed</source><translation>Nie udało się odczytać %1: %2</translation></message>
  <message><source>disk_full</source><translation>Dysk jest pełny: nie udało się zapisać %1. Zwolnij miejsce i spróbuj ponownie.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 godz. %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>Nie można uruchomić programu %1: %2</translation></message>
</context>
</TS>
