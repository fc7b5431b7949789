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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>La connexion au service cloud</translation></message>
  <message><source>step_user</source><translation>La lecture de l&apos;utilisateur du service cloud</translation></message>
  <message><source>step_upload</source><translation>La création de l&apos;envoi</translation></message>
  <message><source>step_files</source><translation>L&apos;ajout du fichier à l&apos;envoi</translation></message>
  <message><source>step_send</source><translation>L&apos;envoi du fichier</translation></message>
  <message><source>step_failed</source><translation>%1 a échoué : %2</translation></message>
  <message><source>not_authorised</source><translation>le service a refusé l&apos;accès</translation></message>
  <message><source>http_status</source><translation>le service a répondu avec le statut %1</translation></message>
  <message><source>no_json</source><translation>la réponse du service ne peut pas être lue</translation></message>
  <message><source>answer_lacks</source><translation>la réponse du service ne contient pas « %1 »</translation></message>
  <message><source>address_not_allowed</source><translation>le service a indiqué une adresse non autorisée</translation></message>
  <message><source>impossible_offset</source><translation>le service a signalé un décalage impossible</translation></message>
  <message><source>acknowledged</source><translation>%1 ; le service a confirmé %2 octets sur %3</translation></message>
  <message><source>stopped</source><translation>arrêté</translation></message>
  <message><source>no_address</source><translation>Aucune adresse du service cloud n&apos;est définie.</translation></message>
  <message><source>https_required</source><translation>Le service cloud doit être joint en https.</translation></message>
</context>
</TS>
