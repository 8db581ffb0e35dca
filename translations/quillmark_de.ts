<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>quillmark::AboutWindow</name>
    <message>
        <source>About Quillmark</source>
        <translation>Über Quillmark</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>quillmark::AlertWindow</name>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>quillmark::App</name>
    <message>
        <source>No web browser could be started. The website is at %1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Die Website finden Sie unter %1</translation>
    </message>
    <message>
        <source>quillmark: unknown option %1 ignored</source>
        <translation>quillmark: unbekannte Option %1 wird ignoriert</translation>
    </message>
</context>
<context>
    <name>quillmark::CommandLine</name>
    <message>
        <source>Usage: quillmark [OPTION]... [DOCUMENT]
Makes Pharmacode barcodes as print-ready artwork. Opens DOCUMENT, a DOS EPS
document saved by Quillmark, in the main window.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

The options every Qt program takes, such as -style, are taken too.
</source>
        <translation>Aufruf: quillmark [OPTION]... [DOKUMENT]
Erstellt Pharmacode-Strichcodes als druckfertige Vorlage. Öffnet DOKUMENT, ein
von Quillmark gesichertes DOS-EPS-Dokument, im Hauptfenster.

  -h, --help     diese Hilfe anzeigen und beenden
  -v, --version  die Version anzeigen und beenden

Die Optionen, die jedes Qt-Programm kennt, etwa -style, werden ebenfalls angenommen.
</translation>
    </message>
