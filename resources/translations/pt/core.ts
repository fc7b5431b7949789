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
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>o arquivo ou a sua pasta não existe</translation></message>
  <message><source>permission_error</source><translation>permissão negada</translation></message>
  <message><source>disk_full_error</source><translation>o disco está cheio</translation></message>
  <message><source>file_too_large_error</source><translation>o arquivo é maior do que o disco ou o sistema permitem</translation></message>
  <message><source>read_only_error</source><translation>o disco é só de leitura</translation></message>
  <message><source>is_folder_error</source><translation>é uma pasta, não um arquivo</translation></message>
  <message><source>not_folder_error</source><translation>uma parte do caminho não é uma pasta</translation></message>
  <message><source>name_too_long_error</source><translation>o nome é longo demais</translation></message>
  <message><source>device_error</source><translation>o dispositivo comunicou um erro de leitura ou escrita</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Português</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 está onde o Tollvik mantém seus arquivos de trabalho, mas é um arquivo, ou um link para outro local, através do qual o Tollvik não trabalha. Mova-o e execute novamente.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 contém arquivos que o Tollvik não colocou lá, por isso o Tollvik não a esvazia. Mova-os, ou remova a pasta, e execute novamente.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>Não foi possível esvaziar a pasta de trabalho %1.</translation></message>
  <message><source>working_folder_in_use</source><translation>Outra execução do Tollvik está trabalhando em %1: processo %2 em %3 (%4), desde %5. Aguarde até terminar, ou trabalhe em uma cópia das fotografias.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>Não foi possível tomar a pasta de trabalho para esta execução: %1: %2</translation></message>
  <message><source>write_failed</source><translation>Não foi possível escrever %1: %2</translation></message>
  <message><source>read_failed</source><translation>Não foi possível ler %1: %2</translation></message>
  <message><source>disk_full</source><translation>O disco está cheio: não foi possível escrever %1. Liberte espaço e tente novamente.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 h %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>Não foi possível iniciar o programa %1: %2</translation></message>
</context>
</TS>
