<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>quillmark::AboutWindow</name>
    <message>
        <source>About Quillmark</source>
        <translation>Acerca de Quillmark</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>quillmark::App</name>
    <message>
        <source>No web browser could be started. The website is at %1</source>
        <translation>No se ha podido iniciar ningún navegador web. El sitio web está en %1</translation>
    </message>
    <message>
        <source>quillmark: unknown option %1 ignored</source>
        <translation>quillmark: se ignora la opción desconocida %1</translation>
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
        <translation>Uso: quillmark [OPCIÓN]... [DOCUMENTO]
Crea códigos de barras Pharmacode listos para imprimir. Abre DOCUMENTO, un
documento DOS EPS guardado por Quillmark, en la ventana principal.

  -h, --help     muestra esta ayuda y sale
  -v, --version  muestra la versión y sale

También se aceptan las opciones comunes a todo programa Qt, como -style.
</translation>
    </message>
</context>
<context>
    <name>quillmark::CoreTexts</name>
    <message>
        <source>Numbers Only Please!</source>
        <translation>¡Solo números, por favor!</translation>
    </message>
    <message>
        <source>8 digits is the MAX!</source>
        <translation>¡Máximo 8 dígitos!</translation>
    </message>
    <message>
        <source>%1 is the MAX!</source>
        <translation>¡%1 es el máximo!</translation>
    </message>
    <message>
        <source>Pharmacode in &amp;Parts</source>
        <translation>Pharmacode en &amp;partes</translation>
    </message>
    <message>
        <source>Pharmacode, &amp;One Value</source>
        <translation>Pharmacode, &amp;un valor</translation>
    </message>
    <message>
        <source>&amp;Two-Track Pharmacode</source>
        <translation>Pharmacode de &amp;dos pistas</translation>
    </message>
    <message>
        <source>Pharmacode in parts</source>
        <translation>Pharmacode en partes</translation>
    </message>
    <message>
        <source>one-value Pharmacode</source>
        <translation>Pharmacode de un valor</translation>
    </message>
    <message>
        <source>two-track Pharmacode</source>
        <translation>Pharmacode de dos pistas</translation>
    </message>
    <message>
        <source>Mag Factor:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>BWA:</source>
        <translation>ALB:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Margen:</translation>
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
        <translation>La escala</translation>
    </message>
    <message>
        <source>The bar height</source>
        <translation>La altura de las barras</translation>
    </message>
    <message>
        <source>The bar width adjustment</source>
        <translation>El ajuste del ancho de las barras</translation>
    </message>
    <message>
        <source>The margin</source>
        <translation>El margen</translation>
    </message>
    <message>
        <source>Reads as %1 (one code per ink)</source>
        <translation>Se lee: %1 (un código por tinta)</translation>
    </message>
    <message>
        <source>Reads as %1</source>
        <translation>Se lee como %1</translation>
    </message>
    <message>
        <source>Cannot be read as one code: no bars</source>
        <translation>No se lee como un código: sin barras</translation>
    </message>
    <message>
        <source>Cannot be read as one code: a single bar</source>
        <translation>No se lee como un código: una sola barra</translation>
    </message>
    <message>
        <source>Cannot be read as one code: %1 bars</source>
        <translation>No se lee como un código: %1 barras</translation>
    </message>
    <message>
        <source>The code has no bars: there is nothing for a reader to decode.</source>
        <translation>El código no tiene barras: un lector no tiene nada que decodificar.</translation>
    </message>
    <message>
        <source>%1 is a single bar, which no reader decodes: readers&apos; guides ask for at least %2 bars.</source>
        <translation>%1 es una sola barra, que ningún lector decodifica: las guías de los lectores piden al menos %2 barras.</translation>
    </message>
    <message>
        <source>%1 is a single bar, which no reader decodes: %2.</source>
        <translation>%1 es una sola barra, que ningún lector decodifica: %2.</translation>
    </message>
    <message>
        <source>a two-track code has %1 to %2 bars</source>
        <translation>un código de dos pistas tiene de %1 a %2 barras</translation>
    </message>
    <message>
        <source>a code of one value has %1 to %2 bars</source>
        <translation>un código de un valor tiene de %1 a %2 barras</translation>
    </message>
    <message>
        <source>%1 has only %2 bars: readers&apos; guides ask for at least %3.</source>
        <translation>%1 tiene solo %2 barras: las guías de los lectores piden al menos %3.</translation>
    </message>
    <message>
        <source>%1 has %2 bars: a two-track reader decodes at most %3 (values up to %4).</source>
        <translation>%1 tiene %2 barras: un lector de dos pistas decodifica como máximo %3 (valores hasta %4).</translation>
    </message>
    <message>
        <source>%1 has %2 bars: a one-track reader decodes at most %3 (values up to %4).</source>
        <translation>%1 tiene %2 barras: un lector de una pista decodifica como máximo %3 (valores hasta %4).</translation>
    </message>
    <message>
        <source>%1 is all narrow bars%2: a reader cannot tell %3, and readers&apos; guides rule such values out.</source>
        <translation>%1 tiene solo barras estrechas%2: un lector no puede distinguir %3, y las guías de los lectores excluyen esos valores.</translation>
    </message>
    <message>
        <source>%1 is all wide bars%2: a reader cannot tell %3, and readers&apos; guides rule such values out.</source>
        <translation>%1 tiene solo barras anchas%2: un lector no puede distinguir %3, y las guías de los lectores excluyen esos valores.</translation>
    </message>
    <message>
        <source>narrow from wide</source>
        <translation>las estrechas de las anchas</translation>
    </message>
    <message>
        <source>it from %1, the same bars all wide</source>
        <translation>este código de %1, las mismas barras todas anchas</translation>
    </message>
    <message>
        <source>it from %1, the same bars all narrow</source>
        <translation>este código de %1, las mismas barras todas estrechas</translation>
    </message>
    <message>
        <source>The quiet zone is %1: readers need at least %2 mm on each side.</source>
        <translation>La zona de silencio es de %1: los lectores necesitan al menos %2 mm a cada lado.</translation>
    </message>
    <message>
        <source>%1 mm on the left</source>
        <translation>%1 mm a la izquierda</translation>
    </message>
    <message>
        <source>%1 mm on the right</source>
        <translation>%1 mm a la derecha</translation>
    </message>
    <message>
        <source>%1 are %2 mm wide: readers accept %3 to %4 mm.</source>
        <translation>%1 miden %2 mm de ancho: los lectores aceptan de %3 a %4 mm.</translation>
    </message>
    <message>
        <source>Narrow bars</source>
        <translation>Las barras estrechas</translation>
    </message>
    <message>
        <source>Wide bars</source>
        <translation>Las barras anchas</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Los espacios</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Las barras</translation>
    </message>
    <message>
        <source>The bars are %1 mm high: readers need at least %2 mm (8 mm is standard).</source>
        <translation>Las barras miden %1 mm de alto: los lectores necesitan al menos %2 mm (lo habitual son 8 mm).</translation>
    </message>
    <message>
        <source>The tracks are %1 mm high: a two-track reader needs at least %2 mm on each (%3 mm for the code is standard).</source>
        <translation>Las pistas miden %1 mm de alto: un lector de dos pistas necesita al menos %2 mm en cada una (lo habitual son %3 mm para el código).</translation>
    </message>
    <message>
        <source>Parts %1 look different on screen but print with the same inks: a reader takes them for one code.</source>
        <translation>Las partes %1 se ven distintas en pantalla pero se imprimen con las mismas tintas: un lector las toma por un solo código.</translation>
    </message>
    <message>
        <source>Parts %1 print with the same inks: a reader takes them for one code%2, not for the numbers typed.</source>
        <translation>Las partes %1 se imprimen con las mismas tintas: un lector las toma por un solo código%2, no por los números escritos.</translation>
    </message>
    <message>
        <source>A reader of every ink</source>
        <translation>Un lector de todas las tintas</translation>
    </message>
    <message>
        <source>A reader of part %1&apos;s ink</source>
        <translation>Un lector de la tinta de la parte %1</translation>
    </message>
    <message>
        <source>A reader</source>
        <translation>Un lector</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>El código</translation>
    </message>
    <message>
        <source>Part %1&apos;s code</source>
        <translation>El código de la parte %1</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is not a Quillmark document.</source>
        <translation>El archivo no es un documento de Quillmark.</translation>
    </message>
    <message>
        <source>The file is too large to be a Quillmark document.</source>
        <translation>El archivo es demasiado grande para ser un documento de Quillmark.</translation>
    </message>
    <message>
        <source>The document is incomplete: %1</source>
        <translation>El documento está incompleto: %1</translation>
    </message>
    <message>
        <source>the file is shorter than its header says.</source>
        <translation>el archivo es más corto de lo que indica su cabecera.</translation>
    </message>
    <message>
        <source>its PostScript program is cut off.</source>
        <translation>su programa PostScript está cortado.</translation>
    </message>
    <message>
        <source>the PDF is cut off.</source>
        <translation>el PDF está cortado.</translation>
    </message>
    <message>
        <source>The code type %1 is not one this version knows, and the code is read as %2.</source>
        <translation>Esta versión no conoce el tipo de código %1; el código se lee como %2.</translation>
    </message>
    <message>
        <source>Part %1&apos;s ink &quot;%2&quot; is not one this version reads, and it prints with its screen colour.</source>
        <translation>Esta versión no lee la tinta «%2» de la parte %1; la parte se imprime con su color de pantalla.</translation>
    </message>
    <message>
        <source>%1 was longer than its field allows and is now empty.</source>
        <translation>%1: el texto era más largo de lo que permite el campo, que ahora está vacío.</translation>
    </message>
    <message>
        <source>%1 was longer than its field allows and now reads %2.</source>
        <translation>%1: el texto era más largo de lo que permite el campo, que ahora contiene %2.</translation>
    </message>
    <message>
        <source>%1 was not a number from 0 to %2 and is now empty.</source>
        <translation>%1: no era un número de 0 a %2; ahora el campo está vacío.</translation>
    </message>
    <message>
        <source>%1 was not a number from 0 to %2 and now reads %3.</source>
        <translation>%1: no era un número de 0 a %2; ahora el campo contiene %3.</translation>
    </message>
    <message>
        <source>Quillmark documents</source>
        <translation>Documentos de Quillmark</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documentos PDF</translation>
    </message>
    <message>
        <source>SVG images</source>
        <translation>Imágenes SVG</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Imágenes TIFF</translation>
    </message>
    <message>
        <source>a spot ink needs a name</source>
        <translation>una tinta directa necesita un nombre</translation>
    </message>
    <message>
        <source>a spot ink&apos;s name has at most %1 characters</source>
        <translation>el nombre de una tinta directa tiene como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>a spot ink&apos;s name holds letters, digits, spaces and punctuation other than ( ) and \</source>
        <translation>el nombre de una tinta directa contiene letras, cifras, espacios y signos de puntuación distintos de ( ) y \</translation>
    </message>
    <message>
        <source>a spot ink&apos;s name neither starts nor ends with a space</source>
        <translation>el nombre de una tinta directa no empieza ni termina con un espacio</translation>
    </message>
    <message>
        <source>each ink is a percentage from 0 to 100</source>
        <translation>cada tinta es un porcentaje de 0 a 100</translation>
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
        <translation>partes %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>The colour of part %1 has too little contrast in red light (%2, readers need %3): most readers light the code in red, and red, orange and yellow bars look like the paper to them.</source>
        <translation>El color de la parte %1 tiene muy poco contraste con luz roja (%2, los lectores necesitan %3): la mayoría de los lectores iluminan el código en rojo, y las barras rojas, naranjas y amarillas les parecen del color del papel.</translation>
    </message>
    <message>
        <source>The colour of parts %1 has too little contrast in red light (%2, readers need %3): most readers light the code in red, and red, orange and yellow bars look like the paper to them.</source>
        <translation>El color de las partes %1 tiene muy poco contraste con luz roja (%2, los lectores necesitan %3): la mayoría de los lectores iluminan el código en rojo, y las barras rojas, naranjas y amarillas les parecen del color del papel.</translation>
    </message>
    <message>
        <source>%1 sees %2 mm of white between parts %3: readers accept spaces of %4 to %5 mm, so it may read them as two codes.</source>
        <translation>%1 ve %2 mm de blanco entre las partes %3: los lectores aceptan espacios de %4 a %5 mm, así que puede leerlas como dos códigos.</translation>
    </message>
    <message>
        <source>A reader of the ink of parts %1</source>
        <translation>Un lector de la tinta de las partes %1</translation>
    </message>
    <message>
        <source>The code of parts %1</source>
        <translation>El código de las partes %1</translation>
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
        <translation>No se ha podido abrir «%1». %2</translation>
    </message>
    <message>
        <source>“%1” could not be saved. %2</source>
        <translation>No se ha podido guardar «%1». %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>No tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>No se ha podido leer el archivo (%1).</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>“%1” is a file, not a folder.</source>
        <translation>«%1» es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Ya existe una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message>
        <source>You do not have permission to write into the folder “%1”.</source>
        <translation>No tiene permiso para escribir en la carpeta «%1».</translation>
    </message>
    <message>
        <source>The document there is locked against changes.</source>
        <translation>El documento que hay allí está bloqueado contra cambios.</translation>
    </message>
    <message>
        <source>The file could not be written (%1).</source>
        <translation>No se ha podido escribir el archivo (%1).</translation>
    </message>
    <message>
        <source>It is a link to a file that no longer exists.</source>
        <translation>Es un enlace a un archivo que ya no existe.</translation>
    </message>
    <message>
        <source>It is a folder, not a document.</source>
        <translation>Es una carpeta, no un documento.</translation>
    </message>
    <message>
        <source>It is a pipe or a device, not a document.</source>
        <translation>Es una tubería o un dispositivo, no un documento.</translation>
    </message>
    <message>
        <source>The file is too large to be a Quillmark document.</source>
        <translation>El archivo es demasiado grande para ser un documento de Quillmark.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>“%1” was opened.</source>
        <translation>Se ha abierto «%1».</translation>
    </message>
