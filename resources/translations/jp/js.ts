<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>次のパスからスクリプトを読み取れません: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>%1 行目で捕捉されない例外: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 は無視されます。-- の前に書けるのはプロジェクト (.qvx ファイル) だけで、スクリプト自身の引数は -- の後に書きます</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>警告: %1 からポリゴンはインポートされませんでした: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>警告: 画像の GPS によるシーンの配置が不良です：平面で RMS %1 m、高さで %2 m ずれています。測量には地上基準点を使用してください。</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>警告: 画像の GPS によるシーンの配置が不良です：平面で RMS %1 m、高さで %2 m ずれています。カメラを通る平面が %3 度傾いています。測量には地上基準点を使用してください。</translation></message>
  <message><source>prior_data_misaligned</source><translation>警告: テレメトリと地上基準データの位置が合っていないようです。すべてのデータが正しく読み込まれているか確認してください。</translation></message>
  <message><source>gcp_warning</source><translation>警告: %1</translation></message>
  <message><source>gcp_column_name</source><translation>名前</translation></message>
  <message><source>gcp_column_east</source><translation>東</translation></message>
  <message><source>gcp_column_north</source><translation>北</translation></message>
  <message><source>gcp_column_west</source><translation>西</translation></message>
  <message><source>gcp_column_south</source><translation>南</translation></message>
  <message><source>gcp_column_height</source><translation>高さ</translation></message>
  <message><source>gcp_column_accuracy</source><translation>精度</translation></message>
  <message><source>gcp_column_unused</source><translation>未使用</translation></message>
  <message><source>gcp_list_missing_field</source><translation>フィールド %1 (%2) がありません</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>フィールド %1 (%2) の「%3」は数値ではありません</translation></message>
  <message><source>gcp_list_empty_field</source><translation>フィールド %1 (%2) が空です</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>フィールド %1 (%2) の「%3」は使用できません</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>座標が座標系の範囲外です</translation></message>
  <message><source>gcp_list_unusable</source><translation>使用できません</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>%2 の %1 行目は読み込まれませんでした: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>ほかに読み込まれなかった行: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>地上基準点ファイル「%1」の読み込みエラー</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: UTF-8 テキストでない行: %2。インターフェース言語のコードページ %3 で読み取りました。</translation></message>
  <message><source>marks_field_count</source><translation>名前;画像;x;y;有効 の 5 つのフィールドがありません: 「%1」</translation></message>
  <message><source>marks_unknown_gcp</source><translation>%1 という名前の地上基準点はありません</translation></message>
  <message><source>marks_unknown_photograph</source><translation>%1 という名前の画像はありません</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>%1 のマークが %5 で %4 行目の %3 のマークから %2 離れています。両方とも保持します</translation></message>
  <message><source>marks_repeated</source><translation>%2 の %1 を再度マークしています (%3 行目の代わり)</translation></message>
  <message><source>marks_bad_number</source><translation>ピクセル座標が小数点付きの数値ではありません</translation></message>
  <message><source>marks_line_doubtful</source><translation>%2 の %1 行目は疑わしいです: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>%2 の %1 行目は使用されませんでした: %3</translation></message>
  <message><source>marks_more_lines</source><translation>ほかに使用されなかった行または疑わしい行: %1</translation></message>
  <message><source>marks_load_error</source><translation>ファイルから地上基準点の画像上の位置を読み込めませんでした</translation></message>
  <message><source>gcp_residuals_heading</source><translation>地上基準点の残差 (測量値 − 調整値、悪い順、リストに精度がない点は精度 %1):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>地上基準点の残差 (測量値 − 調整値、悪い順):</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3)、精度 %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (検証点): %2 (%3)、精度 %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: マークから位置を決められないため、使用しません</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (検証点): マークから位置を決められません</translation></message>
  <message><source>mark_residuals_heading</source><translation>マークの残差 (各マークから、その画像が調整後の点を示す位置まで、悪い順):</translation></message>
  <message><source>mark_residual</source><translation>%2 の %1: %3</translation></message>
</context>
</TS>
