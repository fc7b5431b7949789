<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>選択したレイヤーの点が少なすぎるため、メッシュを作成できません</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>メッシュを計算中</translation></message>
  <message><source>mesh_calculation_failed</source><translation>メッシュの計算に失敗しました。低いレベルで再試行してください。</translation></message>
  <message><source>cloud_without_normals</source><translation>点群「%1」には、メッシュの計算に使う法線がありません: 先に法線を計算してください。</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>画像 %1 は読み取れないか、JPEG ファイルではないか、カメラのサイズと一致しません。</translation></message>
  <message><source>no_usable_photograph</source><translation>標定済みの画像をどれも読み取れませんでした。画像はプロジェクトの画像フォルダー内の JPEG ファイルである必要があります。</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>メッシュを簡略化中</translation></message>
  <message><source>no_triangles_wanted</source><translation>メッシュを三角形ゼロに単純化することはできません: 1 以上を指定してください</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>メッシュテクスチャを計算中</translation></message>
</context>
</TS>
