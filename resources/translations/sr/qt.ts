<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>QPlatformTheme</name>
  <message><source>OK</source><translation>U redu</translation></message>
  <message><source>&amp;Yes</source><translation>&amp;Da</translation></message>
  <message><source>&amp;No</source><translation>&amp;Ne</translation></message>
  <message><source>Yes to &amp;All</source><translation>Da za &amp;sve</translation></message>
  <message><source>N&amp;o to All</source><translation>N&amp;e za sve</translation></message>
  <message><source>Open</source><translation>Otvori</translation></message>
  <message><source>Save</source><translation>Sačuvaj</translation></message>
  <message><source>Save All</source><translation>Sačuvaj sve</translation></message>
  <message><source>Close</source><translation>Zatvori</translation></message>
  <message><source>Cancel</source><translation>Otkaži</translation></message>
  <message><source>Discard</source><translation>Odbaci</translation></message>
  <message><source>Apply</source><translation>Primeni</translation></message>
  <message><source>Reset</source><translation>Poništi</translation></message>
  <message><source>Restore Defaults</source><translation>Vrati podrazumevano</translation></message>
  <message><source>Help</source><translation>Pomoć</translation></message>
  <message><source>Abort</source><translation>Prekini</translation></message>
  <message><source>Retry</source><translation>Pokušaj ponovo</translation></message>
  <message><source>Ignore</source><translation>Zanemari</translation></message>
</context>
<context><name>QDialogButtonBox</name>
  <message><source>OK</source><translation>U redu</translation></message>
</context>
<context><name>QMessageBox</name>
  <message><source>Show Details...</source><translation>Prikaži detalje...</translation></message>
  <message><source>Hide Details...</source><translation>Sakrij detalje...</translation></message>
</context>
<context><name>QLineEdit</name>
  <message><source>&amp;Undo</source><translation>&amp;Opozovi</translation></message>
  <message><source>&amp;Redo</source><translation>&amp;Ponovi</translation></message>
  <message><source>Cu&amp;t</source><translation>Ise&amp;ci</translation></message>
  <message><source>&amp;Copy</source><translation>&amp;Kopiraj</translation></message>
  <message><source>&amp;Paste</source><translation>&amp;Nalepi</translation></message>
  <message><source>Delete</source><translation>Obriši</translation></message>
  <message><source>Select All</source><translation>Izaberi sve</translation></message>
</context>
<context><name>QWidgetTextControl</name>
  <message><source>&amp;Undo</source><translation>&amp;Opozovi</translation></message>
  <message><source>&amp;Redo</source><translation>&amp;Ponovi</translation></message>
  <message><source>Cu&amp;t</source><translation>Ise&amp;ci</translation></message>
  <message><source>&amp;Copy</source><translation>&amp;Kopiraj</translation></message>
  <message><source>Copy &amp;Link Location</source><translation>Kopiraj adresu &amp;veze</translation></message>
  <message><source>&amp;Paste</source><translation>&amp;Nalepi</translation></message>
  <message><source>Delete</source><translation>Obriši</translation></message>
  <message><source>Select All</source><translation>Izaberi sve</translation></message>
</context>
<context><name>QAbstractSpinBox</name>
  <message><source>&amp;Select All</source><translation>&amp;Izaberi sve</translation></message>
  <message><source>&amp;Step up</source><translation>Korak &amp;gore</translation></message>
  <message><source>Step &amp;down</source><translation>Korak &amp;dole</translation></message>
</context>
<context><name>QInputDialog</name>
  <message><source>Enter a value:</source><translation>Unesite vrednost:</translation></message>
</context>
<context><name>QWizard</name>
  <message><source>&lt; &amp;Back</source><translation>&lt; &amp;Nazad</translation></message>
  <message><source>&amp;Next &gt;</source><translation>&amp;Dalje &gt;</translation></message>
  <message><source>&amp;Next</source><translation>&amp;Dalje</translation></message>
  <message><source>&amp;Finish</source><translation>&amp;Završi</translation></message>
  <message><source>Cancel</source><translation>Otkaži</translation></message>
  <message><source>&amp;Help</source><translation>&amp;Pomoć</translation></message>
  <message><source>Help</source><translation>Pomoć</translation></message>
  <message><source>Commit</source><translation>Potvrdi</translation></message>
  <message><source>Continue</source><translation>Nastavi</translation></message>
  <message><source>Done</source><translation>Gotovo</translation></message>
  <message><source>Go Back</source><translation>Nazad</translation></message>
