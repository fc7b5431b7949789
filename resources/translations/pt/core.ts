<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Processo interrompido pelo usuário</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 é %2; deve estar entre %3 e %4</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>erro de arquivo</translation></message>
  <message><source>parse_error</source><translation>erro de análise</translation></message>
  <message><source>write_error</source><translation>falha na gravação</translation></message>
  <message><source>image_error</source><translation>falha ao construir a imagem</translation></message>
  <message><source>version_error</source><translation>versão não suportada</translation></message>
  <message><source>no_crs_error</source><translation>nenhum sistema de coordenadas selecionado pelo usuário</translation></message>
  <message><source>zipping_error</source><translation>falha na compactação</translation></message>
  <message><source>unknown_format</source><translation>formato desconhecido</translation></message>
  <message><source>unsupported_format</source><translation>Formato não suportado</translation></message>
  <message><source>not_implemented</source><translation>Não implementado</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Português</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 h %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
</TS>
