<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>ディスクへの書き込みでエラーが発生しました。ディスクの空き容量が不足している可能性があります。空き容量を確保して再試行してください。</translation></message>
</context>
</TS>