</context>
<context><name>QFileDialog</name>
  <message><source>Look in:</source><translation>Traži u:</translation></message>
  <message><source>Back</source><translation>Nazad</translation></message>
  <message><source>Go back</source><translation>Idi nazad</translation></message>
  <message><source>Forward</source><translation>Napred</translation></message>
  <message><source>Go forward</source><translation>Idi napred</translation></message>
  <message><source>Parent Directory</source><translation>Nadređena fascikla</translation></message>
  <message><source>Go to the parent directory</source><translation>Idi u nadređenu fasciklu</translation></message>
  <message><source>Create New Folder</source><translation>Napravi novu fasciklu</translation></message>
  <message><source>Create a New Folder</source><translation>Napravi novu fasciklu</translation></message>
  <message><source>List View</source><translation>Prikaz liste</translation></message>
  <message><source>Change to list view mode</source><translation>Prebaci na prikaz liste</translation></message>
  <message><source>Detail View</source><translation>Detaljan prikaz</translation></message>
  <message><source>Change to detail view mode</source><translation>Prebaci na detaljan prikaz</translation></message>
  <message><source>Sidebar</source><translation>Bočna traka</translation></message>
  <message><source>List of places and bookmarks</source><translation>Spisak mesta i obeleživača</translation></message>
  <message><source>Files</source><translation>Datoteke</translation></message>
  <message><source>File &amp;name:</source><translation>&amp;Naziv datoteke:</translation></message>
  <message><source>Files of type:</source><translation>Datoteke tipa:</translation></message>
  <message><source>Directory:</source><translation>Fascikla:</translation></message>
  <message><source>&amp;Open</source><translation>&amp;Otvori</translation></message>
  <message><source>&amp;Save</source><translation>&amp;Sačuvaj</translation></message>
  <message><source>&amp;Choose</source><translation>&amp;Izaberi</translation></message>
  <message><source>Open</source><translation>Otvori</translation></message>
  <message><source>Save As</source><translation>Sačuvaj kao</translation></message>
  <message><source>Find Directory</source><translation>Pronađi fasciklu</translation></message>
  <message><source>My Computer</source><translation>Moj računar</translation></message>
  <message><source>Recent Places</source><translation>Nedavna mesta</translation></message>
  <message><source>&amp;Rename</source><translation>&amp;Preimenuj</translation></message>
  <message><source>&amp;Delete</source><translation>&amp;Obriši</translation></message>
  <message><source>Show &amp;hidden files</source><translation>Prikaži &amp;skrivene datoteke</translation></message>
  <message><source>&amp;New Folder</source><translation>&amp;Nova fascikla</translation></message>
  <message><source>New Folder</source><translation>Nova fascikla</translation></message>
  <message><source>Delete</source><translation>Obriši</translation></message>
  <message><source>Remove</source><translation>Ukloni</translation></message>
  <message><source>Show </source><translation>Prikaži </translation></message>
  <message><source>All Files (*)</source><translation>Sve datoteke (*)</translation></message>
  <message><source>All files (*)</source><translation>Sve datoteke (*)</translation></message>
  <message><source>Directories</source><translation>Fascikle</translation></message>
  <message><source>Folder</source><translation>Fascikla</translation></message>
  <message><source>File Folder</source><translation>Fascikla datoteka</translation></message>
  <message><source>File</source><translation>Datoteka</translation></message>
  <message><source>%1 File</source><translation>Datoteka %1</translation></message>
  <message><source>Drive</source><translation>Disk</translation></message>
  <message><source>Alias</source><translation>Alijas</translation></message>
  <message><source>Shortcut</source><translation>Prečica</translation></message>
  <message><source>Unknown</source><translation>Nepoznato</translation></message>
  <message><source>%1 already exists.&#10;Do you want to replace it?</source><translation>%1 već postoji.&#10;Da li želite da je zamenite?</translation></message>
  <message><source>%1&#10;File not found.&#10;Please verify the correct file name was given.</source><translation>%1&#10;Datoteka nije pronađena.&#10;Proverite da li je dat ispravan naziv datoteke.</translation></message>
  <message><source>%1&#10;Directory not found.&#10;Please verify the correct directory name was given.</source><translation>%1&#10;Fascikla nije pronađena.&#10;Proverite da li je dat ispravan naziv fascikle.</translation></message>
  <message><source>Are you sure you want to delete '%1'?</source><translation>Da li sigurno želite da obrišete '%1'?</translation></message>
  <message><source>'%1' is write protected.&#10;Do you want to delete it anyway?</source><translation>'%1' je zaštićena od upisa.&#10;Da li ipak želite da je obrišete?</translation></message>
  <message><source>Could not delete directory.</source><translation>Brisanje fascikle nije uspelo.</translation></message>
