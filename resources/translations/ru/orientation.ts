<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Выполняется поиск особых точек</translation></message>
  <message><source>selecting_pairs</source><translation>Выбор пар для сопоставления</translation></message>
  <message><source>running_image_matching</source><translation>Выполняется сопоставление снимков</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Выполняется уравнивание блока</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Выполняется ориентирование по телеметрии</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Уравнивание блока успешно завершено</translation></message>
  <message><source>need_more_images</source><translation>Для реконструкции нужно больше снимков</translation></message>
  <message><source>no_overlapping_images</source><translation>Не удалось сопоставить ни одной пары снимков. Снимки должны читаться и перекрываться.</translation></message>
  <message><source>failed_writing_features</source><translation>Не удалось записать особые точки в %1: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>Глобальный режим не смог расположить снимки: слишком мало из них связано сопоставлениями в единый согласованный блок. Добавьте снимки с большим перекрытием или выберите инкрементальный режим.</translation></message>
  <message><source>sfm_growing_failed</source><translation>Снимки, расположенные глобальным режимом, не удалось дополнить до сцены: слишком мало точек видно на достаточном числе снимков. Добавьте снимки с большим перекрытием или выберите инкрементальный режим.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>Инкрементальный режим не смог ориентировать снимки: ни одна пара снимков не подходит для начала, или слишком мало сопоставлений связывает с ней остальные. Добавьте снимки с большим перекрытием.</translation></message>
  <message><source>photographs_not_oriented</source><translation>Уравнивание блока завершено: ориентировано %1 из %2 фотографий. Не ориентированы: %3</translation></message>
</context>
<context><name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>На снимках отмечено слишком мало опорных точек, или они лежат на одной прямой.</translation></message>
  <message><source>contradictory_gcps</source><translation>Опорные точки противоречат снимкам. Проверьте их координаты и отметки.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>Уравнивание по опорным точкам не нашло решения.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Уравнивание сцены по опорным точкам</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>Уравнивание разрывает блок, чтобы достичь их; без %1, по расстоянию от предварительного подбора, блок остаётся целым. Сделайте её контрольной точкой или проверьте её координаты и отметки.</translation></message>
  <message><source>torn_without_each</source><translation>Уравнивание разрывает блок, чтобы достичь их, и исключение любой одной из %1, которые тянут его сильнее всего, не делает его целым: ошибочных может быть больше одной, или их точность задана слишком жёстко. Проверьте их координаты, точность и отметки.</translation></message>
  <message><source>gross_gcps</source><translation>Эти точки сильно выбиваются из остальных, по расстоянию до подгонки, на которую они не влияют: %1. Сделайте их контрольными точками или проверьте их координаты и отметки.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Опорные точки, отстоящие от уравненной сцены дальше своей точности: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Контрольные точки, отстоящие от уравненной сцены дальше своей точности: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, точность %3)</translation></message>
  <message><source>focal_length_moved</source><translation>Фокусное расстояние сместилось с %1 px, указанных в метаданных снимков, до %2 px (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Метки, исключённые из уравнивания, так как они лежат далеко от своей точки: %1. Исправьте их в списке меток или удалите.</translation></message>
  <message><source>gross_mark</source><translation>%1 на %2, в %3 px</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 на %2, в %3 px и в %4 px от метки %5</translation></message>
  <message><source>swapped_gcps</source><translation>Две из них подходят к меткам друг друга гораздо лучше, чем к своим, как будто их координаты в списке перепутаны: %1 и %2, по расстоянию от предварительной подгонки. Проверьте их имена и координаты.</translation></message>
  <message><source>block_turned_over</source><translation>Опорные точки перевернули бы блок: его камеры оказались бы под снимаемой местностью и смотрели бы вверх. Проверьте порядок осей в списке (восток, север, высота; некоторые приёмники записывают север первым) и импортируйте его снова.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 на %2, в %3 px от места, куда падает её точка, за пределами снимка</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 на %2, в %3 px от места, куда падает её точка, за пределами снимка, и в %4 px от метки %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 на %2, камера которого видит её точку позади себя</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 на %2, камера которого видит её точку позади себя, и в %3 px от метки %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, за пределами снимка</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>точка позади камеры</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>точка отмечена только на одном снимке</translation></message>
  <message><source>mark_residual_not_located</source><translation>точка не определена</translation></message>
  <message><source>mark_not_used</source><translation>%1 (не используется)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>отключена, и у точки используется меньше двух меток</translation></message>
  <message><source>one_mark_point</source><translation>%1 (на %2)</translation></message>
  <message><source>one_mark_points</source><translation>Точки, отмеченные только на одном снимке, которым для использования нужны метки на двух снимках: %1. Отметьте их на втором снимке.</translation></message>
</context>
</TS>
