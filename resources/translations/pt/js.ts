<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Não é possível ler o script no caminho: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Exceção não capturada na linha %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Aviso: o GPS das fotografias posiciona mal a cena: desvia um RMS de %1 m em planta e %2 m em altura. Faça o levantamento com pontos de controle.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Aviso: o GPS das fotografias posiciona mal a cena: desvia um RMS de %1 m em planta e %2 m em altura. O plano que passa pelas câmeras está inclinado %3 graus. Faça o levantamento com pontos de controle.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Aviso: a telemetria e os dados de controle parecem estar desalinhados. Verifique se todos os dados foram importados corretamente.</translation></message>
</context>
</TS>
