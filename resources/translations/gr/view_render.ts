<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Περιβάλλον πλαίσιο</translation></message>
  <message><source>cameras</source><translation>Κάμερες</translation></message>
  <message><source>free_flight</source><translation>Ελεύθερη πτήση</translation></message>
  <message><source>orbital_animation</source><translation>Αυτόματη περιστροφή</translation></message>
  <message><source>ortho_mode</source><translation>Ορθογραφική προβολή</translation></message>
  <message><source>point_clouds_dsm</source><translation>Νέφη σημείων και πλέγματα</translation></message>
  <message><source>recorder</source><translation>Εγγραφή</translation></message>
  <message><source>reset_view</source><translation>Επαναφορά προβολής</translation></message>
  <message><source>top_down</source><translation>Κάτοψη</translation></message>
</context>
</TS>
