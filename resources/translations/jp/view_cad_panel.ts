<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>画像三角測量</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>画像三角測量</translation></message>
  <message><source>images_count</source><translation>画像数</translation></message>
  <message><source>column_count</source><translation>列数</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>選</translation></message>
  <message><source>layer_selected_tooltip</source><translation>レイヤー選択</translation></message>
  <message><source>layer_visible_name</source><translation>表</translation></message>
  <message><source>layer_visible_tooltip</source><translation>レイヤー表示</translation></message>
  <message><source>layer_locked_name</source><translation>鍵</translation></message>
  <message><source>layer_locked_tooltip</source><translation>レイヤーロック</translation></message>
  <message><source>layer_name_name</source><translation>名前</translation></message>
  <message><source>layer_name_tooltip</source><translation>レイヤー名</translation></message>
  <message><source>layer_color_name</source><translation>色</translation></message>
  <message><source>layer_color_tooltip</source><translation>レイヤーの色</translation></message>
  <message><source>line_weight_name</source><translation>幅</translation></message>
  <message><source>line_weight_tooltip</source><translation>線の太さ</translation></message>
  <message><source>layer_is_selected</source><translation>レイヤーは選択されています</translation></message>
  <message><source>layer_not_selected</source><translation>レイヤーは選択されていません</translation></message>
  <message><source>layer_is_visible</source><translation>レイヤーは表示されています</translation></message>
  <message><source>layer_not_visible</source><translation>レイヤーは非表示です</translation></message>
  <message><source>layer_is_locked</source><translation>レイヤーはロックされています</translation></message>
  <message><source>layer_not_locked</source><translation>レイヤーはロックされていません</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>ダブルクリックでレイヤー名を変更</translation></message>
  <message><source>layer_color</source><translation>レイヤーの色</translation></message>
  <message><source>layer_line_weight</source><translation>レイヤーの線の太さ</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>新しいレイヤー</translation></message>
  <message><source>layer_deletion_message</source><translation>レイヤー %1 とその内容を削除しますか?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>レイヤー削除の確認</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>ツール設定:</translation></message>
  <message><source>element_properties</source><translation>要素のプロパティ:</translation></message>
  <message><source>edit_tool</source><translation>編集ツール</translation></message>
  <message><source>selection_tool</source><translation>選択ツール</translation></message>
  <message><source>measure_tool</source><translation>計測ツール</translation></message>
  <message><source>measure_area_tool</source><translation>面積計測ツール</translation></message>
  <message><source>draw_point_tool</source><translation>点描画ツール</translation></message>
  <message><source>draw_line_tool</source><translation>線描画ツール</translation></message>
  <message><source>draw_circle_tool</source><translation>円描画ツール</translation></message>
  <message><source>select_similar</source><translation>類似要素を選択</translation></message>
  <message><source>select_similar_layer</source><translation>同じレイヤーの類似要素を選択</translation></message>
  <message><source>function_move</source><translation>移動</translation></message>
  <message><source>function_copy</source><translation>コピー</translation></message>
  <message><source>function_trim</source><translation>トリムツール</translation></message>
  <message><source>function_extend</source><translation>延長ツール</translation></message>
  <message><source>function_intersect</source><translation>交差ツール</translation></message>
  <message><source>snapper_settings</source><translation>スナップ設定:</translation></message>
  <message><source>plane_options</source><translation>平面オプション:</translation></message>
  <message><source>list_of_layers</source><translation>レイヤーの一覧:</translation></message>
  <message><source>snapper_point</source><translation>点スナップ</translation></message>
  <message><source>snapper_interpolate</source><translation>点を補間</translation></message>
  <message><source>snap_mode_point</source><translation>点</translation></message>
  <message><source>snap_mode_endpoint</source><translation>端点</translation></message>
  <message><source>snap_mode_midpoint</source><translation>中点</translation></message>
  <message><source>snap_mode_nearest</source><translation>近接点</translation></message>
  <message><source>snap_mode_center</source><translation>中心</translation></message>
  <message><source>snap_mode_triangle</source><translation>三角形</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>垂線</translation></message>
  <message><source>define_plane</source><translation>平面を定義</translation></message>
  <message><source>confirm_plane</source><translation>平面を確定</translation></message>
  <message><source>reset_plane</source><translation>リセット</translation></message>
  <message><source>object_ucs</source><translation>オブジェクト UCS</translation></message>
  <message><source>add_layer</source><translation>レイヤーを追加</translation></message>
  <message><source>delete_layer</source><translation>レイヤーを削除</translation></message>
  <message><source>delete_all_layers</source><translation>すべてのレイヤーを削除</translation></message>
  <message><source>delete_all_layers_text</source><translation>すべてのレイヤーとその内容を削除しますか?</translation></message>
  <message><source>delete_empty_layers</source><translation>空のレイヤーを削除</translation></message>
  <message><source>delete_empty_layers_text</source><translation>空のレイヤーを削除しますか?</translation></message>
  <message><source>plane_definition_points</source><translation>平面定義用の点を追加中</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>混在</translation></message>
  <message><source>parameter_closed</source><translation>閉合</translation></message>
  <message><source>parameter_azimuth</source><translation>方位角</translation></message>
  <message><source>parameter_dist2d</source><translation>2D 距離</translation></message>
  <message><source>parameter_dist3d</source><translation>3D 距離</translation></message>
  <message><source>parameter_area_2d</source><translation>面積 (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>面積 (3D)</translation></message>
  <message><source>parameter_slope</source><translation>勾配</translation></message>
  <message><source>parameter_angle2d</source><translation>角度 (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>2D 総距離</translation></message>
  <message><source>parameter_total_dist3d</source><translation>3D 総距離</translation></message>
  <message><source>parameter_height</source><translation>高さ</translation></message>
  <message><source>parameter_point_name</source><translation>名前</translation></message>
  <message><source>parameter_point_code</source><translation>コード</translation></message>
  <message><source>parameter_name_name</source><translation>名前</translation></message>
  <message><source>parameter_name_tooltip</source><translation>パラメータ名</translation></message>
  <message><source>parameter_value_name</source><translation>値</translation></message>
  <message><source>parameter_value_tooltip</source><translation>パラメータ値</translation></message>
  <message><source>parameter_layer</source><translation>レイヤー</translation></message>
  <message><source>parameter_color</source><translation>色</translation></message>
  <message><source>parameter_line_weight</source><translation>線の太さ</translation></message>
  <message><source>parameter_vertex</source><translation>頂点</translation></message>
  <message><source>parameter_font_size</source><translation>フォントサイズ</translation></message>
  <message><source>parameter_circle_radius</source><translation>半径</translation></message>
  <message><source>item_value_custom</source><translation>カスタム</translation></message>
  <message><source>item_value_by_layer</source><translation>レイヤー別</translation></message>
  <message><source>parameter_yes</source><translation>はい</translation></message>
  <message><source>parameter_no</source><translation>いいえ</translation></message>
  <message><source>parameter_vertex_none</source><translation>なし</translation></message>
  <message><source>parameter_circle_center</source><translation>中心</translation></message>
  <message><source>parameter_point</source><translation>点</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>頂点が選択されていません</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>円が選択されていません</translation></message>
  <message><source>parameter_general</source><translation>一般</translation></message>
  <message><source>parameter_type</source><translation>種類</translation></message>
  <message><source>item_type_polyline</source><translation>ポリライン</translation></message>
  <message><source>item_type_circle</source><translation>円</translation></message>
  <message><source>item_type_point</source><translation>点</translation></message>
  <message><source>item_type_measurement</source><translation>計測</translation></message>
  <message><source>parameter_attributes</source><translation>属性</translation></message>
  <message><source>parameter_geometry</source><translation>ジオメトリ</translation></message>
  <message><source>parameter_circumference</source><translation>円周</translation></message>
  <message><source>parameter_length_2d</source><translation>長さ (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>長さ (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>総延長 (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>総延長 (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>総面積 (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>総面積 (3D)</translation></message>
  <message><source>parameter_display</source><translation>表示</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>3D 面積を計算できません</translation></message>
  <message><source>parameter_line_not_closed</source><translation>線が閉じていません</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>計測が閉じていません</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>閉じた線がありません</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>閉じた計測がありません</translation></message>
  <message><source>item_mixed</source><translation>混在</translation></message>
  <message><source>item_yes</source><translation>はい</translation></message>
  <message><source>item_no</source><translation>いいえ</translation></message>
  <message><source>item_vertex_none</source><translation>なし</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>混在</translation></message>
  <message><source>item_color_by_layer</source><translation>レイヤー別</translation></message>
  <message><source>item_color_custom</source><translation>カスタム</translation></message>
  <message><source>item_color_select</source><translation>要素の色を選択</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>レイヤー別/カスタム</translation></message>
  <message><source>line_weight_mixed</source><translation>混在</translation></message>
  <message><source>line_weight_custom</source><translation>カスタム</translation></message>
  <message><source>line_weight_by_layer</source><translation>レイヤー別</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>点コード</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>点コード</translation></message>
  <message><source>clear_all</source><translation>すべてクリア</translation></message>
  <message><source>import</source><translation>読み込み ...</translation></message>
  <message><source>load_point_codes</source><translation>点コードを読み込む</translation></message>
  <message><source>point_codes</source><translation>点コード</translation></message>
  <message><source>loading_point_codes</source><translation>点コードを読み込み中</translation></message>
  <message><source>import_error</source><translation>点コードの読み込み中にエラーが発生しました</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>情報ボックス</translation></message>
  <message><source>display</source><translation>表示</translation></message>
  <message><source>attributes</source><translation>属性</translation></message>
  <message><source>display_name</source><translation>名前</translation></message>
  <message><source>display_code</source><translation>コード</translation></message>
  <message><source>display_height</source><translation>高さ</translation></message>
  <message><source>font_size</source><translation>文字サイズ</translation></message>
  <message><source>point_code</source><translation>点コード</translation></message>
  <message><source>meas_2d_distance</source><translation>2D 距離</translation></message>
  <message><source>meas_3d_distance</source><translation>3D 距離</translation></message>
  <message><source>meas_total_2d_distance</source><translation>2D 総距離</translation></message>
  <message><source>meas_total_3d_distance</source><translation>3D 総距離</translation></message>
  <message><source>meas_2d_area</source><translation>2D 面積</translation></message>
  <message><source>meas_3d_area</source><translation>3D 面積</translation></message>
  <message><source>meas_slope</source><translation>勾配</translation></message>
  <message><source>meas_height</source><translation>高さ</translation></message>
  <message><source>meas_azimuth</source><translation>方位角</translation></message>
  <message><source>point_on_vertex</source><translation>頂点に点を配置</translation></message>
</context>
</TS>
