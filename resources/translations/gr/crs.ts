<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Τοπικό σύστημα συντεταγμένων</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>όνομα μη διαθέσιμο</translation></message>
</context>
</TS>
