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
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 は Tollvik が作業ファイルを置く場所にありますが、ファイルか、別の場所へのリンクであり、Tollvik はそれを経由して作業しません。移動してから再実行してください。</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 には Tollvik が置いたのではないファイルがあるため、Tollvik は空にしません。それらを移動するか、フォルダーを削除してから再実行してください。</translation></message>
  <message><source>working_folder_not_emptied</source><translation>作業フォルダー %1 を空にできませんでした。</translation></message>
  <message><source>working_folder_in_use</source><translation>別の Tollvik の実行が %1 で作業中です：%3 のプロセス %2（%4）、%5 から。終了するまで待つか、画像のコピーで作業してください。</translation></message>
  <message><source>working_folder_lock_failed</source><translation>この実行のために作業フォルダーを確保できませんでした：%1：%2</translation></message>
  <message><source>write_failed</source><translation>%1 を書き込めませんでした：%2</translation></message>
  <message><source>read_failed</source><translation>%1 を読み込めませんでした：%2</translation></message>
  <message><source>disk_full</source><translation>ディスクがいっぱいです：%1 を書き込めませんでした。空き容量を確保してから再試行してください。</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1時間%2分%3秒</translation></message>
  <message><source>duration_minutes</source><translation>%1分%2秒</translation></message>
  <message><source>duration_seconds</source><translation>%1秒</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>プログラム %1 を起動できませんでした: %2</translation></message>
</context>
</TS>
