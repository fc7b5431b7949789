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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>클라우드 서비스 로그인</translation></message>
  <message><source>step_user</source><translation>클라우드 서비스 사용자 읽기</translation></message>
  <message><source>step_upload</source><translation>업로드 만들기</translation></message>
  <message><source>step_files</source><translation>업로드에 파일 추가</translation></message>
  <message><source>step_send</source><translation>파일 보내기</translation></message>
  <message><source>step_failed</source><translation>%1에 실패했습니다: %2</translation></message>
  <message><source>not_authorised</source><translation>서비스가 액세스를 거부했습니다</translation></message>
  <message><source>http_status</source><translation>서비스가 상태 %1(으)로 응답했습니다</translation></message>
  <message><source>no_json</source><translation>서비스의 응답을 읽을 수 없습니다</translation></message>
  <message><source>answer_lacks</source><translation>서비스의 응답에 “%1”이(가) 없습니다</translation></message>
  <message><source>address_not_allowed</source><translation>서비스가 허용되지 않는 주소를 지정했습니다</translation></message>
  <message><source>impossible_offset</source><translation>서비스가 불가능한 오프셋을 보고했습니다</translation></message>
  <message><source>acknowledged</source><translation>%1; 서비스가 %3바이트 중 %2바이트를 확인했습니다</translation></message>
  <message><source>stopped</source><translation>중지됨</translation></message>
  <message><source>no_address</source><translation>클라우드 서비스의 주소가 설정되지 않았습니다.</translation></message>
  <message><source>https_required</source><translation>클라우드 서비스는 https로 연결해야 합니다.</translation></message>
</context>
</TS>