</context>
<context>
    <name>quillmark::ExportDialog</name>
    <message>
        <source>PDF/X-1a (print, CMYK)</source>
        <translation>PDF/X-1a (impresión, CMYK)</translation>
    </message>
    <message>
        <source>PDF (CMYK)</source>
        <translation>PDF (CMYK)</translation>
    </message>
    <message>
        <source>SVG (screen colours)</source>
        <translation>SVG (colores de pantalla)</translation>
    </message>
    <message>
        <source>PNG (screen colours)</source>
        <translation>PNG (colores de pantalla)</translation>
    </message>
    <message>
        <source>TIFF (CMYK)</source>
        <translation>TIFF (CMYK)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>A resolution is a whole number of dpi from %1 to %2.</source>
        <translation>La resolución es un número entero de %1 a %2 ppp.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Printing condition:</source>
        <translation>Condición de impresión:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution in dpi</source>
        <translation>Resolución en ppp</translation>
    </message>
    <message>
        <source>Printing condition</source>
        <translation>Condición de impresión</translation>
    </message>
    <message>
        <source>Why the resolution is refused</source>
        <translation>Por qué se rechaza la resolución</translation>
    </message>
</context>
<context>
    <name>quillmark::HelpWindow</name>
    <message>
        <source>Quillmark Help</source>
        <translation>Ayuda de Quillmark</translation>
    </message>
    <message>
        <source>Quillmark manual</source>
        <translation>Manual de Quillmark</translation>
    </message>
    <message>
        <source>qrc:/quillmark/help/manual.html</source>
        <comment>the address of the manual in this language</comment>
        <translation>qrc:/quillmark/help/manual_es.html</translation>
    </message>