</context>
<context>
    <name>quillmark::CoreTexts</name>
    <message>
        <source>Numbers Only Please!</source>
        <translation>Bitte nur Ziffern!</translation>
    </message>
    <message>
        <source>8 digits is the MAX!</source>
        <translation>Höchstens 8 Ziffern!</translation>
    </message>
    <message>
        <source>%1 is the MAX!</source>
        <translation>%1 ist das Maximum!</translation>
    </message>
    <message>
        <source>Pharmacode in &amp;Parts</source>
        <translation>Pharmacode in &amp;Teilen</translation>
    </message>
    <message>
        <source>Pharmacode, &amp;One Value</source>
        <translation>Pharmacode, &amp;ein Wert</translation>
    </message>
    <message>
        <source>&amp;Two-Track Pharmacode</source>
        <translation>&amp;Zweispur-Pharmacode</translation>
    </message>
    <message>
        <source>Pharmacode in parts</source>
        <translation>Pharmacode in Teilen</translation>
    </message>
    <message>
        <source>one-value Pharmacode</source>
        <translation>Pharmacode mit einem Wert</translation>
    </message>
    <message>
        <source>two-track Pharmacode</source>
        <translation>Zweispur-Pharmacode</translation>
    </message>
    <message>
        <source>Mag Factor:</source>
        <translation>Maßstab:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>BWA:</source>
        <translation>BBK:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Rand:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>mic</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>The magnification</source>
        <translation>Der Maßstab</translation>
    </message>
    <message>
        <source>The bar height</source>
        <translation>Die Balkenhöhe</translation>
    </message>
    <message>
        <source>The bar width adjustment</source>
        <translation>Die Balkenbreitenkorrektur</translation>
    </message>
    <message>
        <source>The margin</source>
        <translation>Der Rand</translation>
    </message>
    <message>
        <source>Reads as %1 (one code per ink)</source>
        <translation>Gelesen: %1 (ein Code je Farbe)</translation>
    </message>
    <message>
        <source>Reads as %1</source>
        <translation>Gelesen als %1</translation>
    </message>
    <message>
        <source>Cannot be read as one code: no bars</source>
        <translation>Nicht als ein Code lesbar: keine Balken</translation>
    </message>
    <message>
        <source>Cannot be read as one code: a single bar</source>
        <translation>Nicht als ein Code lesbar: nur ein Balken</translation>
    </message>
    <message>
        <source>Cannot be read as one code: %1 bars</source>
        <translation>Nicht als ein Code lesbar: %1 Balken</translation>
    </message>
    <message>
        <source>The code has no bars: there is nothing for a reader to decode.</source>
        <translation>Der Code hat keine Balken: Ein Lesegerät kann nichts decodieren.</translation>
    </message>
    <message>
        <source>%1 is a single bar, which no reader decodes: readers&apos; guides ask for at least %2 bars.</source>
        <translation>%1 ist ein einzelner Balken, den kein Lesegerät decodiert: Die Leitfäden für Lesegeräte verlangen mindestens %2 Balken.</translation>
    </message>
    <message>
        <source>%1 is a single bar, which no reader decodes: %2.</source>
        <translation>%1 ist ein einzelner Balken, den kein Lesegerät decodiert: %2.</translation>
    </message>
    <message>
        <source>a two-track code has %1 to %2 bars</source>
        <translation>ein Zweispur-Code hat %1 bis %2 Balken</translation>
    </message>
    <message>
        <source>a code of one value has %1 to %2 bars</source>
        <translation>ein Code mit einem Wert hat %1 bis %2 Balken</translation>
    </message>
    <message>
        <source>%1 has only %2 bars: readers&apos; guides ask for at least %3.</source>
        <translation>%1 hat nur %2 Balken: Die Leitfäden für Lesegeräte verlangen mindestens %3.</translation>
    </message>
    <message>
        <source>%1 has %2 bars: a two-track reader decodes at most %3 (values up to %4).</source>
        <translation>%1 hat %2 Balken: Ein Zweispur-Lesegerät decodiert höchstens %3 (Werte bis %4).</translation>
    </message>
    <message>
        <source>%1 has %2 bars: a one-track reader decodes at most %3 (values up to %4).</source>
        <translation>%1 hat %2 Balken: Ein Einspur-Lesegerät decodiert höchstens %3 (Werte bis %4).</translation>
    </message>
    <message>
        <source>%1 is all narrow bars%2: a reader cannot tell %3, and readers&apos; guides rule such values out.</source>
        <translation>%1 besteht nur aus schmalen Balken%2: Ein Lesegerät kann %3 nicht unterscheiden, und die Leitfäden für Lesegeräte schließen solche Werte aus.</translation>
    </message>
    <message>
        <source>%1 is all wide bars%2: a reader cannot tell %3, and readers&apos; guides rule such values out.</source>
        <translation>%1 besteht nur aus breiten Balken%2: Ein Lesegerät kann %3 nicht unterscheiden, und die Leitfäden für Lesegeräte schließen solche Werte aus.</translation>
    </message>
    <message>
        <source>narrow from wide</source>
        <translation>schmal und breit</translation>
    </message>
    <message>
        <source>it from %1, the same bars all wide</source>
        <translation>ihn von %1 (dieselben Balken, alle breit)</translation>
    </message>
    <message>
        <source>it from %1, the same bars all narrow</source>
        <translation>ihn von %1 (dieselben Balken, alle schmal)</translation>
    </message>
    <message>
        <source>The quiet zone is %1: readers need at least %2 mm on each side.</source>
        <translation>Die Ruhezone beträgt %1: Lesegeräte brauchen auf jeder Seite mindestens %2 mm.</translation>
    </message>
    <message>
        <source>%1 mm on the left</source>
        <translation>%1 mm links</translation>
    </message>
    <message>
        <source>%1 mm on the right</source>
        <translation>%1 mm rechts</translation>
    </message>
    <message>
        <source>%1 are %2 mm wide: readers accept %3 to %4 mm.</source>
        <translation>%1 sind %2 mm breit: Lesegeräte akzeptieren %3 bis %4 mm.</translation>
    </message>
    <message>
        <source>Narrow bars</source>
        <translation>Schmale Balken</translation>
    </message>
    <message>
        <source>Wide bars</source>
        <translation>Breite Balken</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Lücken</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>The bars are %1 mm high: readers need at least %2 mm (8 mm is standard).</source>
        <translation>Die Balken sind %1 mm hoch: Lesegeräte brauchen mindestens %2 mm (üblich sind 8 mm).</translation>
    </message>
    <message>
        <source>The tracks are %1 mm high: a two-track reader needs at least %2 mm on each (%3 mm for the code is standard).</source>
        <translation>Die Spuren sind %1 mm hoch: Ein Zweispur-Lesegerät braucht je Spur mindestens %2 mm (üblich sind %3 mm für den Code).</translation>
    </message>
    <message>
        <source>Parts %1 look different on screen but print with the same inks: a reader takes them for one code.</source>
        <translation>Die Teile %1 sehen auf dem Bildschirm verschieden aus, drucken aber mit denselben Farben: Ein Lesegerät hält sie für einen Code.</translation>
    </message>
    <message>
        <source>Parts %1 print with the same inks: a reader takes them for one code%2, not for the numbers typed.</source>
        <translation>Die Teile %1 drucken mit denselben Farben: Ein Lesegerät hält sie für einen Code%2, nicht für die eingegebenen Zahlen.</translation>
    </message>
    <message>
        <source>A reader of every ink</source>
        <translation>Ein Lesegerät für alle Farben</translation>
    </message>
    <message>
        <source>A reader of part %1&apos;s ink</source>
        <translation>Ein Lesegerät der Farbe von Teil %1</translation>
    </message>
    <message>
        <source>A reader</source>
        <translation>Ein Lesegerät</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>Der Code</translation>
    </message>
    <message>
        <source>Part %1&apos;s code</source>
        <translation>Der Code von Teil %1</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is not a Quillmark document.</source>
        <translation>Die Datei ist kein Quillmark-Dokument.</translation>
    </message>
    <message>
        <source>The file is too large to be a Quillmark document.</source>
        <translation>Die Datei ist zu groß für ein Quillmark-Dokument.</translation>
    </message>
    <message>
        <source>The document is incomplete: %1</source>
        <translation>Das Dokument ist unvollständig: %1</translation>
    </message>
    <message>
        <source>the file is shorter than its header says.</source>
        <translation>Die Datei ist kürzer, als ihr Kopf angibt.</translation>
    </message>
    <message>
        <source>its PostScript program is cut off.</source>
        <translation>Sein PostScript-Programm bricht ab.</translation>
    </message>
    <message>
        <source>the PDF is cut off.</source>
        <translation>Das PDF bricht ab.</translation>
    </message>
    <message>
        <source>The code type %1 is not one this version knows, and the code is read as %2.</source>
        <translation>Den Codetyp %1 kennt diese Version nicht; der Code wird als %2 gelesen.</translation>
    </message>
    <message>
        <source>Part %1&apos;s ink &quot;%2&quot; is not one this version reads, and it prints with its screen colour.</source>
        <translation>Die Druckfarbe „%2“ von Teil %1 kann diese Version nicht lesen; der Teil druckt mit seiner Bildschirmfarbe.</translation>
    </message>
    <message>
        <source>%1 was longer than its field allows and is now empty.</source>
        <translation>%1 war länger, als das Feld erlaubt, und ist jetzt leer.</translation>
    </message>
    <message>
        <source>%1 was longer than its field allows and now reads %2.</source>
        <translation>%1 war länger, als das Feld erlaubt, und lautet jetzt %2.</translation>
    </message>
    <message>
        <source>%1 was not a number from 0 to %2 and is now empty.</source>
        <translation>%1 war keine Zahl von 0 bis %2 und ist jetzt leer.</translation>
    </message>
    <message>
        <source>%1 was not a number from 0 to %2 and now reads %3.</source>
        <translation>%1 war keine Zahl von 0 bis %2 und lautet jetzt %3.</translation>
    </message>
    <message>
        <source>Quillmark documents</source>
        <translation>Quillmark-Dokumente</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF-Dokumente</translation>
    </message>
    <message>
        <source>SVG images</source>
        <translation>SVG-Bilder</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF-Bilder</translation>
    </message>
    <message>
        <source>a spot ink needs a name</source>
        <translation>Eine Sonderfarbe braucht einen Namen</translation>
    </message>
    <message>
        <source>a spot ink&apos;s name has at most %1 characters</source>
        <translation>Der Name einer Sonderfarbe hat höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>a spot ink&apos;s name holds letters, digits, spaces and punctuation other than ( ) and \</source>
        <translation>Der Name einer Sonderfarbe besteht aus Buchstaben, Ziffern, Leerzeichen und Satzzeichen außer ( ) und \</translation>
    </message>
    <message>
        <source>a spot ink&apos;s name neither starts nor ends with a space</source>
        <translation>Der Name einer Sonderfarbe beginnt und endet nicht mit einem Leerzeichen</translation>
    </message>
    <message>
        <source>each ink is a percentage from 0 to 100</source>
        <translation>Jede Farbe ist ein Prozentwert von 0 bis 100</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Part %1</source>
        <translation>Teil %1</translation>
    </message>
    <message>
        <source>part %1</source>
        <translation>Teil %1</translation>
    </message>
    <message>
        <source>parts %1</source>
        <translation>Teile %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The colour of part %1 has too little contrast in red light (%2, readers need %3): most readers light the code in red, and red, orange and yellow bars look like the paper to them.</source>
        <translation>Die Farbe von Teil %1 hat zu wenig Kontrast in rotem Licht (%2, Lesegeräte brauchen %3): Die meisten Lesegeräte beleuchten den Code rot, und rote, orange und gelbe Balken sehen für sie wie das Papier aus.</translation>
    </message>
    <message>
        <source>The colour of parts %1 has too little contrast in red light (%2, readers need %3): most readers light the code in red, and red, orange and yellow bars look like the paper to them.</source>
        <translation>Die Farbe der Teile %1 hat zu wenig Kontrast in rotem Licht (%2, Lesegeräte brauchen %3): Die meisten Lesegeräte beleuchten den Code rot, und rote, orange und gelbe Balken sehen für sie wie das Papier aus.</translation>
    </message>
    <message>
        <source>%1 sees %2 mm of white between parts %3: readers accept spaces of %4 to %5 mm, so it may read them as two codes.</source>
        <translation>%1 sieht %2 mm Weiß zwischen den Teilen %3: Lesegeräte akzeptieren Lücken von %4 bis %5 mm, es liest sie daher womöglich als zwei Codes.</translation>
    </message>
    <message>
        <source>A reader of the ink of parts %1</source>
        <translation>Ein Lesegerät der Farbe der Teile %1</translation>
    </message>
    <message>
        <source>The code of parts %1</source>
        <translation>Der Code der Teile %1</translation>
    </message>
    <message>
        <source>.</source>
        <comment>decimal point</comment>
        <translation>,</translation>
    </message>
