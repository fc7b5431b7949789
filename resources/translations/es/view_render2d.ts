<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Eliminar esta observación</translation></message>
  <message><source>delete_other_observations</source><translation>Eliminar las demás observaciones de este punto</translation></message>
  <message><source>delete_all_observations</source><translation>Eliminar todas las observaciones de este punto</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Confirmar la posición y eliminar todas las observaciones de este punto</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Tiene observaciones en otras imágenes</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Puntos del perfil</translation></message>
  <message><source>profile_lines</source><translation>Líneas del perfil</translation></message>
  <message><source>anchor_points</source><translation>Puntos de anclaje</translation></message>
  <message><source>annotations</source><translation>Puntos añadidos</translation></message>
  <message><source>annotation_adding</source><translation>Añadir puntos</translation></message>
  <message><source>reset_view</source><translation>Restablecer vista</translation></message>
  <message><source>reconnect</source><translation>Reconectar</translation></message>
  <message><source>delete</source><translation>Eliminar</translation></message>
  <message><source>export</source><translation>Exportar</translation></message>
  <message><source>export_profile_dxf</source><translation>Exportar DXF</translation></message>
  <message><source>export_profile_pdf</source><translation>Exportar PDF</translation></message>
  <message><source>export_profile_caddy</source><translation>Exportar a CADdy</translation></message>
  <message><source>save_profile_dxf</source><translation>Guardar perfil como DXF</translation></message>
  <message><source>save_profile_pdf</source><translation>Guardar perfil como PDF</translation></message>
  <message><source>save_profile_caddy</source><translation>Guardar en formato CADdy</translation></message>
  <message><source>exporting_profiles</source><translation>Exportando perfiles</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Superior</translation></message>
  <message><source>front</source><translation>Frontal</translation></message>
  <message><source>right</source><translation>Derecha</translation></message>
</context>
</TS>
