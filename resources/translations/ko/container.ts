<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>입력 파일이 존재하지 않습니다</translation></message>
  <message><source>file_cannot_read</source><translation>입력 파일을 읽기 위해 열 수 없습니다</translation></message>
  <message><source>file_read_failed</source><translation>입력 파일 읽기에 실패했습니다</translation></message>
  <message><source>file_cannot_write</source><translation>출력 파일을 쓰기 위해 열 수 없습니다</translation></message>
  <message><source>file_write_failed</source><translation>출력 파일 쓰기에 실패했습니다</translation></message>
  <message><source>file_corrupt</source><translation>입력 파일이 손상되었습니다</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>파일 구조 정보가 없습니다</translation></message>
  <message><source>data_decoding_failed</source><translation>입력 파일이 유효하지 않습니다</translation></message>
  <message><source>data_encoding_failed</source><translation>내부 문제로 출력 파일 인코딩에 실패했습니다</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>이미지 형식이 호환되지 않습니다</translation></message>
</context>
</TS>
