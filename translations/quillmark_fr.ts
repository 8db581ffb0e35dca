<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quillmark::AboutWindow</name>
    <message>
        <source>About Quillmark</source>
        <translation>À propos de Quillmark</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>quillmark::App</name>
    <message>
        <source>No web browser could be started. The website is at %1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé. Le site se trouve à l&apos;adresse %1</translation>
    </message>
    <message>
        <source>quillmark: unknown option %1 ignored</source>
        <translation>quillmark : option inconnue %1 ignorée</translation>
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
        <translation>Utilisation : quillmark [OPTION]... [DOCUMENT]
Crée des codes-barres Pharmacode prêts pour l&apos;impression. Ouvre DOCUMENT, un
document DOS EPS enregistré par Quillmark, dans la fenêtre principale.

  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter

Les options communes à tous les programmes Qt, comme -style, sont aussi acceptées.
</translation>
    </message>
</context>
<context>
    <name>quillmark::CoreTexts</name>
    <message>
        <source>Numbers Only Please!</source>
        <translation>Chiffres uniquement&#xa0;!</translation>
    </message>
    <message>
        <source>8 digits is the MAX!</source>
        <translation>8 chiffres au maximum&#xa0;!</translation>
    </message>
    <message>
        <source>%1 is the MAX!</source>
        <translation>%1 est le maximum&#xa0;!</translation>
    </message>
    <message>
        <source>Pharmacode in &amp;Parts</source>
        <translation>Pharmacode en &amp;parties</translation>
    </message>
    <message>
        <source>Pharmacode, &amp;One Value</source>
        <translation>Pharmacode, &amp;une valeur</translation>
    </message>
    <message>
        <source>&amp;Two-Track Pharmacode</source>
        <translation>Pharmacode à &amp;deux pistes</translation>
    </message>
    <message>
        <source>Pharmacode in parts</source>
        <translation>Pharmacode en parties</translation>
    </message>
    <message>
        <source>one-value Pharmacode</source>
        <translation>Pharmacode à une valeur</translation>
    </message>
    <message>
        <source>two-track Pharmacode</source>
        <translation>Pharmacode à deux pistes</translation>
    </message>
    <message>
        <source>Mag Factor:</source>
        <translation>Échelle&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>BWA:</source>
        <translation>CLB&#xa0;:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Marge&#xa0;:</translation>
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
        <translation>L&apos;échelle</translation>
    </message>
    <message>
        <source>The bar height</source>
        <translation>La hauteur des barres</translation>
    </message>
    <message>
        <source>The bar width adjustment</source>
        <translation>La correction de largeur des barres</translation>
    </message>
    <message>
        <source>The margin</source>
        <translation>La marge</translation>
    </message>
    <message>
        <source>Reads as %1 (one code per ink)</source>
        <translation>Lu&#xa0;: %1 (un code par encre)</translation>
    </message>
    <message>
        <source>Reads as %1</source>
        <translation>Lu comme %1</translation>
    </message>
    <message>
        <source>Cannot be read as one code: no bars</source>
        <translation>Lecture impossible&#xa0;: aucune barre</translation>
    </message>
    <message>
        <source>Cannot be read as one code: a single bar</source>
        <translation>Lecture impossible&#xa0;: une seule barre</translation>
    </message>
    <message>
        <source>Cannot be read as one code: %1 bars</source>
        <translation>Lecture impossible&#xa0;: %1 barres</translation>
    </message>
    <message>
        <source>The code has no bars: there is nothing for a reader to decode.</source>
        <translation>Le code n&apos;a aucune barre&#xa0;: un lecteur n&apos;a rien à décoder.</translation>
    </message>
    <message>
        <source>%1 is a single bar, which no reader decodes: readers&apos; guides ask for at least %2 bars.</source>
        <translation>%1 est une seule barre, qu&apos;aucun lecteur ne décode&#xa0;: les guides des lecteurs demandent au moins %2 barres.</translation>
    </message>
    <message>
        <source>%1 is a single bar, which no reader decodes: %2.</source>
        <translation>%1 est une seule barre, qu&apos;aucun lecteur ne décode&#xa0;: %2.</translation>
    </message>
    <message>
        <source>a two-track code has %1 to %2 bars</source>
        <translation>un code à deux pistes a de %1 à %2 barres</translation>
    </message>
    <message>
        <source>a code of one value has %1 to %2 bars</source>
        <translation>un code à une valeur a de %1 à %2 barres</translation>
    </message>
    <message>
        <source>%1 has only %2 bars: readers&apos; guides ask for at least %3.</source>
        <translation>%1 n&apos;a que %2 barres&#xa0;: les guides des lecteurs en demandent au moins %3.</translation>
    </message>
    <message>
        <source>%1 has %2 bars: a two-track reader decodes at most %3 (values up to %4).</source>
        <translation>%1 a %2 barres&#xa0;: un lecteur à deux pistes en décode au plus %3 (valeurs jusqu&apos;à %4).</translation>
    </message>
    <message>
        <source>%1 has %2 bars: a one-track reader decodes at most %3 (values up to %4).</source>
        <translation>%1 a %2 barres&#xa0;: un lecteur à une piste en décode au plus %3 (valeurs jusqu&apos;à %4).</translation>
    </message>
    <message>
        <source>%1 is all narrow bars%2: a reader cannot tell %3, and readers&apos; guides rule such values out.</source>
        <translation>%1 n&apos;a que des barres étroites%2&#xa0;: un lecteur ne peut pas distinguer %3, et les guides des lecteurs excluent ces valeurs.</translation>
    </message>
    <message>
        <source>%1 is all wide bars%2: a reader cannot tell %3, and readers&apos; guides rule such values out.</source>
        <translation>%1 n&apos;a que des barres larges%2&#xa0;: un lecteur ne peut pas distinguer %3, et les guides des lecteurs excluent ces valeurs.</translation>
    </message>
    <message>
        <source>narrow from wide</source>
        <translation>les étroites des larges</translation>
    </message>
    <message>
        <source>it from %1, the same bars all wide</source>
        <translation>ce code de %1, les mêmes barres toutes larges</translation>
    </message>
    <message>
        <source>it from %1, the same bars all narrow</source>
        <translation>ce code de %1, les mêmes barres toutes étroites</translation>
    </message>
    <message>
        <source>The quiet zone is %1: readers need at least %2 mm on each side.</source>
        <translation>La zone de silence est de %1&#xa0;: les lecteurs demandent au moins %2 mm de chaque côté.</translation>
    </message>
    <message>
        <source>%1 mm on the left</source>
        <translation>%1 mm à gauche</translation>
    </message>
    <message>
        <source>%1 mm on the right</source>
        <translation>%1 mm à droite</translation>
    </message>
    <message>
        <source>%1 are %2 mm wide: readers accept %3 to %4 mm.</source>
        <translation>%1 mesurent %2 mm de large&#xa0;: les lecteurs acceptent de %3 à %4 mm.</translation>
    </message>
    <message>
        <source>Narrow bars</source>
        <translation>Les barres étroites</translation>
    </message>
    <message>
        <source>Wide bars</source>
        <translation>Les barres larges</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Les espaces</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Les barres</translation>
    </message>
    <message>
        <source>The bars are %1 mm high: readers need at least %2 mm (8 mm is standard).</source>
        <translation>Les barres mesurent %1 mm de haut&#xa0;: les lecteurs demandent au moins %2 mm (8 mm est la norme).</translation>
    </message>
    <message>
        <source>The tracks are %1 mm high: a two-track reader needs at least %2 mm on each (%3 mm for the code is standard).</source>
        <translation>Les pistes mesurent %1 mm de haut&#xa0;: un lecteur à deux pistes demande au moins %2 mm pour chacune (%3 mm pour le code est la norme).</translation>
    </message>
    <message>
        <source>Parts %1 look different on screen but print with the same inks: a reader takes them for one code.</source>
        <translation>Les parties %1 diffèrent à l&apos;écran mais s&apos;impriment avec les mêmes encres&#xa0;: un lecteur les prend pour un seul code.</translation>
    </message>
    <message>
        <source>Parts %1 print with the same inks: a reader takes them for one code%2, not for the numbers typed.</source>
        <translation>Les parties %1 s&apos;impriment avec les mêmes encres&#xa0;: un lecteur les prend pour un seul code%2, et non pour les nombres saisis.</translation>
    </message>
    <message>
        <source>A reader of every ink</source>
        <translation>Un lecteur de toutes les encres</translation>
    </message>
    <message>
        <source>A reader of part %1&apos;s ink</source>
        <translation>Un lecteur de l&apos;encre de la partie %1</translation>
    </message>
    <message>
        <source>A reader</source>
        <translation>Un lecteur</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>Le code</translation>
    </message>
    <message>
        <source>Part %1&apos;s code</source>
        <translation>Le code de la partie %1</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is not a Quillmark document.</source>
        <translation>Le fichier n&apos;est pas un document Quillmark.</translation>
    </message>
    <message>
        <source>The file is too large to be a Quillmark document.</source>
        <translation>Le fichier est trop grand pour être un document Quillmark.</translation>
    </message>
    <message>
        <source>The document is incomplete: %1</source>
        <translation>Le document est incomplet&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file is shorter than its header says.</source>
        <translation>le fichier est plus court que ne l&apos;indique son en-tête.</translation>
    </message>
    <message>
        <source>its PostScript program is cut off.</source>
        <translation>son programme PostScript est tronqué.</translation>
    </message>
    <message>
        <source>the PDF is cut off.</source>
        <translation>le PDF est tronqué.</translation>
    </message>
    <message>
        <source>The code type %1 is not one this version knows, and the code is read as %2.</source>
        <translation>Cette version ne connaît pas le type de code %1&#xa0;; le code est lu comme %2.</translation>
    </message>
    <message>
        <source>Part %1&apos;s ink &quot;%2&quot; is not one this version reads, and it prints with its screen colour.</source>
        <translation>Cette version ne lit pas l&apos;encre «&#xa0;%2&#xa0;» de la partie %1&#xa0;; la partie s&apos;imprime avec sa couleur d&apos;écran.</translation>
    </message>
    <message>
        <source>%1 was longer than its field allows and is now empty.</source>
        <translation>%1&#xa0;: le texte dépassait la longueur du champ, qui est maintenant vide.</translation>
    </message>
    <message>
        <source>%1 was longer than its field allows and now reads %2.</source>
        <translation>%1&#xa0;: le texte dépassait la longueur du champ, qui contient maintenant %2.</translation>
    </message>
    <message>
        <source>%1 was not a number from 0 to %2 and is now empty.</source>
        <translation>%1&#xa0;: ce n&apos;était pas un nombre de 0 à %2&#xa0;; le champ est maintenant vide.</translation>
    </message>
    <message>
        <source>%1 was not a number from 0 to %2 and now reads %3.</source>
        <translation>%1&#xa0;: ce n&apos;était pas un nombre de 0 à %2&#xa0;; le champ contient maintenant %3.</translation>
    </message>
    <message>
        <source>Quillmark documents</source>
        <translation>Documents Quillmark</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documents PDF</translation>
    </message>
    <message>
        <source>SVG images</source>
        <translation>Images SVG</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Images TIFF</translation>
    </message>
    <message>
        <source>a spot ink needs a name</source>
        <translation>un ton direct doit avoir un nom</translation>
    </message>
    <message>
        <source>a spot ink&apos;s name has at most %1 characters</source>
        <translation>le nom d&apos;un ton direct a au plus %1 caractères</translation>
    </message>
    <message>
        <source>a spot ink&apos;s name holds letters, digits, spaces and punctuation other than ( ) and \</source>
        <translation>le nom d&apos;un ton direct contient des lettres, des chiffres, des espaces et une ponctuation autre que ( ) et \</translation>
    </message>
    <message>
        <source>a spot ink&apos;s name neither starts nor ends with a space</source>
        <translation>le nom d&apos;un ton direct ne commence ni ne finit par une espace</translation>
    </message>
    <message>
        <source>each ink is a percentage from 0 to 100</source>
        <translation>chaque encre est un pourcentage de 0 à 100</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Part %1</source>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>part %1</source>
        <translation>partie %1</translation>
    </message>
    <message>
        <source>parts %1</source>
        <translation>parties %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>The colour of part %1 has too little contrast in red light (%2, readers need %3): most readers light the code in red, and red, orange and yellow bars look like the paper to them.</source>
        <translation>La couleur de la partie %1 a trop peu de contraste en lumière rouge (%2, les lecteurs demandent %3)&#xa0;: la plupart des lecteurs éclairent le code en rouge, et les barres rouges, orange et jaunes leur semblent de la couleur du papier.</translation>
    </message>
    <message>
        <source>The colour of parts %1 has too little contrast in red light (%2, readers need %3): most readers light the code in red, and red, orange and yellow bars look like the paper to them.</source>
        <translation>La couleur des parties %1 a trop peu de contraste en lumière rouge (%2, les lecteurs demandent %3)&#xa0;: la plupart des lecteurs éclairent le code en rouge, et les barres rouges, orange et jaunes leur semblent de la couleur du papier.</translation>
    </message>
    <message>
        <source>%1 sees %2 mm of white between parts %3: readers accept spaces of %4 to %5 mm, so it may read them as two codes.</source>
        <translation>%1 voit %2 mm de blanc entre les parties %3&#xa0;: les lecteurs acceptent des espaces de %4 à %5 mm, il peut donc les lire comme deux codes.</translation>
    </message>
    <message>
        <source>A reader of the ink of parts %1</source>
        <translation>Un lecteur de l&apos;encre des parties %1</translation>
    </message>
    <message>
        <source>The code of parts %1</source>
        <translation>Le code des parties %1</translation>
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
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>“%1” could not be saved. %2</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Vous n&apos;avez pas le droit de le lire.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Le fichier n&apos;a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>“%1” is a file, not a folder.</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Un dossier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>You do not have permission to write into the folder “%1”.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;écrire dans le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The document there is locked against changes.</source>
        <translation>Le document qui s&apos;y trouve est verrouillé.</translation>
    </message>
    <message>
        <source>The file could not be written (%1).</source>
        <translation>Le fichier n&apos;a pas pu être écrit (%1).</translation>
    </message>
    <message>
        <source>It is a link to a file that no longer exists.</source>
        <translation>C&apos;est un lien vers un fichier qui n&apos;existe plus.</translation>
    </message>
    <message>
        <source>It is a folder, not a document.</source>
        <translation>C&apos;est un dossier, pas un document.</translation>
    </message>
    <message>
        <source>It is a pipe or a device, not a document.</source>
        <translation>C&apos;est un tube ou un périphérique, pas un document.</translation>
    </message>
    <message>
        <source>The file is too large to be a Quillmark document.</source>
        <translation>Le fichier est trop grand pour être un document Quillmark.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>“%1” was opened.</source>
        <translation>«&#xa0;%1&#xa0;» a été ouvert.</translation>
    </message>
