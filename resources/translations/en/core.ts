<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Process stopped by user</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>English</translation></message>
</context>
</TS>
