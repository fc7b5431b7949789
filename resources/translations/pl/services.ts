<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>Nie można odczytać odpowiedzi usługi aktualizacji.</translation></message>
  <message><source>error_checksum</source><translation>Pobrany plik nie zgadza się z sumą kontrolną i został usunięty.</translation></message>
  <message><source>error_no_answer</source><translation>Serwer nie odpowiedział na czas.</translation></message>
  <message><source>error_no_service</source><translation>Nie ustawiono usługi aktualizacji.</translation></message>
  <message><source>error_not_https</source><translation>Adres został odrzucony, ponieważ nie jest adresem https.</translation></message>
  <message><source>error_status</source><translation>Żądanie nie powiodło się ze stanem %1.</translation></message>
  <message><source>error_write</source><translation>Nie można zapisać pobranego pliku.</translation></message>
</context>
</TS>