</context>
<context>
    <name>quillmark::ExportDialog</name>
    <message>
        <source>PDF/X-1a (print, CMYK)</source>
        <translation>PDF/X-1a (impression, CMJN)</translation>
    </message>
    <message>
        <source>PDF (CMYK)</source>
        <translation>PDF (CMJN)</translation>
    </message>
    <message>
        <source>SVG (screen colours)</source>
        <translation>SVG (couleurs d&apos;écran)</translation>
    </message>
    <message>
        <source>PNG (screen colours)</source>
        <translation>PNG (couleurs d&apos;écran)</translation>
    </message>
    <message>
        <source>TIFF (CMYK)</source>
        <translation>TIFF (CMJN)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>A resolution is a whole number of dpi from %1 to %2.</source>
        <translation>La résolution est un nombre entier de %1 à %2 ppp.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>Printing condition:</source>
        <translation>Condition d&apos;impression&#xa0;:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution in dpi</source>
        <translation>Résolution en ppp</translation>
    </message>
    <message>
        <source>Printing condition</source>
        <translation>Condition d&apos;impression</translation>
    </message>
    <message>
        <source>Why the resolution is refused</source>
        <translation>Pourquoi la résolution est refusée</translation>
    </message>
</context>
<context>
    <name>quillmark::HelpWindow</name>
    <message>
        <source>Quillmark Help</source>
        <translation>Aide de Quillmark</translation>
    </message>
    <message>
        <source>Quillmark manual</source>
        <translation>Manuel de Quillmark</translation>
    </message>
    <message>
        <source>qrc:/quillmark/help/manual.html</source>
        <comment>the address of the manual in this language</comment>
        <translation>qrc:/quillmark/help/manual_fr.html</translation>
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
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Screen colour</source>
        <translation>Couleur d&apos;écran</translation>
    </message>
    <message>
        <source>Process CMYK</source>
        <translation>Quadrichromie CMJN</translation>
    </message>
    <message>
        <source>Spot ink</source>
        <translation>Ton direct</translation>
    </message>
    <message>
        <source>Spot ink name</source>
        <translation>Nom du ton direct</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>quillmark::MainWindow</name>
    <message>
        <source>To enable this part, enter some data in the previous part and click &apos;Draw&quot;.</source>
        <translation>Pour activer cette partie, saisissez une valeur dans la partie précédente et cliquez sur «&#xa0;Dessiner&#xa0;».</translation>
    </message>
    <message>
        <source>&apos;BWA&apos; means Bar Width Adjustment.  Use it to make small changes to the thickness of bars in the code.</source>
        <translation>«&#xa0;CLB&#xa0;» signifie correction de largeur des barres. Elle modifie légèrement l&apos;épaisseur des barres du code.</translation>
    </message>
    <message>
        <source>Data entry, part %1.</source>
        <translation>Saisie, partie %1.</translation>
    </message>
    <message>
        <source>Click here to select a colour for part %1.</source>
        <translation>Cliquez ici pour choisir une couleur pour la partie %1.</translation>
    </message>
    <message>
        <source>Process CMYK %1</source>
        <translation>Quadrichromie CMJN %1</translation>
    </message>
    <message>
        <source>Spot ink %1 (alternate %2)</source>
        <translation>Ton direct %1 (substitution %2)</translation>
    </message>
    <message>
        <source>, which runs from %1 to %2</source>
        <translation>, qui va de %1 à %2</translation>
    </message>
    <message>
        <source>A %1 holds one number, in part 1.</source>
        <translation>Un %1 contient un seul nombre, dans la partie 1.</translation>
    </message>
    <message>
        <source>A %1 runs from %2 to %3: %4 is too small, and part 1 is now empty.</source>
        <translation>Un %1 va de %2 à %3&#xa0;: %4 est trop petit, et la partie 1 est maintenant vide.</translation>
    </message>
    <message>
        <source>A %1 runs from %2 to %3: %4 is too large, and part 1 is now empty.</source>
        <translation>Un %1 va de %2 à %3&#xa0;: %4 est trop grand, et la partie 1 est maintenant vide.</translation>
    </message>
    <message>
        <source>No code drawn yet.</source>
        <translation>Aucun code dessiné pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Pharmacode</source>
        <translation>Pharmacode</translation>
    </message>
    <message>
        <source>%1 %2, %3 mm by %4 mm</source>
        <translation>%1 %2, %3 mm sur %4 mm</translation>
    </message>
    <message>
        <source>%1 characters is the MAX!</source>
        <translation>%1 caractères au maximum&#xa0;!</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Code part %1</source>
        <translation>Partie %1 du code</translation>
    </message>
    <message>
        <source>Colour of part %1</source>
        <translation>Couleur de la partie %1</translation>
    </message>
    <message>
        <source>Ink...</source>
        <translation>Encre...</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Up and Down step the value, Page Up and Page Down step it ten times.</source>
        <translation>Haut et Bas changent la valeur d&apos;un pas, Page précédente et Page suivante de dix pas.</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Augmenter %1</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>Diminuer %1</translation>
    </message>
    <message>
        <source>Drag this area to your desktop to produce a &apos;Picture Clipping&apos; of your barcode.</source>
        <translation>Faites glisser cette zone sur le bureau pour obtenir une coupure d&apos;image de votre code-barres.</translation>
    </message>
    <message>
        <source>Code area</source>
        <translation>Zone du code</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>%1 does not fit a %2%3: part 1 is now empty.</source>
        <translation>%1 ne convient pas à un %2%3&#xa0;: la partie 1 est maintenant vide.</translation>
    </message>
    <message>
        <source>A %1 holds one number, in part 1: parts 2 to 5 are now empty.</source>
        <translation>Un %1 contient un seul nombre, dans la partie 1&#xa0;: les parties 2 à 5 sont maintenant vides.</translation>
    </message>
    <message>
        <source>Select a color:   Part %1</source>
        <translation>Choisir une couleur&#xa0;:   Partie %1</translation>
    </message>
    <message>
        <source>Ink:   Part %1</source>
        <translation>Encre&#xa0;:   Partie %1</translation>
    </message>
    <message>
        <source>saved</source>
        <comment>the code could not be ...</comment>
        <translation>enregistré</translation>
    </message>
    <message>
        <source>exported</source>
        <comment>the code could not be ...</comment>
        <translation>exporté</translation>
    </message>
    <message>
        <source>The code could not be %1: %2</source>
        <translation>Le code n&apos;a pas pu être %1&#xa0;: %2</translation>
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
Unit 4, Ropewalk Yard, Kendal, Cumbria, Royaume-Uni
Téléphone +44 1632 960418
www.tallowbeck-systems.co.uk</translation>
    </message>
    <message>
        <source>Questions, licences and new templates:
support@tallowbeck-systems.co.uk
Choose &quot;Go to website...&quot; in the Help menu for updates
and the Pharmacode guide for packaging designers.</source>
        <translation>Questions, licences et nouveaux modèles&#xa0;:
support@tallowbeck-systems.co.uk
Choisissez Aide &gt; Aller sur le site web... pour les mises à jour
et le guide du Pharmacode pour les concepteurs d&apos;emballages.</translation>
    </message>
</context>
<context>
    <name>quillmark::Menu</name>
    <message>
        <source>  Not available because no text is selected.</source>
        <translation>  Indisponible car aucun texte n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>  Not available until part 1 of the code holds a number.</source>
        <translation>  Indisponible tant que la partie 1 du code ne contient pas de nombre.</translation>
    </message>
    <message>
        <source>Makes a code of up to five parts, each a number from %1 to %2 in its own colour.</source>
        <translation>Crée un code d&apos;au plus cinq parties, chacune un nombre de %1 à %2 dans sa propre couleur.</translation>
    </message>
    <message>
        <source>Makes a code of one number from %1 to %2, in part 1.</source>
        <translation>Crée un code d&apos;un seul nombre de %1 à %2, dans la partie 1.</translation>
    </message>
    <message>
        <source>Makes a two-track code of one number from %1 to %2, in part 1.</source>
        <translation>Crée un code à deux pistes d&apos;un seul nombre de %1 à %2, dans la partie 1.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Opens an existing Quillmark file so that you can view/edit it.</source>
        <translation>Ouvre un fichier Quillmark existant pour l&apos;afficher ou le modifier.</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Enregistrer sous...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quits the application.</source>
        <translation>Quitte l&apos;application.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Part &amp;Ink...</source>
        <translation>E&amp;ncre de la partie...</translation>
    </message>
    <message>
        <source>Chooses the process or spot ink a part prints with.</source>
        <translation>Choisit l&apos;encre de quadrichromie ou le ton direct d&apos;impression d&apos;une partie.</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormats</translation>
    </message>
    <message>
        <source>No Templates Found</source>
        <translation>Aucun modèle trouvé</translation>
    </message>
    <message>
        <source>&amp;Code</source>
        <translation>&amp;Code</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Quillmark &amp;Help</source>
        <translation>&amp;Aide de Quillmark</translation>
    </message>
    <message>
        <source>Shows how to make a code with Quillmark.</source>
        <translation>Montre comment créer un code avec Quillmark.</translation>
    </message>
    <message>
        <source>&amp;Go to website...</source>
        <translation>Aller sur le &amp;site web...</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>Saves the code under a new name.</source>
        <translation>Enregistre le code sous un nouveau nom.</translation>
    </message>
    <message>
        <source>Exports the code as PDF/X, PDF, SVG, PNG or TIFF.</source>
        <translation>Exporte le code en PDF/X, PDF, SVG, PNG ou TIFF.</translation>
    </message>
    <message>
        <source>Prints a bitmapped copy of the code.</source>
        <translation>Imprime une copie matricielle du code.</translation>
    </message>
    <message>
        <source>Undoes the last change to the code.</source>
        <translation>Annule la dernière modification du code.</translation>
    </message>
    <message>
        <source>  Not available because there is nothing to undo.</source>
        <translation>  Indisponible car il n&apos;y a rien à annuler.</translation>
    </message>
    <message>
        <source>Makes the last undone change to the code again.</source>
        <translation>Rétablit la dernière modification annulée du code.</translation>
    </message>
    <message>
        <source>  Not available because there is nothing to redo.</source>
        <translation>  Indisponible car il n&apos;y a rien à rétablir.</translation>
    </message>
    <message>
        <source>Removes the selected text and places it on the clipboard.</source>
        <translation>Supprime le texte sélectionné et le place dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Duplicates the selected text and places it on the clipboard.</source>
        <translation>Copie le texte sélectionné dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Places the code on the clipboard as a document and as a picture at 300 dpi.</source>
        <translation>Place le code dans le presse-papiers comme document et comme image à 300 ppp.</translation>
    </message>
    <message>
        <source>Places the contents of the clipboard at the insertion point.</source>
        <translation>Insère le contenu du presse-papiers au point d&apos;insertion.</translation>
    </message>
    <message>
        <source>Removes the selected text without placing it on the clipboard.</source>
        <translation>Supprime le texte sélectionné sans le placer dans le presse-papiers.</translation>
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
        <translation>Impossible d&apos;imprimer le code dans «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>The code is larger than the page: it is %1 by %2, and the page has room for %3 by %4.</source>
        <translation>Le code est plus grand que la page&#xa0;: il mesure %1 × %2, et la page a de la place pour %3 × %4.</translation>
    </message>
    <message>
        <source>The code is wider than the page: it is %1 wide, and the page has room for %2.</source>
        <translation>Le code est plus large que la page&#xa0;: il mesure %1 de large, et la page a de la place pour %2.</translation>
    </message>
    <message>
        <source>The code is taller than the page: it is %1 tall, and the page has room for %2.</source>
        <translation>Le code est plus haut que la page&#xa0;: il mesure %1 de haut, et la page a de la place pour %2.</translation>
    </message>
    <message>
        <source> Nothing was printed.</source>
        <translation> Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source> Choose landscape to print it.</source>
        <translation> Choisissez le format paysage pour l&apos;imprimer.</translation>
    </message>
    <message>
        <source> Choose portrait to print it.</source>
        <translation> Choisissez le format portrait pour l&apos;imprimer.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être lancée.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Le fichier n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The printer reported an error. The code may not have been printed.</source>
        <translation>L&apos;imprimante a signalé une erreur. Le code n&apos;a peut-être pas été imprimé.</translation>
    </message>
    <message>
        <source>The file is not there after printing (%1).</source>
        <translation>Le fichier est absent après l&apos;impression (%1).</translation>
    </message>
    <message>
        <source>The file could not be written in full.</source>
        <translation>Le fichier n&apos;a pas pu être écrit en entier.</translation>
    </message>
