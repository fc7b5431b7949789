<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>用户已停止处理</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 为 %2；它必须介于 %3 和 %4 之间</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>文件错误</translation></message>
  <message><source>parse_error</source><translation>解析错误</translation></message>
  <message><source>write_error</source><translation>写入失败</translation></message>
  <message><source>image_error</source><translation>无法创建图像</translation></message>
  <message><source>version_error</source><translation>不支持的版本</translation></message>
  <message><source>no_crs_error</source><translation>用户未选择坐标系</translation></message>
  <message><source>zipping_error</source><translation>压缩失败</translation></message>
  <message><source>unknown_format</source><translation>未知格式</translation></message>
  <message><source>unsupported_format</source><translation>不支持的格式</translation></message>
  <message><source>not_implemented</source><translation>尚未实现</translation></message>
  <message><source>error_in_file</source><translation>%1（%2）</translation></message>
  <message><source>no_such_file_error</source><translation>文件或其文件夹不存在</translation></message>
  <message><source>permission_error</source><translation>权限被拒绝</translation></message>
  <message><source>disk_full_error</source><translation>磁盘已满</translation></message>
  <message><source>file_too_large_error</source><translation>文件超过了磁盘或系统允许的大小</translation></message>
  <message><source>read_only_error</source><translation>磁盘为只读</translation></message>
  <message><source>is_folder_error</source><translation>这是文件夹，不是文件</translation></message>
  <message><source>not_folder_error</source><translation>路径的某一部分不是文件夹</translation></message>
  <message><source>name_too_long_error</source><translation>名称过长</translation></message>
  <message><source>device_error</source><translation>设备报告了读写错误</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>中文</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 位于 Tollvik 存放工作文件的位置，但它是一个文件，或指向别处的链接，Tollvik 不会通过它工作。请将其移走后重新运行。</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 中有不是 Tollvik 放入的文件，因此 Tollvik 不会清空它。请移走这些文件或删除该文件夹，然后重新运行。</translation></message>
  <message><source>working_folder_not_emptied</source><translation>无法清空工作文件夹 %1。</translation></message>
  <message><source>working_folder_in_use</source><translation>另一个 Tollvik 运行正在 %1 中工作：%3 上的进程 %2（%4），自 %5 起。请等待其完成，或使用照片的副本工作。</translation></message>
  <message><source>working_folder_lock_failed</source><translation>无法为本次运行占用工作文件夹：%1：%2</translation></message>
  <message><source>write_failed</source><translation>无法写入 %1：%2</translation></message>
  <message><source>read_failed</source><translation>无法读取 %1：%2</translation></message>
  <message><source>disk_full</source><translation>磁盘已满：无法写入 %1。请释放空间后重试。</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1小时%2分%3秒</translation></message>
  <message><source>duration_minutes</source><translation>%1分%2秒</translation></message>
  <message><source>duration_seconds</source><translation>%1秒</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>无法启动程序 %1：%2</translation></message>
</context>
</TS>
