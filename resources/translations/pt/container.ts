<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>O arquivo de entrada não existe</translation></message>
  <message><source>file_cannot_read</source><translation>Não foi possível abrir o arquivo de entrada para leitura</translation></message>
  <message><source>file_read_failed</source><translation>A leitura do arquivo de entrada falhou</translation></message>
  <message><source>file_cannot_write</source><translation>Não foi possível abrir o arquivo de saída para gravação</translation></message>
  <message><source>file_write_failed</source><translation>A gravação no arquivo de saída falhou</translation></message>
  <message><source>file_corrupt</source><translation>O arquivo de entrada está corrompido</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Faltam informações sobre a estrutura do arquivo</translation></message>
  <message><source>data_decoding_failed</source><translation>O arquivo de entrada é inválido</translation></message>
  <message><source>data_encoding_failed</source><translation>A codificação do arquivo de saída falhou por problemas internos</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Os formatos de imagem são incompatíveis</translation></message>
</context>
</TS>
