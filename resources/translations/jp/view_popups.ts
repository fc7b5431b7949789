<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>すべて</translation></message>
  <message><source>all_tooltip</source><translation>すべて: すべての画像ペアをマッチング</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>feature_detection</source><translation>特徴点検出</translation></message>
  <message><source>feature_extraction_mode</source><translation>特徴点検出レベル:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>最高</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>高</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>標準</translation></message>
  <message><source>generic_pair</source><translation>汎用</translation></message>
  <message><source>generic_pair_tooltip</source><translation>汎用: 類似した画像のみをマッチング</translation></message>
  <message><source>max_cpu_workers</source><translation>最大 CPU ワーカー数:</translation></message>
  <message><source>max_detected_features</source><translation>最大検出特徴点数:</translation></message>
  <message><source>mode</source><translation>モード</translation></message>
  <message><source>mode_global</source><translation>グローバル</translation></message>
  <message><source>mode_global_note</source><translation>高速 - 大規模なデータセット向け</translation></message>
  <message><source>mode_hybrid</source><translation>ハイブリッド</translation></message>
  <message><source>mode_hybrid_note</source><translation>グローバル + インクリメンタルモード</translation></message>
  <message><source>mode_incremental</source><translation>インクリメンタル</translation></message>
  <message><source>mode_incremental_note</source><translation>低速 - 小規模なデータセット向け</translation></message>
  <message><source>neighbours</source><translation>近傍数:</translation></message>
  <message><source>neighbours_tooltip</source><translation>マッチングする連続画像の数。</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>orientate_with_telemetry</source><translation>テレメトリデータを使用:</translation></message>
  <message><source>orientation</source><translation>標定</translation></message>
  <message><source>orientation_auto</source><translation>自動</translation></message>
  <message><source>orientation_no</source><translation>いいえ</translation></message>
  <message><source>orientation_yes</source><translation>はい</translation></message>
  <message><source>pair_selection</source><translation>ペア選択</translation></message>
  <message><source>pair_selection_mode</source><translation>モード:</translation></message>
  <message><source>sequential_pair</source><translation>連続</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>連続: 連続する画像のみをマッチング</translation></message>
  <message><source>telemetry_pair</source><translation>テレメトリ</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>テレメトリ: 画像マッチングにテレメトリを使用</translation></message>
  <message><source>title</source><translation>バンドル調整</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>カメラ</translation></message>
  <message><source>cameras</source><translation>カメラ</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>焦点距離</translation></message>
  <message><source>global_shutter</source><translation>グローバルシャッター</translation></message>
  <message><source>initial</source><translation>初期値</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>レンズ</translation></message>
  <message><source>load</source><translation>カメラパラメータを読み込む</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>このファイルは現在のカメラと互換性がありません。メーカー、機種、焦点距離、レンズが同じファイルのみ互換性があります。</translation></message>
  <message><source>load_failed_message</source><translation>カメラパラメータの読み込み中にエラーが発生しました。</translation></message>
  <message><source>load_failed_title</source><translation>カメラパラメータの読み込みエラー</translation></message>
  <message><source>load_title</source><translation>カメラパラメータを読み込む</translation></message>
  <message><source>locked</source><translation>固定</translation></message>
  <message><source>no_data</source><translation>データなし</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>optimized</source><translation>最適化済み</translation></message>
  <message><source>parameters</source><translation>パラメータ</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>解像度</translation></message>
  <message><source>rolling_shutter</source><translation>ローリングシャッター</translation></message>
  <message><source>save</source><translation>カメラパラメータを保存</translation></message>
  <message><source>save_title</source><translation>カメラパラメータを保存</translation></message>
  <message><source>shutter_type</source><translation>カメラのシャッター方式</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>カメラパラメータ</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>計算</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>number_nearest_neighbours</source><translation>最近傍点の数:</translation></message>
  <message><source>simp_cloud_size</source><translation>簡略化した点群の相対サイズ:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>テクスチャを計算:</translation></message>
  <message><source>max_triangles</source><translation>最大三角形数:</translation></message>
  <message><source>simplification_factor</source><translation>メッシュの削減率:</translation></message>
  <message><source>texture_resolution</source><translation>テクスチャ解像度:</translation></message>
  <message><source>texture_resolution_full</source><translation>フル</translation></message>
  <message><source>texture_resolution_half</source><translation>1/2</translation></message>
  <message><source>texture_resolution_quarter</source><translation>1/4</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>今後このメッセージを表示しない</translation></message>
  <message><source>download_drivers</source><translation>ドライバーをダウンロード</translation></message>
  <message><source>text</source><translation>システムにインストールされているグラフィックドライバーのバージョンは、アプリケーションが必要とする CUDA ランタイムバージョン %1 に対応していません。この非互換性により、データ処理中にエラーが発生する可能性があります。最新のドライバーをダウンロードしてインストールするには、グラフィックカードメーカーの Web サイトにアクセスするか、サポート資料を参照してください。</translation></message>
  <message><source>title</source><translation>グラフィックドライバーのバージョンが不十分です</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>level_extreme</source><translation>最高</translation></message>
  <message><source>level_high</source><translation>高</translation></message>
  <message><source>level_low</source><translation>低</translation></message>
  <message><source>level_medium</source><translation>中</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_level</source><translation>再構築レベル:</translation></message>
  <message><source>title</source><translation>高密度再構築</translation></message>
  <message><source>use_gpu</source><translation>グラフィックカードを使用 (NVIDIA のみ)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>すべて</translation></message>
  <message><source>calculate</source><translation>計算</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>セル</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>規則格子メッシュの計算</translation></message>
  <message><source>grid_cell_size</source><translation>グリッドセルサイズ:</translation></message>
  <message><source>hole_filling_mode</source><translation>穴埋めモード:</translation></message>
  <message><source>none</source><translation>なし</translation></message>
  <message><source>optimized</source><translation>最適化</translation></message>
  <message><source>point_cloud</source><translation>点群から:</translation></message>
  <message><source>point_cloud_classes</source><translation>点のクラス:</translation></message>
  <message><source>smoothing_size</source><translation>平滑化サイズ:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>2D 面積を計算できません</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>ファイルオプション</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>load_point_cloud</source><translation>点群オプション</translation></message>
  <message><source>load_geometry_data</source><translation>CAD オプション</translation></message>
  <message><source>save_dof</source><translation>オルソ画像オプション</translation></message>
  <message><source>save_mesh</source><translation>メッシュオプション</translation></message>
  <message><source>save_point_cloud</source><translation>点群オプション</translation></message>
  <message><source>save_geometry_data</source><translation>CAD オプション</translation></message>
  <message><source>las_version</source><translation>LAS バージョン</translation></message>
  <message><source>las_point_format</source><translation>点フォーマット</translation></message>
  <message><source>las_point_format_automatic</source><translation>自動 (2、GPS 時刻がある場合は 3、31 を超えるクラスがある場合は 1.4 の 6 または 7)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>自動 (2、GPS 時刻がある場合は 3。31 を超えるクラスは 0 として書き込まれます)</translation></message>
  <message><source>las_point_format_0</source><translation>0: 位置、強度、クラス</translation></message>
  <message><source>las_point_format_1</source><translation>1: 0 に GPS 時刻を追加</translation></message>
  <message><source>las_point_format_2</source><translation>2: 0 に色を追加</translation></message>
  <message><source>las_point_format_3</source><translation>3: 0 に GPS 時刻と色を追加</translation></message>
  <message><source>las_point_format_6</source><translation>6: 拡張、GPS 時刻付き</translation></message>
  <message><source>las_point_format_7</source><translation>7: 拡張、GPS 時刻と色付き</translation></message>
  <message><source>las_point_format_8</source><translation>8: 拡張、GPS 時刻、色、近赤外付き</translation></message>
  <message><source>binary</source><translation>バイナリ</translation></message>
  <message><source>global_coordinates</source><translation>完全な座標 (倍精度)</translation></message>
  <message><source>colors</source><translation>色</translation></message>
  <message><source>normals</source><translation>法線</translation></message>
  <message><source>separator</source><translation>区切り文字</translation></message>
  <message><source>decimals</source><translation>小数桁数</translation></message>
  <message><source>point_name</source><translation>点番号</translation></message>
  <message><source>texture</source><translation>テクスチャ</translation></message>
  <message><source>point_code</source><translation>点コード</translation></message>
  <message><source>tessellate</source><translation>線を地表面に沿わせる</translation></message>
  <message><source>pixel_width</source><translation>ピクセルサイズ</translation></message>
  <message><source>split</source><translation>分割する</translation></message>
  <message><source>max_tile_size</source><translation>最大分割サイズ [px]</translation></message>
  <message><source>companion</source><translation>ジオリファレンス</translation></message>
  <message><source>background</source><translation>背景</translation></message>
  <message><source>layers</source><translation>レイヤー</translation></message>
  <message><source>separator_space</source><translation>スペース</translation></message>
  <message><source>separator_comma</source><translation>カンマ [,]</translation></message>
  <message><source>separator_semicolon</source><translation>セミコロン [;]</translation></message>
  <message><source>separator_tab</source><translation>タブ</translation></message>
  <message><source>companion_none</source><translation>なし</translation></message>
  <message><source>companion_world_file</source><translation>ワールドファイル</translation></message>
  <message><source>companion_dxf_frame</source><translation>DXF 枠</translation></message>
  <message><source>companion_geotiff</source><translation>GeoTIFF タグ</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>計算</translation></message>
  <message><source>calculation_level</source><translation>計算レベル:</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>from_images</source><translation>画像から</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>先に画像を読み込み、バンドル調整を実行してください</translation></message>
  <message><source>level_extreme</source><translation>最高</translation></message>
  <message><source>level_high</source><translation>高</translation></message>
  <message><source>level_low</source><translation>低</translation></message>
  <message><source>level_medium</source><translation>中</translation></message>
  <message><source>mesh_calculation</source><translation>メッシュ計算</translation></message>
  <message><source>normals_calculation</source><translation>法線計算</translation></message>
  <message><source>point_cloud_classes</source><translation>点のクラス:</translation></message>
  <message><source>point_clouds</source><translation>点群:</translation></message>
  <message><source>source</source><translation>ソース:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>max_triangles</source><translation>最大三角形数:</translation></message>
  <message><source>mesh</source><translation>メッシュ:</translation></message>
  <message><source>simplify</source><translation>簡略化</translation></message>
  <message><source>title</source><translation>メッシュの簡略化</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>計算</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>mesh</source><translation>メッシュ:</translation></message>
  <message><source>title</source><translation>メッシュテクスチャの計算</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>計算</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>mesh</source><translation>メッシュ:</translation></message>
  <message><source>points_density</source><translation>点密度:</translation></message>
  <message><source>suffix</source><translation>点/%1</translation></message>
  <message><source>title</source><translation>メッシュを点群に変換</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>地上基準点 (GCP):</translation></message>
  <message><source>import_gcp_data</source><translation>GCP を読み込む</translation></message>
  <message><source>note_ardentis_targets</source><translation>注: 地上基準点による標定は Tollvik 対応のターゲットでのみ機能します</translation></message>
  <message><source>orientation_info</source><translation>標定情報:</translation></message>
  <message><source>telemetry_images</source><translation>テレメトリ付き画像:</translation></message>
  <message><source>validation_points</source><translation>検証点:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>計算</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>desired_resolution</source><translation>目標解像度:</translation></message>
  <message><source>dof_calculation</source><translation>デジタルオルソ画像の計算</translation></message>
  <message><source>dof_size</source><translation>オルソ画像のサイズ:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>エラー: オルソ画像を計算できません。メッシュまたは点群を計算してから再試行してください。</translation></message>
  <message><source>error_no_texture</source><translation>エラー: トゥルーオルソ画像を計算できません。メッシュにテクスチャがありません。</translation></message>
  <message><source>error_not_oriented</source><translation>エラー: オルソ画像を計算できません。プロジェクトを標定してから再試行してください。</translation></message>
  <message><source>mesh</source><translation>メッシュ:</translation></message>
  <message><source>n_a</source><translation>該当なし</translation></message>
  <message><source>point_cloud</source><translation>点群:</translation></message>
  <message><source>source</source><translation>ソース:</translation></message>
  <message><source>traditional_orthophoto</source><translation>従来のオルソ画像</translation></message>
  <message><source>true_orthophoto</source><translation>トゥルーオルソ画像</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>入力した解像度 %1 はこのソースに合いません（%2 ～ %3）。現在は %4 です。</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>特徴点検出レベル:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>高</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>標準</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>超高</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>最大 CPU ワーカー数:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>最大検出特徴点数:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>バンドル調整</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>general_autosave</source><translation>自動保存を許可:</translation></message>
  <message><source>general_decimal_places</source><translation>小数桁数</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>言語:</translation></message>
  <message><source>general_tab</source><translation>一般</translation></message>
  <message><source>general_units</source><translation>単位:</translation></message>
  <message><source>general_units_foot_intl</source><translation>国際フィート</translation></message>
  <message><source>general_units_foot_other</source><translation>その他</translation></message>
  <message><source>general_units_foot_us</source><translation>米国測量フィート</translation></message>
  <message><source>general_units_imperial</source><translation>ヤード・ポンド法</translation></message>
  <message><source>general_units_meter</source><translation>メートル</translation></message>
  <message><source>general_units_metric</source><translation>メートル法</translation></message>
  <message><source>general_usage_reporting</source><translation>利用状況の送信を許可:</translation></message>
  <message><source>gpu_available_devices</source><translation>利用可能な CUDA 対応デバイス:</translation></message>
  <message><source>gpu_info_button</source><translation>情報</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>GPU 周波数:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>メモリ周波数:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>メモリ容量:</translation></message>
  <message><source>gpu_info_name</source><translation>デバイス名:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>PCI バス:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>PCI デバイス:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>PCI ドメイン:</translation></message>
  <message><source>gpu_info_title</source><translation>GPU デバイス情報</translation></message>
  <message><source>gpu_no_device</source><translation>CUDA 対応デバイスが見つかりません: 処理はプロセッサーで実行されます。</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_max_threads</source><translation>最大並列スレッド数:</translation></message>
  <message><source>reconstruction_tab</source><translation>再構築</translation></message>
  <message><source>restart_required</source><translation>一部の変更にはアプリケーションの再起動が必要です</translation></message>
  <message><source>title</source><translation>アプリケーション設定</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(前のステップから)</translation></message>
  <message><source>bundle_adjustment</source><translation>バンドル調整</translation></message>
  <message><source>close</source><translation>閉じる</translation></message>
  <message><source>dense_reconstruction</source><translation>高密度再構築</translation></message>
  <message><source>dsm_calculation</source><translation>規則格子メッシュ (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>高密度再構築ステップが有効になっていないため、その点群から規則格子メッシュを計算できません</translation></message>
  <message><source>mesh3d_calculation</source><translation>フル 3D メッシュ</translation></message>
  <message><source>mesh_calculation</source><translation>メッシュ計算</translation></message>
  <message><source>mesh_previous_step</source><translation>高密度再構築ステップが有効になっていないため、その点群からフル 3D メッシュを計算できません</translation></message>
  <message><source>no_steps_enabled</source><translation>有効な処理ステップがありません</translation></message>
  <message><source>options</source><translation>ステップのオプション</translation></message>
  <message><source>orientation</source><translation>標定</translation></message>
  <message><source>orientation_bundle_local</source><translation>GCP データがローカル座標系の場合は標定を実行できません</translation></message>
  <message><source>orientation_previous_step</source><translation>バンドル調整ステップが有効でなく、プロジェクトのバンドル調整も済んでいないため、標定を実行できません</translation></message>
  <message><source>orthophoto_calculation</source><translation>オルソ画像の計算</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>メッシュ計算ステップのメッシュはテクスチャなしで作成されるため、そこからオルソ画像を計算できません</translation></message>
  <message><source>orthophoto_options_error</source><translation>オルソ画像計算ステップにエラーがあります。詳細はオルソ画像計算のオプションを確認してください</translation></message>
  <message><source>orthophoto_previous_step</source><translation>メッシュ計算ステップが有効になっていないため、そのメッシュからオルソ画像を計算できません</translation></message>
  <message><source>recon_previous_step</source><translation>バンドル調整ステップが有効でなく、プロジェクトのバンドル調整も済んでいないため、高密度再構築を実行できません</translation></message>
  <message><source>run</source><translation>実行</translation></message>
  <message><source>steps</source><translation>処理ステップ</translation></message>
  <message><source>title</source><translation>バッチ処理</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>continue</source><translation>続行</translation></message>
  <message><source>interval</source><translation>等高線間隔:</translation></message>
  <message><source>mesh</source><translation>メッシュ:</translation></message>
  <message><source>simplify</source><translation>簡略化:</translation></message>
  <message><source>title</source><translation>等高線の計算</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>面積: </translation></message>
  <message><source>dof_area_result</source><translation>オルソ画像の面積結果</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>perimeter</source><translation>周長: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>confirm</source><translation>確定</translation></message>
  <message><source>dof_correction</source><translation>オルソ画像の修正</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>歪み補正画像のエクスポート</translation></message>
  <message><source>normalize_principal_point</source><translation>主点を正規化 (画像の中心に移動します)</translation></message>
  <message><source>normalize_camera_motion</source><translation>カメラの動きを除去 (ローリングシャッター歪みを除去します)</translation></message>
  <message><source>browse</source><translation>参照</translation></message>
  <message><source>export</source><translation>エクスポート</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>output_directory</source><translation>出力フォルダー:</translation></message>
  <message><source>file_prefix</source><translation>ファイル接頭辞:</translation></message>
  <message><source>output_folder_missing</source><translation>出力フォルダーが存在しません。</translation></message>
  <message><source>output_overwrites_images</source><translation>このフォルダーと接頭辞では、元の画像が上書きされてしまいます。</translation></message>
  <message><source>prefix_not_a_name</source><translation>ファイル接頭辞はファイル名の一部のため、文字 %1 を含めることはできません。</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>参照</translation></message>
  <message><source>cannot_find_images_popup</source><translation>画像が見つかりません</translation></message>
  <message><source>folder_not_found</source><translation>画像のフォルダーが見つかりません。</translation></message>
  <message><source>ignore</source><translation>無視</translation></message>
  <message><source>images_not_found_list</source><translation>プロジェクトの次の画像が見つかりません: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>見つからない画像 (%1/%2) は無効になります。</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>計算</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>mesh</source><translation>メッシュ:</translation></message>
  <message><source>note_override_texture</source><translation>注: この操作により現在のテクスチャが上書きされます</translation></message>
  <message><source>orthophoto</source><translation>オルソ画像:</translation></message>
  <message><source>title</source><translation>オルソ画像からのテクスチャ計算</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>更新をインストール</translation></message>
  <message><source>new_version_available</source><translation>Tollvik の新しいバージョンが利用可能です!</translation></message>
  <message><source>new_version_eligible</source><translation>今すぐ更新しますか?</translation></message>
  <message><source>new_version_updated</source><translation>Tollvik %1 が利用可能です (現在のバージョンは %2)。</translation></message>
  <message><source>release_notes</source><translation>リリースノート:</translation></message>
  <message><source>remind_me_later</source><translation>後で通知する</translation></message>
  <message><source>skip_this_version</source><translation>このバージョンをスキップ</translation></message>
  <message><source>title</source><translation>ソフトウェアの更新</translation></message>
  <message><source>update_downloading_progress_message</source><translation>更新をダウンロード中</translation></message>
  <message><source>update_downloading_progress_title</source><translation>ソフトウェアの更新</translation></message>
  <message><source>update_ready_note</source><translation>注: 更新中は Tollvik が終了します。</translation></message>
  <message><source>update_ready_title</source><translation>ソフトウェアの更新</translation></message>
  <message><source>update_ready_update_now</source><translation>ソフトウェアの更新をインストールする準備ができました。今すぐ更新しますか?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>3D メッシュ</translation></message>
  <message><source>desired_resolution</source><translation>目標解像度:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>注: NVIDIA グラフィックカードが現在ソフトウェア設定で無効になっています。再構築を行うには、&lt;b&gt;オプション → アプリケーション設定 → GPU&lt;/b&gt; で NVIDIA グラフィックカードを有効にしてください。</translation></message>
  <message><source>no_gpu_notice</source><translation>注: このコンピューターには NVIDIA グラフィックカードがありません。再構築を行うには、NVIDIA グラフィックカードを搭載したコンピューターを使用してください。</translation></message>
  <message><source>point_cloud</source><translation>点群</translation></message>
  <message><source>title</source><translation>再構築</translation></message>
  <message><source>true_orthophoto</source><translation>トゥルーオルソ画像</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>continue</source><translation>続行</translation></message>
  <message><source>select_language</source><translation>言語を選択してください: </translation></message>
  <message><source>title</source><translation>起動時の情報</translation></message>
  <message><source>usage_reporting</source><translation>利用状況の送信を許可: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>選択済み:</translation></message>
  <message><source>no_crs_chosen</source><translation>座標系が選択されていません</translation></message>
  <message><source>same_as_project</source><translation>プロジェクトと同じ</translation></message>
  <message><source>search_crs</source><translation>コード、名前、地域で検索。Return キーで任意の CRS テキストを使用</translation></message>
  <message><source>vertical_crs</source><translation>鉛直 CRS:</translation></message>
  <message><source>vertical_none</source><translation>なし</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>精度不明</translation></message>
  <message><source>coordinate_system</source><translation>座標系</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>地理座標</translation></message>
  <message><source>grid_files</source><translation>グリッドファイル…</translation></message>
  <message><source>local_cs</source><translation>ローカル座標</translation></message>
  <message><source>local_cs_note</source><translation>座標は座標系なしで、%1 のまま使用されます。</translation></message>
  <message><source>operation</source><translation>座標変換:</translation></message>
  <message><source>operation_automatic</source><translation>自動: データの範囲に最適なもの</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — グリッドファイルがありません</translation></message>
  <message><source>project_crs</source><translation>%1 (プロジェクトの座標系)</translation></message>
  <message><source>source_crs</source><translation>入力 CRS:</translation></message>
  <message><source>target_crs</source><translation>プロジェクト CRS:</translation></message>
  <message><source>target_same_as_source</source><translation>入力と同じ</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>convention</source><translation>規約:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>この規約では座標系を書き出せません。</translation></message>
  <message><source>export</source><translation>エクスポート</translation></message>
  <message><source>export_error</source><translation>WKT へのエクスポート中にエラーが発生しました</translation></message>
  <message><source>file_cannot_write</source><translation>ファイルに書き込めません。</translation></message>
  <message><source>file_open_fail</source><translation>ファイルを書き込み用に開けません。</translation></message>
  <message><source>save_title</source><translation>WKT を保存</translation></message>
  <message><source>title</source><translation>座標系を WKT としてエクスポート</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015)、簡略</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019)、簡略</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>閉じる</translation></message>
  <message><source>download</source><translation>ダウンロード</translation></message>
  <message><source>grid_bad_name</source><translation>グリッド名が単純なファイル名ではありません。</translation></message>
  <message><source>grid_download_failed</source><translation>%1 をダウンロードできませんでした: %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1 をダウンロードしました。</translation></message>
  <message><source>grid_downloading</source><translation>%1 をダウンロード中…</translation></message>
  <message><source>grid_folder</source><translation>グリッドファイルの保存先: %1</translation></message>
  <message><source>grid_manual_install</source><translation>ダウンロードサービスが設定されていません。不足しているファイルを自分でダウンロードして上のフォルダーに置き、もう一度読み込んでください。</translation></message>
  <message><source>grid_missing</source><translation>なし</translation></message>
  <message><source>grid_name</source><translation>ファイル</translation></message>
  <message><source>grid_no_https</source><translation>サービスのアドレスは https で始まる必要があります。</translation></message>
  <message><source>grid_package</source><translation>パッケージ</translation></message>
  <message><source>grid_present</source><translation>あり</translation></message>
  <message><source>grid_state</source><translation>状態</translation></message>
  <message><source>grid_write_failed</source><translation>%1 を書き込めませんでした。</translation></message>
  <message><source>grids_needed</source><translation>座標変換には次のグリッドファイルが必要です:</translation></message>
  <message><source>open_folder</source><translation>フォルダーを開く</translation></message>
  <message><source>title</source><translation>グリッドファイル</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>キャレット [^]</translation></message>
  <message><source>Comma [,]</source><translation>カンマ [,]</translation></message>
  <message><source>Pipe [|]</source><translation>パイプ [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>セミコロン [;]</translation></message>
  <message><source>Space</source><translation>スペース</translation></message>
  <message><source>Tab</source><translation>タブ</translation></message>
  <message><source>Tilde [~]</source><translation>チルダ [~]</translation></message>
  <message><source>Whitespace</source><translation>空白</translation></message>
  <message><source>browse</source><translation>参照</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>column_altitude</source><translation>高度</translation></message>
  <message><source>column_blue</source><translation>青</translation></message>
  <message><source>column_easting</source><translation>東距</translation></message>
  <message><source>column_elevation</source><translation>標高</translation></message>
  <message><source>column_green</source><translation>緑</translation></message>
  <message><source>column_latitude</source><translation>緯度</translation></message>
  <message><source>column_longitude</source><translation>経度</translation></message>
  <message><source>column_none</source><translation>なし</translation></message>
  <message><source>column_northing</source><translation>北距</translation></message>
  <message><source>column_red</source><translation>赤</translation></message>
  <message><source>column_southing</source><translation>南距</translation></message>
  <message><source>column_westing</source><translation>西距</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>区切り文字:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>連続する区切り文字を 1 つとして扱う</translation></message>
  <message><source>file_open_title</source><translation>入力ファイルを選択</translation></message>
  <message><source>import</source><translation>読み込み</translation></message>
  <message><source>import_status_empty</source><translation>読み込むデータがありませんでした</translation></message>
  <message><source>import_status_error</source><translation>テレメトリの読み込み中にエラーが発生しました</translation></message>
  <message><source>import_status_success</source><translation>データを正常に読み込みました</translation></message>
  <message><source>import_status_success_partial</source><translation>データの一部を読み込みました</translation></message>
  <message><source>input_file</source><translation>入力ファイル:</translation></message>
  <message><source>rejected_lines_heading</source><translation>次の行を読み取れませんでした:</translation></message>
  <message><source>line_missing_field</source><translation>%1 行目: 列 %2 (%3) がありません</translation></message>
  <message><source>line_not_a_number</source><translation>%1 行目: 列 %3 (%4) の「%2」は数値ではありません</translation></message>
  <message><source>line_empty_field</source><translation>%1 行目: 列 %2 (%3) が空です</translation></message>
  <message><source>line_invalid_value</source><translation>%1 行目: 列 %3 (%4) の「%2」は使用できません</translation></message>
  <message><source>line_out_of_range</source><translation>%1 行目: 座標がどの座標系の範囲にも入りません</translation></message>
  <message><source>line_unusable</source><translation>%1 行目: 点を使用できませんでした</translation></message>
  <message><source>rejected_lines_and_more</source><translation>ほか %1 行</translation></message>
  <message><source>legacy_code_page_lines</source><translation>UTF-8 テキストでない行: %1。インターフェース言語のコードページ %2 で読み取りました。</translation></message>
  <message><source>import_error_point_cloud</source><translation>点群のインポート中にエラーが発生しました</translation></message>
  <message><source>import_error_cad_data</source><translation>CAD データのインポート中にエラーが発生しました</translation></message>
  <message><source>import_error_gcps</source><translation>標定点のインポート中にエラーが発生しました</translation></message>
  <message><source>import_error_external_images</source><translation>外部画像のインポート中にエラーが発生しました</translation></message>
  <message><source>import_blocked_no_records</source><translation>ファイルに読み取れる行がありません。</translation></message>
  <message><source>import_blocked_no_name</source><translation>いずれかの列に「名前」の種類を指定してください。</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>座標に列を割り当ててください：%1・%2・%3、%4・%5・%6、または%7・%8・%9。</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>列に複数の種類の座標が混在しています：%1・%2・%3、%4・%5・%6、%7・%8・%9のいずれか一つだけを使ってください。</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1と%2、または%3と%4は同時に使えません。</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>緯度と経度は座標系にのみインポートできます：結果の座標系を選んでください。</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>%1・%2・%3には、ファイルの地理座標系が必要です。</translation></message>
  <message><source>import_blocked_grid_source</source><translation>ファイルの座標系は地理座標系です：列に%1・%2・%3を指定するか、投影座標系を選んでください。</translation></message>
  <message><source>import_blocked_no_operation</source><translation>ファイルの座標系からプロジェクトの座標系への変換が見つかりません。</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>「%1」でファイルの座標系を選ぶか、「%2」を選んでください。</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>キャレット [^]</translation></message>
  <message><source>Comma [,]</source><translation>カンマ [,]</translation></message>
  <message><source>Pipe [|]</source><translation>パイプ [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>セミコロン [;]</translation></message>
  <message><source>Space</source><translation>スペース</translation></message>
  <message><source>Tab</source><translation>タブ</translation></message>
  <message><source>Tilde [~]</source><translation>チルダ [~]</translation></message>
  <message><source>camera_direction</source><translation>カメラの向き:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>X 軸</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Y 軸</translation></message>
  <message><source>column_image_name</source><translation>画像名</translation></message>
  <message><source>column_orientation_w</source><translation>姿勢 (W)</translation></message>
  <message><source>column_orientation_x</source><translation>姿勢 (X)</translation></message>
  <message><source>column_orientation_y</source><translation>姿勢 (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>姿勢 (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>外部画像の読み込み状況</translation></message>
  <message><source>external_images_loading</source><translation>外部画像を読み込み中</translation></message>
  <message><source>title</source><translation>外部画像の読み込み</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>キャレット [^]</translation></message>
  <message><source>Comma [,]</source><translation>カンマ [,]</translation></message>
  <message><source>Pipe [|]</source><translation>パイプ [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>セミコロン [;]</translation></message>
  <message><source>Space</source><translation>スペース</translation></message>
  <message><source>Tab</source><translation>タブ</translation></message>
  <message><source>Tilde [~]</source><translation>チルダ [~]</translation></message>
  <message><source>Whitespace</source><translation>空白</translation></message>
  <message><source>column_diameter</source><translation>直径</translation></message>
  <message><source>column_name</source><translation>名前</translation></message>
  <message><source>column_validation</source><translation>検証</translation></message>
  <message><source>gcp_import_status</source><translation>地上基準点の読み込み状況</translation></message>
  <message><source>subtitle</source><translation>データセットの地上基準点を読み込みますか?</translation></message>
  <message><source>title</source><translation>地上基準点の読み込み</translation></message>
  <message><source>repeated_gcp_names</source><translation>次の名前は複数の点に付けられています：%1。</translation></message>
  <message><source>import_points_read</source><translation>読み取れた点（%1）をインポートしますか？</translation></message>
  <message><source>back_to_importer</source><translation>インポートに戻る</translation></message>
  <message><source>column_accuracy</source><translation>精度</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>キャレット [^]</translation></message>
  <message><source>Comma [,]</source><translation>カンマ [,]</translation></message>
  <message><source>Pipe [|]</source><translation>パイプ [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>セミコロン [;]</translation></message>
  <message><source>Space</source><translation>スペース</translation></message>
  <message><source>Tab</source><translation>タブ</translation></message>
  <message><source>Tilde [~]</source><translation>チルダ [~]</translation></message>
  <message><source>Whitespace</source><translation>空白</translation></message>
  <message><source>column_point_code</source><translation>点コード</translation></message>
  <message><source>column_point_name</source><translation>点名</translation></message>
  <message><source>geometry_data_title</source><translation>ジオメトリデータ点の読み込み</translation></message>
  <message><source>loading_geometry_data</source><translation>ジオメトリデータ点を読み込み中</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>キャレット [^]</translation></message>
  <message><source>Comma [,]</source><translation>カンマ [,]</translation></message>
  <message><source>Pipe [|]</source><translation>パイプ [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>セミコロン [;]</translation></message>
  <message><source>Space</source><translation>スペース</translation></message>
  <message><source>Tab</source><translation>タブ</translation></message>
  <message><source>Tilde [~]</source><translation>チルダ [~]</translation></message>
  <message><source>Whitespace</source><translation>空白</translation></message>
  <message><source>column_intensity</source><translation>強度</translation></message>
  <message><source>column_normal_x</source><translation>法線 X</translation></message>
  <message><source>column_normal_y</source><translation>法線 Y</translation></message>
  <message><source>column_normal_z</source><translation>法線 Z</translation></message>
  <message><source>column_return_count</source><translation>リターン数</translation></message>
  <message><source>column_return_index</source><translation>リターン番号</translation></message>
  <message><source>column_scale</source><translation>スケール</translation></message>
  <message><source>loading_point_cloud</source><translation>点群を読み込み中</translation></message>
  <message><source>point_cloud_title</source><translation>点群の読み込み</translation></message>
  <message><source>intensities_shifted</source><translation>ファイルの強度はスキャナーが書き出すとおり符号付きで、%1 から %2 です。各値に %3 を加え、点群では 0 から %4 になります。</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>キャレット [^]</translation></message>
  <message><source>Comma [,]</source><translation>カンマ [,]</translation></message>
  <message><source>Pipe [|]</source><translation>パイプ [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>セミコロン [;]</translation></message>
  <message><source>Space</source><translation>スペース</translation></message>
  <message><source>Tab</source><translation>タブ</translation></message>
  <message><source>Tilde [~]</source><translation>チルダ [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>水平精度</translation></message>
  <message><source>column_image_id_0_based</source><translation>画像 ID (0 始まり)</translation></message>
  <message><source>column_image_id_1_based</source><translation>画像 ID (1 始まり)</translation></message>
  <message><source>column_image_name</source><translation>画像名</translation></message>
  <message><source>column_kappa</source><translation>カッパ</translation></message>
  <message><source>column_omega</source><translation>オメガ</translation></message>
  <message><source>column_phi</source><translation>ファイ</translation></message>
  <message><source>column_pitch</source><translation>ピッチ</translation></message>
  <message><source>column_pitch_offset</source><translation>ピッチ (オフセット)</translation></message>
  <message><source>column_relative_height</source><translation>相対高度</translation></message>
  <message><source>column_roll</source><translation>ロール</translation></message>
  <message><source>column_roll_offset</source><translation>ロール (オフセット)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>センサー読み出し時間</translation></message>
  <message><source>column_vertical_accuracy</source><translation>鉛直精度</translation></message>
  <message><source>column_x_accuracy</source><translation>X 精度</translation></message>
  <message><source>column_x_speed</source><translation>X 速度</translation></message>
  <message><source>column_y_accuracy</source><translation>Y 精度</translation></message>
  <message><source>column_y_speed</source><translation>Y 速度</translation></message>
  <message><source>column_yaw</source><translation>ヨー</translation></message>
  <message><source>column_yaw_offset</source><translation>ヨー (オフセット)</translation></message>
  <message><source>column_z_accuracy</source><translation>Z 精度</translation></message>
  <message><source>file_open_title</source><translation>テレメトリファイルを選択</translation></message>
  <message><source>metadata_from_file</source><translation>外部ファイルのメタデータ</translation></message>
  <message><source>metadata_from_images</source><translation>画像のメタデータ</translation></message>
  <message><source>no_image_has_position</source><translation>%1 枚の画像のどれにも EXIF または XMP タグに GPS 位置がないため、画像からインポートするものはありません。プロジェクトはローカル座標のままです。ファイルから位置をインポートするには、ソースの横のボタンで選択してください。</translation></message>
  <message><source>reimport</source><translation>再読み込み</translation></message>
  <message><source>skip</source><translation>スキップ</translation></message>
  <message><source>telemetery_import_status</source><translation>テレメトリの読み込み状況</translation></message>
  <message><source>telemetry_loading</source><translation>テレメトリを読み込み中</translation></message>
  <message><source>title</source><translation>テレメトリの読み込み</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>current_crs</source><translation>現在: %1</translation></message>
  <message><source>local_cs</source><translation>ローカル座標系 (なし)</translation></message>
  <message><source>no_reprojection_note</source><translation>変更されるのはプロジェクトの座標系のみで、データは移動しません。</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>プロジェクト座標系</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>X 線</translation></message>
  <message><source>object_name</source><translation>オブジェクト名:</translation></message>
  <message><source>point_cloud</source><translation>点群:</translation></message>
  <message><source>point_cloud_classes</source><translation>点のクラス:</translation></message>
  <message><source>target_resolution</source><translation>目標解像度:</translation></message>
  <message><source>color_transparency</source><translation>色の透明度:</translation></message>
  <message><source>transparent_background</source><translation>背景を透明にする:</translation></message>
  <message><source>generate</source><translation>生成</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>モデルの位置合わせ</translation></message>
  <message><source>confirm</source><translation>確定</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>help_text</source><translation>上面図、正面図、右側面図のいずれかをクリックして、モデルの位置合わせを開始します。</translation></message>
  <message><source>view</source><translation>ビュー:</translation></message>
  <message><source>angle</source><translation>角度:</translation></message>
  <message><source>view_top</source><translation>上面</translation></message>
  <message><source>view_front</source><translation>正面</translation></message>
  <message><source>view_right</source><translation>右側面</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>平面図/断面図の計算</translation></message>
  <message><source>title_layout</source><translation>平面図の計算</translation></message>
  <message><source>title_section</source><translation>断面図の計算</translation></message>
  <message><source>confirm</source><translation>確定</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>help_text</source><translation>新しい平面図を計算するには、正面図または右側面図をクリックして開始します。&lt;br&gt;新しい断面図を計算するには、上面図をクリックして開始します。</translation></message>
  <message><source>object_name</source><translation>オブジェクト名:</translation></message>
  <message><source>x_min</source><translation>X 最小:</translation></message>
  <message><source>x_max</source><translation>X 最大:</translation></message>
  <message><source>y_min</source><translation>Y 最小:</translation></message>
  <message><source>y_max</source><translation>Y 最大:</translation></message>
  <message><source>z_min</source><translation>Z 最小:</translation></message>
  <message><source>z_max</source><translation>Z 最大:</translation></message>
  <message><source>snapping_plane_height</source><translation>スナップ平面の高さ:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>左オフセット:</translation></message>
  <message><source>right_offset</source><translation>右オフセット:</translation></message>
  <message><source>create_as_new</source><translation>新規作成:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>プロパティ</translation></message>
  <message><source>object_name</source><translation>オブジェクト名</translation></message>
  <message><source>calculation_parameters</source><translation>計算パラメータ</translation></message>
  <message><source>view_parameters</source><translation>表示パラメータ</translation></message>
  <message><source>close</source><translation>閉じる</translation></message>
  <message><source>n_a</source><translation>該当なし</translation></message>
  <message><source>transparent_background_yes</source><translation>はい</translation></message>
  <message><source>transparent_background_no</source><translation>いいえ</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>点群の法線計算</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>confirm</source><translation>確定</translation></message>
  <message><source>title</source><translation>移動</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>色:</translation></message>
  <message><source>live_preview</source><translation>ライブプレビュー</translation></message>
  <message><source>title</source><translation>色で選択</translation></message>
  <message><source>tolerance</source><translation>許容値:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>CAD レイヤー</translation></message>
  <message><source>cad_lines</source><translation>CAD 線で囲まれた範囲の点生成</translation></message>
  <message><source>cad_no_lines</source><translation>選択した CAD レイヤーに閉じた線が見つかりませんでした</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>from_cad</source><translation>CAD から</translation></message>
  <message><source>from_selection</source><translation>現在の選択から</translation></message>
  <message><source>grid_cell_size</source><translation>グリッド点の間隔:</translation></message>
  <message><source>interpolate_radius</source><translation>補間半径:</translation></message>
  <message><source>layer_selection_notice</source><translation>選択したレイヤーの閉じた線が点生成の範囲として使用されます。</translation></message>
  <message><source>point_cloud</source><translation>点群:</translation></message>
  <message><source>point_cloud_classes</source><translation>点のクラス:</translation></message>
  <message><source>select</source><translation>選択</translation></message>
  <message><source>select_lowest</source><translation>最低点にスナップ:</translation></message>
  <message><source>select_option</source><translation>オプションを選択:</translation></message>
  <message><source>title</source><translation>CAD 点グリッドの生成</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>code</source><translation>コード:</translation></message>
  <message><source>name</source><translation>名前:</translation></message>
  <message><source>new_point_class</source><translation>新しいクラスを作成</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>点のクラス</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>new_number_points</source><translation>新しい点数:</translation></message>
  <message><source>point_cloud</source><translation>点群:</translation></message>
  <message><source>point_cloud_classes</source><translation>点のクラス:</translation></message>
  <message><source>reduce</source><translation>削減</translation></message>
  <message><source>title</source><translation>点群の点を削減</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>円形</translation></message>
  <message><source>circle_parameter</source><translation>直径:</translation></message>
  <message><source>control</source><translation>検証</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>共通パラメータ:</translation></message>
  <message><source>general_type</source><translation>共通ターゲット種類:</translation></message>
  <message><source>import</source><translation>読み込み</translation></message>
  <message><source>import_gcp_data</source><translation>GCP を読み込む</translation></message>
  <message><source>import_gcp_image_positions</source><translation>GCP の画像上位置を読み込み中</translation></message>
  <message><source>import_label</source><translation>GCP の画像上位置を読み込み、画像上での GCP の手動指定を省略します。この手順は省略可能です。</translation></message>
  <message><source>no_value</source><translation>値なし</translation></message>
  <message><source>other</source><translation>手動</translation></message>
  <message><source>parameter</source><translation>パラメータ</translation></message>
  <message><source>square</source><translation>チェッカーボード</translation></message>
  <message><source>square_parameter</source><translation>サイズ:</translation></message>
  <message><source>type</source><translation>ターゲット種類</translation></message>
  <message><source>replace_gcps_title</source><translation>地上基準点の置き換え</translation></message>
  <message><source>replace_gcps_text</source><translation>次の点はファイルになく、マーク（%2 個）と共に削除されます：%1。同じ名前の点はマーク、役割、ターゲットを保持します。</translation></message>
  <message><source>replace_gcps</source><translation>置き換え</translation></message>
  <message><source>keep_gcps</source><translation>現在の点を保持</translation></message>
  <message><source>accuracy</source><translation>精度</translation></message>
  <message><source>accuracy_from_fit</source><translation>当てはめから</translation></message>
  <message><source>accuracy_tip</source><translation>測量位置のずれの大きさ（二乗平均平方根）。「当てはめから」は、すべての点が互いにどれだけよく合うかから求めます。</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>%1 から GCP の画像上位置を読み取れませんでした。マークは変更されません。</translation></message>
  <message><source>import_gcp_image_positions</source><translation>GCP の画像上位置を読み込み中</translation></message>
  <message><source>select_gcp_file</source><translation>GCP ファイルを選択</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>finalizing</source><translation>標定を完了中 ...</translation></message>
  <message><source>finish</source><translation>完了</translation></message>
  <message><source>next</source><translation>次へ</translation></message>
  <message><source>orientation</source><translation>標定</translation></message>
  <message><source>unsaved_marks_title</source><translation>ジオリファレンスを終了</translation></message>
  <message><source>unsaved_marks_text</source><translation>地上基準点またはそのマークが変更されました。ジオリファレンスせずにプロジェクトに保持しますか、それとも破棄しますか？</translation></message>
  <message><source>keep_marks</source><translation>保持</translation></message>
  <message><source>discard_marks</source><translation>破棄</translation></message>
  <message><source>go_on</source><translation>ジオリファレンスを続行</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>すべてのマークを消去</translation></message>
  <message><source>clear_mark</source><translation>マークを消去</translation></message>
  <message><source>clear_unknown_marks</source><translation>不明なマークを消去</translation></message>
  <message><source>confirm_unknown_marks</source><translation>不明なマークを確定</translation></message>
  <message><source>detect_targets</source><translation>GCP ターゲットを検出</translation></message>
  <message><source>detecting_targets</source><translation>ターゲットを検出中</translation></message>
  <message><source>estimated_errors</source><translation>GCP の推定誤差:</translation></message>
  <message><source>identifying_targets</source><translation>ターゲットを識別中</translation></message>
  <message><source>locate_gcps</source><translation>GCP の指定</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>選択した GCP:</translation></message>
  <message><source>next_image</source><translation>次の画像</translation></message>
  <message><source>previous_image</source><translation>前の画像</translation></message>
  <message><source>mark_place_taken</source><translation>この画像のその位置には既に %1 がマークされているため、%2 はマークされません。</translation></message>
  <message><source>mark_photograph_off</source><translation>この画像は無効のため、%1 はマークされません。この画像のマークはどこにも使われません。</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>この画像は標定されていないため、%1 はマークされません。この画像のマークはどこにも使われません。</translation></message>
  <message><source>too_few_marked_gcps</source><translation>次に進むには、一直線上にない少なくとも三つの地上基準点を、それぞれ二枚の画像でマークしてください。</translation></message>
  <message><source>needs_second_photograph</source><translation>2 枚目の画像が必要</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>%1 にのみマーク: 点を使用するには 2 枚の画像でのマークが必要です</translation></message>
  <message><source>marks_disagree</source><translation>マークが一致しません</translation></message>
  <message><source>marks_disagree_tip</source><translation>マークが 1 点で交わりません。各マークがこの点のターゲット上にあるか確認してください</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>調整が完了しませんでした。プロジェクトは変更されていません。</translation></message>
  <message><source>camera_model_overadjusted</source><translation>調整によりカメラモデルが大きく変化しました。地上基準点とそのマークを確認してください。</translation></message>
  <message><source>estimated_error</source><translation>推定誤差:</translation></message>
  <message><source>n_a</source><translation>該当なし</translation></message>
  <message><source>orientation_summary</source><translation>標定の概要</translation></message>
  <message><source>progress_title</source><translation>標定</translation></message>
  <message><source>total</source><translation>合計</translation></message>
  <message><source>residual_sign</source><translation>各誤差は、地上基準点の測量位置から画像で測った位置を引いた値です。</translation></message>
  <message><source>rms_gcps</source><translation>地上基準点の RMS（%1）：平面 %2、高さ %3、全体 %4</translation></message>
  <message><source>rms_validation</source><translation>検証点の RMS（%1）：平面 %2、高さ %3、全体 %4</translation></message>
  <message><source>accuracy</source><translation>精度</translation></message>
  <message><source>mark_point</source><translation>マークの点</translation></message>
  <message><source>mark_photograph</source><translation>画像</translation></message>
  <message><source>mark_residual</source><translation>調整後の点まで</translation></message>
  <message><source>mark_residual_tip</source><translation>各マークから、その画像が調整で置かれた点を示す位置までの距離（ピクセル）。画像タブでは、マークから測量点までを測ります。</translation></message>
  <message><source>marked_once</source><translation>%1 にのみマーク: 点を使用するには 2 枚の画像でのマークが必要です</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>ターゲットを検出中</translation></message>
  <message><source>detection_overview</source><translation>検出の概要</translation></message>
  <message><source>export</source><translation>エクスポート</translation></message>
  <message><source>export_failed</source><translation>GCP の画像上位置を %1 に書き込めませんでした。</translation></message>
  <message><source>export_gcp_image_positions</source><translation>GCP の画像上位置をエクスポート中</translation></message>
  <message><source>export_label</source><translation>GCP の画像上位置をエクスポートします。標定を再実行する際に、画像上での GCP の指定を省略できます。この手順は省略可能です。</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>有効化</translation></message>
  <message><source>set_unactive_button</source><translation>無効化</translation></message>
  <message><source>zoom</source><translation>ズーム</translation></message>
  <message><source>detection_not_done</source><translation>ターゲットの検索が最後まで終わっていません。前のページに戻り、もう一度このページに来てください。</translation></message>
  <message><source>too_few_active_gcps</source><translation>次に進むには、一直線上にない少なくとも三つの地上基準点に、それぞれ二枚の画像で有効なマークが必要です。</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>閉じる</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>%1 から GCP の画像上位置を読み取れませんでした。マークは変更されません。</translation></message>
  <message><source>import</source><translation>読み込み</translation></message>
  <message><source>reimport</source><translation>再読み込み</translation></message>
  <message><source>title</source><translation>ターゲット種類の選択</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>標定</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>標定によりカメラモデルが大きく変化しました。テレメトリを確認してください。</translation></message>
  <message><source>estimated_error</source><translation>推定誤差:</translation></message>
  <message><source>label</source><translation>GPS データに基づいて推定したカメラ位置の誤差の表です。</translation></message>
  <message><source>n_a</source><translation>該当なし</translation></message>
  <message><source>orientation</source><translation>標定</translation></message>
  <message><source>performing_orientation</source><translation>標定を実行中</translation></message>
  <message><source>title</source><translation>標定の概要</translation></message>
  <message><source>total</source><translation>合計</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>contour_lines</source><translation>等高線</translation></message>
  <message><source>empty_region</source><translation>範囲が空であるか、ピクセルサイズに対して大きすぎます。</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 ピクセル（%3 メガピクセル）</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>画像は %1 になりますが、JPEG ファイルは 1 辺 %2 ピクセルまでです。より大きなピクセルサイズ、より小さな範囲、または TIFF を選んでください。</translation></message>
  <message><source>image_too_large_for_memory</source><translation>画像は %1 で、%2 のメモリーが必要ですが、使用できるのは %3 です。より大きなピクセルサイズか、より小さな範囲を選んでください。</translation></message>
  <message><source>image_large</source><translation>画像は %1 になります。メモリーは %3 のうち %2、ディスクは空き %5 のうち最大 %4 が必要です。エクスポートしますか？</translation></message>
  <message><source>export</source><translation>エクスポート</translation></message>
  <message><source>export_image_title</source><translation>オルソ画像を画像としてエクスポート</translation></message>
  <message><source>export_pdf_title</source><translation>オルソ画像を PDF としてエクスポート</translation></message>
  <message><source>exporting</source><translation>オルソ画像をエクスポート中</translation></message>
  <message><source>file</source><translation>ファイル:</translation></message>
  <message><source>landscape</source><translation>横向き</translation></message>
  <message><source>nothing_to_export</source><translation>先にファイルと範囲を選択してください。</translation></message>
  <message><source>orientation</source><translation>用紙の向き:</translation></message>
  <message><source>overlays</source><translation>オルソ画像に重ねて描画</translation></message>
  <message><source>paper_size</source><translation>用紙サイズ:</translation></message>
  <message><source>pdf_filter</source><translation>PDF 形式 (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>ピクセルサイズ:</translation></message>
  <message><source>portrait</source><translation>縦向き</translation></message>
  <message><source>profiles</source><translation>断面</translation></message>
  <message><source>scale</source><translation>縮尺:</translation></message>
  <message><source>unsupported_format</source><translation>JPEG、TIFF、PNG にエクスポートしてください。</translation></message>
  <message><source>unsupported_format_title</source><translation>オルソ画像のエクスポート - 未対応の形式</translation></message>
  <message><source>volumes</source><translation>体積</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>差: </translation></message>
  <message><source>dof_cut</source><translation>オルソ画像の切り抜き</translation></message>
  <message><source>max_coordinate</source><translation>最大座標: </translation></message>
  <message><source>min_coordinate</source><translation>最小座標: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>confirm</source><translation>確定</translation></message>
  <message><source>dof_cut</source><translation>オルソ画像の切り抜き</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>finish</source><translation>完了</translation></message>
  <message><source>next</source><translation>次へ</translation></message>
  <message><source>region_of_interest</source><translation>対象範囲を設定</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>アルファ: </translation></message>
  <message><source>blending_size</source><translation>ブレンド幅:</translation></message>
  <message><source>failure_message</source><translation>1 つ以上のオルソ画像を目標解像度で切り抜けません。範囲を小さくするか解像度を下げて、再試行してください。</translation></message>
  <message><source>failure_title</source><translation>オルソ画像の準備エラー</translation></message>
  <message><source>merge_selection</source><translation>選択範囲を結合</translation></message>
  <message><source>merging</source><translation>オルソ画像を結合中</translation></message>
  <message><source>orthophoto_merge</source><translation>オルソ画像の結合</translation></message>
  <message><source>paste_selected_dof</source><translation>選択したオルソ画像を貼り付け</translation></message>
  <message><source>preparing</source><translation>準備中...</translation></message>
  <message><source>select_merge_area</source><translation>結合範囲を選択</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>finish</source><translation>完了</translation></message>
  <message><source>merge_wizard</source><translation>結合ウィザード</translation></message>
  <message><source>next</source><translation>次へ</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>計算</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>definition_line</source><translation>定義線</translation></message>
  <message><source>depth_size</source><translation>奥行き:</translation></message>
  <message><source>desired_resolution</source><translation>目標解像度:</translation></message>
  <message><source>dof_size</source><translation>オルソ画像のサイズ:</translation></message>
  <message><source>error_no_box</source><translation>エラー: オルソ画像を計算できません。オルソ平面が定義されていません。</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>エラー: オルソ画像を計算できません。メッシュまたは点群を計算してから再試行してください。</translation></message>
  <message><source>error_no_texture</source><translation>エラー: オルソ画像を計算できません。メッシュにテクスチャがありません。</translation></message>
  <message><source>flip_box</source><translation>ボックスを反転</translation></message>
  <message><source>height_size</source><translation>高さ:</translation></message>
  <message><source>n_a</source><translation>該当なし</translation></message>
  <message><source>orthoplane_calculation</source><translation>デジタルオルソ画像の計算 (任意平面)</translation></message>
  <message><source>pitch_rotation</source><translation>ピッチ:</translation></message>
  <message><source>position</source><translation>位置</translation></message>
  <message><source>roll_rotation</source><translation>ロール:</translation></message>
  <message><source>rotation</source><translation>回転</translation></message>
  <message><source>size</source><translation>サイズ</translation></message>
  <message><source>source</source><translation>ソース:</translation></message>
  <message><source>width_size</source><translation>幅:</translation></message>
  <message><source>yaw_rotation</source><translation>ヨー:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>おおよその区間長:</translation></message>
  <message><source>cad_lines</source><translation>CAD 線による断面計算</translation></message>
  <message><source>cad_no_lines</source><translation>選択した CAD レイヤーに線が見つかりませんでした</translation></message>
  <message><source>calculate</source><translation>計算</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>横断面を計算:</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>consider_points_within</source><translation>対象とする点の距離:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>横断面の間隔:</translation></message>
  <message><source>from_cad</source><translation>CAD から</translation></message>
  <message><source>layer_selection_notice</source><translation>選択したレイヤーの線が断面計算に使用されます。</translation></message>
  <message><source>length_transverse_profile</source><translation>片側の横断面長:</translation></message>
  <message><source>profile_calculation</source><translation>断面計算</translation></message>
  <message><source>profile_definition_line</source><translation>断面の定義線を選択</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>CAD 線による体積計算</translation></message>
  <message><source>cad_no_lines</source><translation>選択した CAD レイヤーに閉じた線が見つかりませんでした</translation></message>
  <message><source>calculate</source><translation>計算</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>first_surface</source><translation>初期サーフェス:</translation></message>
  <message><source>from_cad</source><translation>CAD から</translation></message>
  <message><source>from_selection</source><translation>現在の選択から</translation></message>
  <message><source>interpolate_surface</source><translation>サーフェスを補間</translation></message>
  <message><source>layer_selection_notice</source><translation>選択したレイヤーの閉じた線が、体積計算のメッシュ選択範囲として使用されます。</translation></message>
  <message><source>no_interpolation</source><translation>フル 3D メッシュでは補間を使用できません。両方のサーフェスを選択してください。</translation></message>
  <message><source>nothing_selected</source><translation>3D ビューの %1 では何も選択されていません：そこで体積の領域を選択するか、「CAD から」で閉じた CAD 線から取得してください。</translation></message>
  <message><source>nothing_selected_title</source><translation>何も選択されていません</translation></message>
  <message><source>second_surface</source><translation>最終サーフェス:</translation></message>
  <message><source>select_option</source><translation>オプションを選択:</translation></message>
  <message><source>surfaces_same</source><translation>選択したサーフェスが同じです。異なるサーフェスを選択してください</translation></message>
  <message><source>title</source><translation>体積計算</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>すべての体積</translation></message>
  <message><source>area2d</source><translation>2D 面積:</translation></message>
  <message><source>area3d</source><translation>3D 面積:</translation></message>
  <message><source>cut</source><translation>切土:</translation></message>
  <message><source>fill</source><translation>盛土:</translation></message>
  <message><source>name</source><translation>名前:</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>selected</source><translation>選択した体積</translation></message>
  <message><source>total</source><translation>合計:</translation></message>
  <message><source>volume_results</source><translation>体積の結果</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>CAD レイヤー</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>detect</source><translation>検出</translation></message>
  <message><source>threshold</source><translation>しきい値</translation></message>
  <message><source>title</source><translation>線の自動検出</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>classification</source><translation>分類</translation></message>
  <message><source>default</source><translation>既定値</translation></message>
  <message><source>finish</source><translation>完了</translation></message>
  <message><source>next</source><translation>次へ</translation></message>
  <message><source>recalculate</source><translation>再計算</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>規則格子メッシュのセルサイズ:</translation></message>
  <message><source>normal_angle</source><translation>地形の勾配:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>レーザー計測 (LIDAR) による点群</translation></message>
  <message><source>point_plane_dist</source><translation>地形の標高:</translation></message>
  <message><source>select_classify_cloud</source><translation>点群の分類</translation></message>
  <message><source>select_cloud</source><translation>点群を選択:</translation></message>
  <message><source>smoothing_factor</source><translation>平滑化係数:</translation></message>
  <message><source>smoothing_max_distance</source><translation>平滑化の最大距離:</translation></message>
  <message><source>terrain_distance</source><translation>最小高さ:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>分類の第 1 ステップのデータを準備中</translation></message>
  <message><source>select_classify_cloud</source><translation>分類ステップ 1</translation></message>
  <message><source>step1_subtitle</source><translation>点群の全域で、大きな地表面の領域をいくつか選択してください。結果に満足したら完了できます。</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>分類の第 2 ステップのデータを準備中</translation></message>
  <message><source>select_classify_cloud</source><translation>分類ステップ 2</translation></message>
  <message><source>step2_subtitle</source><translation>地表面の不足部分を選択したり、誤った分類の選択を解除したりして再計算できます。結果に満足したら完了できます。</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>project</source><translation>投影</translation></message>
  <message><source>project_to</source><translation>投影先:</translation></message>
  <message><source>project_to_highest</source><translation>最高点</translation></message>
  <message><source>project_to_lowest</source><translation>最低点</translation></message>
  <message><source>title</source><translation>CAD 要素をメッシュに投影</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>%1 のクラウドサービスにサインインします。</translation></message>
  <message><source>login_title</source><translation>サインイン</translation></message>
  <message><source>password</source><translation>パスワード:</translation></message>
  <message><source>project_id</source><translation>クラウドプロジェクト:</translation></message>
  <message><source>target_text</source><translation>プロジェクトファイル %1 はクラウドサービスのこのプロジェクトにアップロードされます。</translation></message>
  <message><source>target_title</source><translation>アップロード先</translation></message>
  <message><source>title</source><translation>クラウドにアップロード</translation></message>
  <message><source>upload</source><translation>アップロード</translation></message>
  <message><source>upload_name</source><translation>アップロード名:</translation></message>
  <message><source>user</source><translation>ユーザー:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>参照:</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>create</source><translation>作成</translation></message>
  <message><source>digital_orthophoto</source><translation>オルソ画像:</translation></message>
  <message><source>input_data</source><translation>入力データ</translation></message>
  <message><source>none</source><translation>なし</translation></message>
  <message><source>note</source><translation>注: 計測レポートを作成するには、プロジェクト名、出力フォルダー、および 1 つ以上の体積または断面が必要です。</translation></message>
  <message><source>output_dir</source><translation>出力フォルダー:</translation></message>
  <message><source>output_params</source><translation>出力パラメータ</translation></message>
  <message><source>profiles</source><translation>断面:</translation></message>
  <message><source>project_name</source><translation>プロジェクト名:</translation></message>
  <message><source>select_dir</source><translation>出力フォルダーを選択</translation></message>
  <message><source>title</source><translation>計測レポートのオプション</translation></message>
  <message><source>volumes</source><translation>体積:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>参照</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>create</source><translation>作成</translation></message>
  <message><source>input_data</source><translation>入力データ</translation></message>
  <message><source>input_data_dsm</source><translation>規則格子メッシュ:</translation></message>
  <message><source>input_data_orthophoto</source><translation>オルソ画像:</translation></message>
  <message><source>input_data_point_cloud</source><translation>点群:</translation></message>
  <message><source>note</source><translation>注: 一般レポートを作成するには、プロジェクト名、出力フォルダー、標定済みの画像セット、および 1 つ以上の点群、規則格子メッシュ、オルソ画像が必要です。</translation></message>
  <message><source>output_dir</source><translation>出力フォルダー:</translation></message>
  <message><source>output_params</source><translation>出力パラメータ</translation></message>
  <message><source>project_name</source><translation>プロジェクト名:</translation></message>
  <message><source>select_dir</source><translation>出力フォルダーを選択</translation></message>
  <message><source>title</source><translation>レポートのオプション</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>カメラ</translation></message>
  <message><source>file_open_fail</source><translation>ファイルを開けませんでした</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>フレーム解像度の不一致エラー</translation></message>
  <message><source>initialization_fail</source><translation>初期化に失敗しました</translation></message>
  <message><source>path_list_name</source><translation>パス</translation></message>
  <message><source>video_duration</source><translation>再生時間</translation></message>
  <message><source>video_run</source><translation>実行</translation></message>
  <message><source>video_run_completed</source><translation>完了</translation></message>
  <message><source>video_run_preview</source><translation>プレビュー</translation></message>
  <message><source>video_run_previewing</source><translation>プレビュー中</translation></message>
  <message><source>video_run_record</source><translation>録画</translation></message>
  <message><source>video_run_recording</source><translation>録画中</translation></message>
  <message><source>video_run_stop</source><translation>停止</translation></message>
  <message><source>video_run_stopped</source><translation>停止しました</translation></message>
  <message><source>window_title</source><translation>ビデオレコーダー</translation></message>
  <message><source>write_fail</source><translation>ビデオの書き込みに失敗しました</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>追加</translation></message>
  <message><source>camera_list_item</source><translation>カメラ</translation></message>
  <message><source>camera_list_modify</source><translation>変更</translation></message>
  <message><source>camera_list_remove</source><translation>削除</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>新しいパス</translation></message>
  <message><source>path_create</source><translation>作成</translation></message>
  <message><source>path_create_tooltip</source><translation>新しいパスを作成</translation></message>
  <message><source>path_delete_msg</source><translation>パスを削除しますか</translation></message>
  <message><source>path_delete_title</source><translation>パスの削除</translation></message>
  <message><source>path_delete_tooltip</source><translation>パスを削除</translation></message>
  <message><source>path_edit_tooltip</source><translation>パスを選択して編集</translation></message>
  <message><source>path_export_tooltip</source><translation>パスをファイルにエクスポート</translation></message>
  <message><source>path_import</source><translation>読み込み</translation></message>
  <message><source>path_import_tooltip</source><translation>ファイルからパスを読み込む</translation></message>
  <message><source>path_load</source><translation>パスを読み込む</translation></message>
  <message><source>path_loading</source><translation>パスを読み込み中</translation></message>
  <message><source>path_name_tooltip</source><translation>ダブルクリックで名前を変更</translation></message>
  <message><source>path_save</source><translation>パスを保存</translation></message>
  <message><source>path_saving</source><translation>パスを保存中</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>ビットレート</translation></message>
  <message><source>browse</source><translation>参照</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>confirm</source><translation>確定</translation></message>
  <message><source>frame_rate</source><translation>フレームレート</translation></message>
  <message><source>output_file</source><translation>出力ファイル</translation></message>
  <message><source>save_to</source><translation>ビデオの保存先</translation></message>
  <message><source>watermark</source><translation>透かし</translation></message>
  <message><source>window_title</source><translation>ビデオのエクスポート設定</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>キーフレームを選択するとビューがそこへ移動します。「変更」は現在のビューで置き換え、「削除」はキーフレームを削除します。</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>パスはプロジェクトとともに保存され、カメラパスファイルとしてエクスポート・読み込みできます。</translation></message>
  <message><source>advanced_options_title</source><translation>詳細オプション:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>「パス」タブでパスを作成するか、ここで「追加」を押して新しいパスを開始します。</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>3D ビューを飛行の最初の視点に移動し、「追加」を押します。</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>続く各視点に移動し、そのたびに「追加」を押します。キーフレームは 2 つ以上必要です。</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>飛行全体の長さを秒単位で設定します。</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>「プレビュー」を押すと、ビュー内で飛行をリアルタイムに確認できます。</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>「録画」を押し、ビデオファイル、フレームレート、ビットレートを選択して確定します。</translation></message>
  <message><source>recording_instructions_title</source><translation>録画の手順:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>confirm</source><translation>確定</translation></message>
  <message><source>flight_height</source><translation>飛行高度:</translation></message>
  <message><source>mixed</source><translation>混在</translation></message>
  <message><source>title</source><translation>飛行高度の設定</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>confirm</source><translation>確定</translation></message>
  <message><source>mixed</source><translation>混在</translation></message>
  <message><source>title</source><translation>位置精度の更新</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>最適化されたカメラパラメータが初期値と大きく異なります。焦点距離の変化が %1 を超えています。</translation></message>
  <message><source>title</source><translation>カメラパラメータの過剰な最適化</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>テレメトリと地上基準データの位置が合っていないようです。すべてのデータが正しく読み込まれているか確認してください。</translation></message>
  <message><source>title</source><translation>データの位置ずれ</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>テレメトリ</translation></message>
  <message><source>projection</source><translation>投影法</translation></message>
  <message><source>n_a</source><translation>該当なし</translation></message>
  <message><source>import</source><translation>読み込み</translation></message>
  <message><source>reimport</source><translation>再読み込み</translation></message>
  <message><source>close</source><translation>閉じる</translation></message>
  <message><source>manually_set_precision</source><translation>精度を手動で設定</translation></message>
  <message><source>gps_to_camera_offset</source><translation>GPS/INS とカメラのオフセット</translation></message>
  <message><source>flight_height</source><translation>飛行高度</translation></message>
  <message><source>header_image</source><translation>画像</translation></message>
  <message><source>header_lat</source><translation>緯度</translation></message>
  <message><source>header_lon</source><translation>経度</translation></message>
  <message><source>header_degree</source><translation>度</translation></message>
  <message><source>header_alt</source><translation>高度</translation></message>
  <message><source>header_relative_height</source><translation>対地高度</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>地表面からの高さ</translation></message>
  <message><source>header_precision</source><translation>%1 精度</translation></message>
  <message><source>header_yaw</source><translation>ヨー</translation></message>
  <message><source>header_pitch</source><translation>ピッチ</translation></message>
  <message><source>header_roll</source><translation>ロール</translation></message>
  <message><source>header_speed</source><translation>%1 速度</translation></message>
  <message><source>header_sensor_readout_time</source><translation>センサー読み出し時間</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>カメラオフセットの更新</translation></message>
  <message><source>forward</source><translation>前方:</translation></message>
  <message><source>rightward</source><translation>右方:</translation></message>
  <message><source>downward</source><translation>下方:</translation></message>
  <message><source>yaw_relative</source><translation>相対ヨー:</translation></message>
  <message><source>pitch_relative</source><translation>相対ピッチ:</translation></message>
  <message><source>roll_relative</source><translation>相対ロール:</translation></message>
  <message><source>mixed</source><translation>混在</translation></message>
  <message><source>confirm</source><translation>確定</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>ビデオから画像への変換</translation></message>
  <message><source>input_file</source><translation>入力ファイル</translation></message>
  <message><source>output_folder</source><translation>出力フォルダー</translation></message>
  <message><source>browse</source><translation>参照</translation></message>
  <message><source>mode_selection</source><translation>モード</translation></message>
  <message><source>smart</source><translation>自動</translation></message>
  <message><source>n_frame</source><translation>N フレームごと</translation></message>
  <message><source>fps</source><translation>fps</translation></message>
  <message><source>telemetry</source><translation>テレメトリ</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>N フレームごと:</translation></message>
  <message><source>fps_spinbox</source><translation>fps:</translation></message>
  <message><source>total_expected_frames</source><translation>予想フレーム数:</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>close</source><translation>閉じる</translation></message>
  <message><source>load_video</source><translation>ビデオを読み込む</translation></message>
  <message><source>video_invalid</source><translation>無効なビデオ</translation></message>
  <message><source>video_invalid_meassage</source><translation>ビデオを読み込めません。ビデオが破損している可能性があります</translation></message>
  <message><source>select_dir</source><translation>出力フォルダーを選択</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>参照</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>generate_report</source><translation>レポートを作成:</translation></message>
  <message><source>match</source><translation>マッチング</translation></message>
  <message><source>matching_mode</source><translation>モード:</translation></message>
  <message><source>mode_fast</source><translation>高速</translation></message>
  <message><source>mode_normal</source><translation>標準</translation></message>
  <message><source>mode_precise</source><translation>高精度</translation></message>
  <message><source>reference_cloud</source><translation>基準点群:</translation></message>
  <message><source>register_error</source><translation>一部の点群をレジストレーションできませんでした。先に手動でレジストレーションしてから、自動レジストレーションをやり直してください。</translation></message>
  <message><source>report_path</source><translation>レポートのパス:</translation></message>
  <message><source>select_dir</source><translation>フォルダーを選択</translation></message>
  <message><source>source_clouds</source><translation>ソース点群:</translation></message>
  <message><source>title</source><translation>自動マルチビューレジストレーション</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>計算</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>error</source><translation>エラー</translation></message>
  <message><source>export_points</source><translation>点をエクスポート</translation></message>
  <message><source>title</source><translation>変換を計算</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>参照</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>error</source><translation>エラー</translation></message>
  <message><source>fixed_scale</source><translation>縮尺を固定:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Z軸を固定:</translation></message>
  <message><source>generate_report</source><translation>レポートを作成:</translation></message>
  <message><source>meshes</source><translation>メッシュ:</translation></message>
  <message><source>none</source><translation>なし</translation></message>
  <message><source>point_clouds</source><translation>点群:</translation></message>
  <message><source>register</source><translation>レジストレーション</translation></message>
  <message><source>report_path</source><translation>レポートのパス:</translation></message>
  <message><source>select_dir</source><translation>フォルダーを選択</translation></message>
  <message><source>source_data</source><translation>オブジェクトを選択:</translation></message>
  <message><source>title</source><translation>手動ペアワイズレジストレーション</translation></message>
  <message><source>too_few_pairs</source><translation>レジストレーションには両側で同じ名前の点が少なくとも %1 個必要です。現在 %2 個です。</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>3D誤差</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>選択したレイヤーの点が変換の計算に使われます。</translation></message>
  <message><source>cad_selection_popup_title</source><translation>CADレイヤーの選択</translation></message>
  <message><source>dummy_text</source><translation>ダミー</translation></message>
  <message><source>export_points</source><translation>点をエクスポート</translation></message>
  <message><source>from_points</source><translation>変換元の点</translation></message>
  <message><source>import_points_cad</source><translation>CADから点をインポート</translation></message>
  <message><source>import_points_file</source><translation>ファイルから点をインポート</translation></message>
  <message><source>select</source><translation>選択</translation></message>
  <message><source>to_points</source><translation>変換先の点</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>選択したファイルはすべて同じ形式である必要があります。形式の異なるファイルは別々に読み込んでください。</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>複数の形式</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>変換をプロジェクトに適用</translation></message>
  <message><source>apply_to_project_description</source><translation>カメラ位置、スパース点群、CADデータ、点群、フル3Dメッシュ</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>基準「%1」はそのままの位置に残ります。</translation></message>
  <message><source>apply_to_project_stays</source><translation>サーフェスモデル、オルソ画像、等高線、体積、断面、X線はそのままの位置に残ります。</translation></message>
  <message><source>calculate_parameters</source><translation>パラメーターを計算</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>center_of_transformation</source><translation>変換の中心:</translation></message>
  <message><source>confirm</source><translation>確定</translation></message>
  <message><source>factor</source><translation>係数:</translation></message>
  <message><source>kappa_rotation</source><translation>カッパ:</translation></message>
  <message><source>object_name</source><translation>オブジェクト名</translation></message>
  <message><source>offset</source><translation>移動量</translation></message>
  <message><source>omega_rotation</source><translation>オメガ:</translation></message>
  <message><source>phi_rotation</source><translation>ファイ:</translation></message>
  <message><source>rotation</source><translation>回転</translation></message>
  <message><source>scale</source><translation>縮尺</translation></message>
  <message><source>transform_project</source><translation>プロジェクト</translation></message>
  <message><source>transform_title</source><translation>オブジェクトを変換</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>%1 個の点群をレジストレーションしました:</translation></message>
  <message><source>%1 correspondences found.</source><translation>%1 個の対応点が見つかりました。</translation></message>
  <message><source>Automatic registration report</source><translation>自動レジストレーションレポート</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>点群 %1 は点群 %2 に事前レジストレーション済みです。</translation></message>
  <message><source>Mean registration error %1%2</source><translation>平均レジストレーション誤差 %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>平均ターゲットレジストレーション誤差の成分 %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>点ID, 3D誤差, X誤差, Y誤差, Z誤差</translation></message>
  <message><source>Point list registration report</source><translation>点リストによるレジストレーションレポート</translation></message>
  <message><source>Project: %1</source><translation>プロジェクト: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>レジストレーションの順序 (読みやすい形式):</translation></message>
  <message><source>Transformation matrices:</source><translation>変換行列:</translation></message>
  <message><source>report_error</source><translation>レジストレーションレポート</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>ファイルの次の行は使われませんでした：</translation></message>
  <message><source>line_field_count</source><translation>%1 行目：「;」で区切られた 5 つのフィールドではありません（名前; 画像; x; y; 有効）：%2</translation></message>
  <message><source>line_unknown_gcp</source><translation>%1 行目：%2 という名前の地上基準点はありません</translation></message>
  <message><source>line_unknown_image</source><translation>%1 行目：拡張子の有無にかかわらず、%2 という名前の画像がプロジェクトにありません（または大文字小文字だけが違う画像が複数あります）</translation></message>
  <message><source>line_bad_number</source><translation>%1 行目：画素座標が数値ではありません</translation></message>
  <message><source>more_lines</source><translation>ほか %1 行</translation></message>
  <message><source>line_close_to_other_mark</source><translation>%1 行目：%6 で %2 は %4（%5 行目）から %3 px の位置にあります。どちらかが他方のターゲットに置かれている可能性があります</translation></message>
  <message><source>line_repeated</source><translation>%1 行目：%2 が %3 で再びマークされ、%4 行目に置き換わります</translation></message>
  <message><source>doubtful_lines</source><translation>次の行は使用されました。確認してください：</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>表面再構成</translation></message>
  <message><source>calculate</source><translation>計算</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>scene_min</source><translation>シーンの最小:</translation></message>
  <message><source>scene_max</source><translation>シーンの最大:</translation></message>
  <message><source>scene_range_note</source><translation>注：シーンの範囲はバウンディングボックスを定義して設定できます。</translation></message>
  <message><source>n_a</source><translation>未設定</translation></message>
  <message><source>filtered_spawning</source><translation>フィルタ済み深度マップ (生成):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>ボクセルの生成に、生の深度マップではなくフィルタ済みの深度マップを使用します。</translation></message>
  <message><source>filtered_voting</source><translation>フィルタ済み深度マップ (投票):</translation></message>
  <message><source>filtered_voting_tip</source><translation>ボクセルデータへの投票に、生の深度マップではなくフィルタ済みの深度マップを使用します。</translation></message>
  <message><source>iterations</source><translation>反復回数:</translation></message>
  <message><source>iterations_tip</source><translation>最適化の反復回数。反復を増やすと精度は上がりますが、計算時間が長くなります。</translation></message>
  <message><source>regularization</source><translation>正則化:</translation></message>
  <message><source>regularization_tip</source><translation>データへの忠実さと滑らかさのバランスを取る正則化パラメータ。値が大きいほど入力データに近く合わせ、小さいほど滑らかな表面になります。</translation></message>
  <message><source>tv_relaxation</source><translation>TV 緩和:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>緩和パラメータ。方程式間の結合を決める数値で、小さな値にしてください。</translation></message>
  <message><source>tgv_theta</source><translation>TGV シータ:</translation></message>
  <message><source>tgv_theta_tip</source><translation>TGV のシータパラメータ。</translation></message>
  <message><source>tgv_alpha1</source><translation>TGV アルファ 1:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>TGV のアルファ 1 パラメータ (1 次の TGV の重み)。</translation></message>
  <message><source>tgv_alpha0</source><translation>TGV アルファ 0:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>TGV のアルファ 0 パラメータ (2 次の TGV の重み)。</translation></message>
  <message><source>tgv_tolerance</source><translation>TGV 許容値:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>最適化を続けるためのエネルギー汎関数の最小変化量。小さいほど多くの反復が必要ですが、より良い解に収束することがあります。</translation></message>
  <message><source>level_offset</source><translation>レベルオフセット:</translation></message>
  <message><source>level_offset_tip</source><translation>レベルのオフセット。正の値でボクセルが大きく、負の値で小さくなります。0 は深度マップから決まる既定のレベルです。</translation></message>
  <message><source>empty_space_weight</source><translation>空き空間の重み:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>真の表面の背後にある誤った深度値の影響を減らす重み係数。</translation></message>
  <message><source>max_voxels_in_memory</source><translation>メモリ内の最大ボクセル数:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>メモリに保持できるボクセルの最大数 (百万単位)。超えるとディスクを使用します。0 は使用可能なメモリから自動で決めます。</translation></message>
  <message><source>min_samples_per_voxel</source><translation>ボクセルあたりの最小サンプル数:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>指定数より少ないサンプルしか含まないボクセルを削除します。ノイズの多いデータから生じるボクセルもあります。この値を大きくするとそのようなボクセルが減り、計算も速くなります。</translation></message>
  <message><source>min_votes_per_voxel</source><translation>ボクセルあたりの最小投票数:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>この数以上の投票がないボクセルの投票を削除します。1 では常にすべての投票が残ります。</translation></message>
  <message><source>balancing_mode</source><translation>バランス方式:</translation></message>
  <message><source>balancing_mode_tip</source><translation>八分木のバランスの取り方を決めます。バランスにより、隣接するボクセルのレベル差は最大 1 になります。この方式で、どのボクセルを「隣接」とみなすかを決めます。</translation></message>
  <message><source>use_gpu</source><translation>GPU を使用:</translation></message>
  <message><source>use_gpu_tip</source><translation>GPU で計算します。CUDA 対応の GPU が必要です。</translation></message>
  <message><source>mesh_extraction_method</source><translation>メッシュ抽出方法:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>デュアルコンタリング: 三角形が少なく、部分の境界がきれいだが補間される&#10;プライマルコンタリング: 三角形が少ない&#10;マーチングテトラヘドラ: 三角形が非常に多い</translation></message>
  <message><source>coarser_ctf_levels</source><translation>粗い CTF レベルの数:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>粗密 (CTF) 処理で、ツリー最上位のレベルより粗いレベルをいくつ計算するか。-1 ですべて、0 で最終レベルのみを計算します。</translation></message>
  <message><source>near_surface_width_factor</source><translation>表面近傍の幅係数:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>この値 × 深度マップのピクセル半径 = 表面近傍区間: 深度マップの各ピクセルについて、表面の手前で +1 から 0 の値を投票する区間の 3D 空間での長さ。</translation></message>
  <message><source>occlusion_width_factor</source><translation>遮蔽の幅係数:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>この値 × 表面近傍区間 = 深度マップの各ピクセルについて、表面の背後の投票区間 (0 から -1 の投票と、それに続く -1 の投票) の 3D 空間での長さ。</translation></message>
  <message><source>unvoted_to_full</source><translation>投票のないボクセルを占有に:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>統合の後、深度マップの投票がないボクセルに、占有空間の票を 1 つ加えるかどうか。</translation></message>
  <message><source>use_tgv</source><translation>TGV を使用:</translation></message>
  <message><source>use_tgv_tip</source><translation>TV ではなく TGV の最適化を使うかどうか。</translation></message>
  <message><source>use_mipmaps</source><translation>ミップマップを使用:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>深度マップのミップマップを生成してサンプリングに使うかどうか。</translation></message>
  <message><source>mesh_simplification_factor</source><translation>メッシュの簡略化係数:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>メッシュの三角形の数を何分の一に減らすか。1 では簡略化しない元のメッシュになります。簡略化していないメッシュは常にディスクに残ります。</translation></message>
  <message><source>cleanup_mesh</source><translation>メッシュをクリーンアップ:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>メッシュを自動でクリーンアップします (しない場合は右クリックでクリーンアップできます)。</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>CPU 最近傍サンプリング:</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>最近傍サンプリング。CPU で、ミップマップを使わない場合にのみ有効です。</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>CPU カーネル重み:</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>投票数を、深度マップに投影したボクセルの大きさで重み付けします (CPU のみ)。</translation></message>
  <message><source>colorize_mesh</source><translation>メッシュに色を付ける:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>三角形に色を付けます (テクスチャの計算ではありません)。</translation></message>
  <message><source>balancing_face</source><translation>面</translation></message>
  <message><source>balancing_edge</source><translation>辺</translation></message>
  <message><source>balancing_corner</source><translation>頂点</translation></message>
  <message><source>primal_contouring</source><translation>プライマルコンタリング</translation></message>
  <message><source>dual_contouring</source><translation>デュアルコンタリング</translation></message>
  <message><source>marching_tetrahedra</source><translation>マーチングテトラヘドラ</translation></message>
  <message><source>millions_suffix</source><translation> 百万</translation></message>
</context>
</TS>
