<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>디스크에 쓰는 중 오류가 발생했습니다. 디스크 공간이 부족한 것 같습니다. 공간을 확보한 후 다시 시도하십시오.</translation></message>
</context>
</TS>
