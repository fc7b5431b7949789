<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>日本語</translation></message>
</context>
</TS>
