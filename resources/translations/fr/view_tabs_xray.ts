<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>À %1, il y aurait environ un point par pixel.</translation></message>
  <message><source>nearly_empty_image</source><translation>« %1 » montre un point sur %2 de ses pixels à %3.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>Sa boîte contient %1 points du nuage, sur %2 des pixels : %3 points par pixel.</translation></message>
  <message><source>nearly_empty_faded</source><translation>%1 d’entre eux sont dessinés (%2) : les autres se trouvent sur des surfaces tournées vers la vue, qui s’estompent.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Des pixels plus grands ne les montreraient pas.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>À %1, il y aurait environ un point dessiné par pixel.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Même à %1, le plus grand pixel que la boîte de dialogue accepte, il y aurait environ %2 points dessinés par pixel.</translation></message>
  <message><source>nearly_empty_title</source><translation>Presque rien n’est représenté</translation></message>
  <message><source>tools</source><translation>Outils</translation></message>
  <message><source>views</source><translation>Vues</translation></message>
  <message><source>align_xray_tooltip</source><translation>Aligner le modèle</translation></message>
  <message><source>layout_section_tooltip</source><translation>Calculer un nouveau plan/une nouvelle coupe</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Dessiner des points</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Dessiner des lignes</translation></message>
  <message><source>snap_mode_point</source><translation>Point</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Extrémité</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Milieu</translation></message>
  <message><source>snap_mode_nearest</source><translation>Proche</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Perpendiculaire</translation></message>
  <message><source>object_ucs</source><translation>SCU objet</translation></message>
  <message><source>snapper_settings</source><translation>Paramètres d'accrochage :</translation></message>
  <message><source>ucs_settings</source><translation>Paramètres du SCU :</translation></message>
  <message><source>select_all</source><translation>Tout sélectionner</translation></message>
  <message><source>deselect_all</source><translation>Tout désélectionner</translation></message>
  <message><source>recalculate</source><translation>Recalculer</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Impossible de recalculer la vue radiographique sans nuage de points source</translation></message>
  <message><source>detect_lines</source><translation>Détecter les lignes</translation></message>
  <message><source>save_as</source><translation>Enregistrer sous...</translation></message>
  <message><source>delete</source><translation>Supprimer</translation></message>
  <message><source>confirm_delete</source><translation>Voulez-vous supprimer %1 ?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Impossible de supprimer une vue standard</translation></message>
  <message><source>properties</source><translation>Propriétés</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Impossible de recalculer cette vue radiographique : le nuage de points source a été supprimé.</translation></message>
  <message><source>calculating_xray</source><translation>Calcul des vues 2D</translation></message>
  <message><source>cloud_xray_process</source><translation>Traitement de la vue %1</translation></message>
  <message><source>layout</source><translation>Plan</translation></message>
  <message><source>section</source><translation>Coupe</translation></message>
  <message><source>detecting_lines</source><translation>Détection des lignes</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Dessus</translation></message>
  <message><source>front</source><translation>Face</translation></message>
  <message><source>right</source><translation>Droite</translation></message>
  <message><source>views</source><translation>Vues</translation></message>
</context>
</TS>
