<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>QPlatformTheme</name>
  <message><source>OK</source><translation>Εντάξει</translation></message>
  <message><source>&amp;Yes</source><translation>&amp;Ναι</translation></message>
  <message><source>&amp;No</source><translation>Ό&amp;χι</translation></message>
  <message><source>Yes to &amp;All</source><translation>Ναι σε ό&amp;λα</translation></message>
  <message><source>N&amp;o to All</source><translation>Όχι σε όλ&amp;α</translation></message>
  <message><source>Open</source><translation>Άνοιγμα</translation></message>
  <message><source>Save</source><translation>Αποθήκευση</translation></message>
  <message><source>Save All</source><translation>Αποθήκευση όλων</translation></message>
  <message><source>Close</source><translation>Κλείσιμο</translation></message>
  <message><source>Cancel</source><translation>Άκυρο</translation></message>
  <message><source>Discard</source><translation>Απόρριψη</translation></message>
  <message><source>Apply</source><translation>Εφαρμογή</translation></message>
  <message><source>Reset</source><translation>Επαναφορά</translation></message>
  <message><source>Restore Defaults</source><translation>Επαναφορά προεπιλογών</translation></message>
  <message><source>Help</source><translation>Βοήθεια</translation></message>
  <message><source>Abort</source><translation>Ματαίωση</translation></message>
  <message><source>Retry</source><translation>Επανάληψη</translation></message>
  <message><source>Ignore</source><translation>Παράβλεψη</translation></message>
</context>
<context><name>QDialogButtonBox</name>
  <message><source>OK</source><translation>Εντάξει</translation></message>
</context>
<context><name>QMessageBox</name>
  <message><source>Show Details...</source><translation>Εμφάνιση λεπτομερειών...</translation></message>
  <message><source>Hide Details...</source><translation>Απόκρυψη λεπτομερειών...</translation></message>
</context>
<context><name>QLineEdit</name>
  <message><source>&amp;Undo</source><translation>&amp;Αναίρεση</translation></message>
  <message><source>&amp;Redo</source><translation>&amp;Επανάληψη</translation></message>
  <message><source>Cu&amp;t</source><translation>Απο&amp;κοπή</translation></message>
  <message><source>&amp;Copy</source><translation>Αντι&amp;γραφή</translation></message>
  <message><source>&amp;Paste</source><translation>Επικό&amp;λληση</translation></message>
  <message><source>Delete</source><translation>Διαγραφή</translation></message>
  <message><source>Select All</source><translation>Επιλογή όλων</translation></message>
</context>
<context><name>QWidgetTextControl</name>
  <message><source>&amp;Undo</source><translation>&amp;Αναίρεση</translation></message>
  <message><source>&amp;Redo</source><translation>&amp;Επανάληψη</translation></message>
  <message><source>Cu&amp;t</source><translation>Απο&amp;κοπή</translation></message>
  <message><source>&amp;Copy</source><translation>Αντι&amp;γραφή</translation></message>
  <message><source>Copy &amp;Link Location</source><translation>Αντιγραφή &amp;θέσης συνδέσμου</translation></message>
  <message><source>&amp;Paste</source><translation>Επικό&amp;λληση</translation></message>
  <message><source>Delete</source><translation>Διαγραφή</translation></message>
  <message><source>Select All</source><translation>Επιλογή όλων</translation></message>
</context>
<context><name>QAbstractSpinBox</name>
  <message><source>&amp;Select All</source><translation>Επιλογή όλ&amp;ων</translation></message>
  <message><source>&amp;Step up</source><translation>Βήμα &amp;πάνω</translation></message>
  <message><source>Step &amp;down</source><translation>Βήμα κά&amp;τω</translation></message>
</context>
<context><name>QInputDialog</name>
  <message><source>Enter a value:</source><translation>Εισαγάγετε μια τιμή:</translation></message>
</context>
<context><name>QWizard</name>
  <message><source>&lt; &amp;Back</source><translation>&lt; &amp;Πίσω</translation></message>
  <message><source>&amp;Next &gt;</source><translation>&amp;Επόμενο &gt;</translation></message>
  <message><source>&amp;Next</source><translation>&amp;Επόμενο</translation></message>
  <message><source>&amp;Finish</source><translation>&amp;Τέλος</translation></message>
  <message><source>Cancel</source><translation>Άκυρο</translation></message>
  <message><source>&amp;Help</source><translation>&amp;Βοήθεια</translation></message>
  <message><source>Help</source><translation>Βοήθεια</translation></message>
  <message><source>Commit</source><translation>Οριστικοποίηση</translation></message>
  <message><source>Continue</source><translation>Συνέχεια</translation></message>
  <message><source>Done</source><translation>Ολοκλήρωση</translation></message>
  <message><source>Go Back</source><translation>Επιστροφή</translation></message>
