<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Sűrű rekonstrukció futtatása</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Sűrű rekonstrukció előkészítése</translation></message>
  <message><source>computing_depth_maps</source><translation>Mélységtérképek számítása</translation></message>
  <message><source>saving_results</source><translation>Eredmények mentése</translation></message>
  <message><source>missing_directory</source><translation>Hiányzó mappa:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Nincs elég memória a grafikus kártyán. Szabadítson fel GPU-memóriát más alkalmazások bezárásával, és próbálja újra.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>A pontfelhő számítása sikertelen. Frissítse a grafikus kártya illesztőprogramjait, és próbálja újra. Ha a hiba ismét jelentkezik, kapcsolja ki a „Grafikus kártya használata” jelölőnégyzetet.</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>Nincs CUDA-képes grafikus kártya</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Nincs elég erőforrás a grafikus kártyán. Cserélje nagyobb teljesítményűre a grafikus kártyát.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Ismeretlen CUDA-hiba a sűrű rekonstrukció során (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Ismeretlen hiba a sűrű rekonstrukció során</translation></message>
  <message><source>failed_undistorting_images</source><translation>Ezek a képek nem olvashatók vagy írhatók: %1</translation></message>
  <message><source>unknown_level</source><translation>A rekonstrukció szintje csak Extrém, Magas, Közepes vagy Alacsony lehet</translation></message>
  <message><source>invalid_optimization_method</source><translation>Érvénytelen optimalizálási módszer</translation></message>
  <message><source>no_perspective_camera</source><translation>A(z) %1 fényképnek nincs perspektív kamerája, amelyre a sűrű rekonstrukciónak szüksége van</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Teljes 3D háló számítása</translation></message>
</context>
</TS>
