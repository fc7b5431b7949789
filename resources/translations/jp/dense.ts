<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>高密度再構築を実行中</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>高密度再構成の準備中</translation></message>
  <message><source>computing_depth_maps</source><translation>深度マップを計算中</translation></message>
  <message><source>saving_results</source><translation>結果を保存中</translation></message>
  <message><source>missing_directory</source><translation>フォルダーがありません:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>グラフィックカードのメモリが不足しています。ほかのアプリケーションを閉じて GPU のメモリを空けてから、再試行してください。</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>点群の計算に失敗しました。グラフィックカードのドライバーを更新して再試行してください。再びエラーが出る場合は、「グラフィックカードを使用」のチェックを外してください。</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>CUDA 対応のグラフィックカードがありません</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>グラフィックカードのリソースが不足しています。グラフィックカードをアップグレードしてください。</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>高密度再構築中に不明な CUDA エラーが発生しました (%1)。</translation></message>
  <message><source>unknown_error_dense</source><translation>高密度再構築中に不明なエラーが発生しました</translation></message>
  <message><source>failed_undistorting_images</source><translation>次の画像を読み書きできませんでした: %1</translation></message>
  <message><source>unknown_level</source><translation>再構成レベルは「最高」「高」「中」「低」のいずれかでなければなりません</translation></message>
  <message><source>invalid_optimization_method</source><translation>無効な最適化方法です</translation></message>
  <message><source>no_perspective_camera</source><translation>画像 %1 には、高密度再構築に必要な透視投影カメラがありません</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>フル 3D メッシュを計算中</translation></message>
</context>
</TS>