</context>
<context><name>QFileDialog</name>
  <message><source>Look in:</source><translation>Αναζήτηση σε:</translation></message>
  <message><source>Back</source><translation>Πίσω</translation></message>
  <message><source>Go back</source><translation>Μετάβαση πίσω</translation></message>
  <message><source>Forward</source><translation>Εμπρός</translation></message>
  <message><source>Go forward</source><translation>Μετάβαση εμπρός</translation></message>
  <message><source>Parent Directory</source><translation>Γονικός φάκελος</translation></message>
  <message><source>Go to the parent directory</source><translation>Μετάβαση στον γονικό φάκελο</translation></message>
  <message><source>Create New Folder</source><translation>Δημιουργία νέου φακέλου</translation></message>
  <message><source>Create a New Folder</source><translation>Δημιουργία νέου φακέλου</translation></message>
  <message><source>List View</source><translation>Προβολή λίστας</translation></message>
  <message><source>Change to list view mode</source><translation>Αλλαγή σε προβολή λίστας</translation></message>
  <message><source>Detail View</source><translation>Προβολή λεπτομερειών</translation></message>
  <message><source>Change to detail view mode</source><translation>Αλλαγή σε προβολή λεπτομερειών</translation></message>
  <message><source>Sidebar</source><translation>Πλευρική στήλη</translation></message>
  <message><source>List of places and bookmarks</source><translation>Λίστα θέσεων και σελιδοδεικτών</translation></message>
  <message><source>Files</source><translation>Αρχεία</translation></message>
  <message><source>File &amp;name:</source><translation>Ό&amp;νομα αρχείου:</translation></message>
  <message><source>Files of type:</source><translation>Αρχεία τύπου:</translation></message>
  <message><source>Directory:</source><translation>Φάκελος:</translation></message>
  <message><source>&amp;Open</source><translation>Ά&amp;νοιγμα</translation></message>
  <message><source>&amp;Save</source><translation>Απο&amp;θήκευση</translation></message>
  <message><source>&amp;Choose</source><translation>&amp;Επιλογή</translation></message>
  <message><source>Open</source><translation>Άνοιγμα</translation></message>
  <message><source>Save As</source><translation>Αποθήκευση ως</translation></message>
  <message><source>Find Directory</source><translation>Εύρεση φακέλου</translation></message>
  <message><source>My Computer</source><translation>Ο υπολογιστής μου</translation></message>
  <message><source>Recent Places</source><translation>Πρόσφατες θέσεις</translation></message>
  <message><source>&amp;Rename</source><translation>&amp;Μετονομασία</translation></message>
  <message><source>&amp;Delete</source><translation>&amp;Διαγραφή</translation></message>
  <message><source>Show &amp;hidden files</source><translation>Εμφάνιση &amp;κρυφών αρχείων</translation></message>
  <message><source>&amp;New Folder</source><translation>&amp;Νέος φάκελος</translation></message>
  <message><source>New Folder</source><translation>Νέος φάκελος</translation></message>
  <message><source>Delete</source><translation>Διαγραφή</translation></message>
  <message><source>Remove</source><translation>Αφαίρεση</translation></message>
  <message><source>Show </source><translation>Εμφάνιση </translation></message>
  <message><source>All Files (*)</source><translation>Όλα τα αρχεία (*)</translation></message>
  <message><source>All files (*)</source><translation>Όλα τα αρχεία (*)</translation></message>
  <message><source>Directories</source><translation>Φάκελοι</translation></message>
  <message><source>Folder</source><translation>Φάκελος</translation></message>
  <message><source>File Folder</source><translation>Φάκελος αρχείων</translation></message>
  <message><source>File</source><translation>Αρχείο</translation></message>
  <message><source>%1 File</source><translation>Αρχείο %1</translation></message>
  <message><source>Drive</source><translation>Μονάδα δίσκου</translation></message>
  <message><source>Alias</source><translation>Ψευδώνυμο</translation></message>
  <message><source>Shortcut</source><translation>Συντόμευση</translation></message>
  <message><source>Unknown</source><translation>Άγνωστο</translation></message>
  <message><source>%1 already exists.&#10;Do you want to replace it?</source><translation>Το %1 υπάρχει ήδη.&#10;Θέλετε να αντικατασταθεί;</translation></message>
  <message><source>%1&#10;File not found.&#10;Please verify the correct file name was given.</source><translation>%1&#10;Το αρχείο δεν βρέθηκε.&#10;Ελέγξτε ότι δόθηκε το σωστό όνομα αρχείου.</translation></message>
  <message><source>%1&#10;Directory not found.&#10;Please verify the correct directory name was given.</source><translation>%1&#10;Ο φάκελος δεν βρέθηκε.&#10;Ελέγξτε ότι δόθηκε το σωστό όνομα φακέλου.</translation></message>
  <message><source>Are you sure you want to delete '%1'?</source><translation>Θέλετε σίγουρα να διαγράψετε το '%1';</translation></message>
  <message><source>'%1' is write protected.&#10;Do you want to delete it anyway?</source><translation>Το '%1' προστατεύεται από εγγραφή.&#10;Θέλετε να διαγραφεί παρ' όλα αυτά;</translation></message>
  <message><source>Could not delete directory.</source><translation>Δεν ήταν δυνατή η διαγραφή του φακέλου.</translation></message>
