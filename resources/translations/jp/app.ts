<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>座標系</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>エラーが発生しました</translation></message>
  <message><source>starting_app</source><translation>Tollvik を起動中</translation></message>
  <message><source>epsg_database_invalid</source><translation>プログラム付属の座標系データベースを読み込めません。プログラムを再インストールしてください</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 はプロジェクトの他のデータから %2 km 離れています。別の座標系かもしれません。「%3」はオブジェクトが最も多い部分を表示し、オブジェクトのメニューの「%4」で %1 を表示できます。</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 はプロジェクトの他のデータから %2 km 離れています。別の座標系かもしれません。オルソ画像のビューはオルソ画像が最も多い部分を表示します。%1 を見るには他のオルソ画像を非表示にしてください。</translation></message>
  <message><source>report_written</source><translation>レポートを %1 に書き出しました</translation></message>
  <message><source>generate_report_tip</source><translation>現在のプロジェクトの PDF レポートを作成します。</translation></message>
  <message><source>load_external_images_tip</source><translation>360 度全天球画像などの外部画像を読み込む</translation></message>
  <message><source>show_images</source><translation>画像</translation></message>
  <message><source>show_maps</source><translation>地図</translation></message>
  <message><source>show_telemetry</source><translation>テレメトリ</translation></message>
  <message><source>show_sparse_cloud</source><translation>標定済みカメラと疎な点群</translation></message>
  <message><source>telemetry_select</source><translation>画像を選択</translation></message>
  <message><source>telemetry_deselect</source><translation>画像の選択を解除</translation></message>
  <message><source>telemetry_toggle_text</source><translation>画像名を表示</translation></message>
  <message><source>sparse_cloud_select</source><translation>カメラを選択</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>カメラの選択を解除</translation></message>
  <message><source>sparse_cloud_convert</source><translation>点群に変換</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>カメラ名を表示</translation></message>
  <message><source>orientate_with_telemetry</source><translation>テレメトリでジオリファレンス</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>向きを求めた画像にはテレメトリの位置がないため、シーンはローカル座標のままです。画像 &gt; テレメトリ で位置をインポートするか、地上基準点でジオリファレンスしてください。</translation></message>
  <message><source>georeferencing_menu</source><translation>ジオリファレンス</translation></message>
  <message><source>import_gcps</source><translation>地上基準点を読み込む</translation></message>
  <message><source>orientate_with_gcp</source><translation>GCP でジオリファレンス</translation></message>
  <message><source>about</source><translation>バージョン情報</translation></message>
  <message><source>about_app</source><translation>%1 について</translation></message>
  <message><source>about_version</source><translation>バージョン</translation></message>
  <message><source>automatic_registration</source><translation>自動レジストレーション...</translation></message>
  <message><source>axes</source><translation>座標軸</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>断面を計算...</translation></message>
  <message><source>calculate_xray</source><translation>X 線を計算</translation></message>
  <message><source>command_line_not_opened</source><translation>開かれませんでした: %1。コマンドラインからは Tollvik プロジェクト（*.qvx）だけが開かれます。点群などのファイルをプロジェクトに追加するには、ウィンドウにドラッグするか、メニューからインポートしてください。</translation></message>
  <message><source>calculate_xray_tip</source><translation>点群の上面・正面・右側面の X 線ビューを計算します</translation></message>
  <message><source>check_for_updates</source><translation>更新を確認...</translation></message>
  <message><source>checking_for_update</source><translation>更新を確認しています ...</translation></message>
  <message><source>classify</source><translation>分類...</translation></message>
  <message><source>cloud_xray</source><translation>X 線...</translation></message>
  <message><source>contour_lines_tab</source><translation>等高線</translation></message>
  <message><source>create_new_project_tip</source><translation>新しいプロジェクトを作成</translation></message>
  <message><source>exit</source><translation>終了</translation></message>
  <message><source>export</source><translation>エクスポート</translation></message>
  <message><source>export_cameras</source><translation>カメラパラメータをエクスポート</translation></message>
  <message><source>export_cameras_failed</source><translation>カメラパラメータを %1 に書き込めませんでした。</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 は表 (.csv、.dsv) でもシーンファイル (.json、.bin) でもありません。</translation></message>
  <message><source>export_crs_wkt</source><translation>座標系を WKT としてエクスポート...</translation></message>
  <message><source>export_undistorted_images</source><translation>歪み補正画像をエクスポート</translation></message>
  <message><source>exporting_cameras</source><translation>カメラパラメータをエクスポート中</translation></message>
  <message><source>exporting_geom</source><translation>ジオメトリデータをエクスポート中</translation></message>
  <message><source>exporting_undistorted_images</source><translation>歪み補正画像をエクスポート中</translation></message>
  <message><source>files_not_loaded</source><translation>読み込まれず除外されたファイル: %2 個中 %1 個</translation></message>
  <message><source>generate_measurements_report</source><translation>計測レポートを作成 ...</translation></message>
  <message><source>generate_points</source><translation>CAD 点を生成...</translation></message>
  <message><source>generate_report</source><translation>レポートを作成 ...</translation></message>
  <message><source>generating_general_report</source><translation>レポートを作成中</translation></message>
  <message><source>generating_measurements_report</source><translation>計測レポートを作成中</translation></message>
  <message><source>help</source><translation>ヘルプ</translation></message>
  <message><source>import</source><translation>読み込み</translation></message>
  <message><source>importing_geom</source><translation>ジオメトリデータを読み込み中</translation></message>
  <message><source>load_ardentis_project</source><translation>Tollvik プロジェクトを読み込む</translation></message>
  <message><source>load_dof</source><translation>オルソ画像を読み込む</translation></message>
  <message><source>load_external_images</source><translation>外部画像を読み込む</translation></message>
  <message><source>load_geometry_data</source><translation>CAD を読み込む</translation></message>
  <message><source>load_mesh</source><translation>メッシュを読み込む</translation></message>
  <message><source>load_point_cloud</source><translation>点群を読み込む</translation></message>
  <message><source>load_volume</source><translation>体積を読み込む</translation></message>
  <message><source>loading_ardentis_project</source><translation>Tollvik プロジェクトを読み込み中</translation></message>
  <message><source>loading_dof</source><translation>オルソ画像ファイルを読み込み中</translation></message>
  <message><source>loading_image_metadata</source><translation>画像からメタデータを読み込み中</translation></message>
  <message><source>loading_images</source><translation>画像を読み込み中</translation></message>
  <message><source>loading_meshes</source><translation>メッシュを読み込み中</translation></message>
  <message><source>loading_point_clouds</source><translation>点群を読み込み中</translation></message>
  <message><source>loading_volume</source><translation>体積を読み込み中</translation></message>
  <message><source>manual_registration</source><translation>手動レジストレーション...</translation></message>
  <message><source>merge_point_clouds</source><translation>表示中の点群を結合</translation></message>
  <message><source>meshes_tab</source><translation>メッシュ</translation></message>
  <message><source>missing_images_select_folder</source><translation>フォルダーを選択</translation></message>
  <message><source>new_project</source><translation>新規プロジェクト</translation></message>
  <message><source>no_open_gl</source><translation>OpenGL %1 以上が必要です。グラフィックカードのドライバーを更新してアプリケーションを再起動してください。</translation></message>
  <message><source>no_version_update_message</source><translation>お使いのバージョンは最新です。</translation></message>
  <message><source>no_version_update_title</source><translation>バージョンの更新</translation></message>
  <message><source>online_tutorials</source><translation>オンラインチュートリアル</translation></message>
  <message><source>open</source><translation>開く</translation></message>
  <message><source>open_existing_file_tip</source><translation>既存のファイルを開く</translation></message>
  <message><source>options</source><translation>オプション</translation></message>
  <message><source>orthophotos_tab</source><translation>オルソ画像</translation></message>
  <message><source>point_clouds_menu</source><translation>点群</translation></message>
  <message><source>point_clouds_tab</source><translation>点群</translation></message>
  <message><source>processing</source><translation>処理</translation></message>
  <message><source>profiles_tab</source><translation>断面</translation></message>
  <message><source>project</source><translation>プロジェクト</translation></message>
  <message><source>project_crs</source><translation>座標系...</translation></message>
  <message><source>ready</source><translation>準備完了</translation></message>
  <message><source>recent_projects</source><translation>最近使ったプロジェクト</translation></message>
  <message><source>reduce_point_cloud</source><translation>点群を削減...</translation></message>
  <message><source>save</source><translation>保存</translation></message>
  <message><source>save_as</source><translation>名前を付けて保存...</translation></message>
  <message><source>save_changes</source><translation>%1 への変更を保存しますか?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>%1 は、このウィンドウで開くか保存した後に、別のプログラムまたはウィンドウによって置き換えられました。このウィンドウにない作業が含まれている可能性があります。このウィンドウのプロジェクトで置き換えますか? 「いいえ」を選ぶと、このウィンドウのプロジェクトを別の名前で保存し、両方を残します。</translation></message>
  <message><source>keep_results_without_folder</source><translation>これらのファイルはプロジェクトにフォルダーができる前に作成され、終了時に削除されるプログラムの一時フォルダーにあります: %1。選択したフォルダーに保存しますか?</translation></message>
  <message><source>keep_results_folder</source><translation>ファイルの保存先</translation></message>
  <message><source>results_not_kept</source><translation>これらのファイルは %1 に移動できず、まだプログラムの一時フォルダーにあります: %2</translation></message>
  <message><source>newer_autosave</source><translation>自動保存 %1（%2 に書き込み）はプロジェクト %3（%4 に保存）より新しく、保存されていない作業が含まれている可能性があります。 代わりに自動保存を開きますか？保存するまで、どちらのファイルも変更されません。</translation></message>
  <message><source>save_dof_as</source><translation>オルソ画像に名前を付けて保存...</translation></message>
  <message><source>save_geom_as</source><translation>CAD に名前を付けて保存...</translation></message>
  <message><source>save_mesh_as</source><translation>メッシュに名前を付けて保存...</translation></message>
  <message><source>save_point_clouds_as</source><translation>点群に名前を付けて保存...</translation></message>
  <message><source>save_project_as</source><translation>Tollvik プロジェクトに名前を付けて保存...</translation></message>
  <message><source>save_project_as_tip</source><translation>プロジェクトに名前を付けて保存...</translation></message>
  <message><source>save_project_tip</source><translation>プロジェクトを保存</translation></message>
  <message><source>save_several_dofs</source><translation>複数のオルソ画像は保存できません。保存するものだけを表示してください。</translation></message>
  <message><source>save_several_meshes</source><translation>複数のメッシュは保存できません。メッシュタブで保存するメッシュを強調表示するか、それだけを表示してください。</translation></message>
  <message><source>save_several_point_clouds</source><translation>複数の点群は保存できません。保存するものだけを表示してください。</translation></message>
  <message><source>save_several_volumes</source><translation>複数の体積は保存できません。保存するものだけを表示してください。</translation></message>
  <message><source>save_volume_as</source><translation>体積に名前を付けて保存...</translation></message>
  <message><source>saving_dof</source><translation>オルソ画像を保存中</translation></message>
  <message><source>saving_mesh</source><translation>メッシュを保存中</translation></message>
  <message><source>saving_point_cloud</source><translation>点群を保存中</translation></message>
  <message><source>saving_project</source><translation>プロジェクトを保存中</translation></message>
  <message><source>saving_volume</source><translation>体積を保存中</translation></message>
  <message><source>select_by_color</source><translation>色で点を選択...</translation></message>
  <message><source>settings</source><translation>アプリケーション設定</translation></message>
  <message><source>triangulate_mesh</source><translation>CAD データからメッシュを三角形分割</translation></message>
  <message><source>triangulation_popup_notice</source><translation>選択したレイヤーの点が三角形分割の頂点として使われます。</translation></message>
  <message><source>triangulation_popup_title</source><translation>メッシュの三角形分割</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>歪み補正画像が元の画像を上書きしてしまいます。別のフォルダーまたは接頭辞を選択してください。</translation></message>
  <message><source>uom</source><translation>単位</translation></message>
  <message><source>upload_to_cloud</source><translation>クラウドにアップロード ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>クラウドにアップロード中</translation></message>
  <message><source>user_manual</source><translation>ユーザーマニュアル</translation></message>
  <message><source>volumes_tab</source><translation>体積</translation></message>
  <message><source>xrays_tab</source><translation>X 線</translation></message>
  <message><source>batch_process_orientation</source><translation>標定を実行中</translation></message>
  <message><source>batch_processing</source><translation>バッチ処理</translation></message>
  <message><source>batch_processing_tip</source><translation>複数ステップのバッチ処理を実行します</translation></message>
  <message><source>calculate_new_dof</source><translation>新規計算 (真上から)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>新規計算 (任意平面)</translation></message>
  <message><source>calculate_new_dsm</source><translation>規則格子メッシュ (DSM) を新規計算</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>選択した点群から規則格子メッシュを新規計算します。</translation></message>
  <message><source>calculate_new_mesh</source><translation>フル 3D メッシュを新規計算</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>選択した点群からフル 3D メッシュを新規計算します。</translation></message>
  <message><source>calculating_dof</source><translation>オルソ画像を計算中</translation></message>
  <message><source>calculating_dsm</source><translation>規則格子メッシュを計算中</translation></message>
  <message><source>calculating_mesh</source><translation>フル 3D メッシュを計算中</translation></message>
  <message><source>dof</source><translation>オルソ画像</translation></message>
  <message><source>images</source><translation>画像</translation></message>
  <message><source>load_gcp_observations</source><translation>地上基準点の観測を読み込む</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>%1 から地上基準点の観測を読み取れませんでした。観測は変更されません。</translation></message>
  <message><source>telemetry</source><translation>テレメトリ</translation></message>
  <message><source>extract_images_from_video</source><translation>ビデオから画像を抽出</translation></message>
  <message><source>extracting_images</source><translation>ビデオから画像を抽出中</translation></message>
  <message><source>reload_images_dialog_title</source><translation>ビデオから画像を抽出</translation></message>
  <message><source>reload_images_text</source><translation>抽出した画像を読み込みますか? 現在の画像は置き換えられます。</translation></message>
  <message><source>load_gcps</source><translation>地上基準点を読み込む</translation></message>
  <message><source>load_images</source><translation>画像を読み込む</translation></message>
  <message><source>load_images_tip</source><translation>点群の計算に使う画像を読み込みます</translation></message>
  <message><source>mesh</source><translation>メッシュ</translation></message>
  <message><source>no_image_sees_dsm</source><translation>有効な標定済み画像のどれにも表面モデルが写っていません</translation></message>
  <message><source>open_camera_parameters</source><translation>カメラパラメータ</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>カメラパラメータの一覧を開く</translation></message>
  <message><source>result_copy_failed</source><translation>'%1' はプロジェクトに追加されましたが、結果フォルダーへのコピーを書き込めませんでした</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>メッシュにテクスチャがありません</translation></message>
  <message><source>orthoplane_box_missing</source><translation>オルソ画像は計算されませんでした: その平面のボックスが 3D ビューにもうありません。「新規計算 (任意平面)」をもう一度選んでください。</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>ファイルが存在しません</translation></message>
  <message><source>new_project</source><translation>新規プロジェクト</translation></message>
  <message><source>new_project_description</source><translation>画像を読み込んで新しいプロジェクトを開始します</translation></message>
  <message><source>open_file_location</source><translation>ファイルの場所を開く</translation></message>
  <message><source>open_project</source><translation>プロジェクトを開く</translation></message>
  <message><source>open_project_description</source><translation>既存のプロジェクトを参照するか、下の一覧から選択します</translation></message>
  <message><source>recent_projects</source><translation>最近使ったプロジェクト</translation></message>
  <message><source>remove_from_list</source><translation>一覧から削除</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>円形</translation></message>
  <message><source>error</source><translation>誤差</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>投影 %n 件</numerusform></translation></message>
  <message><source>gcp_text</source><translation>地上基準点</translation></message>
  <message><source>other</source><translation>手動</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>チェッカーボード</translation></message>
  <message><source>type</source><translation>ターゲット種類</translation></message>
  <message><source>validation_text</source><translation>検証点</translation></message>
  <message><source>n_a</source><translation>該当なし</translation></message>
  <message><source>error_tip</source><translation>点の場合: 測量位置から画像で測った位置を引いたもの。マークの場合: その画像が測量点を示す位置からの距離（ピクセル）。ジオリファレンスの概要では、マークから調整後の点までを測ります。</translation></message>
  <message><source>mark_error_tip</source><translation>このマークから、その画像が測量点を示す位置までの距離（ピクセル）</translation></message>
  <message><source>needs_second_photograph</source><translation>2 枚目の画像が必要</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>%1 にのみマーク: 点を使用するには 2 枚の画像でのマークが必要です</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>誤差</translation></message>
  <message><source>error_3d</source><translation>3D 誤差</translation></message>
  <message><source>error_angle</source><translation>角度誤差</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>画像名</translation></message>
  <message><source>motion</source><translation>動き</translation></message>
  <message><source>projections</source><translation>投影数</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>高密度再構築を実行中</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>%1 枚の画像の GPS で配置；平面の差 RMS %2（最大 %3）、高さの差 RMS %4（最大 %5）</translation></message>
  <message><source>bundle_adjustment</source><translation>バンドル調整</translation></message>
  <message><source>cancel</source><translation>キャンセル</translation></message>
  <message><source>continue</source><translation>続行</translation></message>
  <message><source>dense_reconstruction</source><translation>高密度再構築</translation></message>
  <message><source>disable_selected</source><translation>選択を無効化</translation></message>
  <message><source>enable_selected</source><translation>選択を有効化</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln 枚の画像</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>テレメトリを読み込む</translation></message>
  <message><source>list_of_gcps</source><translation>地上基準ターゲットの一覧:</translation></message>
  <message><source>list_of_images</source><translation>画像の一覧:</translation></message>
  <message><source>load_images</source><translation>画像を読み込む</translation></message>
  <message><source>n_a</source><translation>該当なし</translation></message>
  <message><source>open_camera_parameters</source><translation>カメラパラメータ</translation></message>
  <message><source>orientate</source><translation>標定</translation></message>
  <message><source>orientate_with_gcp</source><translation>GCP データで標定</translation></message>
  <message><source>orientate_with_telemetry</source><translation>テレメトリデータで標定</translation></message>
  <message><source>rebundle_warning_text</source><translation>バンドル調整を再実行しますか? 時間がかかる場合があります。</translation></message>
  <message><source>rebundle_warning_title</source><translation>バンドル調整の再実行</translation></message>
  <message><source>reconstruction</source><translation>再構築</translation></message>
  <message><source>registered</source><translation>登録済み:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>再投影誤差:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>標定をリセット</translation></message>
  <message><source>running_bundle_adjustment</source><translation>バンドル調整</translation></message>
  <message><source>running_reconstruction</source><translation>再構築</translation></message>
  <message><source>selected</source><translation>選択:</translation></message>
  <message><source>total</source><translation>合計:</translation></message>
  <message><source>poor_placement_title</source><translation>シーンの配置が不良です</translation></message>
  <message><source>poor_placement_residuals</source><translation>画像の GPS によるシーンの配置が不良です：平面で RMS %1、高さで %2 ずれています。</translation></message>
  <message><source>poor_placement_tilt</source><translation>カメラを通る平面が %1 度傾いています。</translation></message>
  <message><source>poor_placement_advice</source><translation>その中で測った距離、高さ、体積は誤っている可能性があります。地上基準点を使って測量してください。</translation></message>
</context>
</TS>
