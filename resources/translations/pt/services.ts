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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>A entrada no serviço em nuvem</translation></message>
  <message><source>step_user</source><translation>A leitura do usuário do serviço em nuvem</translation></message>
  <message><source>step_upload</source><translation>A criação do envio</translation></message>
  <message><source>step_files</source><translation>A adição do arquivo ao envio</translation></message>
  <message><source>step_send</source><translation>O envio do arquivo</translation></message>
  <message><source>step_failed</source><translation>%1 falhou: %2</translation></message>
  <message><source>not_authorised</source><translation>o serviço recusou o acesso</translation></message>
  <message><source>http_status</source><translation>o serviço respondeu com o status %1</translation></message>
  <message><source>no_json</source><translation>não é possível ler a resposta do serviço</translation></message>
  <message><source>answer_lacks</source><translation>falta “%1” na resposta do serviço</translation></message>
  <message><source>address_not_allowed</source><translation>o serviço indicou um endereço não permitido</translation></message>
  <message><source>impossible_offset</source><translation>o serviço indicou um deslocamento impossível</translation></message>
  <message><source>acknowledged</source><translation>%1; o serviço confirmou %2 de %3 bytes</translation></message>
  <message><source>stopped</source><translation>interrompido</translation></message>
  <message><source>no_address</source><translation>Nenhum endereço do serviço em nuvem está configurado.</translation></message>
  <message><source>https_required</source><translation>O serviço em nuvem deve ser acessado por https.</translation></message>
</context>
</TS>
