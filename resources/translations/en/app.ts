<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>An error occurred</translation></message>
</context>
</TS>
