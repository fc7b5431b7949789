<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>QPlatformTheme</name>
  <message><source>OK</source><translation>OK</translation></message>
  <message><source>&amp;Yes</source><translation>Án&amp;o</translation></message>
  <message><source>&amp;No</source><translation>&amp;Nie</translation></message>
  <message><source>Yes to &amp;All</source><translation>Áno &amp;všetkým</translation></message>
  <message><source>N&amp;o to All</source><translation>N&amp;ie všetkým</translation></message>
  <message><source>Open</source><translation>Otvoriť</translation></message>
  <message><source>Save</source><translation>Uložiť</translation></message>
  <message><source>Save All</source><translation>Uložiť všetko</translation></message>
  <message><source>Close</source><translation>Zavrieť</translation></message>
  <message><source>Cancel</source><translation>Zrušiť</translation></message>
  <message><source>Discard</source><translation>Zahodiť</translation></message>
  <message><source>Apply</source><translation>Použiť</translation></message>
  <message><source>Reset</source><translation>Obnoviť</translation></message>
  <message><source>Restore Defaults</source><translation>Obnoviť predvolené</translation></message>
  <message><source>Help</source><translation>Pomocník</translation></message>
  <message><source>Abort</source><translation>Prerušiť</translation></message>
  <message><source>Retry</source><translation>Opakovať</translation></message>
  <message><source>Ignore</source><translation>Ignorovať</translation></message>
</context>
<context><name>QFileDialog</name>
  <message><source>%1 File</source><translation>Súbor %1</translation></message>
  <message><source>All files (*)</source><translation>Všetky súbory (*)</translation></message>
</context>
<context><name>QFileSystemModel</name>
  <message><source>&lt;b&gt;The name "%1" cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source><translation>&lt;b&gt;Názov "%1" nemožno použiť.&lt;/b&gt;&lt;p&gt;Skúste iný názov, s menej znakmi alebo bez interpunkčných znamienok.</translation></message>
</context>
<context><name>QColorDialog</name>
  <message><source>&amp;HTML:</source><translation>&amp;HTML:</translation></message>
  <message><source>&amp;Pick Screen Color</source><translation>Vybrať farbu z &amp;obrazovky</translation></message>
  <message><source>Cursor at %1, %2&#10;Press ESC to cancel</source><translation>Kurzor na %1, %2&#10;Stlačením ESC výber zrušíte</translation></message>
</context>
<context><name>QDockWidget</name>
  <message><source>Close</source><translation>Zavrieť</translation></message>
  <message><source>Float</source><translation>Uvoľniť</translation></message>
  <message><source>Closes the dock widget</source><translation>Zatvorí panel</translation></message>
  <message><source>Undocks and re-attaches the dock widget</source><translation>Uvoľní a znova pripojí panel</translation></message>
</context>
</TS>
