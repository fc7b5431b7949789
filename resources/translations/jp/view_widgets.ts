<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>長さ:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>レイヤーの一覧:</translation></message>
  <message><source>layer_is_locked</source><translation>レイヤーはロックされています</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>詳細を表示</translation></message>
  <message><source>show_less</source><translation>詳細を隠す</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>高さマップ</translation></message>
  <message><source>intensity</source><translation>強度</translation></message>
  <message><source>gps_time</source><translation>スキャン時刻</translation></message>
  <message><source>return_data</source><translation>リターンデータ</translation></message>
  <message><source>confidence</source><translation>信頼度</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>高さマップの範囲</translation></message>
  <message><source>max_value</source><translation>最大:</translation></message>
  <message><source>min_value</source><translation>最小:</translation></message>
  <message><source>confirm</source><translation>確定</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>クリックでカラーマップを切り替え、右クリックでメニューから選択します。</translation></message>
  <message><source>color_scheme</source><translation>配色</translation></message>
  <message><source>set_limits</source><translation>範囲を設定</translation></message>
  <message><source>reset</source><translation>範囲をリセット</translation></message>
  <message><source>rainbow</source><translation>虹色</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>グレースケール</translation></message>
  <message><source>distinct</source><translation>識別色</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>詳細を見る</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>処理を実行中...</translation></message>
  <message><source>plese_wait</source><translation>処理中です。お待ちください...</translation></message>
  <message><source>minimize</source><translation>最小化</translation></message>
  <message><source>close</source><translation>閉じる</translation></message>
  <message><source>pause</source><translation>一時停止</translation></message>
  <message><source>resume</source><translation>再開</translation></message>
  <message><source>stop</source><translation>停止</translation></message>
  <message><source>paused</source><translation>一時停止中</translation></message>
  <message><source>finished</source><translation>完了</translation></message>
  <message><source>failed</source><translation>失敗</translation></message>
  <message><source>stopping</source><translation>停止中</translation></message>
  <message><source>stopping_dots</source><translation>停止中... CPU が完全に停止するまで時間がかかる場合があります。</translation></message>
  <message><source>stopped</source><translation>停止済み</translation></message>
  <message><source>stopped_notice</source><translation>作業は停止されました。</translation></message>
  <message><source>stopped_nothing_changed</source><translation>作業は停止されました。何も変更されていません。</translation></message>
  <message><source>stopped_kept</source><translation>作業は停止されました。停止前に完了していたものは保持されました: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>停止が有効になる前に処理は完了していました。結果は保持されました。</translation></message>
  <message><source>stop_confirm</source><translation>停止の確認</translation></message>
  <message><source>stop_confirm_text</source><translation>本当に停止しますか?</translation></message>
  <message><source>n_a</source><translation>不明</translation></message>
  <message><source>elapsed</source><translation>経過時間: %1</translation></message>
  <message><source>remaining</source><translation>残り時間: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1、%2</translation></message>
  <message><source>bar_percent</source><translation>%p%</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>参照...</translation></message>
  <message><source>choose_path</source><translation>パスを選択</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>線の色を選択</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>サポートされているすべての形式</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Tollvik プロジェクト</translation></message>
  <message><source>avi_format</source><translation>AVI ビデオ形式</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Tollvik カメラキャリブレーション形式</translation></message>
  <message><source>cam_sfm_format</source><translation>SfM シーン形式</translation></message>
  <message><source>cl3_format</source><translation>TOPCON CL3 形式</translation></message>
  <message><source>collada_format</source><translation>Khronos COLLADA 形式</translation></message>
  <message><source>dsv_format</source><translation>区切り文字付きテキスト形式</translation></message>
  <message><source>dxf_format</source><translation>DXF 図面交換形式</translation></message>
  <message><source>e57_format</source><translation>ASTM E57 形式</translation></message>
  <message><source>gcp_generic_format</source><translation>汎用 GCP 区切り文字付きテキスト形式</translation></message>
  <message><source>geotiff_format</source><translation>ジオリファレンス付き TIFF 画像形式</translation></message>
  <message><source>jpeg_format</source><translation>JPEG 画像形式</translation></message>
  <message><source>json_volume_format</source><translation>JSON 体積形式</translation></message>
  <message><source>kml_format</source><translation>KML (Keyhole Markup Language)</translation></message>
  <message><source>kmz_format</source><translation>KMZ (Keyhole Markup Language アーカイブ)</translation></message>
  <message><source>koo_format</source><translation>KOO ASCII 形式</translation></message>
  <message><source>landxml_format</source><translation>LandXML コンソーシアム形式</translation></message>
  <message><source>las_format</source><translation>LASer/LiDAR 形式</translation></message>
  <message><source>mov_format</source><translation>MOV ビデオ形式</translation></message>
  <message><source>mp4_format</source><translation>MPEG-4 ビデオ形式</translation></message>
  <message><source>obj_format</source><translation>Wavefront OBJ 形式</translation></message>
  <message><source>path_ardentis_format</source><translation>Tollvik カメラパス</translation></message>
  <message><source>pdf_format</source><translation>PDF 形式</translation></message>
  <message><source>ply_format</source><translation>Stanford PLY/ポリゴン形式</translation></message>
  <message><source>png_format</source><translation>PNG 画像形式</translation></message>
  <message><source>pointcloud_generic_format</source><translation>汎用点群 区切り文字付きテキスト形式</translation></message>
  <message><source>profile_caddy_format</source><translation>CADdy 断面形式</translation></message>
  <message><source>proj_json_format</source><translation>PROJ 互換 JSON 形式</translation></message>
  <message><source>proj_string_format</source><translation>PROJ 文字列形式</translation></message>
  <message><source>pts_format</source><translation>PTS 形式</translation></message>
  <message><source>shapefile_format</source><translation>ESRI シェープファイル形式</translation></message>
  <message><source>stl_format</source><translation>STL ステレオリソグラフィ形式</translation></message>
  <message><source>telemetry_generic_format</source><translation>汎用テレメトリ 区切り文字付きテキスト形式</translation></message>
  <message><source>tiff_format</source><translation>TIFF 画像形式</translation></message>
  <message><source>txt_format</source><translation>TXT ASCII 形式</translation></message>
  <message><source>volume3d_format</source><translation>Tollvik 体積形式</translation></message>
  <message><source>wkt_format</source><translation>Well-known text (WKT) 形式</translation></message>
  <message><source>xqvx_format</source><translation>KELMARA 拡張 LandXML 形式</translation></message>
  <message><source>xyz_format</source><translation>XYZ ASCII 形式</translation></message>
  <message><source>zlas_format</source><translation>LASer/LiDAR ESRI 最適化形式</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>画像三角測量パネルを表示</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>該当なし</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>OK</translation></message>
  <message><source>Save</source><translation>保存</translation></message>
  <message><source>SaveAll</source><translation>すべて保存</translation></message>
  <message><source>Open</source><translation>開く</translation></message>
  <message><source>Yes</source><translation>はい</translation></message>
  <message><source>YesToAll</source><translation>すべてはい</translation></message>
  <message><source>No</source><translation>いいえ</translation></message>
  <message><source>NoToAll</source><translation>すべていいえ</translation></message>
  <message><source>Abort</source><translation>中止</translation></message>
  <message><source>Retry</source><translation>再試行</translation></message>
  <message><source>Ignore</source><translation>無視</translation></message>
  <message><source>Close</source><translation>閉じる</translation></message>
  <message><source>Cancel</source><translation>キャンセル</translation></message>
  <message><source>Discard</source><translation>破棄</translation></message>
  <message><source>Help</source><translation>ヘルプ</translation></message>
  <message><source>Apply</source><translation>適用</translation></message>
  <message><source>Reset</source><translation>リセット</translation></message>
  <message><source>RestoreDefaults</source><translation>既定値に戻す</translation></message>
  <message><source>exception</source><translation>エラーが発生しました: %1</translation></message>
  <message><source>exception_unknown</source><translation>不明なエラーが発生しました</translation></message>
  <message><source>Busy, please wait...</source><translation>処理中です。お待ちください...</translation></message>
  <message><source>file_name_with_quote</source><translation>ファイル名に文字 " は使えません。この文字を除いた名前を入力してください。</translation></message>
  <message><source>folder_does_not_exist</source><translation>フォルダー %1 は存在しません。存在するフォルダーを選ぶか、先に作成してください。</translation></message>
  <message><source>file_location</source><translation>ファイルの場所: %1</translation></message>
  <message><source>folder_location</source><translation>フォルダーの場所: %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>エラー</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>上面</translation></message>
  <message><source>view_direction_front</source><translation>正面</translation></message>
  <message><source>view_direction_right</source><translation>右側面</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>不明なカメラデータ - </translation></message>
  <message><source>unknown_camera_data</source><translation>不明なカメラデータ</translation></message>
  <message><source>focal_length</source><translation>焦点距離</translation></message>
  <message><source>sensor_width</source><translation>センサー幅</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>インチ</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>自動的に推定</translation></message>
  <message><source>continue</source><translation>続行</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>受け付けられません: %1。この欄には %2 から %3 までの数値 (小数点以下 %4 桁まで) を入力できます。</translation></message>
  <message><source>refused_positive</source><translation>受け付けられません: %1。この欄には 0 より大きい数値 (小数点以下 %2 桁まで) を入力できます。</translation></message>
  <message><source>refused_whole</source><translation>受け付けられません: %1。この欄には %2 から %3 までの整数を入力できます。</translation></message>
  <message><source>refused_unbounded</source><translation>受け付けられません: %1。この欄には小数点以下 %2 桁までの数値を入力できます。</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-簡略化</translation></message>
  <message><source>reduced_name</source><translation>%1-削減</translation></message>
  <message><source>clip_name</source><translation>%1-クリップ</translation></message>
  <message><source>clip_layer_name</source><translation>%1-クリップ-%2</translation></message>
  <message><source>converted_name</source><translation>%1-変換</translation></message>
  <message><source>xray_name</source><translation>%1-X線-解像度%2</translation></message>
  <message><source>top_view_name</source><translation>%1_上面</translation></message>
</context>
</TS>