</context>
<context>
    <name>quillmark::InkDialog</name>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Screen colour</source>
        <translation>Color de pantalla</translation>
    </message>
    <message>
        <source>Process CMYK</source>
        <translation>Cuatricromía CMYK</translation>
    </message>
    <message>
        <source>Spot ink</source>
        <translation>Tinta directa</translation>
    </message>
    <message>
        <source>Spot ink name</source>
        <translation>Nombre de la tinta directa</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>quillmark::MainWindow</name>
    <message>
        <source>To enable this part, enter some data in the previous part and click &apos;Draw&quot;.</source>
        <translation>Para activar esta parte, escriba un valor en la parte anterior y pulse «Dibujar».</translation>
    </message>
    <message>
        <source>&apos;BWA&apos; means Bar Width Adjustment.  Use it to make small changes to the thickness of bars in the code.</source>
        <translation>«ALB» significa ajuste del ancho de las barras. Sirve para cambiar ligeramente el grosor de las barras del código.</translation>
    </message>
    <message>
        <source>Data entry, part %1.</source>
        <translation>Entrada de datos, parte %1.</translation>
    </message>
    <message>
        <source>Click here to select a colour for part %1.</source>
        <translation>Pulse aquí para elegir un color para la parte %1.</translation>
    </message>
    <message>
        <source>Process CMYK %1</source>
        <translation>Cuatricromía CMYK %1</translation>
    </message>
    <message>
        <source>Spot ink %1 (alternate %2)</source>
        <translation>Tinta directa %1 (alternativa %2)</translation>
    </message>
    <message>
        <source>, which runs from %1 to %2</source>
        <translation>, que va de %1 a %2</translation>
    </message>
    <message>
        <source>A %1 holds one number, in part 1.</source>
        <translation>Un %1 contiene un solo número, en la parte 1.</translation>
    </message>
    <message>
        <source>A %1 runs from %2 to %3: %4 is too small, and part 1 is now empty.</source>
        <translation>Un %1 va de %2 a %3: %4 es demasiado pequeño, y la parte 1 ahora está vacía.</translation>
    </message>
    <message>
        <source>A %1 runs from %2 to %3: %4 is too large, and part 1 is now empty.</source>
        <translation>Un %1 va de %2 a %3: %4 es demasiado grande, y la parte 1 ahora está vacía.</translation>
    </message>
    <message>
        <source>No code drawn yet.</source>
        <translation>Todavía no se ha dibujado ningún código.</translation>
    </message>
    <message>
        <source>Pharmacode</source>
        <translation>Pharmacode</translation>
    </message>
    <message>
        <source>%1 %2, %3 mm by %4 mm</source>
        <translation>%1 %2, %3 mm por %4 mm</translation>
    </message>
    <message>
        <source>%1 characters is the MAX!</source>
        <translation>¡Máximo %1 caracteres!</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Code part %1</source>
        <translation>Parte %1 del código</translation>
    </message>
    <message>
        <source>Colour of part %1</source>
        <translation>Color de la parte %1</translation>
    </message>
    <message>
        <source>Ink...</source>
        <translation>Tinta...</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Cód.:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Up and Down step the value, Page Up and Page Down step it ten times.</source>
        <translation>Arriba y Abajo cambian el valor un paso, Re Pág y Av Pág diez pasos.</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Aumentar %1</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>Disminuir %1</translation>
    </message>
    <message>
        <source>Drag this area to your desktop to produce a &apos;Picture Clipping&apos; of your barcode.</source>
        <translation>Arrastre esta zona al escritorio para obtener un recorte de imagen de su código de barras.</translation>
    </message>
    <message>
        <source>Code area</source>
        <translation>Zona del código</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>%1 does not fit a %2%3: part 1 is now empty.</source>
        <translation>%1 no cabe en un %2%3: la parte 1 ahora está vacía.</translation>
    </message>
    <message>
        <source>A %1 holds one number, in part 1: parts 2 to 5 are now empty.</source>
        <translation>Un %1 contiene un solo número, en la parte 1: las partes 2 a 5 ahora están vacías.</translation>
    </message>
    <message>
        <source>Select a color:   Part %1</source>
        <translation>Elija un color:   Parte %1</translation>
    </message>
    <message>
        <source>Ink:   Part %1</source>
        <translation>Tinta:   Parte %1</translation>
    </message>
    <message>
        <source>saved</source>
        <comment>the code could not be ...</comment>
        <translation>guardado</translation>
    </message>
    <message>
        <source>exported</source>
        <comment>the code could not be ...</comment>
        <translation>exportado</translation>
    </message>
    <message>
        <source>The code could not be %1: %2</source>
        <translation>El código no se ha %1: %2</translation>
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
Unit 4, Ropewalk Yard, Kendal, Cumbria, Reino Unido
Teléfono +44 1632 960418
www.tallowbeck-systems.co.uk</translation>
    </message>
    <message>
        <source>Questions, licences and new templates:
