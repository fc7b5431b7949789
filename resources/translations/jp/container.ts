<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>入力ファイルが存在しません</translation></message>
  <message><source>file_cannot_read</source><translation>入力ファイルを読み取り用に開けませんでした</translation></message>
  <message><source>file_read_failed</source><translation>入力ファイルの読み取りに失敗しました</translation></message>
  <message><source>file_cannot_write</source><translation>出力ファイルを書き込み用に開けませんでした</translation></message>
  <message><source>file_write_failed</source><translation>出力ファイルへの書き込みに失敗しました</translation></message>
  <message><source>file_corrupt</source><translation>入力ファイルが破損しています</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>ファイル構造の情報がありません</translation></message>
  <message><source>data_decoding_failed</source><translation>入力ファイルが無効です</translation></message>
  <message><source>data_encoding_failed</source><translation>内部の問題により出力ファイルのエンコードに失敗しました</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>画像形式に互換性がありません</translation></message>
</context>
</TS>
