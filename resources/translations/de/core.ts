<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Vorgang vom Benutzer gestoppt</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 ist %2; der Wert muss zwischen %3 und %4 liegen</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>Dateifehler</translation></message>
  <message><source>parse_error</source><translation>Lesefehler</translation></message>
  <message><source>write_error</source><translation>Schreiben fehlgeschlagen</translation></message>
  <message><source>image_error</source><translation>Bild konnte nicht erstellt werden</translation></message>
  <message><source>version_error</source><translation>nicht unterstützte Version</translation></message>
  <message><source>no_crs_error</source><translation>kein Koordinatensystem vom Benutzer gewählt</translation></message>
  <message><source>zipping_error</source><translation>Komprimieren fehlgeschlagen</translation></message>
  <message><source>unknown_format</source><translation>unbekanntes Format</translation></message>
  <message><source>unsupported_format</source><translation>Nicht unterstütztes Format</translation></message>
  <message><source>not_implemented</source><translation>Nicht implementiert</translation></message>
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>die Datei oder ihr Ordner existiert nicht</translation></message>
  <message><source>permission_error</source><translation>Zugriff verweigert</translation></message>
  <message><source>disk_full_error</source><translation>der Datenträger ist voll</translation></message>
  <message><source>file_too_large_error</source><translation>die Datei ist größer, als der Datenträger oder das System erlaubt</translation></message>
  <message><source>read_only_error</source><translation>der Datenträger ist schreibgeschützt</translation></message>
  <message><source>is_folder_error</source><translation>es ist ein Ordner, keine Datei</translation></message>
  <message><source>not_folder_error</source><translation>ein Teil des Pfads ist kein Ordner</translation></message>
  <message><source>name_too_long_error</source><translation>der Name ist zu lang</translation></message>
  <message><source>device_error</source><translation>das Gerät meldete einen Lese- oder Schreibfehler</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Deutsch</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 steht dort, wo Tollvik seine Arbeitsdateien ablegt, ist aber eine Datei oder eine Verknüpfung an einen anderen Ort, über die Tollvik nicht arbeitet. Verschieben Sie es und starten Sie erneut.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 enthält Dateien, die Tollvik nicht dort abgelegt hat, deshalb leert Tollvik den Ordner nicht. Verschieben Sie die Dateien oder entfernen Sie den Ordner und starten Sie erneut.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>Der Arbeitsordner %1 konnte nicht geleert werden.</translation></message>
  <message><source>working_folder_in_use</source><translation>Ein anderer Lauf von Tollvik arbeitet in %1: Prozess %2 auf %3 (%4), seit %5. Warten Sie, bis er fertig ist, oder arbeiten Sie mit einer Kopie der Fotos.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>Der Arbeitsordner konnte für diesen Lauf nicht belegt werden: %1: %2</translation></message>
  <message><source>write_failed</source><translation>%1 konnte nicht geschrieben werden: %2</translation></message>
  <message><source>read_failed</source><translation>%1 konnte nicht gelesen werden: %2</translation></message>
  <message><source>disk_full</source><translation>Der Datenträger ist voll: %1 konnte nicht geschrieben werden. Geben Sie Platz frei und versuchen Sie es erneut.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 Std. %2 Min. %3 Sek.</translation></message>
  <message><source>duration_minutes</source><translation>%1 Min. %2 Sek.</translation></message>
  <message><source>duration_seconds</source><translation>%1 Sek.</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>Das Programm %1 konnte nicht gestartet werden: %2</translation></message>
</context>
</TS>
