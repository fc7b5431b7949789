<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>A resposta do serviço de atualização não pode ser lida.</translation></message>
  <message><source>error_checksum</source><translation>O arquivo baixado não corresponde à sua soma de verificação e foi excluído.</translation></message>
  <message><source>error_no_answer</source><translation>O servidor não respondeu a tempo.</translation></message>
  <message><source>error_no_service</source><translation>Nenhum serviço de atualização está configurado.</translation></message>
  <message><source>error_not_https</source><translation>O endereço foi recusado porque não é um endereço https.</translation></message>
  <message><source>error_status</source><translation>A solicitação falhou com o status %1.</translation></message>
  <message><source>error_write</source><translation>Não foi possível gravar o arquivo baixado.</translation></message>
</context>
</TS>