</context>
<context>
    <name>quillmark::DocumentFile</name>
    <message>
        <source>“%1” could not be opened. %2</source>
        <translation>„%1“ konnte nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>“%1” could not be saved. %2</source>
        <translation>„%1“ konnte nicht gesichert werden. %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Sie haben keine Berechtigung, sie zu lesen.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Die Datei konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>“%1” is a file, not a folder.</source>
        <translation>„%1“ ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Ein Ordner dieses Namens steht im Weg.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>You do not have permission to write into the folder “%1”.</source>
        <translation>Sie haben keine Berechtigung, in den Ordner „%1“ zu schreiben.</translation>
    </message>
    <message>
        <source>The document there is locked against changes.</source>
        <translation>Das dortige Dokument ist gegen Änderungen gesperrt.</translation>
    </message>
    <message>
        <source>The file could not be written (%1).</source>
        <translation>Die Datei konnte nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>It is a link to a file that no longer exists.</source>
        <translation>Sie ist ein Verweis auf eine Datei, die es nicht mehr gibt.</translation>
    </message>
    <message>
        <source>It is a folder, not a document.</source>
        <translation>Es ist ein Ordner, kein Dokument.</translation>
    </message>
    <message>
        <source>It is a pipe or a device, not a document.</source>
        <translation>Es ist eine Pipe oder ein Gerät, kein Dokument.</translation>
    </message>
    <message>
        <source>The file is too large to be a Quillmark document.</source>
        <translation>Die Datei ist zu groß für ein Quillmark-Dokument.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>“%1” was opened.</source>
        <translation>„%1“ wurde geöffnet.</translation>
    </message>
