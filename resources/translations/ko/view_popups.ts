<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>일부 변경 사항은 애플리케이션을 다시 시작해야 적용됩니다</translation></message>
</context>
</TS>
