<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>特徴点抽出を実行中</translation></message>
  <message><source>selecting_pairs</source><translation>特徴点マッチングのペアを選択中</translation></message>
  <message><source>running_image_matching</source><translation>画像マッチングを実行中</translation></message>
  <message><source>running_bundle_adjustment</source><translation>バンドル調整を実行中</translation></message>
  <message><source>running_telemetry_orientation</source><translation>テレメトリによる標定を実行中</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>バンドル調整が正常に完了しました</translation></message>
  <message><source>need_more_images</source><translation>再構築にはさらに画像が必要です</translation></message>
  <message><source>no_overlapping_images</source><translation>マッチングできる画像の組がありません。画像が読み取り可能で、互いに重複している必要があります。</translation></message>
  <message><source>failed_writing_features</source><translation>特徴点を %1 に書き込めませんでした：%2</translation></message>
  <message><source>sfm_global_failed</source><translation>グローバルモードで画像を配置できませんでした。マッチングによって一貫した1つのブロックにつながっている画像が少なすぎます。重なりの多い画像を追加するか、インクリメンタルモードを選択してください。</translation></message>
  <message><source>sfm_growing_failed</source><translation>グローバルモードで配置した画像をシーンに補完できませんでした。十分な数の画像に写っている点が少なすぎます。重なりの多い画像を追加するか、インクリメンタルモードを選択してください。</translation></message>
  <message><source>sfm_incremental_failed</source><translation>インクリメンタルモードで画像の向きを決定できませんでした。開始に適した画像ペアがないか、他の画像をそれにつなぐマッチングが少なすぎます。重なりの多い画像を追加してください。</translation></message>
  <message><source>photographs_not_oriented</source><translation>バンドル調整が完了しました：%2 枚中 %1 枚の画像を標定しました。標定できなかった画像：%3</translation></message>
</context>
<context>
  <name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>画像上で指定された地上基準点が少なすぎるか、一直線上に並んでいます。</translation></message>
  <message><source>contradictory_gcps</source><translation>地上基準点が画像と矛盾しています。座標とマークを確認してください。</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>地上基準点への調整で解が見つかりませんでした。</translation></message>
  <message><source>adjusting_to_gcps</source><translation>シーンを標定点に合わせて調整中</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>調整はそれらに合わせるためにブロックを引き裂きます。%1（仮の当てはめからの距離）を外すとブロックはつながったままです。検証点にするか、座標とマークを確認してください。</translation></message>
  <message><source>torn_without_each</source><translation>調整はそれらに合わせるためにブロックを引き裂き、最も強く引っ張る %1 のどれか 1 点を外してもつながりません: 誤った点が複数あるか、精度が厳しすぎる可能性があります。座標、精度とマークを確認してください。</translation></message>
  <message><source>gross_gcps</source><translation>次の点は、それらに影響されない当てはめからの距離で見て、他の点から大きく外れています: %1。検証点にするか、座標とマークを確認してください。</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>調整後のシーンから精度を超えて離れている地上基準点: %1。</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>調整後のシーンから精度を超えて離れている検証点: %1。</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1（%2、精度 %3）</translation></message>
  <message><source>focal_length_moved</source><translation>焦点距離が画像のタグの %1 px から %2 px に変わりました（%3 %）。</translation></message>
  <message><source>gross_marks_left_out</source><translation>点から大きく離れているため調整から外したマーク: %1。マークの一覧で修正するか、削除してください。</translation></message>
  <message><source>gross_mark</source><translation>%2 の %1、%3 px 離れています</translation></message>
  <message><source>gross_mark_on_other</source><translation>%2 の %1、%3 px 離れ、%5 のマークから %4 px</translation></message>
  <message><source>swapped_gcps</source><translation>2 点が自分のマークよりも互いのマークにずっとよく合っており、一覧で座標が入れ替わっているようです: %1 と %2(仮の当てはめからの距離)。名前と座標を確認してください。</translation></message>
  <message><source>block_turned_over</source><translation>この地上基準点ではブロックが上下逆になります: カメラが撮影した地面の下に立ち、上を向くことになります。一覧の軸の順序（東、北、高さ。受信機によっては北を先に書きます）を確認し、もう一度インポートしてください。</translation></message>
  <message><source>gross_mark_outside</source><translation>%2 の %1、画像の外に落ちる点の位置から %3 px</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%2 の %1、画像の外に落ちる点の位置から %3 px、%5 のマークから %4 px</translation></message>
  <message><source>gross_mark_behind</source><translation>%2 の %1、その点はカメラの後ろにあります</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%2 の %1、その点はカメラの後ろにあり、%4 のマークから %3 px</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1、画像の外</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>点はカメラの後ろ</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>点は 1 枚の画像にのみマーク</translation></message>
  <message><source>mark_residual_not_located</source><translation>点の位置が求まらない</translation></message>
  <message><source>mark_not_used</source><translation>%1（未使用）</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>オフ。この点の使用中のマークは 2 つ未満です</translation></message>
  <message><source>one_mark_point</source><translation>%1（%2）</translation></message>
  <message><source>one_mark_points</source><translation>1 枚の画像にのみマークされた点は、使用するには 2 枚の画像でのマークが必要です: %1。2 枚目の画像でマークしてください。</translation></message>
</context>
</TS>
