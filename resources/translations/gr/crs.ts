<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Τοπικό σύστημα συντεταγμένων</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / ομάδα ζωνών UTM</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>όνομα μη διαθέσιμο</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>Ανατολή</translation></message>
  <message><source>northing</source><translation>Βορράς</translation></message>
  <message><source>westing</source><translation>Δύση</translation></message>
  <message><source>southing</source><translation>Νότος</translation></message>
  <message><source>ellipsoidal_height</source><translation>Ελλειψοειδές ύψος</translation></message>
  <message><source>gravity_related_height</source><translation>Ορθομετρικό ύψος</translation></message>
  <message><source>geodetic_latitude</source><translation>Γεωδαιτικό πλάτος</translation></message>
  <message><source>geodetic_longitude</source><translation>Γεωδαιτικό μήκος</translation></message>
</context>
</TS>
