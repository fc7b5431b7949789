<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Erreur de chargement du nuage de points %1 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Erreur de chargement du maillage %1 - %2</translation></message>
  <message><source>load_dof_error</source><translation>Erreur de chargement de l'orthophoto %1 - %2</translation></message>
  <message><source>load_cad_error</source><translation>Erreur de chargement des données géométriques %1 - %2</translation></message>
  <message><source>load_volume_error</source><translation>Erreur de chargement du volume %1 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Erreur de chargement des images externes %1 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Erreur d'enregistrement du nuage de points %1 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Erreur d'enregistrement du maillage %1 - %2</translation></message>
  <message><source>save_dof_error</source><translation>Erreur d'enregistrement de l'orthophoto %1 - %2</translation></message>
  <message><source>save_cad_error</source><translation>Erreur d'enregistrement des données géométriques %1 - %2</translation></message>
  <message><source>save_volume_error</source><translation>Erreur d'enregistrement du volume %1 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Erreur d'enregistrement des profils %1 - %2</translation></message>
  <message><source>load_anything_error</source><translation>Erreur de chargement de %1 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Erreur d'enregistrement des données géométriques TXT</translation></message>
  <message><source>load_txt_cad_error</source><translation>Erreur de chargement des données géométriques TXT</translation></message>
  <message><source>load_txt_points_error</source><translation>Erreur de chargement du fichier de points TXT</translation></message>
  <message><source>crs_converter_error</source><translation>Erreur interne à la création du convertisseur de coordonnées</translation></message>
  <message><source>nothing_read_error</source><translation>rien n'a pu être lu dans le fichier</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 extrémités de ligne désignent des points absents du fichier : %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Entités de l'espace papier (présentations et leurs fenêtres) non lues : %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Entités de l'espace objet d'autres types non lues : %1</translation></message>
  <message><source>dxf_binary_error</source><translation>le dessin est en DXF binaire ; seul le DXF texte peut être lu</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>Le dessin déclare comme unité %1 ($INSUNITS %2) ; ses coordonnées ont été reprises telles quelles, dans l'unité du projet (%3)</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Parcelles non lues : %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Hors des éléments de plan et des axes, non lus : %1 lignes, %2 courbes</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Courbes d'éléments de plan et d'axes qui ne forment pas de cercle entier, non lues : %1</translation></message>
  <message><source>las_points_missing_error</source><translation>le fichier contient %1 points, moins que les %2 que compte son en-tête</translation></message>
  <message><source>las_points_not_counted_note</source><translation>L'en-tête compte %1 points, mais le fichier en contient %2 : les points après les %1 premiers n'ont pas été lus</translation></message>
  <message><source>las_record_length_error</source><translation>les enregistrements des points font %1 octets, mais le format de point %2 en demande %3</translation></message>
  <message><source>las_extended_format_note</source><translation>Le nuage contient ce que LAS %1 ne peut contenir (classes au-delà de 31, plus de 7 retours ou plus de points qu'il n'en compte) : il a été écrit en LAS 1.4 au format de point %2</translation></message>
  <message><source>las_points_cut_note</source><translation>Le format de point %1 ne contient que des classes jusqu'à 31 et au plus 7 retours : %2 points ont été écrits avec la classe 0 ou avec 7 retours au plus ; LAS 1.4 les contient aux formats de point 6, 7 ou 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>Les valeurs proche infrarouge des points ne sont pas conservées</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>Les %1 octets supplémentaires de chaque point ne sont pas conservés</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Ces champs des points ne sont pas conservés : %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Ces champs des points ne sont pas lus dans leurs couches compressées, et les valeurs qu'ils contiennent ne sont pas conservées : %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Ces champs des points ne sont pas conservés : %1 ; ceux-ci ne sont pas lus dans leurs couches compressées, et les valeurs qu'ils contiennent ne sont pas conservées non plus : %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>indicateurs de point synthétique</translation></message>
  <message><source>las_key_point_flags</source><translation>indicateurs de point clé</translation></message>
  <message><source>las_withheld_flags</source><translation>indicateurs de point retenu</translation></message>
  <message><source>las_overlap_flags</source><translation>indicateurs de recouvrement</translation></message>
  <message><source>las_scanner_channels</source><translation>canaux du scanner</translation></message>
  <message><source>las_scan_direction_flags</source><translation>indicateurs de sens de balayage</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>indicateurs de bord de ligne de vol</translation></message>
  <message><source>las_scan_angles</source><translation>angles de balayage</translation></message>
  <message><source>las_user_data</source><translation>données utilisateur</translation></message>
  <message><source>las_point_source_ids</source><translation>identifiants de source de points</translation></message>
  <message><source>las_wave_packets</source><translation>paquets d'onde</translation></message>
  <message><source>geographic_coordinates_error</source><translation>les coordonnées du fichier sont géographiques, des longitudes et latitudes en degrés ou dans un autre angle, et non des longueurs : projetez d'abord le fichier dans un système de coordonnées en mètres ou en pieds</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS est un format fermé, qui ne peut être ni lu ni écrit ; convertissez-le en LAS ou LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>l'en-tête PLY contient une ligne incomprise</translation></message>
  <message><source>ply_element_line_error</source><translation>la ligne %1 (%2 numéro %3) contient %4 valeurs là où l'en-tête en déclare %5</translation></message>
  <message><source>obj_index_error</source><translation>ligne %1 : le coin de face %2 désigne un sommet, une position de texture ou une normale que le fichier n'a pas</translation></message>
  <message><source>obj_no_face_error</source><translation>le fichier contient des sommets mais aucune face ; il a peut-être été tronqué</translation></message>
  <message><source>obj_texture_missing_note</source><translation>La texture %1 que nomme le fichier de matériaux n'a pas pu être lue : les faces de son matériau n'ont pas de texture</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Éléments du fichier OBJ qu'un maillage ne contient pas, non lus, par leur mot-clé : %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>Le fichier de matériaux %1 que nomme le fichier OBJ n'a pas pu être lu : le maillage a été chargé sans sa texture</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>Le fichier de matériaux %1 que nomme le fichier OBJ n'a pas pu être lu : les faces de ses matériaux n'ont pas de texture</translation></message>
  <message><source>ply_no_faces</source><translation>Le fichier contient %1 sommets mais aucune face, le maillage n'a donc aucun triangle ; le chargement d'un nuage de points lit les sommets comme des points</translation></message>
  <message><source>ply_face_colors_note</source><translation>Les couleurs des faces ont été données à leurs sommets : chaque sommet a la couleur moyenne des faces qui l'entourent</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>Les couleurs des faces n'ont pas été utilisées, car les sommets ont leurs propres couleurs</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>Les propriétés de sommet %1 du fichier PLY ne sont pas conservées</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>Les propriétés de face %1 du fichier PLY ne sont pas conservées</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>Les intensités des points ne sont pas conservées, car %1 des %2 points du fichier n'en ont pas</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>Les numéros de retour des points ne sont pas conservés, car %1 des %2 points du fichier n'en ont pas</translation></message>
  <message><source>stl_origin_note</source><translation>STL garde les positions en simple précision : le fichier contient les décalages en mètres depuis l'origine du maillage, x %1, y %2, z %3, qu'il nomme à son début</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>l'en-tête compte %1 triangles, le fichier en contient %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>L'en-tête compte %1 triangles, mais le fichier en contient %2 : les triangles après les %1 premiers n'ont pas été lus</translation></message>
  <message><source>faces_left_out</source><translation>Faces omises : %1 triangles qui répètent un sommet, %2 faces de moins de trois coins</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Lignes d'éléments de plan et d'axes sans deux extrémités ni liste de points, non lues : %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>Les %1 surfaces du fichier (%2) ont été réunies en un seul maillage</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Un shapefile ne contient pas de textes : %1 textes non écrits</translation></message>
  <message><source>shapefile_values_cut</source><translation>Noms plus longs que les 254 octets d'un champ de shapefile, tronqués : %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Des points sont jusqu'à %1 m de l'origine du nuage, où les positions ne sont gardées qu'à %2 m près : des points plus proches dans le fichier peuvent n'en faire qu'un</translation></message>
  <message><source>orthophoto_bands_error</source><translation>une orthophoto nécessite du RVB ou RVBA en nombres entiers de 15 bits au plus, une bande de gris sur 8 ou 16 bits, ou une palette de 8 bits au plus</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Bandes non utilisées, que le fichier ne déclare pas alpha : %1. L'orthophoto montre les bandes 1 à 3 en rouge, vert et bleu</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>Les échantillons du raster sur %1 bits ont été ramenés aux 8 bits d'une orthophoto, sur toute leur étendue</translation></message>
  <message><source>orthophoto_inks_error</source><translation>les couleurs de l'image sont en quatre encres (CMJN), et une orthophoto nécessite du RVB ou du gris</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Un fichier JPEG ne contient pas de transparence : la zone hors de l'orthophoto a été enregistrée en blanc</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Un fichier JPEG ne contient pas de transparence : la zone hors de l'orthophoto a été enregistrée dans la couleur de fond %1</translation></message>
  <message><source>elevation_bands_error</source><translation>un raster d'altitudes nécessite une bande de nombres réels ou entiers</translation></message>
  <message><source>elevation_cells_error</source><translation>les cellules du raster mesurent %1 m de large et %2 m de haut, et un modèle de surface demande des cellules carrées</translation></message>
  <message><source>elevation_memory_error</source><translation>le raster de %1 × %2 cellules demande %3 Go de mémoire, et %4 Go sont libres</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>%1 cellules du raster ont été omises : leurs hauteurs sont infinies ou trop grandes pour être conservées</translation></message>
  <message><source>raster_other_system_note</source><translation>Les coordonnées du fichier sont en %1, et sont prises telles quelles dans le système %2 du projet : elles ne sont pas converties</translation></message>
  <message><source>raster_system_in_local_note</source><translation>Les coordonnées du fichier sont en %1, et sont prises telles quelles dans les coordonnées locales du projet : elles ne sont pas converties</translation></message>
  <message><source>raster_unnamed_system</source><translation>un système de coordonnées qui lui est propre</translation></message>
  <message><source>elevation_precision_warning</source><translation>Des cellules se trouvent jusqu'à %1 m de l'origine du modèle de surface, où les positions ne sont gardées qu'à %2 m près</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>le raster n'est pas géoréférencé : il n'a ni point d'attache et échelle de pixel GeoTIFF, ni fichier world</translation></message>
  <message><source>raster_rotated_error</source><translation>le raster est tourné, ou ses pixels ne sont pas carrés</translation></message>
  <message><source>folder_missing_error</source><translation>le dossier n'existe pas</translation></message>
  <message><source>checksum_error</source><translation>une partie du fichier ne correspond pas à sa somme de contrôle : le fichier est endommagé</translation></message>
  <message><source>cut_short_error</source><translation>le fichier est plus court que ne l'indique son en-tête : il a été tronqué, comme par une copie ou un téléchargement inachevé</translation></message>
  <message><source>wave_packets_error</source><translation>ses points portent des paquets d'onde complète, qui ne peuvent pas être lus ; convertissez-le en un format de points sans formes d'onde</translation></message>
  <message><source>empty_file_note</source><translation>%1 est vide : rien n'y a été lu</translation></message>
  <message><source>landxml_xml_error</source><translation>le XML est mal formé à la ligne %1, colonne %2 : %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Un fichier %1 ne contient pas de textes : %2 textes non écrits</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Un fichier %1 ne contient que des points ; omis : %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>lignes %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>polylignes %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>cercles %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Attributs de textes non conservés, omis : %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Types de ligne non conservés, dessinés en traits continus : %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>facteur de largeur dans %1 textes</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>angle d'inclinaison dans %1 textes</translation></message>
  <message><source>dxf_text_styles</source><translation>style de texte dans %1 textes</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>miroir dans %1 textes</translation></message>
  <message><source>text_points_load_error</source><translation>les fichiers de points en texte sont lus par l'import de texte délimité, qui demande ce que contient chaque colonne</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Un fichier %1 ne contient que des points : les %2 triangles du maillage n'ont pas été écrits, seulement ses sommets</translation></message>
  <message><source>mesh_texture_not_written</source><translation>Le fichier %1 ne contient pas de texture : le maillage a été enregistré sans sa texture (atlas de texture : %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>Le maillage a été enregistré sans sa texture, comme le demandaient les options (atlas de texture : %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>Le fichier %1 ne contient pas de couleurs : le maillage a été enregistré sans les couleurs de ses sommets</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>Le maillage a été enregistré sans les couleurs de ses sommets, comme le demandaient les options</translation></message>
  <message><source>mesh_normals_not_written</source><translation>Le fichier %1 ne contient pas de normales : le maillage a été enregistré sans les normales de ses sommets</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>Le maillage a été enregistré sans les normales de ses sommets, comme le demandaient les options</translation></message>
  <message><source>cloud_colors_not_written</source><translation>Le fichier %1 ne contient pas de couleurs : le nuage a été enregistré sans les couleurs de ses points</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>Le nuage a été enregistré sans les couleurs de ses points, comme le demandaient les options</translation></message>
  <message><source>cloud_normals_not_written</source><translation>Le fichier %1 ne contient pas de normales : le nuage a été enregistré sans les normales de ses points</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>Le nuage a été enregistré sans les normales de ses points, comme le demandaient les options</translation></message>
  <message><source>cloud_classes_not_written</source><translation>Le fichier %1 ne contient pas de classes : le nuage a été enregistré sans les classes de ses points</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>Le fichier %1 ne contient pas d'intensités : le nuage a été enregistré sans les intensités de ses points</translation></message>
  <message><source>cloud_returns_not_written</source><translation>Le fichier %1 ne contient pas de retours : le nuage a été enregistré sans les numéros de retour de ses points</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>Le fichier %1 ne contient pas de temps GPS : le nuage a été enregistré sans les temps GPS de ses points</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>Le nuage a été enregistré sans les temps GPS de ses points, comme le demandaient les options</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Chargement de l'orthophoto</translation></message>
  <message><source>saving_dof</source><translation>Enregistrement de l'orthophoto</translation></message>
</context>
</TS>
