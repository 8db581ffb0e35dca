<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>quillmark::AboutWindow</name>
    <message>
        <source>About Quillmark</source>
        <translation>Informazioni su Quillmark</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>quillmark::App</name>
    <message>
        <source>No web browser could be started. The website is at %1</source>
        <translation>Non è stato possibile avviare un browser web. Il sito si trova all&apos;indirizzo %1</translation>
    </message>
    <message>
        <source>quillmark: unknown option %1 ignored</source>
        <translation>quillmark: opzione sconosciuta %1 ignorata</translation>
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
        <translation>Uso: quillmark [OPZIONE]... [DOCUMENTO]
Crea codici a barre Pharmacode pronti per la stampa. Apre DOCUMENTO, un
documento DOS EPS salvato da Quillmark, nella finestra principale.

  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce

Sono accettate anche le opzioni comuni a ogni programma Qt, come -style.
</translation>
    </message>
</context>
<context>
    <name>quillmark::CoreTexts</name>
    <message>
        <source>Numbers Only Please!</source>
        <translation>Solo cifre, per favore!</translation>
    </message>
    <message>
        <source>8 digits is the MAX!</source>
        <translation>Massimo 8 cifre!</translation>
    </message>
    <message>
        <source>%1 is the MAX!</source>
        <translation>%1 è il massimo!</translation>
    </message>
    <message>
        <source>Pharmacode in &amp;Parts</source>
        <translation>Pharmacode in &amp;parti</translation>
    </message>
    <message>
        <source>Pharmacode, &amp;One Value</source>
        <translation>Pharmacode, &amp;un valore</translation>
    </message>
    <message>
        <source>&amp;Two-Track Pharmacode</source>
        <translation>Pharmacode a &amp;due tracce</translation>
    </message>
    <message>
        <source>Pharmacode in parts</source>
        <translation>Pharmacode in parti</translation>
    </message>
    <message>
        <source>one-value Pharmacode</source>
        <translation>Pharmacode a un valore</translation>
    </message>
    <message>
        <source>two-track Pharmacode</source>
        <translation>Pharmacode a due tracce</translation>
    </message>
    <message>
        <source>Mag Factor:</source>
        <translation>Scala:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>BWA:</source>
        <translation>CLB:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Margine:</translation>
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
        <translation>La scala</translation>
    </message>
    <message>
        <source>The bar height</source>
        <translation>L&apos;altezza delle barre</translation>
    </message>
    <message>
        <source>The bar width adjustment</source>
        <translation>La correzione della larghezza delle barre</translation>
    </message>
    <message>
        <source>The margin</source>
        <translation>Il margine</translation>
    </message>
    <message>
        <source>Reads as %1 (one code per ink)</source>
        <translation>Letto: %1 (un codice per colore)</translation>
    </message>
    <message>
        <source>Reads as %1</source>
        <translation>Letto come %1</translation>
    </message>
    <message>
        <source>Cannot be read as one code: no bars</source>
        <translation>Lettura impossibile: nessuna barra</translation>
    </message>
    <message>
        <source>Cannot be read as one code: a single bar</source>
        <translation>Lettura impossibile: una sola barra</translation>
    </message>
    <message>
        <source>Cannot be read as one code: %1 bars</source>
        <translation>Lettura impossibile: %1 barre</translation>
    </message>
    <message>
        <source>The code has no bars: there is nothing for a reader to decode.</source>
        <translation>Il codice non ha barre: un lettore non ha nulla da decodificare.</translation>
    </message>
    <message>
        <source>%1 is a single bar, which no reader decodes: readers&apos; guides ask for at least %2 bars.</source>
        <translation>%1 è una sola barra, che nessun lettore decodifica: le guide dei lettori richiedono almeno %2 barre.</translation>
    </message>
    <message>
        <source>%1 is a single bar, which no reader decodes: %2.</source>
        <translation>%1 è una sola barra, che nessun lettore decodifica: %2.</translation>
    </message>
    <message>
        <source>a two-track code has %1 to %2 bars</source>
        <translation>un codice a due tracce ha da %1 a %2 barre</translation>
    </message>
    <message>
        <source>a code of one value has %1 to %2 bars</source>
        <translation>un codice a un valore ha da %1 a %2 barre</translation>
    </message>
    <message>
        <source>%1 has only %2 bars: readers&apos; guides ask for at least %3.</source>
        <translation>%1 ha solo %2 barre: le guide dei lettori ne richiedono almeno %3.</translation>
    </message>
    <message>
        <source>%1 has %2 bars: a two-track reader decodes at most %3 (values up to %4).</source>
        <translation>%1 ha %2 barre: un lettore a due tracce ne decodifica al massimo %3 (valori fino a %4).</translation>
    </message>
    <message>
        <source>%1 has %2 bars: a one-track reader decodes at most %3 (values up to %4).</source>
        <translation>%1 ha %2 barre: un lettore a una traccia ne decodifica al massimo %3 (valori fino a %4).</translation>
    </message>
    <message>
        <source>%1 is all narrow bars%2: a reader cannot tell %3, and readers&apos; guides rule such values out.</source>
        <translation>%1 ha solo barre strette%2: un lettore non sa distinguere %3, e le guide dei lettori escludono tali valori.</translation>
    </message>
    <message>
        <source>%1 is all wide bars%2: a reader cannot tell %3, and readers&apos; guides rule such values out.</source>
        <translation>%1 ha solo barre larghe%2: un lettore non sa distinguere %3, e le guide dei lettori escludono tali valori.</translation>
    </message>
    <message>
        <source>narrow from wide</source>
        <translation>le strette dalle larghe</translation>
    </message>
    <message>
        <source>it from %1, the same bars all wide</source>
        <translation>questo codice da %1, le stesse barre tutte larghe</translation>
    </message>
    <message>
        <source>it from %1, the same bars all narrow</source>
        <translation>questo codice da %1, le stesse barre tutte strette</translation>
    </message>
    <message>
        <source>The quiet zone is %1: readers need at least %2 mm on each side.</source>
        <translation>La zona di rispetto è di %1: i lettori richiedono almeno %2 mm per lato.</translation>
    </message>
    <message>
        <source>%1 mm on the left</source>
        <translation>%1 mm a sinistra</translation>
    </message>
    <message>
        <source>%1 mm on the right</source>
        <translation>%1 mm a destra</translation>
    </message>
    <message>
        <source>%1 are %2 mm wide: readers accept %3 to %4 mm.</source>
        <translation>%1 sono larghe %2 mm: i lettori accettano da %3 a %4 mm.</translation>
    </message>
    <message>
        <source>Narrow bars</source>
        <translation>Le barre strette</translation>
    </message>
    <message>
        <source>Wide bars</source>
        <translation>Le barre larghe</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Gli spazi</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Le barre</translation>
    </message>
    <message>
        <source>The bars are %1 mm high: readers need at least %2 mm (8 mm is standard).</source>
        <translation>Le barre sono alte %1 mm: i lettori richiedono almeno %2 mm (lo standard è 8 mm).</translation>
    </message>
    <message>
        <source>The tracks are %1 mm high: a two-track reader needs at least %2 mm on each (%3 mm for the code is standard).</source>
        <translation>Le tracce sono alte %1 mm: un lettore a due tracce richiede almeno %2 mm per ciascuna (lo standard è %3 mm per il codice).</translation>
    </message>
    <message>
        <source>Parts %1 look different on screen but print with the same inks: a reader takes them for one code.</source>
        <translation>Le parti %1 appaiono diverse sullo schermo ma si stampano con gli stessi inchiostri: un lettore le prende per un solo codice.</translation>
    </message>
    <message>
        <source>Parts %1 print with the same inks: a reader takes them for one code%2, not for the numbers typed.</source>
        <translation>Le parti %1 si stampano con gli stessi inchiostri: un lettore le prende per un solo codice%2, non per i numeri digitati.</translation>
    </message>
    <message>
        <source>A reader of every ink</source>
        <translation>Un lettore di tutti gli inchiostri</translation>
    </message>
    <message>
        <source>A reader of part %1&apos;s ink</source>
        <translation>Un lettore dell&apos;inchiostro della parte %1</translation>
    </message>
    <message>
        <source>A reader</source>
        <translation>Un lettore</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>Il codice</translation>
    </message>
    <message>
        <source>Part %1&apos;s code</source>
        <translation>Il codice della parte %1</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>The file is not a Quillmark document.</source>
        <translation>Il file non è un documento Quillmark.</translation>
    </message>
    <message>
        <source>The file is too large to be a Quillmark document.</source>
        <translation>Il file è troppo grande per essere un documento Quillmark.</translation>
    </message>
    <message>
        <source>The document is incomplete: %1</source>
        <translation>Il documento è incompleto: %1</translation>
    </message>
    <message>
        <source>the file is shorter than its header says.</source>
        <translation>il file è più corto di quanto dica la sua intestazione.</translation>
    </message>
    <message>
        <source>its PostScript program is cut off.</source>
        <translation>il suo programma PostScript è troncato.</translation>
    </message>
    <message>
        <source>the PDF is cut off.</source>
        <translation>il PDF è troncato.</translation>
    </message>
    <message>
        <source>The code type %1 is not one this version knows, and the code is read as %2.</source>
        <translation>Questa versione non conosce il tipo di codice %1; il codice viene letto come %2.</translation>
    </message>
    <message>
        <source>Part %1&apos;s ink &quot;%2&quot; is not one this version reads, and it prints with its screen colour.</source>
        <translation>Questa versione non legge l&apos;inchiostro «%2» della parte %1; la parte si stampa con il suo colore a schermo.</translation>
    </message>
    <message>
        <source>%1 was longer than its field allows and is now empty.</source>
        <translation>%1: il testo era più lungo di quanto consenta il campo, che ora è vuoto.</translation>
    </message>
    <message>
        <source>%1 was longer than its field allows and now reads %2.</source>
        <translation>%1: il testo era più lungo di quanto consenta il campo, che ora contiene %2.</translation>
    </message>
    <message>
        <source>%1 was not a number from 0 to %2 and is now empty.</source>
        <translation>%1: non era un numero da 0 a %2; ora il campo è vuoto.</translation>
    </message>
    <message>
        <source>%1 was not a number from 0 to %2 and now reads %3.</source>
        <translation>%1: non era un numero da 0 a %2; ora il campo contiene %3.</translation>
    </message>
    <message>
        <source>Quillmark documents</source>
        <translation>Documenti Quillmark</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documenti PDF</translation>
    </message>
    <message>
        <source>SVG images</source>
        <translation>Immagini SVG</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Immagini TIFF</translation>
    </message>
    <message>
        <source>a spot ink needs a name</source>
        <translation>un colore spot deve avere un nome</translation>
    </message>
    <message>
        <source>a spot ink&apos;s name has at most %1 characters</source>
        <translation>il nome di un colore spot ha al massimo %1 caratteri</translation>
    </message>
    <message>
        <source>a spot ink&apos;s name holds letters, digits, spaces and punctuation other than ( ) and \</source>
        <translation>il nome di un colore spot contiene lettere, cifre, spazi e punteggiatura diversa da ( ) e \</translation>
    </message>
    <message>
        <source>a spot ink&apos;s name neither starts nor ends with a space</source>
        <translation>il nome di un colore spot non inizia né finisce con uno spazio</translation>
    </message>
    <message>
        <source>each ink is a percentage from 0 to 100</source>
        <translation>ogni inchiostro è una percentuale da 0 a 100</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Part %1</source>
        <translation>Parte %1</translation>
    </message>
    <message>
        <source>part %1</source>
        <translation>parte %1</translation>
    </message>
    <message>
        <source>parts %1</source>
        <translation>parti %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>The colour of part %1 has too little contrast in red light (%2, readers need %3): most readers light the code in red, and red, orange and yellow bars look like the paper to them.</source>
        <translation>Il colore della parte %1 ha troppo poco contrasto alla luce rossa (%2, i lettori richiedono %3): la maggior parte dei lettori illumina il codice in rosso, e le barre rosse, arancioni e gialle sembrano loro come la carta.</translation>
    </message>
    <message>
        <source>The colour of parts %1 has too little contrast in red light (%2, readers need %3): most readers light the code in red, and red, orange and yellow bars look like the paper to them.</source>
        <translation>Il colore delle parti %1 ha troppo poco contrasto alla luce rossa (%2, i lettori richiedono %3): la maggior parte dei lettori illumina il codice in rosso, e le barre rosse, arancioni e gialle sembrano loro come la carta.</translation>
    </message>
    <message>
        <source>%1 sees %2 mm of white between parts %3: readers accept spaces of %4 to %5 mm, so it may read them as two codes.</source>
        <translation>%1 vede %2 mm di bianco tra le parti %3: i lettori accettano spazi da %4 a %5 mm, quindi può leggerle come due codici.</translation>
    </message>
    <message>
        <source>A reader of the ink of parts %1</source>
        <translation>Un lettore dell&apos;inchiostro delle parti %1</translation>
    </message>
    <message>
        <source>The code of parts %1</source>
        <translation>Il codice delle parti %1</translation>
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
        <translation>Impossibile aprire «%1». %2</translation>
    </message>
    <message>
        <source>“%1” could not be saved. %2</source>
        <translation>Impossibile salvare «%1». %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Non si dispone dei permessi per leggerlo.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Non è stato possibile leggere il file (%1).</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>“%1” is a file, not a folder.</source>
        <translation>«%1» è un file, non una cartella.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Esiste già una cartella con questo nome.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Il disco è di sola lettura.</translation>
    </message>
    <message>
        <source>You do not have permission to write into the folder “%1”.</source>
        <translation>Non si dispone dei permessi per scrivere nella cartella «%1».</translation>
    </message>
    <message>
        <source>The document there is locked against changes.</source>
        <translation>Il documento presente è protetto da modifiche.</translation>
    </message>
    <message>
        <source>The file could not be written (%1).</source>
        <translation>Non è stato possibile scrivere il file (%1).</translation>
    </message>
    <message>
        <source>It is a link to a file that no longer exists.</source>
        <translation>È un collegamento a un file che non esiste più.</translation>
    </message>
    <message>
        <source>It is a folder, not a document.</source>
        <translation>È una cartella, non un documento.</translation>
    </message>
    <message>
        <source>It is a pipe or a device, not a document.</source>
        <translation>È una pipe o un dispositivo, non un documento.</translation>
    </message>
    <message>
        <source>The file is too large to be a Quillmark document.</source>
        <translation>Il file è troppo grande per essere un documento Quillmark.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>“%1” was opened.</source>
        <translation>«%1» è stato aperto.</translation>
    </message>
