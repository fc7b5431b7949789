<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Смешивание снимков</translation></message>
  <message><source>compensating_exposure</source><translation>Выравнивание экспозиции</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Завершение ортофото</translation></message>
  <message><source>merge_done</source><translation>Объединение завершено.</translation></message>
  <message><source>merging</source><translation>Объединение:</translation></message>
  <message><source>preparing</source><translation>Подготовка...</translation></message>
  <message><source>processing</source><translation>Обработка...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Выравнивание цветов</translation></message>
  <message><source>exception_bad_alloc</source><translation>Не удалось выделить достаточно памяти. Повторите с меньшим разрешением или большим размером ячейки регулярной сетки.</translation></message>
  <message><source>orthophoto_finished</source><translation>Ортофото готово.</translation></message>
  <message><source>preparing_matrices</source><translation>Подготовка матриц...</translation></message>
  <message><source>processing_image</source><translation>Обработка снимка </translation></message>
  <message><source>recalculating_dof</source><translation>Перестроение ортофото</translation></message>
  <message><source>tile_data_damaged</source><translation>Не удалось перестроить ортофото «%1»: сохранённые для его тайла %2 данные расчёта не соответствуют изображению тайла, значит, файл проекта %3 повреждён. Рассчитайте ортофото заново.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Построение регулярной сетки</translation></message>
  <message><source>connecting_dsm</source><translation>Соединение регулярной сетки</translation></message>
  <message><source>dsm_finished</source><translation>Регулярная сетка готова.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Слишком малый размер ячейки</translation></message>
  <message><source>exception_bad_alloc</source><translation>Не удалось выделить достаточно памяти. Повторите с большим размером ячейки регулярной сетки.</translation></message>
  <message><source>interpolating_hole</source><translation>Интерполяция пустоты:</translation></message>
  <message><source>labeling_holes</source><translation>Разметка пустот</translation></message>
  <message><source>smoothing_surface</source><translation>Сглаживание поверхности</translation></message>
  <message><source>error_dsm_no_points</source><translation>В облаке точек нет точек выбранных классов для построения регулярной сетки</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>Размер ячейки больше облака точек: в регулярной сетке не было бы ячеек</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Ни у одной ячейки нет высот во всех углах: точки лежат слишком далеко друг от друга для этого размера ячейки, а пропуски не заполняются</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Не удалось выделить достаточно памяти.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Ошибка при построении истинного ортофото. Возможно, недостаточно памяти видеокарты. Закройте другие приложения и повторите попытку.</translation></message>
  <message><source>no_opengl_surface</source><translation>Истинный ортофотоплан рисуется через OpenGL, а этот дисплей не даёт поверхности OpenGL для рисования</translation></message>
  <message><source>no_source</source><translation>Выберите сетку или облако точек, по которым строить ортофотоплан</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Ортофото не создано: в параллелепипеде нет ничего из источника. Поместите его на данные и повторите попытку.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>Изображение имело бы %1 × %2 пикселей — больше, чем вмещает этот компьютер: выберите больший размер пикселя.</translation></message>
</context>
</TS>
