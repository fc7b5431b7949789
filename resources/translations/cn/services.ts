<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>无法读取更新服务的应答。</translation></message>
  <message><source>error_checksum</source><translation>下载的文件与其校验和不符，已被删除。</translation></message>
  <message><source>error_no_answer</source><translation>服务器未及时应答。</translation></message>
  <message><source>error_no_service</source><translation>未设置更新服务。</translation></message>
  <message><source>error_not_https</source><translation>该地址不是 https 地址，已被拒绝。</translation></message>
  <message><source>error_status</source><translation>请求失败，状态码为 %1。</translation></message>
  <message><source>error_write</source><translation>无法写入下载的文件。</translation></message>
</context>
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>登录云服务</translation></message>
  <message><source>step_user</source><translation>读取云服务用户</translation></message>
  <message><source>step_upload</source><translation>创建上传</translation></message>
  <message><source>step_files</source><translation>向上传添加文件</translation></message>
  <message><source>step_send</source><translation>发送文件</translation></message>
  <message><source>step_failed</source><translation>%1失败：%2</translation></message>
  <message><source>not_authorised</source><translation>服务拒绝访问</translation></message>
  <message><source>http_status</source><translation>服务返回状态 %1</translation></message>
  <message><source>no_json</source><translation>无法读取服务的应答</translation></message>
  <message><source>answer_lacks</source><translation>服务的应答中缺少“%1”</translation></message>
  <message><source>address_not_allowed</source><translation>服务给出了不允许的地址</translation></message>
  <message><source>impossible_offset</source><translation>服务报告了不可能的偏移量</translation></message>
  <message><source>acknowledged</source><translation>%1；服务确认了 %3 字节中的 %2 字节</translation></message>
  <message><source>stopped</source><translation>已停止</translation></message>
  <message><source>no_address</source><translation>未设置云服务的地址。</translation></message>
  <message><source>https_required</source><translation>必须通过 https 访问云服务。</translation></message>
</context>
</TS>
