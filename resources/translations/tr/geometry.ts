<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Enterpolasyon için matris boyutları uyuşmuyor</translation></message>
</context>
</TS>
