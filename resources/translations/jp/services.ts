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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>クラウドサービスへのサインイン</translation></message>
  <message><source>step_user</source><translation>クラウドサービスのユーザーの読み込み</translation></message>
  <message><source>step_upload</source><translation>アップロードの作成</translation></message>
  <message><source>step_files</source><translation>アップロードへのファイルの追加</translation></message>
  <message><source>step_send</source><translation>ファイルの送信</translation></message>
  <message><source>step_failed</source><translation>%1に失敗しました: %2</translation></message>
  <message><source>not_authorised</source><translation>サービスがアクセスを拒否しました</translation></message>
  <message><source>http_status</source><translation>サービスがステータス %1 で応答しました</translation></message>
  <message><source>no_json</source><translation>サービスの応答を読み取れません</translation></message>
  <message><source>answer_lacks</source><translation>サービスの応答に「%1」がありません</translation></message>
  <message><source>address_not_allowed</source><translation>サービスが許可されていないアドレスを示しました</translation></message>
  <message><source>impossible_offset</source><translation>サービスがあり得ないオフセットを報告しました</translation></message>
  <message><source>acknowledged</source><translation>%1。サービスは %3 バイト中 %2 バイトを確認しました</translation></message>
  <message><source>stopped</source><translation>停止しました</translation></message>
  <message><source>no_address</source><translation>クラウドサービスのアドレスが設定されていません。</translation></message>
  <message><source>https_required</source><translation>クラウドサービスには https で接続する必要があります。</translation></message>
</context>
</TS>
