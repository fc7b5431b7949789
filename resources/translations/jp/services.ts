<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>更新サービスの応答を読み取れません。</translation></message>
  <message><source>error_checksum</source><translation>ダウンロードしたファイルがチェックサムと一致しないため、削除しました。</translation></message>
  <message><source>error_no_answer</source><translation>サーバーが時間内に応答しませんでした。</translation></message>
  <message><source>error_no_service</source><translation>更新サービスが設定されていません。</translation></message>
  <message><source>error_not_https</source><translation>https のアドレスではないため、このアドレスは拒否されました。</translation></message>
  <message><source>error_status</source><translation>要求がステータス %1 で失敗しました。</translation></message>
  <message><source>error_write</source><translation>ダウンロードしたファイルを書き込めませんでした。</translation></message>
</context>
</TS>
