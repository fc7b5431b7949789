<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Punto de control terrestre</translation></message>
  <message><source>elem_image_disabled</source><translation>Imagen (desactivada)</translation></message>
  <message><source>elem_image_enabled</source><translation>Imagen</translation></message>
  <message><source>elem_validation_point</source><translation>Punto de validación</translation></message>
  <message><source>msg_data_error</source><translation>Canal de datos no válido</translation></message>
  <message><source>msg_loading</source><translation>Cargando ...</translation></message>
  <message><source>msg_map_error</source><translation>Error de inicialización del mapa</translation></message>
  <message><source>msg_no_content</source><translation>No hay elementos que mostrar</translation></message>
</context>
</TS>