</context>
<context>
    <name>quillmark::ExportDialog</name>
    <message>
        <source>PDF/X-1a (print, CMYK)</source>
        <translation>PDF/X-1a (Druck, CMYK)</translation>
    </message>
    <message>
        <source>PDF (CMYK)</source>
        <translation>PDF (CMYK)</translation>
    </message>
    <message>
        <source>SVG (screen colours)</source>
        <translation>SVG (Bildschirmfarben)</translation>
    </message>
    <message>
        <source>PNG (screen colours)</source>
        <translation>PNG (Bildschirmfarben)</translation>
    </message>
    <message>
        <source>TIFF (CMYK)</source>
        <translation>TIFF (CMYK)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>A resolution is a whole number of dpi from %1 to %2.</source>
        <translation>Die Auflösung ist eine ganze Zahl von %1 bis %2 dpi.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Printing condition:</source>
        <translation>Druckbedingung:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution in dpi</source>
        <translation>Auflösung in dpi</translation>
    </message>
    <message>
        <source>Printing condition</source>
        <translation>Druckbedingung</translation>
    </message>
    <message>
        <source>Why the resolution is refused</source>
        <translation>Warum die Auflösung abgelehnt wird</translation>
    </message>
</context>
<context>
    <name>quillmark::HelpWindow</name>
    <message>
        <source>Quillmark Help</source>
        <translation>Quillmark-Hilfe</translation>
    </message>
    <message>
        <source>Quillmark manual</source>
        <translation>Quillmark-Handbuch</translation>
    </message>
    <message>
        <source>qrc:/quillmark/help/manual.html</source>
        <comment>the address of the manual in this language</comment>
        <translation>qrc:/quillmark/help/manual_de.html</translation>
    </message>
