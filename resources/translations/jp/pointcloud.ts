<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>点群を調整できませんでした。法線が破損している可能性があります。</translation></message>
  <message><source>compute_pose_neighbours</source><translation>姿勢の近傍を計算中</translation></message>
  <message><source>iteration_round</source><translation>反復中 - 第 %1 回</translation></message>
  <message><source>load_clouds</source><translation>点群を読み込み中</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>点群を写している有効で標定済みの読み取り可能な画像がありません</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>平均高さを計算中</translation></message>
  <message><source>connecting_components</source><translation>成分を接続中</translation></message>
  <message><source>creating_planes</source><translation>平面を作成中</translation></message>
  <message><source>interpolating</source><translation>補間中</translation></message>
  <message><source>labeling_holes</source><translation>穴にラベルを付けています</translation></message>
  <message><source>no_visible_points</source><translation>点群に表示される点がありません</translation></message>
  <message><source>smoothing</source><translation>平滑化中</translation></message>
  <message><source>updating_labels</source><translation>ラベルを更新中</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>グリッド点の間隔または補間半径が小さすぎるか、数値ではありません</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>点群に点がありません</translation></message>
  <message><source>no_extent</source><translation>ビューが線または点にすぎません</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>点群「%1」の法線を計算できません: 点が %2 個しかなく、法線は %3 個の点に当てはめます。</translation></message>
  <message><source>no_plane_for_normals</source><translation>点群「%1」の法線を計算できません: 点が一直線上にあるか、一部の点の座標が有限ではありません。</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>点群「%1」の法線を計算できません: 一部の点が互いに離れすぎていて、点の間の距離を計算できません。</translation></message>
</context>
</TS>