support@tallowbeck-systems.co.uk
Choose &quot;Go to website...&quot; in the Help menu for updates
and the Pharmacode guide for packaging designers.</source>
        <translation>Preguntas, licencias y nuevas plantillas:
support@tallowbeck-systems.co.uk
Elija «Ir al sitio web...» en el menú Ayuda para las actualizaciones
y la guía del Pharmacode para diseñadores de envases.</translation>
    </message>
</context>
<context>
    <name>quillmark::Menu</name>
    <message>
        <source>  Not available because no text is selected.</source>
        <translation>  No disponible porque no hay texto seleccionado.</translation>
    </message>
    <message>
        <source>  Not available until part 1 of the code holds a number.</source>
        <translation>  No disponible hasta que la parte 1 del código contenga un número.</translation>
    </message>
    <message>
        <source>Makes a code of up to five parts, each a number from %1 to %2 in its own colour.</source>
        <translation>Crea un código de hasta cinco partes, cada una un número de %1 a %2 en su propio color.</translation>
    </message>
    <message>
        <source>Makes a code of one number from %1 to %2, in part 1.</source>
        <translation>Crea un código de un solo número de %1 a %2, en la parte 1.</translation>
    </message>
    <message>
        <source>Makes a two-track code of one number from %1 to %2, in part 1.</source>
        <translation>Crea un código de dos pistas de un solo número de %1 a %2, en la parte 1.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Opens an existing Quillmark file so that you can view/edit it.</source>
        <translation>Abre un archivo de Quillmark existente para verlo o editarlo.</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quits the application.</source>
        <translation>Cierra la aplicación.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Part &amp;Ink...</source>
        <translation>T&amp;inta de la parte...</translation>
    </message>
    <message>
        <source>Chooses the process or spot ink a part prints with.</source>
        <translation>Elige la tinta de cuatricromía o la tinta directa con que se imprime una parte.</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormatos</translation>
    </message>
    <message>
        <source>No Templates Found</source>
        <translation>No hay plantillas</translation>
    </message>
    <message>
        <source>&amp;Code</source>
        <translation>&amp;Código</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Quillmark &amp;Help</source>
        <translation>A&amp;yuda de Quillmark</translation>
    </message>
    <message>
        <source>Shows how to make a code with Quillmark.</source>
        <translation>Muestra cómo crear un código con Quillmark.</translation>
    </message>
    <message>
        <source>&amp;Go to website...</source>
        <translation>&amp;Ir al sitio web...</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>Acerca &amp;de…</translation>
    </message>
    <message>
        <source>Saves the code under a new name.</source>
        <translation>Guarda el código con un nombre nuevo.</translation>
    </message>
    <message>
        <source>Exports the code as PDF/X, PDF, SVG, PNG or TIFF.</source>
        <translation>Exporta el código como PDF/X, PDF, SVG, PNG o TIFF.</translation>
    </message>
    <message>
        <source>Prints a bitmapped copy of the code.</source>
        <translation>Imprime una copia en mapa de bits del código.</translation>
    </message>
    <message>
        <source>Undoes the last change to the code.</source>
        <translation>Deshace el último cambio del código.</translation>
    </message>
    <message>
        <source>  Not available because there is nothing to undo.</source>
        <translation>  No disponible porque no hay nada que deshacer.</translation>
    </message>
    <message>
        <source>Makes the last undone change to the code again.</source>
        <translation>Rehace el último cambio deshecho del código.</translation>
    </message>
    <message>
        <source>  Not available because there is nothing to redo.</source>
        <translation>  No disponible porque no hay nada que rehacer.</translation>
    </message>
    <message>
        <source>Removes the selected text and places it on the clipboard.</source>
        <translation>Quita el texto seleccionado y lo coloca en el portapapeles.</translation>
    </message>
    <message>
        <source>Duplicates the selected text and places it on the clipboard.</source>
        <translation>Copia el texto seleccionado en el portapapeles.</translation>
    </message>
    <message>
        <source>Places the code on the clipboard as a document and as a picture at 300 dpi.</source>
        <translation>Coloca el código en el portapapeles como documento y como imagen a 300 ppp.</translation>
    </message>
    <message>
        <source>Places the contents of the clipboard at the insertion point.</source>
        <translation>Inserta el contenido del portapapeles en el punto de inserción.</translation>
    </message>
    <message>
        <source>Removes the selected text without placing it on the clipboard.</source>
        <translation>Quita el texto seleccionado sin colocarlo en el portapapeles.</translation>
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
        <translation>No se ha podido imprimir el código en «%1». %2</translation>
    </message>
    <message>
        <source>The code is larger than the page: it is %1 by %2, and the page has room for %3 by %4.</source>
        <translation>El código es más grande que la página: mide %1 × %2, y la página tiene sitio para %3 × %4.</translation>
    </message>
    <message>
        <source>The code is wider than the page: it is %1 wide, and the page has room for %2.</source>
        <translation>El código es más ancho que la página: mide %1 de ancho, y la página tiene sitio para %2.</translation>
    </message>
    <message>
        <source>The code is taller than the page: it is %1 tall, and the page has room for %2.</source>
        <translation>El código es más alto que la página: mide %1 de alto, y la página tiene sitio para %2.</translation>
    </message>
    <message>
        <source> Nothing was printed.</source>
        <translation> No se ha imprimido nada.</translation>
    </message>
    <message>
        <source> Choose landscape to print it.</source>
        <translation> Elija la orientación horizontal para imprimirlo.</translation>
    </message>
    <message>
        <source> Choose portrait to print it.</source>
        <translation> Elija la orientación vertical para imprimirlo.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se ha podido iniciar la impresora.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>No se ha podido abrir el archivo.</translation>
    </message>
    <message>
        <source>The printer reported an error. The code may not have been printed.</source>
        <translation>La impresora ha informado de un error. Puede que el código no se haya imprimido.</translation>
    </message>
    <message>
        <source>The file is not there after printing (%1).</source>
        <translation>El archivo no está después de imprimir (%1).</translation>
    </message>
    <message>
        <source>The file could not be written in full.</source>
        <translation>No se ha podido escribir el archivo completo.</translation>
    </message>
