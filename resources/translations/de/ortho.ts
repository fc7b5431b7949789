<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Bilder werden überblendet</translation></message>
  <message><source>compensating_exposure</source><translation>Belichtung wird ausgeglichen</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Orthofoto wird fertiggestellt</translation></message>
  <message><source>merge_done</source><translation>Zusammenführen abgeschlossen.</translation></message>
  <message><source>merging</source><translation>Zusammenführen:</translation></message>
  <message><source>preparing</source><translation>Vorbereitung...</translation></message>
  <message><source>processing</source><translation>Verarbeitung...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Farben werden ausgeglichen</translation></message>
  <message><source>exception_bad_alloc</source><translation>Es kann nicht genug Speicher belegt werden. Bitte versuchen Sie es mit geringerer Auflösung oder größerer Zellengröße des Rastermeshes erneut.</translation></message>
  <message><source>orthophoto_finished</source><translation>Orthofoto fertig.</translation></message>
  <message><source>preparing_matrices</source><translation>Matrizen werden vorbereitet...</translation></message>
  <message><source>processing_image</source><translation>Bild wird verarbeitet </translation></message>
  <message><source>recalculating_dof</source><translation>Orthofoto wird neu berechnet</translation></message>
  <message><source>tile_data_damaged</source><translation>Das Orthofoto „%1“ kann nicht neu berechnet werden: Die für seine Kachel %2 gespeicherten Berechnungsdaten passen nicht zum Bild der Kachel, die Projektdatei %3 ist also beschädigt. Berechnen Sie das Orthofoto neu.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Rastermesh wird berechnet</translation></message>
  <message><source>connecting_dsm</source><translation>Rastermesh wird verbunden</translation></message>
  <message><source>dsm_finished</source><translation>Rastermesh fertig.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Zellengröße zu klein</translation></message>
  <message><source>exception_bad_alloc</source><translation>Es kann nicht genug Speicher belegt werden. Bitte versuchen Sie es mit größerer Zellengröße des Rastermeshes erneut.</translation></message>
  <message><source>interpolating_hole</source><translation>Loch wird interpoliert:</translation></message>
  <message><source>labeling_holes</source><translation>Löcher werden markiert</translation></message>
  <message><source>smoothing_surface</source><translation>Oberfläche wird geglättet</translation></message>
  <message><source>error_dsm_no_points</source><translation>Die Punktwolke hat keine Punkte der gewählten Klassen, aus denen ein Rastermesh entstehen könnte</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>Die Zellengröße ist größer als die Punktwolke: das Rastermesh hätte keine Zellen</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Keine Zelle hat an allen Ecken Höhen: die Punkte liegen für die Zellengröße zu weit auseinander, und ihre Löcher werden nicht gefüllt</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Es kann nicht genug Speicher belegt werden.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Bei der Berechnung des wahren Orthofotos ist ein Fehler aufgetreten. Möglicherweise reicht der Speicher der Grafikkarte nicht. Bitte schließen Sie andere Anwendungen und versuchen Sie es erneut.</translation></message>
  <message><source>no_opengl_surface</source><translation>Das echte Orthofoto wird mit OpenGL gezeichnet, und diese Anzeige stellt keine OpenGL-Zeichenfläche bereit</translation></message>
  <message><source>no_source</source><translation>Wählen Sie ein Netz oder eine Punktwolke, aus dem das Orthofoto entstehen soll</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Es wurde kein Orthofoto erstellt: Im Quader liegt nichts von der Quelle. Legen Sie den Quader über die Daten und versuchen Sie es erneut.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>Das Bild hätte %1 × %2 Pixel, mehr als dieser Computer fassen kann: Wählen Sie eine größere Pixelgröße.</translation></message>
</context>
</TS>
