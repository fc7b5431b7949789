<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>La réponse du service de mise à jour est illisible.</translation></message>
  <message><source>error_checksum</source><translation>Le fichier téléchargé ne correspond pas à sa somme de contrôle et a été supprimé.</translation></message>
  <message><source>error_no_answer</source><translation>Le serveur n'a pas répondu à temps.</translation></message>
  <message><source>error_no_service</source><translation>Aucun service de mise à jour n'est défini.</translation></message>
  <message><source>error_not_https</source><translation>L'adresse a été refusée, car ce n'est pas une adresse https.</translation></message>
  <message><source>error_status</source><translation>La requête a échoué avec le statut %1.</translation></message>
  <message><source>error_write</source><translation>Le fichier téléchargé n'a pas pu être écrit.</translation></message>
</context>
</TS>
