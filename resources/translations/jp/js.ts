<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>次のパスからスクリプトを読み取れません: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>%1 行目で捕捉されない例外: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>警告: 画像の GPS によるシーンの配置が不良です：平面で RMS %1 m、高さで %2 m ずれています。測量には地上基準点を使用してください。</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>警告: 画像の GPS によるシーンの配置が不良です：平面で RMS %1 m、高さで %2 m ずれています。カメラを通る平面が %3 度傾いています。測量には地上基準点を使用してください。</translation></message>
  <message><source>prior_data_misaligned</source><translation>警告: テレメトリと地上基準データの位置が合っていないようです。すべてのデータが正しく読み込まれているか確認してください。</translation></message>
</context>
</TS>
