<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Proces gestopt door de gebruiker</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 is %2; de waarde moet tussen %3 en %4 liggen</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>bestandsfout</translation></message>
  <message><source>parse_error</source><translation>parseerfout</translation></message>
  <message><source>write_error</source><translation>schrijven mislukt</translation></message>
  <message><source>image_error</source><translation>kan de afbeelding niet opbouwen</translation></message>
  <message><source>version_error</source><translation>niet-ondersteunde versie</translation></message>
  <message><source>no_crs_error</source><translation>geen coördinatenstelsel door de gebruiker gekozen</translation></message>
  <message><source>zipping_error</source><translation>comprimeren mislukt</translation></message>
  <message><source>unknown_format</source><translation>onbekend formaat</translation></message>
  <message><source>unsupported_format</source><translation>Niet-ondersteund formaat</translation></message>
  <message><source>not_implemented</source><translation>Niet geïmplementeerd</translation></message>
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>het bestand of de map ervan bestaat niet</translation></message>
  <message><source>permission_error</source><translation>toegang geweigerd</translation></message>
  <message><source>disk_full_error</source><translation>de schijf is vol</translation></message>
  <message><source>file_too_large_error</source><translation>het bestand is groter dan de schijf of het systeem toestaat</translation></message>
  <message><source>read_only_error</source><translation>de schijf is alleen-lezen</translation></message>
  <message><source>is_folder_error</source><translation>het is een map, geen bestand</translation></message>
  <message><source>not_folder_error</source><translation>een deel van het pad is geen map</translation></message>
  <message><source>name_too_long_error</source><translation>de naam is te lang</translation></message>
  <message><source>device_error</source><translation>het apparaat meldde een lees- of schrijffout</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Nederlands</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 staat waar Tollvik zijn werkbestanden bewaart, maar is een bestand, of een koppeling naar een andere plek, waardoor Tollvik niet werkt. Verplaats het en start opnieuw.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 bevat bestanden die Tollvik er niet heeft neergezet, dus Tollvik leegt de map niet. Verplaats ze, of verwijder de map, en start opnieuw.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>De werkmap %1 kon niet worden geleegd.</translation></message>
  <message><source>working_folder_in_use</source><translation>Een andere run van Tollvik werkt in %1: proces %2 op %3 (%4), sinds %5. Wacht tot die klaar is, of werk met een kopie van de foto's.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>De werkmap kon niet voor deze run worden genomen: %1: %2</translation></message>
  <message><source>write_failed</source><translation>%1 kon niet worden geschreven: %2</translation></message>
  <message><source>read_failed</source><translation>%1 kon niet worden gelezen: %2</translation></message>
  <message><source>disk_full</source><translation>De schijf is vol: %1 kon niet worden geschreven. Maak ruimte vrij en probeer het opnieuw.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 u %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>Het programma %1 kon niet worden gestart: %2</translation></message>
</context>
</TS>
