<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Executando a reconstrução densa</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Preparando a reconstrução densa</translation></message>
  <message><source>computing_depth_maps</source><translation>Calculando mapas de profundidade</translation></message>
  <message><source>saving_results</source><translation>Salvando os resultados</translation></message>
  <message><source>missing_directory</source><translation>Pasta ausente:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Memória insuficiente na placa de vídeo. Libere memória da GPU fechando outros aplicativos e tente novamente.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>O cálculo da nuvem de pontos falhou. Atualize os drivers da placa de vídeo e tente novamente. Se o erro aparecer de novo, desmarque a opção &quot;Usar placa de vídeo&quot;.</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>Nenhuma placa de vídeo com suporte a CUDA</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Recursos insuficientes na placa de vídeo. Atualize a sua placa de vídeo.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Erro CUDA desconhecido na reconstrução densa (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Erro desconhecido na reconstrução densa</translation></message>
  <message><source>failed_undistorting_images</source><translation>Estas imagens não puderam ser lidas ou gravadas: %1</translation></message>
  <message><source>unknown_level</source><translation>O nível de reconstrução deve ser Extremo, Alto, Médio ou Baixo</translation></message>
  <message><source>invalid_optimization_method</source><translation>Método de otimização inválido</translation></message>
  <message><source>no_perspective_camera</source><translation>A fotografia %1 não tem uma câmera de perspectiva, de que a reconstrução densa precisa</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Calculando a malha 3D completa</translation></message>
</context>
</TS>
