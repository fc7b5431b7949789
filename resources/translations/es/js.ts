<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>No se puede leer el script de la ruta: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Excepción no capturada en la línea %1: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 se omite: antes de -- solo va el proyecto (un archivo .qvx), y los argumentos propios del script después</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Advertencia: no se importó ningún polígono de %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Advertencia: el GPS de las fotografías sitúa mal la escena: se desvía un RMS de %1 m en planta y %2 m en altura. Levante con puntos de control terrestre.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Advertencia: el GPS de las fotografías sitúa mal la escena: se desvía un RMS de %1 m en planta y %2 m en altura. El plano que pasa por las cámaras está inclinado %3 grados. Levante con puntos de control terrestre.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Advertencia: la telemetría y los datos de control terrestre parecen no estar alineados. Compruebe que todos los datos se han importado correctamente.</translation></message>
  <message><source>gcp_warning</source><translation>Advertencia: %1</translation></message>
  <message><source>gcp_column_name</source><translation>nombre</translation></message>
  <message><source>gcp_column_east</source><translation>este</translation></message>
  <message><source>gcp_column_north</source><translation>norte</translation></message>
  <message><source>gcp_column_west</source><translation>oeste</translation></message>
  <message><source>gcp_column_south</source><translation>sur</translation></message>
  <message><source>gcp_column_height</source><translation>altura</translation></message>
  <message><source>gcp_column_accuracy</source><translation>precisión</translation></message>
  <message><source>gcp_column_unused</source><translation>sin usar</translation></message>
  <message><source>gcp_list_missing_field</source><translation>no tiene el campo %1 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>el campo %1 (%2), «%3», no es un número</translation></message>
  <message><source>gcp_list_empty_field</source><translation>el campo %1 (%2) está vacío</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>el campo %1 (%2), «%3», no se puede tomar</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>sus coordenadas quedan fuera del sistema de coordenadas</translation></message>
  <message><source>gcp_list_unusable</source><translation>no se puede usar</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>la línea %1 de %2 no se leyó: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>y otras líneas no leídas: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Error al leer el archivo de puntos de control terrestre «%1»</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Líneas que no son texto UTF-8: %2. Se leyeron en la página de códigos %3, la del idioma de la interfaz.</translation></message>
  <message><source>marks_field_count</source><translation>no tiene los cinco campos nombre;imagen;x;y;activo: «%1»</translation></message>
  <message><source>marks_unknown_gcp</source><translation>ningún punto de control terrestre se llama %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>ninguna fotografía se llama %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>su marca de %1 está a %2 de la marca de %3 de la línea %4 en %5; se conservan ambas</translation></message>
  <message><source>marks_repeated</source><translation>marca de nuevo %1 en %2, en lugar de la línea %3</translation></message>
  <message><source>marks_bad_number</source><translation>una coordenada de píxel no es un número con punto decimal</translation></message>
  <message><source>marks_line_doubtful</source><translation>la línea %1 de %2 es dudosa: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>la línea %1 de %2 no se usó: %3</translation></message>
  <message><source>marks_more_lines</source><translation>y otras líneas no usadas o dudosas: %1</translation></message>
  <message><source>marks_load_error</source><translation>No se pudieron cargar del archivo las posiciones de los puntos de control en las imágenes</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Residuos de los puntos de control terrestre, medido en campo menos ajustado, del peor al mejor (precisión %1 donde la lista no da ninguna):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Residuos de los puntos de control terrestre, medido en campo menos ajustado, del peor al mejor:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), precisión %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (validación): %2 (%3), precisión %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: sus marcas no lo sitúan, así que no se usa</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (validación): sus marcas no lo sitúan</translation></message>
  <message><source>mark_residuals_heading</source><translation>Residuos de las marcas, de cada una a donde su foto muestra el punto ajustado, de la peor a la mejor:</translation></message>
  <message><source>mark_residual</source><translation>%1 en %2: %3</translation></message>
</context>
</TS>
