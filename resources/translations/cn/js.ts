<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>无法从以下路径读取脚本：%1</translation></message>
  <message><source>script_uncaught_exception</source><translation>第 %1 行出现未捕获的异常：%2</translation></message>
  <message><source>script_argument_passed_over</source><translation>已跳过 %1：-- 之前只能写项目（.qvx 文件），脚本自身的参数写在 -- 之后</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>警告：未从 %1 导入任何多边形：%2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>警告：照片的 GPS 对场景定位不佳：平面均方根偏差 %1 m，高程 %2 m。请使用地面控制点进行测量。</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>警告：照片的 GPS 对场景定位不佳：平面均方根偏差 %1 m，高程 %2 m。通过相机的平面倾斜了 %3 度。请使用地面控制点进行测量。</translation></message>
  <message><source>prior_data_misaligned</source><translation>警告：遥测数据与地面控制数据似乎未对齐。请检查所有数据是否已正确导入。</translation></message>
  <message><source>gcp_warning</source><translation>警告：%1</translation></message>
  <message><source>gcp_column_name</source><translation>名称</translation></message>
  <message><source>gcp_column_east</source><translation>东</translation></message>
  <message><source>gcp_column_north</source><translation>北</translation></message>
  <message><source>gcp_column_west</source><translation>西</translation></message>
  <message><source>gcp_column_south</source><translation>南</translation></message>
  <message><source>gcp_column_height</source><translation>高程</translation></message>
  <message><source>gcp_column_accuracy</source><translation>精度</translation></message>
  <message><source>gcp_column_unused</source><translation>未使用</translation></message>
  <message><source>gcp_list_missing_field</source><translation>缺少第 %1 个字段 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>第 %1 个字段 (%2) “%3”不是数字</translation></message>
  <message><source>gcp_list_empty_field</source><translation>第 %1 个字段 (%2) 为空</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>第 %1 个字段 (%2) “%3”无法采用</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>其坐标超出坐标系范围</translation></message>
  <message><source>gcp_list_unusable</source><translation>无法使用</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>%2 的第 %1 行未读取：%3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>以及其他未读取的行：%1</translation></message>
  <message><source>gcp_list_read_error</source><translation>读取地面控制点文件“%1”时出错</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: 非 UTF-8 文本的行：%2。已按界面语言的代码页 %3 读取。</translation></message>
  <message><source>marks_field_count</source><translation>没有 名称;图像;x;y;启用 五个字段：“%1”</translation></message>
  <message><source>marks_unknown_gcp</source><translation>没有名为 %1 的地面控制点</translation></message>
  <message><source>marks_unknown_photograph</source><translation>没有名为 %1 的照片</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>其 %1 的标记与第 %4 行 %3 的标记在 %5 中相距 %2；两者均保留</translation></message>
  <message><source>marks_repeated</source><translation>在 %2 中再次标记 %1，取代第 %3 行</translation></message>
  <message><source>marks_bad_number</source><translation>像素坐标不是带小数点的数字</translation></message>
  <message><source>marks_line_doubtful</source><translation>%2 的第 %1 行存疑：%3</translation></message>
  <message><source>marks_line_not_used</source><translation>%2 的第 %1 行未使用：%3</translation></message>
  <message><source>marks_more_lines</source><translation>以及其他未使用或存疑的行：%1</translation></message>
  <message><source>marks_load_error</source><translation>无法从文件加载地面控制点在图像中的位置</translation></message>
  <message><source>gcp_residuals_heading</source><translation>地面控制点残差，测量值减平差值，从最差开始（列表未给出时精度为 %1）：</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>地面控制点残差，测量值减平差值，从最差开始：</translation></message>
  <message><source>gcp_residual</source><translation>%1：%2 (%3)，精度 %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1（检查点）：%2 (%3)，精度 %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1：其标记无法确定其位置，未使用</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1（检查点）：其标记无法确定其位置</translation></message>
  <message><source>mark_residuals_heading</source><translation>标记残差，从每个标记到其照片显示平差后点的位置，从最差开始：</translation></message>
  <message><source>mark_residual</source><translation>%2 中的 %1：%3</translation></message>
</context>
</TS>
