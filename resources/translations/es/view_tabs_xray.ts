<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>A %1 habría alrededor de un punto por píxel.</translation></message>
  <message><source>nearly_empty_image</source><translation>«%1» muestra un punto en el %2 de sus píxeles a %3.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>Su caja contiene %1 puntos de la nube, en el %2 de los píxeles: %3 puntos por píxel.</translation></message>
  <message><source>nearly_empty_faded</source><translation>Se dibujan %1 de ellos (%2): los demás están en superficies orientadas hacia la vista, que se desvanecen.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Píxeles más gruesos no los mostrarían.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>A %1 habría alrededor de un punto dibujado por píxel.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Incluso a %1, el píxel más grueso que acepta el diálogo, habría alrededor de %2 puntos dibujados por píxel.</translation></message>
  <message><source>nearly_empty_title</source><translation>Casi nada representado</translation></message>
  <message><source>tools</source><translation>Herramientas</translation></message>
  <message><source>views</source><translation>Vistas</translation></message>
  <message><source>align_xray_tooltip</source><translation>Alinear modelo</translation></message>
  <message><source>layout_section_tooltip</source><translation>Calcular nueva planta/sección</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Herramienta de dibujo de puntos</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Herramienta de dibujo de líneas</translation></message>
  <message><source>snap_mode_point</source><translation>Punto</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Punto final</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Punto medio</translation></message>
  <message><source>snap_mode_nearest</source><translation>Cercano</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Perpendicular</translation></message>
  <message><source>object_ucs</source><translation>SCP del objeto</translation></message>
  <message><source>snapper_settings</source><translation>Configuración de referencias:</translation></message>
  <message><source>ucs_settings</source><translation>Configuración del SCP:</translation></message>
  <message><source>select_all</source><translation>Seleccionar todo</translation></message>
  <message><source>deselect_all</source><translation>Deseleccionar todo</translation></message>
  <message><source>recalculate</source><translation>Recalcular</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>No se pueden recalcular los rayos X sin la nube de puntos de origen</translation></message>
  <message><source>detect_lines</source><translation>Detectar líneas</translation></message>
  <message><source>save_as</source><translation>Guardar como...</translation></message>
  <message><source>delete</source><translation>Eliminar</translation></message>
  <message><source>confirm_delete</source><translation>¿Desea eliminar %1?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>No se puede eliminar una vista estándar</translation></message>
  <message><source>properties</source><translation>Propiedades</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>No es posible recalcular estos rayos X porque se eliminó la nube de puntos de origen.</translation></message>
  <message><source>calculating_xray</source><translation>Calculando vistas 2D</translation></message>
  <message><source>cloud_xray_process</source><translation>Procesando la vista %1</translation></message>
  <message><source>layout</source><translation>Planta</translation></message>
  <message><source>section</source><translation>Sección</translation></message>
  <message><source>detecting_lines</source><translation>Detectando líneas</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Superior</translation></message>
  <message><source>front</source><translation>Frontal</translation></message>
  <message><source>right</source><translation>Derecha</translation></message>
  <message><source>views</source><translation>Vistas</translation></message>
</context>
</TS>
