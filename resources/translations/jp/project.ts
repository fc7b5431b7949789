<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>ファイルが破損しています</translation></message>
  <message><source>error_no_file</source><translation>ファイルが存在しません</translation></message>
  <message><source>load_error_read</source><translation>ファイルを読み取れませんでした</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>未分類 (処理対象外)</translation></message>
  <message><source>unassigned</source><translation>未割り当て</translation></message>
  <message><source>ground</source><translation>地表面</translation></message>
  <message><source>low_vegetation</source><translation>低植生</translation></message>
  <message><source>medium_vegetation</source><translation>中植生</translation></message>
  <message><source>high_vegetation</source><translation>高植生</translation></message>
  <message><source>building</source><translation>建物</translation></message>
  <message><source>low_point</source><translation>低ノイズ点</translation></message>
  <message><source>water</source><translation>水部</translation></message>
  <message><source>rail</source><translation>鉄道</translation></message>
  <message><source>road_surface</source><translation>路面</translation></message>
  <message><source>wire_guard</source><translation>電線 - 架空地線</translation></message>
  <message><source>wire_conductor</source><translation>電線 - 導体</translation></message>
  <message><source>transmission_tower</source><translation>送電鉄塔</translation></message>
  <message><source>wire_structure_connector</source><translation>電線 - 碍子・接続具</translation></message>
  <message><source>bridge_deck</source><translation>橋梁床版</translation></message>
  <message><source>high_noise</source><translation>高ノイズ</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>等高線</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>既定</translation></message>
  <message><source>move_select_origin</source><translation>移動の基点を選択</translation></message>
  <message><source>move_select_target</source><translation>移動先を選択</translation></message>
  <message><source>cad_data_name</source><translation>CAD データ</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>サイズがタグの記載と異なる画像：%1。最初の %2 は %3 × %4 ピクセルですが、タグには %5 × %6 とあり、リサイズ後のようです。画像自体のサイズを使用します。</translation></message>
  <message><source>photographs_outside_folder</source><translation>プロジェクトは画像フォルダー %2 の外にある %1 枚の画像を指しています。開くときには読み込まず、処理するときにだけ読み込みます：
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>プロジェクトの画像が画像フォルダー %1 に 1 枚もないため、そこに作業フォルダーは作られません。先に画像の場所を指定してください。</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>新しい断面</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>距離</translation></message>
  <message><source>volume_name</source><translation>体積</translation></message>
  <message><source>new_project_name</source><translation>新規プロジェクト</translation></message>
  <message><source>profile_name</source><translation>断面 %1</translation></message>
  <message><source>not_project_file</source><translation>%1 はプロジェクトファイルではありません: プロジェクトファイルの名前は .qvx で終わります</translation></message>
  <message><source>project_file_missing</source><translation>プロジェクトファイル %1 が存在しません</translation></message>
  <message><source>project_file_missing_save_left</source><translation>プロジェクトファイル %1 が存在しません。中断された保存により、完全なプロジェクトが %2 に残っています。開くにはこのファイルの名前を %1 に変更してください</translation></message>
  <message><source>interrupted_save_kept</source><translation>%2 の中断された保存により、完全なプロジェクトが %1 に残っています。%2 にない作業が含まれている可能性があるため保持されます。開いて確認し、不要になったら削除してください</translation></message>
  <message><source>project_not_written</source><translation>プロジェクトを %1 として保存できませんでした: %2</translation></message>
  <message><source>project_not_read</source><translation>プロジェクトファイル %1 を読み込めませんでした: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>新しい体積</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>メッシュ</translation></message>
  <message><source>orthophoto_name</source><translation>オルソ画像</translation></message>
  <message><source>point_cloud_name</source><translation>点群</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>疎な点群</translation></message>
  <message><source>surface_model_name</source><translation>表層モデル</translation></message>
  <message><source>triangulated_mesh_name</source><translation>三角形メッシュ</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>%1 × %2 ピクセルのオルソ画像タイルを圧縮できませんでした: メモリが不足した可能性があります。</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>オルソ画像「%1」の切り抜きは %2 × %3 ピクセルになり、オルソ画像で扱える量を超えます: より小さい範囲を選んでください。</translation></message>
</context>
</TS>
