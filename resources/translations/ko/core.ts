<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>사용자가 프로세스를 중지했습니다</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 값이 %2입니다. %3에서 %4 사이여야 합니다</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>파일 오류</translation></message>
  <message><source>parse_error</source><translation>구문 분석 오류</translation></message>
  <message><source>write_error</source><translation>쓰기 실패</translation></message>
  <message><source>image_error</source><translation>이미지를 생성하지 못했습니다</translation></message>
  <message><source>version_error</source><translation>지원되지 않는 버전</translation></message>
  <message><source>no_crs_error</source><translation>사용자가 선택한 좌표계가 없습니다</translation></message>
  <message><source>zipping_error</source><translation>압축 실패</translation></message>
  <message><source>unknown_format</source><translation>알 수 없는 형식</translation></message>
  <message><source>unsupported_format</source><translation>지원되지 않는 형식</translation></message>
  <message><source>not_implemented</source><translation>구현되지 않음</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>한국어</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1시간 %2분 %3초</translation></message>
  <message><source>duration_minutes</source><translation>%1분 %2초</translation></message>
  <message><source>duration_seconds</source><translation>%1초</translation></message>
</context>
</TS>
