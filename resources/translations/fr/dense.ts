<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Reconstruction dense en cours</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Préparation de la reconstruction dense</translation></message>
  <message><source>computing_depth_maps</source><translation>Calcul des cartes de profondeur</translation></message>
  <message><source>saving_results</source><translation>Enregistrement des résultats</translation></message>
  <message><source>missing_directory</source><translation>Dossier manquant :</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Mémoire insuffisante sur la carte graphique. Libérez de la mémoire GPU en fermant d'autres applications et réessayez.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>Le calcul du nuage de points a échoué. Mettez à jour les pilotes de la carte graphique et réessayez. Si l'erreur persiste, décochez la case "Utiliser la carte graphique".</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>Aucune carte graphique compatible CUDA</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Ressources insuffisantes sur la carte graphique. Utilisez une carte graphique plus puissante.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Erreur CUDA inconnue pendant la reconstruction dense (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Erreur inconnue pendant la reconstruction dense</translation></message>
  <message><source>failed_undistorting_images</source><translation>Ces images n'ont pas pu être lues ou écrites : %1</translation></message>
  <message><source>unknown_level</source><translation>Le niveau de reconstruction doit être Extrême, Élevé, Moyen ou Faible</translation></message>
  <message><source>invalid_optimization_method</source><translation>Méthode d'optimisation non valide</translation></message>
  <message><source>no_perspective_camera</source><translation>La photographie %1 n'a pas de caméra perspective, dont la reconstruction dense a besoin</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Calcul du maillage 3D complet</translation></message>
</context>
</TS>
