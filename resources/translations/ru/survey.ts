<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Расчёт оптимального порога</translation></message>
  <message><source>title</source><translation>Автоматический поиск линий</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>Полигон не ограничивает площади</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>Сечение рельефа отрицательное, слишком малое или не является числом</translation></message>
  <message><source>no_contour_levels</source><translation>Ни одна высота поверхности не кратна сечению рельефа %1 м: горизонталей нет</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>создано</translation></message>
  <message><source>outline_outside_surfaces</source><translation>Контур «%1» лежит вне области, покрытой обеими поверхностями: объёма в нём нет</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Построение продольного профиля</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Построение поперечного профиля</translation></message>
  <message><source>invalid_line</source><translation>В линии профиля есть недопустимая точка</translation></message>
  <message><source>invalid_spacing</source><translation>Расстояние профиля отрицательное, слишком малое или не является числом</translation></message>
</context>
</TS>
