// The --help texts of the commands. The limits, defaults and formats come from the tables the program uses.

#include "cli/code_settings.h"
#include "cli/commands.h"
#include "cli/output_names.h"
#include "output/formats.h"

namespace quillmark::cli {

namespace {

// Text of width or more characters is returned unchanged, not cut.
std::string Padded(std::string text, std::size_t width)
{
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// The four dimension lines are built from DIMENSION_TABLE, so their keys, limits and defaults
// follow the table the program checks against; the fixed lines above and below them are plain
// text.
std::string CodeOptionsHelp()
{
    struct Line {
        std::string_view argument;
        std::string_view what;
    };
    // Indexed by the same cast of Dimension as DIMENSION_TABLE, so it must hold one entry for each
    // value in DIMENSIONS, in that order, or a line gets another dimension's words.
    constexpr Line DIMENSION_LINES[] = {
        {"PERCENT", "magnification"},
        {"MM", "bar height"},
        {"MICROMETRES", "bar width adjustment"},
        {"MM", "quiet zone on each side"},
    };
    std::string help =
        "Code options:\n"
        "  -t, --template FILE      start from the settings of a saved document\n"
        "      --type TYPE          parts (up to five parts of 0 to 65534, the default),\n"
        "                           one-value (one part, 3 to 131070) or two-track (one part,\n"
        "                           4 to 64570080)\n"
        "  -p, --part N[:COLOUR]    the next part (up to five), 0 to 65534, and its colour:\n"
        "                           #rrggbb or r,g,b (default: the template's, or black), or an\n"
        "                           ink: cmyk=C,M,Y,K (percentages) or spot=NAME@C,M,Y,K (a spot\n"
        "                           ink and its alternate); the parts given replace the template's\n";
    for (Dimension dimension : DIMENSIONS) {
        const auto index = static_cast<std::size_t>(dimension);
        const DimensionLimits limits = DIMENSION_TABLE[index].limits;
        // Six spaces and a width of 21 start every description at column 27, the column of the
        // fixed lines such as the one for --template.
        help += "      " + Padded("--" + std::string(DIMENSION_TABLE[index].key) + ' ' +
                                      std::string(DIMENSION_LINES[index].argument),
                                  21);
        // Each line reads "what, low to high (default text)", the default taken as the table's
        // text, not formatted from a number.
        help += std::string(DIMENSION_LINES[index].what) + ", " + std::to_string(limits.low) + " to " +
                std::to_string(limits.high) + " (default " + std::string(DIMENSION_TABLE[index].defaultText) +
                ")\n";
    }
    // This note closes the code options, after the last dimension line.
    help += "  A dimension outside its limits is brought within them, with a warning; a part the window\n"
            "  would refuse is refused with the window's message.\n";
    return help;
}

// The list of ids is built from OutputFormats at each call, so a format added there appears in the
// help without a change here.
std::string OutputOptionsHelp()
{
    std::string ids;
    for (const OutputFormat& format : OutputFormats()) {
        // Joins with ", " only between ids: ids a and b give "a, b".
        if (!ids.empty()) ids += ", ";
        ids += format.id;
    }
    // Mixing literals with the string ids works because each + has a std::string on one side.
    return "Output options:\n"
           "  -f, --format ID          the format of every file (" +
           ids +
           "); without it the file name's\n"
           "                           suffix chooses (" +
           KnownSuffixes() +
           ")\n"
           "      --force              replace files that exist before the run, which are never\n"
           "                           replaced otherwise (never one the run itself wrote)\n"
           "      --dpi N              pixels per inch of bitmap formats (default 1200)\n"
           "      --output-condition NAME\n"
           "                           the printing condition of PDF/X files (default FOGRA39)\n"
           "      --plain-pdf          a PDF without the PDF/X keys\n";
}

// Fixed text shared by batch and seq, the two commands that take the file options.
std::string ManyFilesHelp()
{
    return "File options:\n"
           "  -n, --name PATTERN       file names from the placeholders {part1} to {part5}, {number}\n"
           "                           (the parts joined by \"-\"), {mag}, {height}, {bwa}, {margin},\n"
           "                           {name} and {row}; \"{{\" and \"}}\" are braces.\n"
           "                           A name without a suffix gets the format's. Names are made\n"
           "                           inside --out: a pattern with a \"/\", or \".\" or \"..\", is "
           "refused.\n"
           "                           Default: a row's name cell (batch), else the name Save As\n"
           "                           proposes, QlMk,{number}.eps\n"
           "      --out DIR            write into DIR, made when missing (default: the current folder)\n"
           "  -j, --jobs N             documents made at once (default: one per core)\n"
           "      --sync               wait until every document is on the disk before exiting\n";
}

// Shared by make, batch and seq; inspect and check do not append it.
constexpr std::string_view TIME_HELP =
    "Documents carry the time they are made, or SOURCE_DATE_EPOCH (seconds since 1970) when it is set.\n";

} // namespace

// Sections run usage, -o, code options, output options, time and example, each shared section
// separated by a blank line.
std::string MakeHelp()
{
    return "Usage: quillmark-cli make [OPTIONS] [-o FILE]\n"
           "\n"
           "Writes one document. Without -o it gets the name Save As proposes (QlMk,1234-567.eps) in the\n"
           "current folder.\n"
           "\n"
           "  -o, --output FILE        the file to write (\"-\": standard output); its suffix chooses the\n"
           "                           format. A folder (DIR/, ., or one that exists) is refused.\n"
           "\n" +
           CodeOptionsHelp() + "\n" + OutputOptionsHelp() + "\n" + std::string(TIME_HELP) +
           "\n"
           "Example:\n"
           "  quillmark-cli make --part 1234 --part 567:#ff0000 --mag 150 -o code.eps\n";
}

// Appends the code, file, output and time sections in that order, the same order as seq.
std::string BatchHelp()
{
    return "Usage: quillmark-cli batch [OPTIONS] FILE.csv\n"
           "\n"
           "Writes a document for each row of FILE.csv (\"-\": standard input). The first row names the\n"
           "columns, in any order: type, part1 to part5, colour1 to colour5 (or color1 to color5), mag,\n"
           "height, bwa, margin, name. A missing column or an empty cell takes the value of the options or the\n"
           "template; an empty part cell is an absent part. Quoted fields, CRLF line ends, a UTF-8 byte\n"
           "order mark and semicolons as separators are read. A row that cannot be made is reported as\n"
           "\"FILE.csv: row N: reason\" and the other rows are written; the exit status is 1 then. Rows\n"
           "that come to the same file name are such rows: the first keeps the name, with --force too.\n"
           "\n" +
           CodeOptionsHelp() + "\n" + ManyFilesHelp() + "\n" + OutputOptionsHelp() + "\n" +
           std::string(TIME_HELP) +
           "\n"
           "Example:\n"
           "  quillmark-cli batch products.csv --name '{part1}-{part2}.eps' --out artwork\n";
}

// Composed like batch: the code, file, output and time sections after its own -s and --vary lines.
std::string SeqHelp()
{
    return "Usage: quillmark-cli seq [OPTIONS] FIRST LAST\n"
           "\n"
           "Writes a document for each number from FIRST to LAST in one part, the other parts and settings\n"
           "from the options or a template. A FIRST with leading zeros (0001) keeps every number that wide.\n"
           "\n"
           "  -s, --step N             from one number to the next (default 1, or -1 when FIRST > LAST)\n"
           "      --vary K             the part that takes the numbers, 1 to 5 (default 1)\n"
           "\n" +
           CodeOptionsHelp() + "\n" + ManyFilesHelp() + "\n" + OutputOptionsHelp() + "\n" +
           std::string(TIME_HELP) +
           "\n"
           "Example:\n"
           "  quillmark-cli seq 1000 1999 --part 0:#0000ff --out blue\n";
}

// Fixed text only: no shared option section is appended.
std::string InspectHelp()
{
    return "Usage: quillmark-cli inspect [--json] FILE...\n"
           "\n"
           "Prints the settings of each document: the parts and their colours, the dimensions, the size,\n"
           "when and by which version it was saved, and the make options that make it again. The values\n"
           "are those make --template draws, and a value brought within the rules is warned of as make\n"
           "--template warns of it. A file that is not a document is reported on standard error, and the\n"
           "exit status is 1.\n"
           "\n"
           "      --json               one JSON array, an object for each file; a file that is not a\n"
           "                           document gets \"file\" and \"error\"\n";
}

// Appends only the code options: neither the file nor the output sections, nor the time sentence.
std::string CheckHelp()
{
    return "Usage: quillmark-cli check [--json] [--grade [--light red|white] [--aperture MM]] FILE...\n"
           "       quillmark-cli check [--json] [--grade ...] [CODE OPTIONS]\n"
           "\n"
           "Reads each code as a one-track reader reads the bars as drawn: what a reader of every ink\n"
           "decodes, what a reader of one ink decodes from the parts in that ink, and each readability rule\n"
           "the code breaks, with its reason (too few or too many bars, bars all narrow or all wide, quiet\n"
           "zones under 6 mm, bars under 6 mm high, bar and space widths readers do not take, too little\n"
           "contrast in red light, parts that look different but print with the same inks). FILE is a\n"
           "document or a PDF Quillmark exported; without FILE the code comes from the code options.\n"
           "The exit status is 0 when every code passes every rule, 1 otherwise; a grade never changes it.\n"
           "Each code also gets the range of print gain (ink spread, in micrometres; negative: bars thinner)\n"
           "over which its bars and spaces stay within the widths readers accept.\n"
           "\n"
           "      --json               one JSON array, an object for each code\n"
           "      --grade              predict the ISO/IEC 15416 scan grade of the code as drawn: Rmin,\n"
           "                           symbol contrast, edge contrast, modulation, defects (none in a\n"
           "                           drawing), decodability and decode, graded A to F, for each ink read\n"
           "      --light red|white    the light the reader scans with (default red, 660 nm)\n"
           "      --aperture MM        the aperture's diameter (default 0.25)\n"
           "      --reflectance INK=PERCENT\n"
           "                           a reflectance you measured under that light, for paper, cyan,\n"
           "                           magenta, yellow, black (solids) or a spot ink by its name; repeat\n"
           "                           for each ink\n"
           "\n" +
           CodeOptionsHelp() +
           "\n"
           "Example:\n"
           "  quillmark-cli check --part 1234 --part 56 --margin 5\n"
           "  quillmark-cli check --grade --light white --reflectance black=4 artwork.eps\n";
}

} // namespace quillmark::cli