</context>
<context>
    <name>quillmark::ExportDialog</name>
    <message>
        <source>PDF/X-1a (print, CMYK)</source>
        <translation>PDF/X-1a (stampa, CMYK)</translation>
    </message>
    <message>
        <source>PDF (CMYK)</source>
        <translation>PDF (CMYK)</translation>
    </message>
    <message>
        <source>SVG (screen colours)</source>
        <translation>SVG (colori a schermo)</translation>
    </message>
    <message>
        <source>PNG (screen colours)</source>
        <translation>PNG (colori a schermo)</translation>
    </message>
    <message>
        <source>TIFF (CMYK)</source>
        <translation>TIFF (CMYK)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>A resolution is a whole number of dpi from %1 to %2.</source>
        <translation>La risoluzione è un numero intero di dpi da %1 a %2.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Printing condition:</source>
        <translation>Condizione di stampa:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution in dpi</source>
        <translation>Risoluzione in dpi</translation>
    </message>
    <message>
        <source>Printing condition</source>
        <translation>Condizione di stampa</translation>
    </message>
    <message>
        <source>Why the resolution is refused</source>
        <translation>Perché la risoluzione è rifiutata</translation>
    </message>
</context>
<context>
    <name>quillmark::HelpWindow</name>
    <message>
        <source>Quillmark Help</source>
        <translation>Guida di Quillmark</translation>
    </message>
    <message>
        <source>Quillmark manual</source>
        <translation>Manuale di Quillmark</translation>
    </message>
    <message>
        <source>qrc:/quillmark/help/manual.html</source>
        <comment>the address of the manual in this language</comment>
        <translation>qrc:/quillmark/help/manual_it.html</translation>
    </message>