</context>
<context>
    <name>quillmark::Prompts</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>quillmark::ReadabilityLine</name>
    <message>
        <source>Readability warnings</source>
        <translation>Avisos de legibilidad</translation>
    </message>
    <message>
        <source>A reader that sees every ink: %1.</source>
        <translation>Un lector que ve todas las tintas: %1.</translation>
    </message>
    <message>
        <source>decode</source>
        <translation>decodificación</translation>
    </message>
    <message>
        <source>Rmin</source>
        <translation>Rmin</translation>
    </message>
    <message>
        <source>symbol contrast</source>
        <translation>contraste del símbolo</translation>
    </message>
    <message>
        <source>edge contrast</source>
        <translation>contraste de borde</translation>
    </message>
    <message>
        <source>modulation</source>
        <translation>modulación</translation>
    </message>
    <message>
        <source>defects</source>
        <translation>defectos</translation>
    </message>
    <message>
        <source>decodability</source>
        <translation>decodificabilidad</translation>
    </message>
    <message>
        <source>red light</source>
        <translation>luz roja</translation>
    </message>
    <message>
        <source>white light</source>
        <translation>luz blanca</translation>
    </message>
    <message>
        <source>Predicted scan grade %1 (ISO/IEC 15416), in %2 through a %3 mm aperture.</source>
        <translation>Grado de verificación previsto %1 (ISO/IEC 15416), con %2 y una apertura de %3 mm.</translation>
    </message>
    <message>
        <source>The bars of part %1 are invisible in this light.</source>
        <translation>Las barras de la parte %1 son invisibles con esta luz.</translation>
    </message>
    <message>
        <source>Limited by %1.</source>
        <translation>Limitado por: %1.</translation>
    </message>
    <message>
        <source>Symbol contrast %1 %, edge contrast %2 %, modulation %3, decodability %4.</source>
        <translation>Contraste del símbolo %1 %, contraste de borde %2 %, modulación %3, decodificabilidad %4.</translation>
    </message>
    <message>
        <source>holds from %1 to %2 µm</source>
        <translation>tolera de %1 a %2 µm</translation>
    </message>
    <message>
        <source>holds at no print gain</source>
        <translation>tolerancia nula</translation>
    </message>
    <message>
        <source>Predicted scan grade %1</source>
        <translation>Grado de verificación previsto: %1</translation>
    </message>
</context>
</TS>
