<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>外部画像</translation></message>
  <message><source>other</source><translation>その他</translation></message>
  <message><source>point_clouds</source><translation>点群</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>計算</translation></message>
  <message><source>clip</source><translation>クリップ</translation></message>
  <message><source>clip_popup_notice</source><translation>各レイヤーが最終的に個別のオブジェクトになります</translation></message>
  <message><source>clip_popup_title</source><translation>オブジェクトのクリップ</translation></message>
  <message><source>save_as</source><translation>名前を付けて保存...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>自動レジストレーション</translation></message>
  <message><source>automatic_registration</source><translation>自動レジストレーション</translation></message>
  <message><source>by_color</source><translation>色で</translation></message>
  <message><source>calculate_cloud_color</source><translation>点群の色</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>点群の色を (再) 計算しますか?</translation></message>
  <message><source>calculate_colors</source><translation>色付け</translation></message>
  <message><source>calculate_normals</source><translation>法線を計算</translation></message>
  <message><source>calculate_normals_confirm</source><translation>法線を計算しますか? 履歴が削除されます。</translation></message>
  <message><source>calculate_profile</source><translation>断面を計算</translation></message>
  <message><source>calculating_profiles</source><translation>断面を計算中</translation></message>
  <message><source>classify</source><translation>分類</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>点群に色付け中</translation></message>
  <message><source>cloud_xray</source><translation>X 線</translation></message>
  <message><source>cloud_xray_process</source><translation>X 線を計算中</translation></message>
  <message><source>duplicate</source><translation>複製</translation></message>
  <message><source>external_view_group_remove</source><translation>外部画像グループを削除</translation></message>
  <message><source>external_view_remove</source><translation>外部画像を削除</translation></message>
  <message><source>filtering_points</source><translation>点をフィルタリング中</translation></message>
  <message><source>generate_points</source><translation>CAD 点を生成</translation></message>
  <message><source>generating_points</source><translation>CAD 点を生成中</translation></message>
  <message><source>invert_normals</source><translation>法線を反転</translation></message>
  <message><source>list_of_point_clouds</source><translation>点群の一覧:</translation></message>
  <message><source>max_points</source><translation>最大描画点数:</translation></message>
  <message><source>merge</source><translation>結合</translation></message>
  <message><source>point_class_remove</source><translation>削除</translation></message>
  <message><source>point_render_size</source><translation>点の描画サイズ:</translation></message>
  <message><source>points_count</source><translation>合計: %1 点</translation></message>
  <message><source>points_to_class_process</source><translation>点のクラスを割り当て中</translation></message>
  <message><source>polygon_selection</source><translation>ポリゴン選択:</translation></message>
  <message><source>profile_outside_clouds</source><translation>表示中の点群のどの点も断面線に沿っていません。断面はありません</translation></message>
  <message><source>reduce_no_points</source><translation>選択したクラスに、残せる表示中の点がありません。</translation></message>
  <message><source>reduce_point_cloud</source><translation>点群を削減</translation></message>
  <message><source>remove_external_view</source><translation>外部画像を削除</translation></message>
  <message><source>remove_external_view_confirm</source><translation>外部画像を削除しますか?</translation></message>
  <message><source>remove_external_view_group</source><translation>外部画像グループを削除</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>外部画像グループを削除しますか?</translation></message>
  <message><source>remove_gps_time</source><translation>スキャン時刻を削除</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>スキャン時刻を削除しますか?</translation></message>
  <message><source>remove_intensity</source><translation>強度を削除</translation></message>
  <message><source>remove_intensity_confirm</source><translation>強度を削除しますか?</translation></message>
  <message><source>remove_normals</source><translation>法線を削除</translation></message>
  <message><source>remove_normals_confirm</source><translation>法線を削除しますか?</translation></message>
  <message><source>remove_return_data</source><translation>リターンデータを削除</translation></message>
  <message><source>remove_return_data_confirm</source><translation>リターンデータを削除しますか?</translation></message>
  <message><source>render_color_custom</source><translation>カスタム</translation></message>
  <message><source>render_color_default</source><translation>既定</translation></message>
  <message><source>render_color_dialog</source><translation>カスタム色を選択</translation></message>
  <message><source>render_color_point</source><translation>点の色</translation></message>
  <message><source>selecting_points_by_color</source><translation>色で点を選択中</translation></message>
  <message><source>set_class_to_points</source><translation>選択した点にクラスを設定</translation></message>
  <message><source>set_this_class_to_points</source><translation>選択した点にこのクラスを設定</translation></message>
  <message><source>tools</source><translation>ツール:</translation></message>
  <message><source>transform</source><translation>変換</translation></message>
  <message><source>unlimited</source><translation>無制限</translation></message>
  <message><source>view_options</source><translation>表示オプション:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>平均高さ...</translation></message>
  <message><source>cad_selection_no_data</source><translation>選択した CAD レイヤーに閉じた線が見つかりませんでした。</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>選択したレイヤーの閉じた線が点の選択に使用されます。</translation></message>
  <message><source>cad_selection_popup_title</source><translation>CAD からの点の選択</translation></message>
  <message><source>calculate</source><translation>計算</translation></message>
  <message><source>clear</source><translation>クリア</translation></message>
  <message><source>clip_progress</source><translation>レイヤー %1 に基づいてオブジェクトをクリップ中</translation></message>
  <message><source>clip_title</source><translation>オブジェクトのクリップ</translation></message>
  <message><source>confirm_delete</source><translation>%1 を削除しますか?</translation></message>
  <message><source>delete</source><translation>削除</translation></message>
  <message><source>delete_other</source><translation>その他を削除</translation></message>
  <message><source>delete_selected</source><translation>選択を削除</translation></message>
  <message><source>deleting_objects</source><translation>オブジェクトを削除中</translation></message>
  <message><source>deselect</source><translation>選択解除</translation></message>
  <message><source>from_cad</source><translation>CAD から</translation></message>
  <message><source>height_dialog</source><translation>高さ [%1]:</translation></message>
  <message><source>heightmap</source><translation>高さマップ</translation></message>
  <message><source>heightmap_gps_time</source><translation>スキャン時刻</translation></message>
  <message><source>heightmap_height</source><translation>高さ</translation></message>
  <message><source>heightmap_intensity</source><translation>強度</translation></message>
  <message><source>heightmap_none</source><translation>なし</translation></message>
  <message><source>heightmap_return_data</source><translation>リターンデータ</translation></message>
  <message><source>increase_height</source><translation>高さを増やす...</translation></message>
  <message><source>increase_height_dialog</source><translation>高さを増やす</translation></message>
  <message><source>increase_height_for_dialog</source><translation>[%1] の高さの増分:</translation></message>
  <message><source>manipulate_points</source><translation>点の操作</translation></message>
  <message><source>manual_registration</source><translation>手動レジストレーション</translation></message>
  <message><source>measurement</source><translation>計測</translation></message>
  <message><source>move</source><translation>移動...</translation></message>
  <message><source>point_snapping</source><translation>点スナップ</translation></message>
  <message><source>redo</source><translation>やり直し</translation></message>
  <message><source>select</source><translation>選択</translation></message>
  <message><source>set_height</source><translation>高さを設定 ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>平面に設定</translation></message>
  <message><source>shading</source><translation>陰影</translation></message>
  <message><source>undo</source><translation>元に戻す</translation></message>
  <message><source>zoom_to</source><translation>このオブジェクトにズーム</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>フル 3D メッシュ</translation></message>
  <message><source>other</source><translation>その他</translation></message>
  <message><source>regular_grid_meshes</source><translation>規則格子メッシュ</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>%1 を削除しますか?</translation></message>
  <message><source>delete</source><translation>削除</translation></message>
  <message><source>deleting_contours</source><translation>等高線を削除中</translation></message>
  <message><source>export</source><translation>エクスポート</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>DXF をエクスポート</translation></message>
  <message><source>export_pdf</source><translation>PDF をエクスポート</translation></message>
  <message><source>exporting</source><translation>等高線をエクスポート中</translation></message>
  <message><source>list_of_contours</source><translation>等高線の一覧:</translation></message>
  <message><source>no_contours_to_export</source><translation>先にエクスポートする等高線にチェックを入れてください。</translation></message>
  <message><source>save_contours_dxf</source><translation>等高線を DXF として保存</translation></message>
  <message><source>save_contours_pdf</source><translation>等高線を PDF として保存</translation></message>
  <message><source>sets_written</source><translation>%1 に書き出しました：%2。それぞれその名前のレイヤーにあります。</translation></message>
  <message><source>show_height</source><translation>高さを表示</translation></message>
  <message><source>simplify</source><translation>簡略化</translation></message>
  <message><source>simplify_contour_lines</source><translation>等高線の簡略化</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>等高線を簡略化しますか?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>面積を計算</translation></message>
  <message><source>confirm_delete</source><translation>%1 を削除しますか?</translation></message>
  <message><source>cut</source><translation>切り抜き</translation></message>
  <message><source>cutting</source><translation>切り抜き中...</translation></message>
  <message><source>cutting_completed</source><translation>切り抜きが完了しました。</translation></message>
  <message><source>delete</source><translation>削除</translation></message>
  <message><source>deleting_dofs</source><translation>オルソ画像を削除中</translation></message>
  <message><source>export_dof</source><translation>エクスポート</translation></message>
  <message><source>export_dof_as</source><translation>オルソ画像を PDF、JPEG、TIFF ファイルとしてエクスポートします。追加パラメータのウィザードが開きます。</translation></message>
  <message><source>export_image</source><translation>画像としてエクスポート</translation></message>
  <message><source>export_pdf</source><translation>PDF としてエクスポート</translation></message>
  <message><source>list_of_dofs</source><translation>オルソ画像の一覧:</translation></message>
  <message><source>merge</source><translation>結合</translation></message>
  <message><source>recalculate_dof</source><translation>オルソ画像を再計算</translation></message>
  <message><source>recalculating_dof</source><translation>オルソ画像を再計算中</translation></message>
  <message><source>select</source><translation>選択</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>CAD 要素をメッシュに投影中</translation></message>
  <message><source>calculate_colors</source><translation>色付け</translation></message>
  <message><source>calculate_contour_lines</source><translation>等高線を計算</translation></message>
  <message><source>calculate_mesh_color</source><translation>メッシュ頂点の色</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>メッシュ頂点の色を (再) 計算しますか?</translation></message>
  <message><source>calculate_texture</source><translation>テクスチャを計算</translation></message>
  <message><source>calculate_volume</source><translation>体積を計算</translation></message>
  <message><source>calculating_contours</source><translation>等高線を計算中 ...</translation></message>
  <message><source>calculating_texture</source><translation>オルソ画像からテクスチャを計算中</translation></message>
  <message><source>calculating_volumes</source><translation>体積を計算中</translation></message>
  <message><source>convert_point_cloud</source><translation>点群に変換</translation></message>
  <message><source>disabled</source><translation>無効</translation></message>
  <message><source>drape_orthophoto</source><translation>オルソ画像を貼り付け</translation></message>
  <message><source>duplicate</source><translation>複製</translation></message>
  <message><source>flatten</source><translation>平坦化</translation></message>
  <message><source>illegal_vector_size</source><translation>体積の計算にはちょうど 2 つのサーフェスが必要です</translation></message>
  <message><source>list_of_mesh</source><translation>メッシュの一覧:</translation></message>
  <message><source>manual_registration</source><translation>手動レジストレーション</translation></message>
  <message><source>merge</source><translation>結合</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>メッシュ頂点に色付け中</translation></message>
  <message><source>polygon_selection</source><translation>ポリゴン選択:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>CAD をメッシュに投影</translation></message>
  <message><source>remove_texture</source><translation>テクスチャを削除</translation></message>
  <message><source>render_color_custom</source><translation>カスタム</translation></message>
  <message><source>render_color_default</source><translation>既定</translation></message>
  <message><source>render_color_dialog</source><translation>カスタム色を選択</translation></message>
  <message><source>render_color_surface</source><translation>サーフェスの色</translation></message>
  <message><source>show_grid</source><translation>グリッドを表示</translation></message>
  <message><source>show_texture</source><translation>テクスチャを表示</translation></message>
  <message><source>simplify</source><translation>簡略化</translation></message>
  <message><source>simplifying_contour_lines</source><translation>等高線を簡略化中 ...</translation></message>
  <message><source>texture</source><translation>テクスチャ</translation></message>
  <message><source>texture_compression_off</source><translation>オフ</translation></message>
  <message><source>texture_compression_on</source><translation>オン</translation></message>
  <message><source>texture_compression_options</source><translation>テクスチャ圧縮</translation></message>
  <message><source>tools</source><translation>ツール:</translation></message>
  <message><source>transform</source><translation>変換</translation></message>
  <message><source>triangles_count</source><translation>合計: %1 三角形</translation></message>
  <message><source>view_options</source><translation>表示オプション:</translation></message>
  <message><source>volumes_calculated</source><translation>体積を計算しました</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>体積を計算できる選択範囲が見つかりません</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>選択範囲が空です</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>体積は、初期サーフェス %1 で選択した領域と最終サーフェス %2 で選択した領域が重なる部分で計測されます。両方のサーフェスで「選択」を使って範囲を選択するか、CAD ポリゴンから計算してください。</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>体積は %1 で選択した領域で計測されます。そのサーフェスで「選択」を使って範囲を選択するか、CAD ポリゴンから計算してください。</translation></message>
  <message><source>wire_only</source><translation>ワイヤーのみ</translation></message>
  <message><source>wireframe_render_options</source><translation>ワイヤーフレーム</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>点のテキスト:</translation></message>
  <message><source>confirm_delete</source><translation>%1 を削除しますか?</translation></message>
  <message><source>delete</source><translation>削除</translation></message>
  <message><source>deleting_profiles</source><translation>断面を削除中</translation></message>
  <message><source>list_of_profiles</source><translation>断面の一覧:</translation></message>
  <message><source>profile_title</source><translation>断面のタイトル:</translation></message>
  <message><source>text_size</source><translation>文字サイズ:</translation></message>
  <message><source>vertical_exaggeration</source><translation>鉛直方向の強調</translation></message>
  <message><source>x_axis</source><translation>X 軸:</translation></message>
  <message><source>y_axis</source><translation>Y 軸:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>2D 面積:</translation></message>
  <message><source>area_3d</source><translation>3D 面積:</translation></message>
  <message><source>confirm_delete</source><translation>%1 を削除しますか?</translation></message>
  <message><source>cut</source><translation>切土:</translation></message>
  <message><source>delete</source><translation>削除</translation></message>
  <message><source>deleting_volumes</source><translation>体積を削除中</translation></message>
  <message><source>fill</source><translation>盛土:</translation></message>
  <message><source>heatmap</source><translation>ヒートマップ:</translation></message>
  <message><source>list_of_volumes</source><translation>体積の一覧</translation></message>
  <message><source>load</source><translation>読み込み</translation></message>
  <message><source>total</source><translation>合計:</translation></message>
  <message><source>total_results</source><translation>合計結果:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>線の色を選択</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>切土</translation></message>
  <message><source>fill</source><translation>盛土</translation></message>
  <message><source>maximum</source><translation>最大:</translation></message>
  <message><source>minimum</source><translation>最小:</translation></message>
</context>
</TS>
