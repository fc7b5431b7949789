<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>MorReport</name>
  <message><source>axes</source><translation>座標軸</translation></message>
  <message><source>camera</source><translation>カメラ</translation></message>
  <message><source>camera_focal_adjusted</source><translation>調整後の焦点距離</translation></message>
  <message><source>camera_focal_nominal</source><translation>公称焦点距離</translation></message>
  <message><source>camera_images</source><translation>画像</translation></message>
  <message><source>camera_positions</source><translation>カメラ位置</translation></message>
  <message><source>camera_size</source><translation>画像サイズ</translation></message>
  <message><source>cameras</source><translation>カメラ</translation></message>
  <message><source>cell_size</source><translation>セルサイズ</translation></message>
  <message><source>crs</source><translation>座標系</translation></message>
  <message><source>crs_local</source><translation>ローカル座標</translation></message>
  <message><source>date</source><translation>日付</translation></message>
  <message><source>density</source><translation>点密度</translation></message>
  <message><source>dsm</source><translation>数値表層モデル (DSM)</translation></message>
  <message><source>extent</source><translation>範囲</translation></message>
  <message><source>gcp_error_3d</source><translation>3D 誤差</translation></message>
  <message><source>gcp_error_axis1</source><translation>誤差 %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>誤差 %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>誤差 %1</translation></message>
  <message><source>gcp_kind</source><translation>種別</translation></message>
  <message><source>gcp_name</source><translation>点</translation></message>
  <message><source>grid_size</source><translation>グリッドサイズ</translation></message>
  <message><source>ground_control_point</source><translation>地上基準点</translation></message>
  <message><source>ground_control_points</source><translation>地上基準点</translation></message>
  <message><source>heatmap_caption</source><translation>盛土と切土の厚さ</translation></message>
  <message><source>height_range</source><translation>高さ</translation></message>
  <message><source>image</source><translation>画像</translation></message>
  <message><source>images</source><translation>画像</translation></message>
  <message><source>images_enabled</source><translation>有効な画像</translation></message>
  <message><source>images_oriented</source><translation>標定済み画像</translation></message>
  <message><source>images_total</source><translation>画像</translation></message>
  <message><source>images_with_position</source><translation>位置情報付き画像</translation></message>
  <message><source>legend_cut</source><translation>切土</translation></message>
  <message><source>legend_fill</source><translation>盛土</translation></message>
  <message><source>measurements_file_suffix</source><translation>計測</translation></message>
  <message><source>measurements_report</source><translation>計測レポート</translation></message>
  <message><source>n_a</source><translation>該当なし</translation></message>
  <message><source>name</source><translation>名前</translation></message>
  <message><source>no_dsm</source><translation>数値表層モデルが選択されていません。</translation></message>
  <message><source>no_ground_control_points</source><translation>プロジェクトに地上基準点がありません。</translation></message>
  <message><source>no_images</source><translation>プロジェクトに画像がありません。</translation></message>
  <message><source>no_measurements</source><translation>レポートに体積も断面もありません。</translation></message>
  <message><source>no_orthophoto</source><translation>オルソ画像が選択されていません。</translation></message>
  <message><source>no_point_cloud</source><translation>点群が選択されていません。</translation></message>
  <message><source>not_oriented</source><translation>画像は標定されていません。</translation></message>
  <message><source>not_triangulated</source><translation>三角測量されていません</translation></message>
  <message><source>orientation</source><translation>標定</translation></message>
  <message><source>orthophoto</source><translation>オルソ画像</translation></message>
  <message><source>overlap</source><translation>画像の重複</translation></message>
  <message><source>overlap_caption</source><translation>各地点を写しているカメラの数</translation></message>
  <message><source>overview</source><translation>概要</translation></message>
  <message><source>overview_caption</source><translation>標定済みカメラと測量点</translation></message>
  <message><source>pixel_size</source><translation>ピクセルサイズ</translation></message>
  <message><source>pixels</source><translation>ピクセル</translation></message>
  <message><source>plan_caption</source><translation>平面図上の体積と断面</translation></message>
  <message><source>point_cloud</source><translation>点群</translation></message>
  <message><source>points</source><translation>点</translation></message>
  <message><source>profile_caption</source><translation>鉛直方向の強調 %1×</translation></message>
  <message><source>profile_kind</source><translation>種別</translation></message>
  <message><source>profile_length</source><translation>長さ</translation></message>
  <message><source>profile_longitudinal</source><translation>縦断</translation></message>
  <message><source>profile_points</source><translation>サンプル点</translation></message>
  <message><source>profile_transverse</source><translation>横断</translation></message>
  <message><source>profile_without_points</source><translation>断面にサンプル点がありません。</translation></message>
  <message><source>profiles</source><translation>断面</translation></message>
  <message><source>project_report</source><translation>プロジェクトレポート</translation></message>
  <message><source>report_file_suffix</source><translation>レポート</translation></message>
  <message><source>reprojection_error_mean</source><translation>平均再投影誤差</translation></message>
  <message><source>reprojection_error_rms</source><translation>RMS 再投影誤差</translation></message>
  <message><source>telemetry_deviation</source><translation>テレメトリとの差</translation></message>
  <message><source>telemetry_deviation_height</source><translation>テレメトリとの高さの RMS 差</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>テレメトリとの平面位置の RMS 差</translation></message>
  <message><source>tie_points</source><translation>タイポイント</translation></message>
  <message><source>triangles</source><translation>三角形</translation></message>
  <message><source>validation_point</source><translation>検証点</translation></message>
  <message><source>volume_area_2d</source><translation>2D 面積</translation></message>
  <message><source>volume_area_3d</source><translation>3D 面積</translation></message>
  <message><source>volume_cut</source><translation>切土</translation></message>
  <message><source>volume_fill</source><translation>盛土</translation></message>
  <message><source>volume_name</source><translation>体積</translation></message>
  <message><source>volume_sum</source><translation>合計</translation></message>
  <message><source>volume_total</source><translation>総計</translation></message>
  <message><source>volumes</source><translation>体積</translation></message>
  <message><source>gcp_error_sign</source><translation>各誤差は、点の測量位置から画像で測った位置を引いたものです。</translation></message>
  <message><source>gcp_marks</source><translation>画像上の点のマーク(悪い順)</translation></message>
  <message><source>mark_residual</source><translation>マークから調整後の点まで</translation></message>
  <message><source>drawn_accuracy</source><translation>リストに精度がない点に対してフィットから求めた精度: %1</translation></message>
  <message><source>rms_plan</source><translation>平面の RMS</translation></message>
  <message><source>rms_height</source><translation>高さの RMS</translation></message>
  <message><source>rms_total</source><translation>全体の RMS</translation></message>
  <message><source>rms_gcps</source><translation>地上基準点（%1）</translation></message>
  <message><source>rms_validation</source><translation>検証点（%1）</translation></message>
  <message><source>marked_once</source><translation>%1 にのみマーク: 点を使用するには 2 枚の画像でのマークが必要です</translation></message>
</context>
</TS>
