<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>補間の行列サイズが一致しません</translation></message>
</context>
</TS>
