<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>보간용 행렬 크기가 일치하지 않습니다</translation></message>
</context>
</TS>