</context>
<context><name>QFileSystemModel</name>
  <message><source>Name</source><translation>Naziv</translation></message>
  <message><source>Size</source><translation>Veličina</translation></message>
  <message><source>Type</source><translation>Tip</translation></message>
  <message><source>Kind</source><translation>Vrsta</translation></message>
  <message><source>Date Modified</source><translation>Datum izmene</translation></message>
  <message><source>My Computer</source><translation>Moj računar</translation></message>
  <message><source>Computer</source><translation>Računar</translation></message>
  <message><source>Invalid filename</source><translation>Neispravan naziv datoteke</translation></message>
  <message><source>&lt;b&gt;The name "%1" cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source><translation>&lt;b&gt;Naziv "%1" ne može da se koristi.&lt;/b&gt;&lt;p&gt;Pokušajte s drugim nazivom, s manje znakova ili bez znakova interpunkcije.</translation></message>
</context>
<context><name>QColorDialog</name>
  <message><source>Select Color</source><translation>Izbor boje</translation></message>
  <message><source>Hu&amp;e:</source><translation>&amp;Nijansa:</translation></message>
  <message><source>&amp;Sat:</source><translation>&amp;Zasićenost:</translation></message>
  <message><source>&amp;Val:</source><translation>&amp;Vrednost:</translation></message>
  <message><source>&amp;Red:</source><translation>&amp;Crvena:</translation></message>
  <message><source>&amp;Green:</source><translation>Ze&amp;lena:</translation></message>
  <message><source>Bl&amp;ue:</source><translation>&amp;Plava:</translation></message>
  <message><source>A&amp;lpha channel:</source><translation>&amp;Alfa kanal:</translation></message>
  <message><source>&amp;HTML:</source><translation>&amp;HTML:</translation></message>
  <message><source>&amp;Basic colors</source><translation>&amp;Osnovne boje</translation></message>
  <message><source>&amp;Custom colors</source><translation>Prila&amp;gođene boje</translation></message>
  <message><source>&amp;Add to Custom Colors</source><translation>&amp;Dodaj u prilagođene boje</translation></message>
  <message><source>&amp;Pick Screen Color</source><translation>Uzmi boju s &amp;ekrana</translation></message>
  <message><source>Cursor at %1, %2&#10;Press ESC to cancel</source><translation>Pokazivač na %1, %2&#10;Pritisnite ESC za otkazivanje</translation></message>
</context>
<context><name>QScrollBar</name>
  <message><source>Scroll here</source><translation>Pomeri ovde</translation></message>
  <message><source>Left edge</source><translation>Leva ivica</translation></message>
  <message><source>Top</source><translation>Vrh</translation></message>
  <message><source>Right edge</source><translation>Desna ivica</translation></message>
  <message><source>Bottom</source><translation>Dno</translation></message>
  <message><source>Page left</source><translation>Strana levo</translation></message>
  <message><source>Page up</source><translation>Strana gore</translation></message>
  <message><source>Page right</source><translation>Strana desno</translation></message>
  <message><source>Page down</source><translation>Strana dole</translation></message>
  <message><source>Scroll left</source><translation>Pomeri levo</translation></message>
  <message><source>Scroll up</source><translation>Pomeri gore</translation></message>
  <message><source>Scroll right</source><translation>Pomeri desno</translation></message>
  <message><source>Scroll down</source><translation>Pomeri dole</translation></message>
</context>
<context><name>QDockWidget</name>
  <message><source>Close</source><translation>Zatvori</translation></message>
  <message><source>Float</source><translation>Odvoji</translation></message>
  <message><source>Closes the dock widget</source><translation>Zatvara panel</translation></message>
  <message><source>Undocks and re-attaches the dock widget</source><translation>Odvaja i ponovo pričvršćuje panel</translation></message>
</context>
</TS>