</context>
<context>
    <name>quillmark::InkDialog</name>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Screen colour</source>
        <translation>Colore a schermo</translation>
    </message>
    <message>
        <source>Process CMYK</source>
        <translation>Quadricromia CMYK</translation>
    </message>
    <message>
        <source>Spot ink</source>
        <translation>Colore spot</translation>
    </message>
    <message>
        <source>Spot ink name</source>
        <translation>Nome del colore spot</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>quillmark::MainWindow</name>
    <message>
        <source>To enable this part, enter some data in the previous part and click &apos;Draw&quot;.</source>
        <translation>Per attivare questa parte, inserire un valore nella parte precedente e fare clic su «Disegna».</translation>
    </message>
    <message>
        <source>&apos;BWA&apos; means Bar Width Adjustment.  Use it to make small changes to the thickness of bars in the code.</source>
        <translation>«CLB» sta per correzione della larghezza delle barre. Serve a modificare leggermente lo spessore delle barre del codice.</translation>
    </message>
    <message>
        <source>Data entry, part %1.</source>
        <translation>Inserimento dati, parte %1.</translation>
    </message>
    <message>
        <source>Click here to select a colour for part %1.</source>
        <translation>Fare clic qui per scegliere un colore per la parte %1.</translation>
    </message>
    <message>
        <source>Process CMYK %1</source>
        <translation>Quadricromia CMYK %1</translation>
    </message>
    <message>
        <source>Spot ink %1 (alternate %2)</source>
        <translation>Colore spot %1 (alternativo %2)</translation>
    </message>
    <message>
        <source>, which runs from %1 to %2</source>
        <translation>, che va da %1 a %2</translation>
    </message>
    <message>
        <source>A %1 holds one number, in part 1.</source>
        <translation>Un %1 contiene un solo numero, nella parte 1.</translation>
    </message>
    <message>
        <source>A %1 runs from %2 to %3: %4 is too small, and part 1 is now empty.</source>
        <translation>Un %1 va da %2 a %3: %4 è troppo piccolo, e la parte 1 ora è vuota.</translation>
    </message>
    <message>
        <source>A %1 runs from %2 to %3: %4 is too large, and part 1 is now empty.</source>
        <translation>Un %1 va da %2 a %3: %4 è troppo grande, e la parte 1 ora è vuota.</translation>
    </message>
    <message>
        <source>No code drawn yet.</source>
        <translation>Nessun codice ancora disegnato.</translation>
    </message>
    <message>
        <source>Pharmacode</source>
        <translation>Pharmacode</translation>
    </message>
    <message>
        <source>%1 %2, %3 mm by %4 mm</source>
        <translation>%1 %2, %3 mm per %4 mm</translation>
    </message>
    <message>
        <source>%1 characters is the MAX!</source>
        <translation>Massimo %1 caratteri!</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Code part %1</source>
        <translation>Parte %1 del codice</translation>
    </message>
    <message>
        <source>Colour of part %1</source>
        <translation>Colore della parte %1</translation>
    </message>
    <message>
        <source>Ink...</source>
        <translation>Inchiostro...</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Cod.:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Up and Down step the value, Page Up and Page Down step it ten times.</source>
        <translation>Su e Giù cambiano il valore di un passo, Pagina su e Pagina giù di dieci passi.</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Aumenta %1</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>Diminuisci %1</translation>
    </message>
    <message>
        <source>Drag this area to your desktop to produce a &apos;Picture Clipping&apos; of your barcode.</source>
        <translation>Trascinare quest&apos;area sulla scrivania per ottenere un ritaglio d&apos;immagine del codice a barre.</translation>
    </message>
    <message>
        <source>Code area</source>
        <translation>Area del codice</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>%1 does not fit a %2%3: part 1 is now empty.</source>
        <translation>%1 non è adatto a un %2%3: la parte 1 ora è vuota.</translation>
    </message>
    <message>
        <source>A %1 holds one number, in part 1: parts 2 to 5 are now empty.</source>
        <translation>Un %1 contiene un solo numero, nella parte 1: le parti da 2 a 5 ora sono vuote.</translation>
    </message>
    <message>
        <source>Select a color:   Part %1</source>
        <translation>Scegli un colore:   Parte %1</translation>
    </message>
    <message>
        <source>Ink:   Part %1</source>
        <translation>Inchiostro:   Parte %1</translation>
    </message>
    <message>
        <source>saved</source>
        <comment>the code could not be ...</comment>
        <translation>salvato</translation>
    </message>
    <message>
        <source>exported</source>
        <comment>the code could not be ...</comment>
        <translation>esportato</translation>
    </message>
    <message>
        <source>The code could not be %1: %2</source>
        <translation>Il codice non è stato %1: %2</translation>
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
Unit 4, Ropewalk Yard, Kendal, Cumbria, Regno Unito
Telefono +44 1632 960418
www.tallowbeck-systems.co.uk</translation>
    </message>
    <message>
        <source>Questions, licences and new templates:
support@tallowbeck-systems.co.uk
Choose &quot;Go to website...&quot; in the Help menu for updates
and the Pharmacode guide for packaging designers.</source>
        <translation>Domande, licenze e nuovi modelli:
support@tallowbeck-systems.co.uk
Scegliere «Vai al sito web...» nel menu Aiuto per gli aggiornamenti
e la guida al Pharmacode per i progettisti di confezioni.</translation>
    </message>
</context>
<context>
    <name>quillmark::Menu</name>
    <message>
        <source>  Not available because no text is selected.</source>
        <translation>  Non disponibile perché nessun testo è selezionato.</translation>
    </message>
    <message>
        <source>  Not available until part 1 of the code holds a number.</source>
        <translation>  Non disponibile finché la parte 1 del codice non contiene un numero.</translation>
    </message>
    <message>
        <source>Makes a code of up to five parts, each a number from %1 to %2 in its own colour.</source>
        <translation>Crea un codice di al massimo cinque parti, ognuna un numero da %1 a %2 nel proprio colore.</translation>
    </message>
    <message>
        <source>Makes a code of one number from %1 to %2, in part 1.</source>
        <translation>Crea un codice di un solo numero da %1 a %2, nella parte 1.</translation>
    </message>
    <message>
        <source>Makes a two-track code of one number from %1 to %2, in part 1.</source>
        <translation>Crea un codice a due tracce di un solo numero da %1 a %2, nella parte 1.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Opens an existing Quillmark file so that you can view/edit it.</source>
        <translation>Apre un file Quillmark esistente per visualizzarlo o modificarlo.</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Salva con nome...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <source>Quits the application.</source>
        <translation>Chiude l&apos;applicazione.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Part &amp;Ink...</source>
        <translation>I&amp;nchiostro della parte...</translation>
    </message>
    <message>
        <source>Chooses the process or spot ink a part prints with.</source>
        <translation>Sceglie l&apos;inchiostro in quadricromia o il colore spot con cui si stampa una parte.</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormati</translation>
    </message>
    <message>
        <source>No Templates Found</source>
        <translation>Nessun modello trovato</translation>
    </message>
    <message>
        <source>&amp;Code</source>
        <translation>&amp;Codice</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Quillmark &amp;Help</source>
        <translation>&amp;Guida di Quillmark</translation>
    </message>
    <message>
        <source>Shows how to make a code with Quillmark.</source>
        <translation>Mostra come creare un codice con Quillmark.</translation>
    </message>
    <message>
        <source>&amp;Go to website...</source>
        <translation>&amp;Vai al sito web...</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Informazioni…</translation>
    </message>
    <message>
        <source>Saves the code under a new name.</source>
        <translation>Salva il codice con un nuovo nome.</translation>
    </message>
    <message>
        <source>Exports the code as PDF/X, PDF, SVG, PNG or TIFF.</source>
        <translation>Esporta il codice come PDF/X, PDF, SVG, PNG o TIFF.</translation>
    </message>
    <message>
        <source>Prints a bitmapped copy of the code.</source>
        <translation>Stampa una copia bitmap del codice.</translation>
    </message>
    <message>
        <source>Undoes the last change to the code.</source>
        <translation>Annulla l&apos;ultima modifica al codice.</translation>
    </message>
    <message>
        <source>  Not available because there is nothing to undo.</source>
        <translation>  Non disponibile perché non c&apos;è nulla da annullare.</translation>
    </message>
    <message>
        <source>Makes the last undone change to the code again.</source>
        <translation>Ripete l&apos;ultima modifica annullata al codice.</translation>
    </message>
    <message>
        <source>  Not available because there is nothing to redo.</source>
        <translation>  Non disponibile perché non c&apos;è nulla da ripetere.</translation>
    </message>
    <message>
        <source>Removes the selected text and places it on the clipboard.</source>
        <translation>Rimuove il testo selezionato e lo mette negli appunti.</translation>
    </message>
    <message>
        <source>Duplicates the selected text and places it on the clipboard.</source>
        <translation>Copia il testo selezionato negli appunti.</translation>
    </message>
    <message>
        <source>Places the code on the clipboard as a document and as a picture at 300 dpi.</source>
        <translation>Mette il codice negli appunti come documento e come immagine a 300 dpi.</translation>
    </message>
    <message>
        <source>Places the contents of the clipboard at the insertion point.</source>
        <translation>Inserisce il contenuto degli appunti nel punto di inserimento.</translation>
    </message>
    <message>
        <source>Removes the selected text without placing it on the clipboard.</source>
        <translation>Rimuove il testo selezionato senza metterlo negli appunti.</translation>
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
        <translation>Impossibile stampare il codice in «%1». %2</translation>
    </message>
    <message>
        <source>The code is larger than the page: it is %1 by %2, and the page has room for %3 by %4.</source>
        <translation>Il codice è più grande della pagina: misura %1 × %2, e la pagina ha spazio per %3 × %4.</translation>
    </message>
    <message>
        <source>The code is wider than the page: it is %1 wide, and the page has room for %2.</source>
        <translation>Il codice è più largo della pagina: è largo %1, e la pagina ha spazio per %2.</translation>
    </message>
    <message>
        <source>The code is taller than the page: it is %1 tall, and the page has room for %2.</source>
        <translation>Il codice è più alto della pagina: è alto %1, e la pagina ha spazio per %2.</translation>
    </message>
    <message>
        <source> Nothing was printed.</source>
        <translation> Non è stato stampato nulla.</translation>
    </message>
    <message>
        <source> Choose landscape to print it.</source>
        <translation> Scegliere l&apos;orientamento orizzontale per stamparlo.</translation>
    </message>
    <message>
        <source> Choose portrait to print it.</source>
        <translation> Scegliere l&apos;orientamento verticale per stamparlo.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Non è stato possibile avviare la stampante.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Non è stato possibile aprire il file.</translation>
    </message>
    <message>
        <source>The printer reported an error. The code may not have been printed.</source>
        <translation>La stampante ha segnalato un errore. Il codice potrebbe non essere stato stampato.</translation>
    </message>
    <message>
        <source>The file is not there after printing (%1).</source>
        <translation>Il file non è presente dopo la stampa (%1).</translation>
    </message>
    <message>
        <source>The file could not be written in full.</source>
        <translation>Non è stato possibile scrivere il file per intero.</translation>
    </message>
