<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>次のパスからスクリプトを読み取れません: %1</translation></message>
</context>
</TS>
