<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Bazı değişiklikler uygulamanın yeniden başlatılmasını gerektirir</translation></message>
</context>
</TS>