</context>
<context>
    <name>quillmark::Prompts</name>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>quillmark::ReadabilityLine</name>
    <message>
        <source>Readability warnings</source>
        <translation>Avvisi di leggibilità</translation>
    </message>
    <message>
        <source>A reader that sees every ink: %1.</source>
        <translation>Un lettore che vede tutti gli inchiostri: %1.</translation>
    </message>
    <message>
        <source>decode</source>
        <translation>decodifica</translation>
    </message>
    <message>
        <source>Rmin</source>
        <translation>Rmin</translation>
    </message>
    <message>
        <source>symbol contrast</source>
        <translation>contrasto del simbolo</translation>
    </message>
    <message>
        <source>edge contrast</source>
        <translation>contrasto dei bordi</translation>
    </message>
    <message>
        <source>modulation</source>
        <translation>modulazione</translation>
    </message>
    <message>
        <source>defects</source>
        <translation>difetti</translation>
    </message>
    <message>
        <source>decodability</source>
        <translation>decodificabilità</translation>
    </message>
    <message>
        <source>red light</source>
        <translation>luce rossa</translation>
    </message>
    <message>
        <source>white light</source>
        <translation>luce bianca</translation>
    </message>
    <message>
        <source>Predicted scan grade %1 (ISO/IEC 15416), in %2 through a %3 mm aperture.</source>
        <translation>Grado di verifica previsto %1 (ISO/IEC 15416), in %2 con un&apos;apertura di %3 mm.</translation>
    </message>
    <message>
        <source>The bars of part %1 are invisible in this light.</source>
        <translation>Le barre della parte %1 sono invisibili con questa luce.</translation>
    </message>
    <message>
        <source>Limited by %1.</source>
        <translation>Limitato da: %1.</translation>
    </message>
    <message>
        <source>Symbol contrast %1 %, edge contrast %2 %, modulation %3, decodability %4.</source>
        <translation>Contrasto del simbolo %1 %, contrasto dei bordi %2 %, modulazione %3, decodificabilità %4.</translation>
    </message>
    <message>
        <source>holds from %1 to %2 µm</source>
        <translation>tollera da %1 a %2 µm</translation>
    </message>
    <message>
        <source>holds at no print gain</source>
        <translation>tolleranza nulla</translation>
    </message>
    <message>
        <source>Predicted scan grade %1</source>
        <translation>Grado di verifica previsto: %1</translation>
    </message>
</context>
</TS>
