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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>Logowanie do usługi w chmurze</translation></message>
  <message><source>step_user</source><translation>Odczytywanie użytkownika usługi w chmurze</translation></message>
  <message><source>step_upload</source><translation>Tworzenie przesyłki</translation></message>
  <message><source>step_files</source><translation>Dodawanie pliku do przesyłki</translation></message>
  <message><source>step_send</source><translation>Wysyłanie pliku</translation></message>
  <message><source>step_failed</source><translation>%1 nie powiodło się: %2</translation></message>
  <message><source>not_authorised</source><translation>usługa odmówiła dostępu</translation></message>
  <message><source>http_status</source><translation>usługa odpowiedziała stanem %1</translation></message>
  <message><source>no_json</source><translation>nie można odczytać odpowiedzi usługi</translation></message>
  <message><source>answer_lacks</source><translation>w odpowiedzi usługi brakuje „%1”</translation></message>
  <message><source>address_not_allowed</source><translation>usługa podała niedozwolony adres</translation></message>
  <message><source>impossible_offset</source><translation>usługa zgłosiła niemożliwe przesunięcie</translation></message>
  <message><source>acknowledged</source><translation>%1; usługa potwierdziła %2 z %3 bajtów</translation></message>
  <message><source>stopped</source><translation>zatrzymano</translation></message>
  <message><source>no_address</source><translation>Nie ustawiono adresu usługi w chmurze.</translation></message>
  <message><source>https_required</source><translation>Usługa w chmurze musi być osiągana przez https.</translation></message>
</context>
</TS>