</context>
<context>
    <name>quillmark::Prompts</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>quillmark::ReadabilityLine</name>
    <message>
        <source>Readability warnings</source>
        <translation>Avertissements de lisibilité</translation>
    </message>
    <message>
        <source>A reader that sees every ink: %1.</source>
        <translation>Un lecteur qui voit toutes les encres&#xa0;: %1.</translation>
    </message>
    <message>
        <source>decode</source>
        <translation>décodage</translation>
    </message>
    <message>
        <source>Rmin</source>
        <translation>Rmin</translation>
    </message>
    <message>
        <source>symbol contrast</source>
        <translation>contraste du symbole</translation>
    </message>
    <message>
        <source>edge contrast</source>
        <translation>contraste des bords</translation>
    </message>
    <message>
        <source>modulation</source>
        <translation>modulation</translation>
    </message>
    <message>
        <source>defects</source>
        <translation>défauts</translation>
    </message>
    <message>
        <source>decodability</source>
        <translation>décodabilité</translation>
    </message>
    <message>
        <source>red light</source>
        <translation>lumière rouge</translation>
    </message>
    <message>
        <source>white light</source>
        <translation>lumière blanche</translation>
    </message>
    <message>
        <source>Predicted scan grade %1 (ISO/IEC 15416), in %2 through a %3 mm aperture.</source>
        <translation>Note de vérification prévue %1 (ISO/IEC 15416), en %2 avec une ouverture de %3 mm.</translation>
    </message>
    <message>
        <source>The bars of part %1 are invisible in this light.</source>
        <translation>Les barres de la partie %1 sont invisibles sous cette lumière.</translation>
    </message>
    <message>
        <source>Limited by %1.</source>
        <translation>Limité par&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Symbol contrast %1 %, edge contrast %2 %, modulation %3, decodability %4.</source>
        <translation>Contraste du symbole %1&#xa0;%, contraste des bords %2&#xa0;%, modulation %3, décodabilité %4.</translation>
    </message>
    <message>
        <source>holds from %1 to %2 µm</source>
        <translation>tolère de %1 à %2 µm</translation>
    </message>
    <message>
        <source>holds at no print gain</source>
        <translation>tolérance nulle</translation>
    </message>
    <message>
        <source>Predicted scan grade %1</source>
        <translation>Note de vérification prévue&#xa0;: %1</translation>
    </message>
</context>
</TS>
