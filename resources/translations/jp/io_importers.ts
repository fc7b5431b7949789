<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>入力座標系で有効な座標がないため、データの範囲を検出できませんでした。</translation></message>
  <message><source>invalid_operation</source><translation>有効な座標変換が選択されていません。</translation></message>
  <message><source>invalid_target_crs</source><translation>プロジェクトの座標系が有効ではありません。</translation></message>
  <message><source>missing_grid_file</source><translation>座標変換に必要なグリッドファイルまたはジオイドファイルがありません。</translation></message>
  <message><source>missing_source_crs</source><translation>入力座標系が選択されていません。</translation></message>
  <message><source>missing_target_crs</source><translation>プロジェクト座標系が選択されていません。</translation></message>
  <message><source>no_operations_found</source><translation>データの範囲について、2 つの座標系の間の変換が見つかりませんでした。</translation></message>
  <message><source>utm_zone_not_found</source><translation>選択したグループの UTM ゾーンにデータを含むものがありません。</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 枚の画像はメタデータに位置がないため、テレメトリはそのままです: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 枚の画像はメタデータに位置がなく、テレメトリもありません: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>ファイルには %1 点とありますが、読み込んだのは %2 点です</translation></message>
</context>
</TS>