</context>
<context>
    <name>quillmark::InkDialog</name>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Screen colour</source>
        <translation>Bildschirmfarbe</translation>
    </message>
    <message>
        <source>Process CMYK</source>
        <translation>Prozessfarben CMYK</translation>
    </message>
    <message>
        <source>Spot ink</source>
        <translation>Sonderfarbe</translation>
    </message>
    <message>
        <source>Spot ink name</source>
        <translation>Name der Sonderfarbe</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>quillmark::MainWindow</name>
    <message>
        <source>To enable this part, enter some data in the previous part and click &apos;Draw&quot;.</source>
        <translation>Um diesen Teil freizugeben, geben Sie im vorigen Teil etwas ein und klicken Sie auf „Zeichnen“.</translation>
    </message>
    <message>
        <source>&apos;BWA&apos; means Bar Width Adjustment.  Use it to make small changes to the thickness of bars in the code.</source>
        <translation>„BBK“ steht für Balkenbreitenkorrektur. Damit ändern Sie die Stärke der Balken im Code geringfügig.</translation>
    </message>
    <message>
        <source>Data entry, part %1.</source>
        <translation>Dateneingabe, Teil %1.</translation>
    </message>
    <message>
        <source>Click here to select a colour for part %1.</source>
        <translation>Klicken Sie hier, um eine Farbe für Teil %1 zu wählen.</translation>
    </message>
    <message>
        <source>Process CMYK %1</source>
        <translation>Prozessfarben CMYK %1</translation>
    </message>
    <message>
        <source>Spot ink %1 (alternate %2)</source>
        <translation>Sonderfarbe %1 (Ersatz %2)</translation>
    </message>
    <message>
        <source>, which runs from %1 to %2</source>
        <translation>, der von %1 bis %2 reicht</translation>
    </message>
    <message>
        <source>A %1 holds one number, in part 1.</source>
        <translation>Ein %1 enthält eine einzige Zahl, in Teil 1.</translation>
    </message>
    <message>
        <source>A %1 runs from %2 to %3: %4 is too small, and part 1 is now empty.</source>
        <translation>Ein %1 reicht von %2 bis %3: %4 ist zu klein, Teil 1 ist jetzt leer.</translation>
    </message>
    <message>
        <source>A %1 runs from %2 to %3: %4 is too large, and part 1 is now empty.</source>
        <translation>Ein %1 reicht von %2 bis %3: %4 ist zu groß, Teil 1 ist jetzt leer.</translation>
    </message>
    <message>
        <source>No code drawn yet.</source>
        <translation>Noch kein Code gezeichnet.</translation>
    </message>
    <message>
        <source>Pharmacode</source>
        <translation>Pharmacode</translation>
    </message>
    <message>
        <source>%1 %2, %3 mm by %4 mm</source>
        <translation>%1 %2, %3 mm × %4 mm</translation>
    </message>
    <message>
        <source>%1 characters is the MAX!</source>
        <translation>Höchstens %1 Zeichen!</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Code part %1</source>
        <translation>Codeteil %1</translation>
    </message>
    <message>
        <source>Colour of part %1</source>
        <translation>Farbe von Teil %1</translation>
    </message>
    <message>
        <source>Ink...</source>
        <translation>Druckfarbe...</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Up and Down step the value, Page Up and Page Down step it ten times.</source>
        <translation>Pfeil auf/ab ändern den Wert um einen Schritt, Bild auf/ab um zehn Schritte.</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>Drag this area to your desktop to produce a &apos;Picture Clipping&apos; of your barcode.</source>
        <translation>Ziehen Sie diesen Bereich auf den Schreibtisch, um einen Bildausschnitt Ihres Strichcodes zu erzeugen.</translation>
    </message>
    <message>
        <source>Code area</source>
        <translation>Codebereich</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>%1 does not fit a %2%3: part 1 is now empty.</source>
        <translation>%1 passt nicht in einen %2%3: Teil 1 ist jetzt leer.</translation>
    </message>
    <message>
        <source>A %1 holds one number, in part 1: parts 2 to 5 are now empty.</source>
        <translation>Ein %1 enthält eine einzige Zahl, in Teil 1: Die Teile 2 bis 5 sind jetzt leer.</translation>
    </message>
    <message>
        <source>Select a color:   Part %1</source>
        <translation>Farbe wählen:   Teil %1</translation>
    </message>
    <message>
        <source>Ink:   Part %1</source>
        <translation>Druckfarbe:   Teil %1</translation>
    </message>
    <message>
        <source>saved</source>
        <comment>the code could not be ...</comment>
        <translation>gesichert</translation>
    </message>
    <message>
        <source>exported</source>
        <comment>the code could not be ...</comment>
        <translation>exportiert</translation>
    </message>
    <message>
        <source>The code could not be %1: %2</source>
        <translation>Der Code konnte nicht %1 werden: %2</translation>
    </message>
