<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>一部の変更にはアプリケーションの再起動が必要です</translation></message>
</context>
</TS>
