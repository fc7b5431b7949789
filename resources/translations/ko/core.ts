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
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>파일 또는 해당 폴더가 존재하지 않습니다</translation></message>
  <message><source>permission_error</source><translation>권한이 거부되었습니다</translation></message>
  <message><source>disk_full_error</source><translation>디스크가 가득 찼습니다</translation></message>
  <message><source>file_too_large_error</source><translation>파일이 디스크나 시스템이 허용하는 크기보다 큽니다</translation></message>
  <message><source>read_only_error</source><translation>디스크가 읽기 전용입니다</translation></message>
  <message><source>is_folder_error</source><translation>파일이 아니라 폴더입니다</translation></message>
  <message><source>not_folder_error</source><translation>경로의 일부가 폴더가 아닙니다</translation></message>
  <message><source>name_too_long_error</source><translation>이름이 너무 깁니다</translation></message>
  <message><source>device_error</source><translation>장치에서 읽기 또는 쓰기 오류가 보고되었습니다</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>한국어</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1은(는) Tollvik이 작업 파일을 두는 곳에 있지만, 파일이거나 다른 곳을 가리키는 링크이며 Tollvik은 이를 통해 작업하지 않습니다. 다른 곳으로 옮긴 뒤 다시 실행하십시오.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1에는 Tollvik이 넣지 않은 파일이 있으므로 Tollvik은 이 폴더를 비우지 않습니다. 파일을 옮기거나 폴더를 삭제한 뒤 다시 실행하십시오.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>작업 폴더 %1을(를) 비울 수 없습니다.</translation></message>
  <message><source>working_folder_in_use</source><translation>다른 Tollvik 실행이 %1에서 작업 중입니다: %3의 프로세스 %2(%4), %5부터. 끝날 때까지 기다리거나 사진의 사본으로 작업하십시오.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>이 실행을 위해 작업 폴더를 확보할 수 없습니다: %1: %2</translation></message>
  <message><source>write_failed</source><translation>%1을(를) 쓸 수 없습니다: %2</translation></message>
  <message><source>read_failed</source><translation>%1을(를) 읽을 수 없습니다: %2</translation></message>
  <message><source>disk_full</source><translation>디스크가 가득 찼습니다: %1을(를) 쓸 수 없습니다. 공간을 확보한 뒤 다시 시도하십시오.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1시간 %2분 %3초</translation></message>
  <message><source>duration_minutes</source><translation>%1분 %2초</translation></message>
  <message><source>duration_seconds</source><translation>%1초</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>프로그램 %1을(를) 시작할 수 없습니다: %2</translation></message>
</context>
</TS>
