<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Выполняется плотная реконструкция</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Подготовка плотной реконструкции</translation></message>
  <message><source>computing_depth_maps</source><translation>Вычисление карт глубины</translation></message>
  <message><source>saving_results</source><translation>Сохранение результатов</translation></message>
  <message><source>missing_directory</source><translation>Отсутствует папка:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Недостаточно памяти видеокарты. Освободите память GPU, закрыв другие приложения, и повторите попытку.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>Не удалось построить облако точек. Обновите драйверы видеокарты и повторите попытку. Если ошибка повторится, снимите флажок "Использовать видеокарту".</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>Нет видеокарты с поддержкой CUDA</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Недостаточно ресурсов видеокарты. Замените видеокарту на более мощную.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Неизвестная ошибка CUDA при плотной реконструкции (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Неизвестная ошибка при плотной реконструкции</translation></message>
  <message><source>failed_undistorting_images</source><translation>Не удалось прочитать или записать эти снимки: %1</translation></message>
  <message><source>unknown_level</source><translation>Уровень реконструкции должен быть «Экстремальный», «Высокий», «Средний» или «Низкий»</translation></message>
  <message><source>invalid_optimization_method</source><translation>Недопустимый метод оптимизации</translation></message>
  <message><source>no_perspective_camera</source><translation>У фотографии %1 нет перспективной камеры, которая нужна для плотной реконструкции</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Построение полной 3D-сетки</translation></message>
</context>
</TS>