</context>
<context><name>QFileSystemModel</name>
  <message><source>Name</source><translation>Όνομα</translation></message>
  <message><source>Size</source><translation>Μέγεθος</translation></message>
  <message><source>Type</source><translation>Τύπος</translation></message>
  <message><source>Kind</source><translation>Είδος</translation></message>
  <message><source>Date Modified</source><translation>Ημερομηνία τροποποίησης</translation></message>
  <message><source>My Computer</source><translation>Ο υπολογιστής μου</translation></message>
  <message><source>Computer</source><translation>Υπολογιστής</translation></message>
  <message><source>Invalid filename</source><translation>Μη έγκυρο όνομα αρχείου</translation></message>
  <message><source>&lt;b&gt;The name "%1" cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source><translation>&lt;b&gt;Το όνομα "%1" δεν μπορεί να χρησιμοποιηθεί.&lt;/b&gt;&lt;p&gt;Δοκιμάστε άλλο όνομα, με λιγότερους χαρακτήρες ή χωρίς σημεία στίξης.</translation></message>
</context>
<context><name>QColorDialog</name>
  <message><source>Select Color</source><translation>Επιλογή χρώματος</translation></message>
  <message><source>Hu&amp;e:</source><translation>&amp;Απόχρωση:</translation></message>
  <message><source>&amp;Sat:</source><translation>&amp;Κορεσμός:</translation></message>
  <message><source>&amp;Val:</source><translation>Φωτει&amp;νότητα:</translation></message>
  <message><source>&amp;Red:</source><translation>Κόκκιν&amp;ο:</translation></message>
  <message><source>&amp;Green:</source><translation>&amp;Πράσινο:</translation></message>
  <message><source>Bl&amp;ue:</source><translation>&amp;Μπλε:</translation></message>
  <message><source>A&amp;lpha channel:</source><translation>Κανάλι ά&amp;λφα:</translation></message>
  <message><source>&amp;HTML:</source><translation>&amp;HTML:</translation></message>
  <message><source>&amp;Basic colors</source><translation>&amp;Βασικά χρώματα</translation></message>
  <message><source>&amp;Custom colors</source><translation>Προ&amp;σαρμοσμένα χρώματα</translation></message>
  <message><source>&amp;Add to Custom Colors</source><translation>Προσ&amp;θήκη στα προσαρμοσμένα χρώματα</translation></message>
  <message><source>&amp;Pick Screen Color</source><translation>&amp;Επιλογή χρώματος από την οθόνη</translation></message>
  <message><source>Cursor at %1, %2&#10;Press ESC to cancel</source><translation>Δείκτης στο %1, %2&#10;Πατήστε ESC για ακύρωση</translation></message>
</context>
<context><name>QScrollBar</name>
  <message><source>Scroll here</source><translation>Κύλιση εδώ</translation></message>
  <message><source>Left edge</source><translation>Αριστερό άκρο</translation></message>
  <message><source>Top</source><translation>Επάνω άκρο</translation></message>
  <message><source>Right edge</source><translation>Δεξί άκρο</translation></message>
  <message><source>Bottom</source><translation>Κάτω άκρο</translation></message>
  <message><source>Page left</source><translation>Σελίδα αριστερά</translation></message>
  <message><source>Page up</source><translation>Σελίδα πάνω</translation></message>
  <message><source>Page right</source><translation>Σελίδα δεξιά</translation></message>
  <message><source>Page down</source><translation>Σελίδα κάτω</translation></message>
  <message><source>Scroll left</source><translation>Κύλιση αριστερά</translation></message>
  <message><source>Scroll up</source><translation>Κύλιση πάνω</translation></message>
  <message><source>Scroll right</source><translation>Κύλιση δεξιά</translation></message>
  <message><source>Scroll down</source><translation>Κύλιση κάτω</translation></message>
</context>
<context><name>QDockWidget</name>
  <message><source>Close</source><translation>Κλείσιμο</translation></message>
  <message><source>Float</source><translation>Αποκόλληση</translation></message>
  <message><source>Closes the dock widget</source><translation>Κλείνει το πλαίσιο</translation></message>
  <message><source>Undocks and re-attaches the dock widget</source><translation>Αποκολλά και επανασυνδέει το πλαίσιο</translation></message>
</context>
</TS>
