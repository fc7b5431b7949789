<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Габаритный параллелепипед</translation></message>
  <message><source>cameras</source><translation>Камеры</translation></message>
  <message><source>free_flight</source><translation>Свободный полёт</translation></message>
  <message><source>orbital_animation</source><translation>Автовращение</translation></message>
  <message><source>ortho_mode</source><translation>Ортогональный режим</translation></message>
  <message><source>point_clouds_dsm</source><translation>Облака точек и сетки</translation></message>
  <message><source>recorder</source><translation>Запись</translation></message>
  <message><source>reset_view</source><translation>Сбросить вид</translation></message>
  <message><source>top_down</source><translation>Вид сверху</translation></message>
</context>
</TS>