</context>
<context>
    <name>quillmark::Maker</name>
    <message>
        <source>Tallowbeck Systems Ltd.
Unit 4, Ropewalk Yard, Kendal, Cumbria, United Kingdom
Telephone +44 1632 960418
www.tallowbeck-systems.co.uk</source>
        <translation>Tallowbeck Systems Ltd.
Unit 4, Ropewalk Yard, Kendal, Cumbria, Vereinigtes Königreich
Telefon +44 1632 960418
www.tallowbeck-systems.co.uk</translation>
    </message>
    <message>
        <source>Questions, licences and new templates:
support@tallowbeck-systems.co.uk
Choose &quot;Go to website...&quot; in the Help menu for updates
and the Pharmacode guide for packaging designers.</source>
        <translation>Fragen, Lizenzen und neue Vorlagen:
support@tallowbeck-systems.co.uk
Wählen Sie „Website besuchen...“ im Menü „Hilfe“ für Updates
und den Pharmacode-Leitfaden für Verpackungsdesigner.</translation>
    </message>
</context>
<context>
    <name>quillmark::Menu</name>
    <message>
        <source>  Not available because no text is selected.</source>
        <translation>  Nicht verfügbar, weil kein Text ausgewählt ist.</translation>
    </message>
    <message>
        <source>  Not available until part 1 of the code holds a number.</source>
        <translation>  Nicht verfügbar, solange Teil 1 des Codes keine Zahl enthält.</translation>
    </message>
    <message>
        <source>Makes a code of up to five parts, each a number from %1 to %2 in its own colour.</source>
        <translation>Erzeugt einen Code aus bis zu fünf Teilen, jeder eine Zahl von %1 bis %2 in eigener Farbe.</translation>
    </message>
    <message>
        <source>Makes a code of one number from %1 to %2, in part 1.</source>
        <translation>Erzeugt einen Code aus einer Zahl von %1 bis %2, in Teil 1.</translation>
    </message>
    <message>
        <source>Makes a two-track code of one number from %1 to %2, in part 1.</source>
        <translation>Erzeugt einen Zweispur-Code aus einer Zahl von %1 bis %2, in Teil 1.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Opens an existing Quillmark file so that you can view/edit it.</source>
        <translation>Öffnet eine vorhandene Quillmark-Datei zum Ansehen oder Bearbeiten.</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quits the application.</source>
        <translation>Beendet das Programm.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Part &amp;Ink...</source>
        <translation>&amp;Druckfarbe des Teils...</translation>
    </message>
    <message>
        <source>Chooses the process or spot ink a part prints with.</source>
        <translation>Wählt die Prozess- oder Sonderfarbe, mit der ein Teil gedruckt wird.</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>&amp;Formate</translation>
    </message>
    <message>
        <source>No Templates Found</source>
        <translation>Keine Vorlagen gefunden</translation>
    </message>
    <message>
        <source>&amp;Code</source>
        <translation>&amp;Code</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Quillmark &amp;Help</source>
        <translation>Quillmark-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Shows how to make a code with Quillmark.</source>
        <translation>Zeigt, wie Sie mit Quillmark einen Code erstellen.</translation>
    </message>
    <message>
        <source>&amp;Go to website...</source>
        <translation>&amp;Website besuchen...</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>Ü&amp;ber…</translation>
    </message>
    <message>
        <source>Saves the code under a new name.</source>
        <translation>Sichert den Code unter einem neuen Namen.</translation>
    </message>
    <message>
        <source>Exports the code as PDF/X, PDF, SVG, PNG or TIFF.</source>
        <translation>Exportiert den Code als PDF/X, PDF, SVG, PNG oder TIFF.</translation>
    </message>
    <message>
        <source>Prints a bitmapped copy of the code.</source>
        <translation>Druckt eine Rasterkopie des Codes.</translation>
    </message>
    <message>
        <source>Undoes the last change to the code.</source>
        <translation>Macht die letzte Änderung am Code rückgängig.</translation>
    </message>
    <message>
        <source>  Not available because there is nothing to undo.</source>
        <translation>  Nicht verfügbar, weil nichts rückgängig zu machen ist.</translation>
    </message>
    <message>
        <source>Makes the last undone change to the code again.</source>
        <translation>Führt die zuletzt rückgängig gemachte Änderung am Code erneut aus.</translation>
    </message>
    <message>
        <source>  Not available because there is nothing to redo.</source>
        <translation>  Nicht verfügbar, weil nichts zu wiederholen ist.</translation>
    </message>
    <message>
        <source>Removes the selected text and places it on the clipboard.</source>
        <translation>Entfernt den ausgewählten Text und legt ihn in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Duplicates the selected text and places it on the clipboard.</source>
        <translation>Kopiert den ausgewählten Text in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Places the code on the clipboard as a document and as a picture at 300 dpi.</source>
        <translation>Legt den Code als Dokument und als Bild mit 300 dpi in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Places the contents of the clipboard at the insertion point.</source>
        <translation>Fügt den Inhalt der Zwischenablage an der Einfügemarke ein.</translation>
    </message>
    <message>
        <source>Removes the selected text without placing it on the clipboard.</source>
        <translation>Entfernt den ausgewählten Text, ohne ihn in die Zwischenablage zu legen.</translation>
    </message>
