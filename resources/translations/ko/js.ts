<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>다음 경로에서 스크립트를 읽을 수 없습니다: %1</translation></message>
</context>
</TS>
