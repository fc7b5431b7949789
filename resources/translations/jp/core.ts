<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>ユーザーにより処理が停止されました</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 は %2 です。%3 から %4 の範囲でなければなりません</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>ファイルエラー</translation></message>
  <message><source>parse_error</source><translation>解析エラー</translation></message>
  <message><source>write_error</source><translation>書き込みに失敗しました</translation></message>
  <message><source>image_error</source><translation>画像を作成できませんでした</translation></message>
  <message><source>version_error</source><translation>未対応のバージョン</translation></message>
  <message><source>no_crs_error</source><translation>座標系が選択されていません</translation></message>
  <message><source>zipping_error</source><translation>圧縮に失敗しました</translation></message>
  <message><source>unknown_format</source><translation>不明な形式</translation></message>
  <message><source>unsupported_format</source><translation>未対応の形式</translation></message>
  <message><source>not_implemented</source><translation>未実装</translation></message>
  <message><source>error_in_file</source><translation>%1（%2）</translation></message>
  <message><source>no_such_file_error</source><translation>ファイルまたはそのフォルダーが存在しません</translation></message>
  <message><source>permission_error</source><translation>アクセスが拒否されました</translation></message>
  <message><source>disk_full_error</source><translation>ディスクがいっぱいです</translation></message>
  <message><source>file_too_large_error</source><translation>ファイルがディスクまたはシステムの許す大きさを超えています</translation></message>
  <message><source>read_only_error</source><translation>ディスクは読み取り専用です</translation></message>
  <message><source>is_folder_error</source><translation>ファイルではなくフォルダーです</translation></message>
  <message><source>not_folder_error</source><translation>パスの一部がフォルダーではありません</translation></message>
  <message><source>name_too_long_error</source><translation>名前が長すぎます</translation></message>
  <message><source>device_error</source><translation>デバイスが読み書きエラーを報告しました</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>日本語</translation></message>
</context>
</TS>
