<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Triangulation des images</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Triangulation des images</translation></message>
  <message><source>images_count</source><translation>Nombre d'images</translation></message>
  <message><source>column_count</source><translation>Nombre de colonnes</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>S</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Calque sélectionné</translation></message>
  <message><source>layer_visible_name</source><translation>V</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Calque visible</translation></message>
  <message><source>layer_locked_name</source><translation>Vr</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Calque verrouillé</translation></message>
  <message><source>layer_name_name</source><translation>Nom</translation></message>
  <message><source>layer_name_tooltip</source><translation>Nom du calque</translation></message>
  <message><source>layer_color_name</source><translation>C</translation></message>
  <message><source>layer_color_tooltip</source><translation>Couleur du calque</translation></message>
  <message><source>line_weight_name</source><translation>É</translation></message>
  <message><source>line_weight_tooltip</source><translation>Épaisseur de ligne</translation></message>
  <message><source>layer_is_selected</source><translation>Le calque est sélectionné</translation></message>
  <message><source>layer_not_selected</source><translation>Le calque n'est pas sélectionné</translation></message>
  <message><source>layer_is_visible</source><translation>Le calque est visible</translation></message>
  <message><source>layer_not_visible</source><translation>Le calque est masqué</translation></message>
  <message><source>layer_is_locked</source><translation>Le calque est verrouillé</translation></message>
  <message><source>layer_not_locked</source><translation>Le calque n'est pas verrouillé</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Double-cliquez pour renommer le calque</translation></message>
  <message><source>layer_color</source><translation>Couleur du calque</translation></message>
  <message><source>layer_line_weight</source><translation>Épaisseur de ligne du calque</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Nouveau calque</translation></message>
  <message><source>layer_deletion_message</source><translation>Voulez-vous supprimer le calque %1 et son contenu ?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Confirmer la suppression du calque</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Paramètres de l'outil :</translation></message>
  <message><source>element_properties</source><translation>Propriétés de l'élément :</translation></message>
  <message><source>edit_tool</source><translation>Modifier</translation></message>
  <message><source>selection_tool</source><translation>Sélection</translation></message>
  <message><source>measure_tool</source><translation>Mesurer</translation></message>
  <message><source>measure_area_tool</source><translation>Mesurer une surface</translation></message>
  <message><source>draw_point_tool</source><translation>Dessiner des points</translation></message>
  <message><source>draw_line_tool</source><translation>Dessiner des lignes</translation></message>
  <message><source>draw_circle_tool</source><translation>Dessiner des cercles</translation></message>
  <message><source>select_similar</source><translation>Sélectionner les semblables</translation></message>
  <message><source>select_similar_layer</source><translation>Sélectionner les semblables du même calque</translation></message>
  <message><source>function_move</source><translation>Déplacer</translation></message>
  <message><source>function_copy</source><translation>Copier</translation></message>
  <message><source>function_trim</source><translation>Ajuster</translation></message>
  <message><source>function_extend</source><translation>Prolonger</translation></message>
  <message><source>function_intersect</source><translation>Intersecter</translation></message>
  <message><source>snapper_settings</source><translation>Paramètres d'accrochage :</translation></message>
  <message><source>plane_options</source><translation>Options du plan :</translation></message>
  <message><source>list_of_layers</source><translation>Liste des calques :</translation></message>
  <message><source>snapper_point</source><translation>Accrochage aux points</translation></message>
  <message><source>snapper_interpolate</source><translation>Interpoler les points</translation></message>
  <message><source>snap_mode_point</source><translation>Point</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Extrémité</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Milieu</translation></message>
  <message><source>snap_mode_nearest</source><translation>Proche</translation></message>
  <message><source>snap_mode_center</source><translation>Centre</translation></message>
  <message><source>snap_mode_triangle</source><translation>Triangle</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Perpendiculaire</translation></message>
  <message><source>define_plane</source><translation>Définir le plan</translation></message>
  <message><source>confirm_plane</source><translation>Confirmer le plan</translation></message>
  <message><source>reset_plane</source><translation>Réinitialiser</translation></message>
  <message><source>object_ucs</source><translation>SCU objet</translation></message>
  <message><source>add_layer</source><translation>Ajouter un calque</translation></message>
  <message><source>delete_layer</source><translation>Supprimer le calque</translation></message>
  <message><source>delete_all_layers</source><translation>Supprimer tous les calques</translation></message>
  <message><source>delete_all_layers_text</source><translation>Voulez-vous supprimer tous les calques et leur contenu ?</translation></message>
  <message><source>delete_empty_layers</source><translation>Supprimer les calques vides</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Voulez-vous supprimer les calques vides ?</translation></message>
  <message><source>plane_definition_points</source><translation>Ajout de points pour définir le plan</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Mixte</translation></message>
  <message><source>parameter_closed</source><translation>Fermée</translation></message>
  <message><source>parameter_azimuth</source><translation>Azimut</translation></message>
  <message><source>parameter_dist2d</source><translation>Distance 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Distance 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Surface (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Surface (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Pente</translation></message>
  <message><source>parameter_angle2d</source><translation>Angle (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Distance totale 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Distance totale 3D</translation></message>
  <message><source>parameter_height</source><translation>Hauteur</translation></message>
  <message><source>parameter_point_name</source><translation>Nom</translation></message>
  <message><source>parameter_point_code</source><translation>Code</translation></message>
  <message><source>parameter_name_name</source><translation>Nom</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Nom du paramètre</translation></message>
  <message><source>parameter_value_name</source><translation>Valeur</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Valeur du paramètre</translation></message>
  <message><source>parameter_layer</source><translation>Calque</translation></message>
  <message><source>parameter_color</source><translation>Couleur</translation></message>
  <message><source>parameter_line_weight</source><translation>Épaisseur de ligne</translation></message>
  <message><source>parameter_vertex</source><translation>Sommet</translation></message>
  <message><source>parameter_font_size</source><translation>Taille de police</translation></message>
  <message><source>parameter_circle_radius</source><translation>Rayon</translation></message>
  <message><source>item_value_custom</source><translation>Personnalisée</translation></message>
  <message><source>item_value_by_layer</source><translation>Du calque</translation></message>
  <message><source>parameter_yes</source><translation>Oui</translation></message>
  <message><source>parameter_no</source><translation>Non</translation></message>
  <message><source>parameter_vertex_none</source><translation>Aucun</translation></message>
  <message><source>parameter_circle_center</source><translation>Centre</translation></message>
  <message><source>parameter_point</source><translation>Point</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>aucun sommet sélectionné</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>aucun cercle sélectionné</translation></message>
  <message><source>parameter_general</source><translation>Général</translation></message>
  <message><source>parameter_type</source><translation>Type</translation></message>
  <message><source>item_type_polyline</source><translation>Polyligne</translation></message>
  <message><source>item_type_circle</source><translation>Cercle</translation></message>
  <message><source>item_type_point</source><translation>Point</translation></message>
  <message><source>item_type_measurement</source><translation>Mesure</translation></message>
  <message><source>parameter_attributes</source><translation>Attributs</translation></message>
  <message><source>parameter_geometry</source><translation>Géométrie</translation></message>
  <message><source>parameter_circumference</source><translation>Circonférence</translation></message>
  <message><source>parameter_length_2d</source><translation>Longueur (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Longueur (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Longueur totale (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Longueur totale (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Surface totale (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Surface totale (3D)</translation></message>
  <message><source>parameter_display</source><translation>Affichage</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>surface 3D incalculable</translation></message>
  <message><source>parameter_line_not_closed</source><translation>ligne non fermée</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>mesure non fermée</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>aucune ligne fermée</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>aucune mesure fermée</translation></message>
  <message><source>item_mixed</source><translation>Mixte</translation></message>
  <message><source>item_yes</source><translation>Oui</translation></message>
  <message><source>item_no</source><translation>Non</translation></message>
  <message><source>item_vertex_none</source><translation>Aucun</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Mixte</translation></message>
  <message><source>item_color_by_layer</source><translation>Du calque</translation></message>
  <message><source>item_color_custom</source><translation>Personnalisée</translation></message>
  <message><source>item_color_select</source><translation>Choisir la couleur de l'élément</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Du calque/Personnalisée</translation></message>
  <message><source>line_weight_mixed</source><translation>Mixte</translation></message>
  <message><source>line_weight_custom</source><translation>Personnalisée</translation></message>
  <message><source>line_weight_by_layer</source><translation>Du calque</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Code du point</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Code du point</translation></message>
  <message><source>clear_all</source><translation>Tout effacer</translation></message>
  <message><source>import</source><translation>Importer ...</translation></message>
  <message><source>load_point_codes</source><translation>Charger les codes de points</translation></message>
  <message><source>point_codes</source><translation>Codes de points</translation></message>
  <message><source>loading_point_codes</source><translation>Chargement des codes de points</translation></message>
  <message><source>import_error</source><translation>Une erreur est survenue à l'import des codes de points</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Encadré d'informations</translation></message>
  <message><source>display</source><translation>Affichage</translation></message>
  <message><source>attributes</source><translation>Attributs</translation></message>
  <message><source>display_name</source><translation>Nom</translation></message>
  <message><source>display_code</source><translation>Code</translation></message>
  <message><source>display_height</source><translation>Hauteur</translation></message>
  <message><source>font_size</source><translation>Taille du texte</translation></message>
  <message><source>point_code</source><translation>Code du point</translation></message>
  <message><source>meas_2d_distance</source><translation>Distance 2D</translation></message>
  <message><source>meas_3d_distance</source><translation>Distance 3D</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Distance totale 2D</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Distance totale 3D</translation></message>
  <message><source>meas_2d_area</source><translation>Surface 2D</translation></message>
  <message><source>meas_3d_area</source><translation>Surface 3D</translation></message>
  <message><source>meas_slope</source><translation>Pente</translation></message>
  <message><source>meas_height</source><translation>Hauteur</translation></message>
  <message><source>meas_azimuth</source><translation>Azimut</translation></message>
  <message><source>point_on_vertex</source><translation>Point sur sommet</translation></message>
</context>
</TS>
