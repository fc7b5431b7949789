<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Diske yazma hatası. Büyük olasılıkla disk alanınız doldu. Biraz yer açıp yeniden deneyin.</translation></message>
</context>
</TS>
