<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Error writing to disk. You are probably out of disk space. Free some space and try again.</translation></message>
</context>
</TS>