</context>
<context>
    <name>quillmark::Printing</name>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>The code could not be printed to “%1”. %2</source>
        <translation>Der Code konnte nicht in „%1“ gedruckt werden. %2</translation>
    </message>
    <message>
        <source>The code is larger than the page: it is %1 by %2, and the page has room for %3 by %4.</source>
        <translation>Der Code ist größer als die Seite: Er misst %1 × %2, die Seite bietet Platz für %3 × %4.</translation>
    </message>
    <message>
        <source>The code is wider than the page: it is %1 wide, and the page has room for %2.</source>
        <translation>Der Code ist breiter als die Seite: Er ist %1 breit, die Seite bietet Platz für %2.</translation>
    </message>
    <message>
        <source>The code is taller than the page: it is %1 tall, and the page has room for %2.</source>
        <translation>Der Code ist höher als die Seite: Er ist %1 hoch, die Seite bietet Platz für %2.</translation>
    </message>
    <message>
        <source> Nothing was printed.</source>
        <translation> Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source> Choose landscape to print it.</source>
        <translation> Wählen Sie Querformat, um ihn zu drucken.</translation>
    </message>
    <message>
        <source> Choose portrait to print it.</source>
        <translation> Wählen Sie Hochformat, um ihn zu drucken.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The printer reported an error. The code may not have been printed.</source>
        <translation>Der Drucker hat einen Fehler gemeldet. Der Code wurde möglicherweise nicht gedruckt.</translation>
    </message>
    <message>
        <source>The file is not there after printing (%1).</source>
        <translation>Die Datei ist nach dem Drucken nicht vorhanden (%1).</translation>
    </message>
    <message>
        <source>The file could not be written in full.</source>
        <translation>Die Datei konnte nicht vollständig geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>quillmark::Prompts</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>quillmark::ReadabilityLine</name>
    <message>
        <source>Readability warnings</source>
        <translation>Lesbarkeitswarnungen</translation>
    </message>
    <message>
        <source>A reader that sees every ink: %1.</source>
        <translation>Ein Lesegerät, das alle Farben sieht: %1.</translation>
    </message>
    <message>
        <source>decode</source>
        <translation>Decodierung</translation>
    </message>
    <message>
        <source>Rmin</source>
        <translation>Rmin</translation>
    </message>
    <message>
        <source>symbol contrast</source>
        <translation>Symbolkontrast</translation>
    </message>
    <message>
        <source>edge contrast</source>
        <translation>Kantenkontrast</translation>
    </message>
    <message>
        <source>modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>defects</source>
        <translation>Defekte</translation>
    </message>
    <message>
        <source>decodability</source>
        <translation>Decodierbarkeit</translation>
    </message>
    <message>
        <source>red light</source>
        <translation>rotem Licht</translation>
    </message>
    <message>
        <source>white light</source>
        <translation>weißem Licht</translation>
    </message>
    <message>
        <source>Predicted scan grade %1 (ISO/IEC 15416), in %2 through a %3 mm aperture.</source>
        <translation>Voraussichtliche Prüfnote %1 (ISO/IEC 15416), bei %2 mit einer Messblende von %3 mm.</translation>
    </message>
    <message>
        <source>The bars of part %1 are invisible in this light.</source>
        <translation>Die Balken von Teil %1 sind in diesem Licht unsichtbar.</translation>
    </message>
    <message>
        <source>Limited by %1.</source>
        <translation>Begrenzt durch: %1.</translation>
    </message>
    <message>
        <source>Symbol contrast %1 %, edge contrast %2 %, modulation %3, decodability %4.</source>
        <translation>Symbolkontrast %1 %, Kantenkontrast %2 %, Modulation %3, Decodierbarkeit %4.</translation>
    </message>
    <message>
        <source>holds from %1 to %2 µm</source>
        <translation>toleriert %1 bis %2 µm</translation>
    </message>
    <message>
        <source>holds at no print gain</source>
        <translation>keine Toleranz</translation>
    </message>
    <message>
        <source>Predicted scan grade %1</source>
        <translation>Voraussichtliche Prüfnote %1</translation>
    </message>
</context>
</TS>
