<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Images externes</translation></message>
  <message><source>other</source><translation>Autre</translation></message>
  <message><source>point_clouds</source><translation>Nuages de points</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Calculer</translation></message>
  <message><source>clip</source><translation>Découper</translation></message>
  <message><source>clip_popup_notice</source><translation>Chaque calque deviendra un objet distinct</translation></message>
  <message><source>clip_popup_title</source><translation>Découper les objets</translation></message>
  <message><source>save_as</source><translation>Enregistrer sous...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Recalage automatique</translation></message>
  <message><source>automatic_registration</source><translation>Recalage automatique</translation></message>
  <message><source>by_color</source><translation>Par couleur</translation></message>
  <message><source>calculate_cloud_color</source><translation>Couleur du nuage de points</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>Voulez-vous (re)calculer la couleur du nuage de points ?</translation></message>
  <message><source>calculate_colors</source><translation>Coloriser</translation></message>
  <message><source>calculate_normals</source><translation>Calculer les normales</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Voulez-vous calculer les normales ? L'historique sera effacé.</translation></message>
  <message><source>calculate_profile</source><translation>Calculer un profil</translation></message>
  <message><source>calculating_profiles</source><translation>Calcul des profils</translation></message>
  <message><source>classify</source><translation>Classification</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Colorisation du nuage de points</translation></message>
  <message><source>cloud_xray</source><translation>Vue radiographique</translation></message>
  <message><source>cloud_xray_process</source><translation>Calcul de la vue radiographique</translation></message>
  <message><source>duplicate</source><translation>Dupliquer</translation></message>
  <message><source>external_view_group_remove</source><translation>Supprimer le groupe d'images externes</translation></message>
  <message><source>external_view_remove</source><translation>Supprimer l'image externe</translation></message>
  <message><source>filtering_points</source><translation>Filtrage des points</translation></message>
  <message><source>generate_points</source><translation>Générer des points CAO</translation></message>
  <message><source>generating_points</source><translation>Génération des points CAO</translation></message>
  <message><source>invert_normals</source><translation>Inverser les normales</translation></message>
  <message><source>list_of_point_clouds</source><translation>Liste des nuages de points :</translation></message>
  <message><source>max_points</source><translation>Points affichés max. :</translation></message>
  <message><source>merge</source><translation>Fusionner</translation></message>
  <message><source>point_class_remove</source><translation>Supprimer</translation></message>
  <message><source>point_render_size</source><translation>Taille d'affichage des points :</translation></message>
  <message><source>points_count</source><translation>Total : %1 points</translation></message>
  <message><source>points_to_class_process</source><translation>Attribution des classes de points</translation></message>
  <message><source>polygon_selection</source><translation>Sélection par polygone :</translation></message>
  <message><source>profile_outside_clouds</source><translation>Aucun point des nuages de points affichés ne se trouve le long de la ligne de profil : il n'y a pas de profil</translation></message>
  <message><source>reduce_no_points</source><translation>Il ne reste aucun point affiché des classes choisies à conserver.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Réduire le nuage de points</translation></message>
  <message><source>remove_external_view</source><translation>Supprimer l'image externe</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Voulez-vous supprimer l'image externe ?</translation></message>
  <message><source>remove_external_view_group</source><translation>Supprimer le groupe d'images externes</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Voulez-vous supprimer le groupe d'images externes ?</translation></message>
  <message><source>remove_gps_time</source><translation>Supprimer le temps de balayage</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Voulez-vous supprimer le temps de balayage ?</translation></message>
  <message><source>remove_intensity</source><translation>Supprimer l'intensité</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Voulez-vous supprimer l'intensité ?</translation></message>
  <message><source>remove_normals</source><translation>Supprimer les normales</translation></message>
  <message><source>remove_normals_confirm</source><translation>Voulez-vous supprimer les normales ?</translation></message>
  <message><source>remove_return_data</source><translation>Supprimer les données d'écho</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Voulez-vous supprimer les données d'écho ?</translation></message>
  <message><source>render_color_custom</source><translation>Personnalisée</translation></message>
  <message><source>render_color_default</source><translation>Par défaut</translation></message>
  <message><source>render_color_dialog</source><translation>Choisir une couleur personnalisée</translation></message>
  <message><source>render_color_point</source><translation>Couleur des points</translation></message>
  <message><source>selecting_points_by_color</source><translation>Sélection des points par couleur</translation></message>
  <message><source>set_class_to_points</source><translation>Attribuer une classe aux points sélectionnés</translation></message>
  <message><source>set_this_class_to_points</source><translation>Attribuer cette classe aux points sélectionnés</translation></message>
  <message><source>tools</source><translation>Outils :</translation></message>
  <message><source>transform</source><translation>Transformer</translation></message>
  <message><source>unlimited</source><translation>illimité</translation></message>
  <message><source>view_options</source><translation>Options d'affichage :</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Hauteur moyenne...</translation></message>
  <message><source>cad_selection_no_data</source><translation>Aucune ligne fermée trouvée dans les calques CAO sélectionnés.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>Les lignes fermées des calques sélectionnés servent à sélectionner les points.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Sélection de points depuis le dessin CAO</translation></message>
  <message><source>calculate</source><translation>Calculer</translation></message>
  <message><source>clear</source><translation>Effacer</translation></message>
  <message><source>clip_progress</source><translation>Découpe de l'objet selon le calque : %1</translation></message>
  <message><source>clip_title</source><translation>Découpe des objets</translation></message>
  <message><source>confirm_delete</source><translation>Voulez-vous supprimer %1 ?</translation></message>
  <message><source>delete</source><translation>Supprimer</translation></message>
  <message><source>delete_other</source><translation>Supprimer les autres</translation></message>
  <message><source>delete_selected</source><translation>Supprimer la sélection</translation></message>
  <message><source>deleting_objects</source><translation>Suppression des objets</translation></message>
  <message><source>deselect</source><translation>Désélectionner</translation></message>
  <message><source>from_cad</source><translation>Depuis la CAO</translation></message>
  <message><source>height_dialog</source><translation>Hauteur [%1] :</translation></message>
  <message><source>heightmap</source><translation>Carte des hauteurs</translation></message>
  <message><source>heightmap_gps_time</source><translation>temps de balayage</translation></message>
  <message><source>heightmap_height</source><translation>Hauteur</translation></message>
  <message><source>heightmap_intensity</source><translation>Intensité</translation></message>
  <message><source>heightmap_none</source><translation>Aucun</translation></message>
  <message><source>heightmap_return_data</source><translation>Données d'écho</translation></message>
  <message><source>increase_height</source><translation>Augmenter la hauteur...</translation></message>
  <message><source>increase_height_dialog</source><translation>Augmenter la hauteur</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Augmenter la hauteur de [%1] :</translation></message>
  <message><source>manipulate_points</source><translation>Modifier les points</translation></message>
  <message><source>manual_registration</source><translation>Recalage manuel</translation></message>
  <message><source>measurement</source><translation>Mesure</translation></message>
  <message><source>move</source><translation>Déplacer...</translation></message>
  <message><source>point_snapping</source><translation>Accrochage aux points</translation></message>
  <message><source>redo</source><translation>Rétablir</translation></message>
  <message><source>select</source><translation>Sélectionner</translation></message>
  <message><source>set_height</source><translation>Fixer la hauteur à ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Aplanir selon</translation></message>
  <message><source>shading</source><translation>Ombrage</translation></message>
  <message><source>undo</source><translation>Annuler</translation></message>
  <message><source>zoom_to</source><translation>Zoomer sur cet objet</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Maillages 3D complets</translation></message>
  <message><source>other</source><translation>Autre</translation></message>
  <message><source>regular_grid_meshes</source><translation>Maillages en grille régulière</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>Voulez-vous supprimer %1 ?</translation></message>
  <message><source>delete</source><translation>Supprimer</translation></message>
  <message><source>deleting_contours</source><translation>Suppression des courbes de niveau</translation></message>
  <message><source>export</source><translation>Exporter</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>Exporter en DXF</translation></message>
  <message><source>export_pdf</source><translation>Exporter en PDF</translation></message>
  <message><source>exporting</source><translation>Export des courbes de niveau</translation></message>
  <message><source>list_of_contours</source><translation>Liste des courbes de niveau :</translation></message>
  <message><source>no_contours_to_export</source><translation>Cochez d'abord les courbes de niveau à exporter.</translation></message>
  <message><source>save_contours_dxf</source><translation>Enregistrer les courbes en DXF</translation></message>
  <message><source>save_contours_pdf</source><translation>Enregistrer les courbes en PDF</translation></message>
  <message><source>sets_written</source><translation>Écrit dans %1 : %2, chacun sur des calques portant son nom.</translation></message>
  <message><source>show_height</source><translation>Afficher l'altitude</translation></message>
  <message><source>simplify</source><translation>Simplifier</translation></message>
  <message><source>simplify_contour_lines</source><translation>Simplifier les courbes de niveau</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Voulez-vous simplifier les courbes de niveau ?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Calculer la surface</translation></message>
  <message><source>confirm_delete</source><translation>Voulez-vous supprimer %1 ?</translation></message>
  <message><source>cut</source><translation>Découper</translation></message>
  <message><source>cutting</source><translation>Découpe...</translation></message>
  <message><source>cutting_completed</source><translation>Découpe terminée.</translation></message>
  <message><source>delete</source><translation>Supprimer</translation></message>
  <message><source>deleting_dofs</source><translation>Suppression des orthophotos</translation></message>
  <message><source>export_dof</source><translation>Exporter</translation></message>
  <message><source>export_dof_as</source><translation>Exporter l'orthophoto en PDF, JPEG ou TIFF. Un assistant avec d'autres paramètres s'ouvrira.</translation></message>
  <message><source>export_image</source><translation>Exporter en image</translation></message>
  <message><source>export_pdf</source><translation>Exporter en PDF</translation></message>
  <message><source>list_of_dofs</source><translation>Liste des orthophotos :</translation></message>
  <message><source>merge</source><translation>Fusionner</translation></message>
  <message><source>recalculate_dof</source><translation>Recalculer l'orthophoto</translation></message>
  <message><source>recalculating_dof</source><translation>Recalcul de l'orthophoto</translation></message>
  <message><source>select</source><translation>Sélectionner</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>Projection des éléments CAO sur le maillage</translation></message>
  <message><source>calculate_colors</source><translation>Coloriser</translation></message>
  <message><source>calculate_contour_lines</source><translation>Calculer les courbes de niveau</translation></message>
  <message><source>calculate_mesh_color</source><translation>Couleur des sommets du maillage</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>Voulez-vous (re)calculer la couleur des sommets du maillage ?</translation></message>
  <message><source>calculate_texture</source><translation>Calculer la texture</translation></message>
  <message><source>calculate_volume</source><translation>Calculer le volume</translation></message>
  <message><source>calculating_contours</source><translation>Calcul des courbes de niveau ...</translation></message>
  <message><source>calculating_texture</source><translation>Calcul de la texture depuis l'orthophoto</translation></message>
  <message><source>calculating_volumes</source><translation>Calcul des volumes</translation></message>
  <message><source>convert_point_cloud</source><translation>Convertir en nuage de points</translation></message>
  <message><source>disabled</source><translation>Désactivé</translation></message>
  <message><source>drape_orthophoto</source><translation>Draper l'orthophoto</translation></message>
  <message><source>duplicate</source><translation>Dupliquer</translation></message>
  <message><source>flatten</source><translation>Aplanir</translation></message>
  <message><source>illegal_vector_size</source><translation>Un volume nécessite exactement deux surfaces</translation></message>
  <message><source>list_of_mesh</source><translation>Liste des maillages :</translation></message>
  <message><source>manual_registration</source><translation>Recalage manuel</translation></message>
  <message><source>merge</source><translation>Fusionner</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Colorisation des sommets du maillage</translation></message>
  <message><source>polygon_selection</source><translation>Sélection par polygone :</translation></message>
  <message><source>project_cad_to_mesh</source><translation>Projeter le dessin CAO sur le maillage</translation></message>
  <message><source>remove_texture</source><translation>Supprimer la texture</translation></message>
  <message><source>render_color_custom</source><translation>Personnalisée</translation></message>
  <message><source>render_color_default</source><translation>Par défaut</translation></message>
  <message><source>render_color_dialog</source><translation>Choisir une couleur personnalisée</translation></message>
  <message><source>render_color_surface</source><translation>Couleur de surface</translation></message>
  <message><source>show_grid</source><translation>Afficher la grille</translation></message>
  <message><source>show_texture</source><translation>Afficher la texture</translation></message>
  <message><source>simplify</source><translation>Simplifier</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Simplification des courbes de niveau ...</translation></message>
  <message><source>texture</source><translation>Texture</translation></message>
  <message><source>texture_compression_off</source><translation>Désactivée</translation></message>
  <message><source>texture_compression_on</source><translation>Activée</translation></message>
  <message><source>texture_compression_options</source><translation>Compression de texture</translation></message>
  <message><source>tools</source><translation>Outils :</translation></message>
  <message><source>transform</source><translation>Transformer</translation></message>
  <message><source>triangles_count</source><translation>Total : %1 triangles</translation></message>
  <message><source>view_options</source><translation>Options d'affichage :</translation></message>
  <message><source>volumes_calculated</source><translation>Volumes calculés</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>Aucune sélection adaptée au calcul de volumes</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Sélection vide</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>Un volume est mesuré là où une région sélectionnée sur la surface initiale, %1, recouvre une région sélectionnée sur la surface finale, %2. Sélectionnez la zone avec Sélectionner sur les deux surfaces, ou calculez à partir de polygones CAO.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>Un volume est mesuré sur la région sélectionnée sur %1. Sélectionnez la zone avec Sélectionner sur cette surface, ou calculez à partir de polygones CAO.</translation></message>
  <message><source>wire_only</source><translation>Filaire seul</translation></message>
  <message><source>wireframe_render_options</source><translation>Filaire</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Texte des points :</translation></message>
  <message><source>confirm_delete</source><translation>Voulez-vous supprimer %1 ?</translation></message>
  <message><source>delete</source><translation>Supprimer</translation></message>
  <message><source>deleting_profiles</source><translation>Suppression des profils</translation></message>
  <message><source>list_of_profiles</source><translation>Liste des profils :</translation></message>
  <message><source>profile_title</source><translation>Titre du profil :</translation></message>
  <message><source>text_size</source><translation>Taille du texte :</translation></message>
  <message><source>vertical_exaggeration</source><translation>Exagération verticale</translation></message>
  <message><source>x_axis</source><translation>Axe X :</translation></message>
  <message><source>y_axis</source><translation>Axe Y :</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>Surface 2D :</translation></message>
  <message><source>area_3d</source><translation>Surface 3D :</translation></message>
  <message><source>confirm_delete</source><translation>Voulez-vous supprimer %1 ?</translation></message>
  <message><source>cut</source><translation>Déblai :</translation></message>
  <message><source>delete</source><translation>Supprimer</translation></message>
  <message><source>deleting_volumes</source><translation>Suppression des volumes</translation></message>
  <message><source>fill</source><translation>Remblai :</translation></message>
  <message><source>heatmap</source><translation>Carte de chaleur :</translation></message>
  <message><source>list_of_volumes</source><translation>Liste des volumes</translation></message>
  <message><source>load</source><translation>Charger</translation></message>
  <message><source>total</source><translation>Total :</translation></message>
  <message><source>total_results</source><translation>Résultats totaux :</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Choisir la couleur de ligne</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>DÉBLAI</translation></message>
  <message><source>fill</source><translation>REMBLAI</translation></message>
  <message><source>maximum</source><translation>Maximum :</translation></message>
  <message><source>minimum</source><translation>Minimum :</translation></message>
</context>
</TS>
