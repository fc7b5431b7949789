<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>업데이트 서비스의 응답을 읽을 수 없습니다.</translation></message>
  <message><source>error_checksum</source><translation>다운로드한 파일이 체크섬과 일치하지 않아 삭제했습니다.</translation></message>
  <message><source>error_no_answer</source><translation>서버가 제시간에 응답하지 않았습니다.</translation></message>
  <message><source>error_no_service</source><translation>업데이트 서비스가 설정되지 않았습니다.</translation></message>
  <message><source>error_not_https</source><translation>https 주소가 아니므로 주소를 거부했습니다.</translation></message>
  <message><source>error_status</source><translation>요청이 상태 %1(으)로 실패했습니다.</translation></message>
  <message><source>error_write</source><translation>다운로드한 파일을 쓸 수 없습니다.</translation></message>
</context>
</TS>
