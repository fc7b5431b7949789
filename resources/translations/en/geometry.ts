<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Matrix sizes for interpolation do not match</translation></message>
</context>
</TS>
