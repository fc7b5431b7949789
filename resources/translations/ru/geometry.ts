<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Размеры матриц для интерполяции не совпадают</translation></message>
</context>
</TS>
