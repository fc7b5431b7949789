<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>画像をブレンド中</translation></message>
  <message><source>compensating_exposure</source><translation>露出を補正中</translation></message>
  <message><source>finalizing_orthophoto</source><translation>オルソ画像を仕上げ中</translation></message>
  <message><source>merge_done</source><translation>結合が完了しました。</translation></message>
  <message><source>merging</source><translation>結合中:</translation></message>
  <message><source>preparing</source><translation>準備中...</translation></message>
  <message><source>processing</source><translation>処理中...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>色を補正中</translation></message>
  <message><source>exception_bad_alloc</source><translation>十分なメモリを確保できません。解像度を下げるか、規則格子メッシュのセルサイズを大きくして再試行してください。</translation></message>
  <message><source>orthophoto_finished</source><translation>オルソ画像が完成しました。</translation></message>
  <message><source>preparing_matrices</source><translation>行列を準備中...</translation></message>
  <message><source>processing_image</source><translation>画像を処理中 </translation></message>
  <message><source>recalculating_dof</source><translation>オルソ画像を再計算中</translation></message>
  <message><source>tile_data_damaged</source><translation>オルソ画像「%1」を再計算できません: タイル %2 に保存された計算データがタイルの画像と一致しないため、プロジェクトファイル %3 は破損しています。オルソ画像を新たに計算してください。</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>規則格子メッシュを計算中</translation></message>
  <message><source>connecting_dsm</source><translation>規則格子メッシュを接続中</translation></message>
  <message><source>dsm_finished</source><translation>規則格子メッシュが完成しました。</translation></message>
  <message><source>error_cell_size_too_small</source><translation>セルサイズが小さすぎます</translation></message>
  <message><source>exception_bad_alloc</source><translation>十分なメモリを確保できません。規則格子メッシュのセルサイズを大きくして再試行してください。</translation></message>
  <message><source>interpolating_hole</source><translation>穴を補間中:</translation></message>
  <message><source>labeling_holes</source><translation>穴にラベルを付けています</translation></message>
  <message><source>smoothing_surface</source><translation>サーフェスを平滑化中</translation></message>
  <message><source>error_dsm_no_points</source><translation>点群に選択したクラスの点がないため、規則格子メッシュを作成できません</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>セルサイズが点群より大きいため、規則格子メッシュにセルができません</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>すべての角に標高を持つセルがありません: セルサイズに対して点の間隔が広すぎ、穴は埋められません</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>十分なメモリを確保できません。</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>トゥルーオルソ画像の計算中にエラーが発生しました。グラフィックカードのメモリが不足している可能性があります。ほかのアプリケーションを閉じて再試行してください。</translation></message>
  <message><source>no_opengl_surface</source><translation>トゥルーオルソはOpenGLで描画されますが、このディスプレイには描画用のOpenGLサーフェスがありません</translation></message>
  <message><source>no_source</source><translation>オルソ画像を作るメッシュまたは点群を選んでください</translation></message>
  <message><source>error_no_data_in_frame</source><translation>オルソ画像は作成されませんでした。ボックス内にソースのデータがありません。ボックスをデータの上に置いて、もう一度お試しください。</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>画像は %1 × %2 ピクセルになり、このコンピューターで扱える量を超えます: より大きいピクセルサイズを選んでください。</translation></message>
</context>
</TS>
