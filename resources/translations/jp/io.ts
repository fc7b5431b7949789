<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>点群 %1 の読み込みエラー - %2</translation></message>
  <message><source>load_mesh_error</source><translation>メッシュ %1 の読み込みエラー - %2</translation></message>
  <message><source>load_dof_error</source><translation>オルソ画像 %1 の読み込みエラー - %2</translation></message>
  <message><source>load_cad_error</source><translation>ジオメトリデータ %1 の読み込みエラー - %2</translation></message>
  <message><source>load_volume_error</source><translation>体積 %1 の読み込みエラー - %2</translation></message>
  <message><source>load_external_images_error</source><translation>外部画像 %1 の読み込みエラー - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>点群 %1 の保存エラー - %2</translation></message>
  <message><source>save_mesh_error</source><translation>メッシュ %1 の保存エラー - %2</translation></message>
  <message><source>save_dof_error</source><translation>オルソ画像 %1 の保存エラー - %2</translation></message>
  <message><source>save_cad_error</source><translation>ジオメトリデータ %1 の保存エラー - %2</translation></message>
  <message><source>save_volume_error</source><translation>体積 %1 の保存エラー - %2</translation></message>
  <message><source>save_profiles_error</source><translation>断面 %1 の保存エラー - %2</translation></message>
  <message><source>load_anything_error</source><translation>%1 の読み込みエラー - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>TXT ジオメトリデータの保存エラー</translation></message>
  <message><source>load_txt_cad_error</source><translation>TXT ジオメトリデータの読み込みエラー</translation></message>
  <message><source>load_txt_points_error</source><translation>TXT 点ファイルの読み込みエラー</translation></message>
  <message><source>crs_converter_error</source><translation>座標系変換器の作成中に内部エラーが発生しました</translation></message>
  <message><source>nothing_read_error</source><translation>ファイルから何も読み取れませんでした</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 本の線の端点が、ファイルにない点を参照しています: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>読み込まれなかったペーパー空間の図形（レイアウトとビューポート）: %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>読み込まれなかった他の種類のモデル空間の図形: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>図面はバイナリ DXF です。読み込めるのはテキストの DXF だけです</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>図面は単位を %1（$INSUNITS %2）と宣言しています。座標はそのまま、プロジェクトの単位（%3）として読み込まれました</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>読み込まれなかった区画: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>平面要素と線形の外で読み込まれなかったもの: 線 %1 本、曲線 %2 本</translation></message>
  <message><source>landxml_curves_not_read</source><translation>平面要素と線形のうち完全な円でない曲線で、読み込まれなかったもの: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>ファイルの点は %1 個で、ヘッダーの記す %2 個より少なくなっています</translation></message>
  <message><source>las_points_not_counted_note</source><translation>ヘッダーは %1 個の点を記していますが、ファイルには %2 個あります。最初の %1 個より後の点は読み込まれていません</translation></message>
  <message><source>las_record_length_error</source><translation>点のレコードは %1 バイトですが、点フォーマット %2 には %3 バイト必要です</translation></message>
  <message><source>las_extended_format_note</source><translation>点群には LAS %1 が保持できないもの（31 を超えるクラス、7 を超えるリターン、または数えられる以上の点）があります。点フォーマット %2 の LAS 1.4 として書き出しました</translation></message>
  <message><source>las_points_cut_note</source><translation>点フォーマット %1 が保持できるのは 31 までのクラスと最大 7 つのリターンだけです。%2 個の点をクラス 0 または最大 7 リターンで書き出しました。LAS 1.4 の点フォーマット 6、7、8 ならそのまま保持できます</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>点の近赤外値は保持されません</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>各点の %1 バイトの追加バイトは保持されません</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>点の次のフィールドは保持されません：%1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>点の次のフィールドは圧縮レイヤーから読み取られず、含まれる値は保持されません：%1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>点の次のフィールドは保持されません：%1。また、次のフィールドは圧縮レイヤーから読み取られず、含まれる値も保持されません：%2</translation></message>
  <message><source>las_synthetic_flags</source><translation>合成点フラグ</translation></message>
  <message><source>las_key_point_flags</source><translation>キーポイントフラグ</translation></message>
  <message><source>las_withheld_flags</source><translation>除外点フラグ</translation></message>
  <message><source>las_overlap_flags</source><translation>オーバーラップフラグ</translation></message>
  <message><source>las_scanner_channels</source><translation>スキャナーチャンネル</translation></message>
  <message><source>las_scan_direction_flags</source><translation>スキャン方向フラグ</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>飛行ライン端フラグ</translation></message>
  <message><source>las_scan_angles</source><translation>スキャン角</translation></message>
  <message><source>las_user_data</source><translation>ユーザーデータ</translation></message>
  <message><source>las_point_source_ids</source><translation>ポイントソース ID</translation></message>
  <message><source>las_wave_packets</source><translation>波形パケット</translation></message>
  <message><source>geographic_coordinates_error</source><translation>ファイルの座標は地理座標で、度などの角度で表した経度と緯度であり、長さではありません。先にファイルをメートルまたはフィートの座標系に投影してください</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS はクローズドな形式で、読み込みも書き出しもできません。LAS または LAZ に変換してください</translation></message>
  <message><source>ply_header_line_error</source><translation>PLY ヘッダーに解釈できない行があります</translation></message>
  <message><source>ply_element_line_error</source><translation>%1 行目（%2 の %3 番目）には %4 個の値がありますが、ヘッダーでは %5 個と宣言されています</translation></message>
  <message><source>obj_index_error</source><translation>%1 行目: 面の角 %2 が、ファイルにない頂点、テクスチャ位置、または法線を参照しています</translation></message>
  <message><source>obj_no_face_error</source><translation>ファイルには頂点がありますが面がありません。途中で切れている可能性があります</translation></message>
  <message><source>obj_texture_missing_note</source><translation>マテリアルファイルが指定するテクスチャ %1 を読み込めませんでした: そのマテリアルの面にはテクスチャがありません</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>メッシュが保持しない OBJ ファイルの要素 (キーワード別、読み込まれません): %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>OBJ ファイルが指定するマテリアルファイル %1 を読み込めませんでした: メッシュをテクスチャなしで読み込みました</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>OBJ ファイルが指定するマテリアルファイル %1 を読み込めませんでした: そのマテリアルの面にはテクスチャがありません</translation></message>
  <message><source>ply_no_faces</source><translation>ファイルには %1 個の頂点がありますが面がないため、メッシュに三角形はありません。点群として読み込むと頂点を点として読み取ります</translation></message>
  <message><source>ply_face_colors_note</source><translation>面の色をその頂点に与えました。各頂点は周囲の面の平均色になります</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>頂点に独自の色があるため、面の色は使いませんでした</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>PLY ファイルの頂点プロパティ %1 は保持されません</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>PLY ファイルの面プロパティ %1 は保持されません</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>ファイルの %2 点のうち %1 点に強度がないため、点の強度は保持されません</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>ファイルの %2 点のうち %1 点にリターン番号がないため、点のリターン番号は保持されません</translation></message>
  <message><source>stl_origin_note</source><translation>STL は位置を単精度で保持します。ファイルにはメッシュの原点 x %1、y %2、z %3 からのオフセット（メートル）が入っており、原点はファイルの先頭に記されています</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>ヘッダーは %1 個の三角形を記していますが、ファイルには %2 個しかありません</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>ヘッダーは %1 個の三角形を記していますが、ファイルには %2 個あります。最初の %1 個より後の三角形は読み込まれていません</translation></message>
  <message><source>faces_left_out</source><translation>省いた面: 頂点が重複する三角形 %1 個、角が三つ未満の面 %2 個</translation></message>
  <message><source>landxml_lines_not_read</source><translation>二つの端点も点リストもない平面要素と線形の線、読み込まず: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>ファイルの %1 個のサーフェス（%2）を 1 つのメッシュに結合しました</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>シェープファイルはテキストを保持できません: %1 個のテキストを書き出しませんでした</translation></message>
  <message><source>shapefile_values_cut</source><translation>シェープファイルのフィールドの 254 バイトを超える名前、切り詰めました: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>点群の原点から最大 %1 m の点があり、そこでは位置が %2 m 単位でしか保持されません。ファイル内でそれより近い点は 1 点になることがあります</translation></message>
  <message><source>orthophoto_bands_error</source><translation>オルソ画像には最大 15 ビットの整数の RGB または RGBA、8 ビットまたは 16 ビットのグレー 1 バンド、あるいは最大 8 ビットのパレットが必要です</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>ファイルがアルファと宣言していないため使用しなかったバンド: %1。オルソ画像はバンド 1 から 3 を赤、緑、青として表示します</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>ラスターの %1 ビットのサンプルを、その全範囲からオルソ画像の 8 ビットに変換しました</translation></message>
  <message><source>orthophoto_inks_error</source><translation>画像の色は 4 色インク (CMYK) ですが、オルソ画像には RGB またはグレーが必要です</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>JPEG ファイルは透明度を保持できません: オルソ画像の外側の領域は白で保存されました</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>JPEG ファイルは透明度を保持できません: オルソ画像の外側の領域は背景色 %1 で保存されました</translation></message>
  <message><source>elevation_bands_error</source><translation>標高ラスターには実数または整数の 1 バンドが必要です</translation></message>
  <message><source>elevation_cells_error</source><translation>ラスターのセルは幅 %1 m、高さ %2 m ですが、表面モデルには正方形のセルが必要です</translation></message>
  <message><source>elevation_memory_error</source><translation>%1 × %2 セルのラスターには %3 GB のメモリが必要ですが、空きは %4 GB です</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>ラスターの %1 個のセルを省きました: 高さが無限大か、保持できないほど大きいためです</translation></message>
  <message><source>raster_other_system_note</source><translation>ファイルの座標は %1 であり、そのままプロジェクトの %2 として扱われます: 変換はされません</translation></message>
  <message><source>raster_system_in_local_note</source><translation>ファイルの座標は %1 であり、そのままプロジェクトのローカル座標として扱われます: 変換はされません</translation></message>
  <message><source>raster_unnamed_system</source><translation>独自の座標系</translation></message>
  <message><source>elevation_precision_warning</source><translation>表面モデルの原点から最大 %1 m のセルがあり、そこでは位置が %2 m 単位でしか保持されません</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>ラスターにジオリファレンスがありません: GeoTIFF のタイポイントとピクセル寸法もワールドファイルもありません</translation></message>
  <message><source>raster_rotated_error</source><translation>ラスターが回転しているか、ピクセルが正方形ではありません</translation></message>
  <message><source>folder_missing_error</source><translation>フォルダーが存在しません</translation></message>
  <message><source>checksum_error</source><translation>ファイルの一部がチェックサムと一致しません：ファイルが破損しています</translation></message>
  <message><source>cut_short_error</source><translation>ファイルがヘッダーの示す長さより短くなっています：完了しなかったコピーやダウンロードなどで途中で切れています</translation></message>
  <message><source>wave_packets_error</source><translation>点にフルウェーブフォームの波形パケットが含まれており、読み込めません。波形のない点形式に変換してください</translation></message>
  <message><source>empty_file_note</source><translation>%1 は空です: 何も読み込まれませんでした</translation></message>
  <message><source>landxml_xml_error</source><translation>XML の %1 行 %2 列目が正しくありません: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>%1 ファイルはテキストを保持できません: %2 個のテキストを書き出しませんでした</translation></message>
  <message><source>cad_shapes_not_written</source><translation>%1 ファイルは点のみを保持します。書き出さなかったもの: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>線分 %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>ポリライン %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>円 %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>保持されないテキストの属性を省きました: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>保持されない線種を実線で描きました: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>%1 個のテキストの幅係数</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>%1 個のテキストの傾斜角度</translation></message>
  <message><source>dxf_text_styles</source><translation>%1 個のテキストの文字スタイル</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>%1 個のテキストの反転</translation></message>
  <message><source>text_points_load_error</source><translation>テキスト形式の点ファイルは区切りテキストのインポートで読み込みます。各列の内容はそこで指定します</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>%1 ファイルは点のみを保持します: メッシュの三角形 %2 個は書き出さず、頂点のみを書き出しました</translation></message>
  <message><source>mesh_texture_not_written</source><translation>%1 ファイルはテクスチャを保持できません: メッシュをテクスチャなしで保存しました (テクスチャアトラス: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>オプションの指定どおり、メッシュをテクスチャなしで保存しました (テクスチャアトラス: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>%1 ファイルは色を保持できません: メッシュを頂点の色なしで保存しました</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>オプションの指定どおり、メッシュを頂点の色なしで保存しました</translation></message>
  <message><source>mesh_normals_not_written</source><translation>%1 ファイルは法線を保持できません: メッシュを頂点の法線なしで保存しました</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>オプションの指定どおり、メッシュを頂点の法線なしで保存しました</translation></message>
  <message><source>cloud_colors_not_written</source><translation>%1 ファイルは色を保持できません: 点群を点の色なしで保存しました</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>オプションの指定どおり、点群を点の色なしで保存しました</translation></message>
  <message><source>cloud_normals_not_written</source><translation>%1 ファイルは法線を保持できません: 点群を点の法線なしで保存しました</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>オプションの指定どおり、点群を点の法線なしで保存しました</translation></message>
  <message><source>cloud_classes_not_written</source><translation>%1 ファイルはクラスを保持できません: 点群を点のクラスなしで保存しました</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>%1 ファイルは強度を保持できません: 点群を点の強度なしで保存しました</translation></message>
  <message><source>cloud_returns_not_written</source><translation>%1 ファイルはリターンを保持できません: 点群を点のリターン番号なしで保存しました</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>%1 ファイルは GPS 時刻を保持できません: 点群を点の GPS 時刻なしで保存しました</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>オプションの指定どおり、点群を点の GPS 時刻なしで保存しました</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>オルソ画像を読み込み中</translation></message>
  <message><source>saving_dof</source><translation>オルソ画像を保存中</translation></message>
</context>
</TS>
