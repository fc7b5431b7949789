<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Processo interrotto dall'utente</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 è %2; deve essere compreso tra %3 e %4</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>errore del file</translation></message>
  <message><source>parse_error</source><translation>errore di lettura del formato</translation></message>
  <message><source>write_error</source><translation>scrittura non riuscita</translation></message>
  <message><source>image_error</source><translation>impossibile costruire l'immagine</translation></message>
  <message><source>version_error</source><translation>versione non supportata</translation></message>
  <message><source>no_crs_error</source><translation>nessun sistema di coordinate scelto dall'utente</translation></message>
  <message><source>zipping_error</source><translation>compressione non riuscita</translation></message>
  <message><source>unknown_format</source><translation>formato sconosciuto</translation></message>
  <message><source>unsupported_format</source><translation>Formato non supportato</translation></message>
  <message><source>not_implemented</source><translation>Non implementato</translation></message>
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>il file o la sua cartella non esiste</translation></message>
  <message><source>permission_error</source><translation>permesso negato</translation></message>
  <message><source>disk_full_error</source><translation>il disco è pieno</translation></message>
  <message><source>file_too_large_error</source><translation>il file è più grande di quanto il disco o il sistema consentano</translation></message>
  <message><source>read_only_error</source><translation>il disco è di sola lettura</translation></message>
  <message><source>is_folder_error</source><translation>è una cartella, non un file</translation></message>
  <message><source>not_folder_error</source><translation>una parte del percorso non è una cartella</translation></message>
  <message><source>name_too_long_error</source><translation>il nome è troppo lungo</translation></message>
  <message><source>device_error</source><translation>il dispositivo ha segnalato un errore di lettura o scrittura</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Italiano</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 si trova dove Tollvik tiene i suoi file di lavoro, ma è un file, o un collegamento a un altro luogo, attraverso cui Tollvik non lavora. Spostalo ed esegui di nuovo.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 contiene file che Tollvik non vi ha messo, quindi Tollvik non lo svuota. Spostali, o rimuovi la cartella, ed esegui di nuovo.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>Impossibile svuotare la cartella di lavoro %1.</translation></message>
  <message><source>working_folder_in_use</source><translation>Un'altra esecuzione di Tollvik sta lavorando in %1: processo %2 su %3 (%4), dalle %5. Attendi che finisca, o lavora su una copia delle fotografie.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>Impossibile prendere la cartella di lavoro per questa esecuzione: %1: %2</translation></message>
  <message><source>write_failed</source><translation>Impossibile scrivere %1: %2</translation></message>
  <message><source>read_failed</source><translation>Impossibile leggere %1: %2</translation></message>
  <message><source>disk_full</source><translation>Il disco è pieno: impossibile scrivere %1. Libera spazio e riprova.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 h %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>Impossibile avviare il programma %1: %2</translation></message>
</context>
</TS>
