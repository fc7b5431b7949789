<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Не удалось прочитать сценарий: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Неперехваченное исключение в строке %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Предупреждение: GPS фотографий плохо размещает сцену: СКО отклонения %1 m в плане и %2 m по высоте. Для съёмки используйте опорные точки.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Предупреждение: GPS фотографий плохо размещает сцену: СКО отклонения %1 m в плане и %2 m по высоте. Плоскость через камеры наклонена на %3 градусов. Для съёмки используйте опорные точки.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Предупреждение: похоже, телеметрия и опорные данные не согласуются. Проверьте, правильно ли импортированы все данные.</translation></message>
</context>
</TS>
