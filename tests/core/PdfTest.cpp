// The PDF export read by the programs prepress uses: Ghostscript separates it into its inks beside the
// document, qpdf checks its structure and lists its objects, pdfinfo reads its boxes; and Open reads it back.
#include "writers/pdf/pdf.h"

#include "ExportCases.h"
#include "SeparationSupport.h"
#include "TestSupport.h"
#include "model/bar_geometry.h"
#include "model/numbers.h"
#include "output/open.h"
#include "writers/pdf/output_conditions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// The problem Open reports for any file it does not recognise; the tests below match it as a
// prefix.
constexpr std::string_view NOT_A_DOCUMENT_TEXT = "The file is not a Quillmark document.";

// Ghostscript's resolution: ten device pixels per point.
constexpr int DPI = 720;
// 720 / 72 gives 10, so a length in points times this is its length in device pixels.
constexpr double PIXELS_PER_POINT = DPI / 72.0;

// The four process planes of a page, as Ghostscript's tiffsep device separates it: 8-bit ink amounts.
struct Planes {
    int width = 0;
    int height = 0;
    std::array<std::vector<std::uint8_t>, 4> ink; // cyan, magenta, yellow, black; rows top first

    // Rows are stored one after another from the top. Sizes are widened before multiplying so that
    // a large plane cannot overflow int.
    Cmyk at(int x, int y) const
    {
        const auto i =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
        return {ink[0][i], ink[1][i], ink[2][i], ink[3][i]};
    }
};

// A run of one ink on a pixel row: its first column, its width in pixels and its ink.
struct DeviceBar {
    int left = 0;
    int width = 0;
    Cmyk ink;
};

// Each run of one ink on row y.
std::vector<DeviceBar> BarsOnRow(const Planes& planes, int y)
{
    // Pixels with no ink at all, as the white box prints, are skipped. Any other pixel starts a
    // run that lasts while the ink stays exactly the same, so touching bars of different inks come
    // out as two runs.
    std::vector<DeviceBar> bars;
    for (int x = 0; x < planes.width;) {
        const Cmyk ink = planes.at(x, y);
        if (ink == Cmyk{}) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < planes.width && planes.at(x, y) == ink)
            ++x;
        bars.push_back({left, x - left, ink});
    }
    return bars;
}

// Compacts JSON text: every blank outside a string removed, so that expectations read as one line.
std::string Compact(std::string_view json)
{
    std::string out;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        // Inside a string, a backslash and the character after it are copied together, so an
        // escaped quote does not end the string.
        if (inString && c == '\\' && i + 1 < json.size()) {
            out += c;
            out += json[++i];
            continue;
        }
        if (c == '"') inString = !inString;
        // Blanks inside strings are kept, because they belong to the values the expectations look
        // for.
        if (inString || !std::isspace(static_cast<unsigned char>(c))) out += c;
    }
    return out;
}

// Fixture that builds both exports of a case and runs Ghostscript on them, writing every file into
// its own temporary directory.
class PdfTest : public testing::Test {
protected:
    struct Exported {
        DrawnCode code;
        std::string eps;
        std::string pdf;
    };

    // Both files come from one drawn code and the fixed time, so the EPS and the PDF describe the
    // same layout and their dates are reproducible. Callers pass other PDF options to choose a
    // plain PDF or an output condition.
    static Exported Export(const ModelSetup& setup, const PdfOptions& options = {.when = FixedTime()})
    {
        Exported exported;
        exported.code = DrawCode(MakeModel(setup));
        exported.eps = DocumentBytes(exported.code, FixedTime());
        exported.pdf = PdfBytes(exported.code.code, exported.code.geometry, options);
        return exported;
    }

    // The planes Ghostscript separates `file` into at DPI.
    std::optional<Planes> Separate(const std::filesystem::path& file, bool eps)
    {
        // tiffsep writes one file per ink named after this base, such as
        // "three-colours-pdf(Cyan).tif", and the loop below reads those files. The -eps or -pdf
        // suffix keeps the two renders of one case apart.
        const std::filesystem::path base = _dir / (file.stem().string() + (eps ? "-eps" : "-pdf") + ".tif");
        // -dEPSCrop makes the page the EPS bounding box, so the two renders share an origin and
        // can be compared pixel for pixel.
        const CommandResult gs =
            RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=tiffsep -r" + std::to_string(DPI) +
                       // Ghostscript stops at any error or warning it reports about a PDF.
                       (eps ? " -dEPSCrop" : " -dPDFSTOPONERROR -dPDFSTOPONWARNING") +
                       " -sOutputFile=" + Quoted(base) + ' ' + Quoted(file));
        EXPECT_EQ(gs.status, 0) << gs.output;
        Planes planes;
        const char* names[] = {"Cyan", "Magenta", "Yellow", "Black"};
        for (std::size_t i = 0; i < 4; ++i) {
            const std::filesystem::path plane = _dir / (base.stem().string() + '(' + names[i] + ").tif");
            std::optional<InkPlate> read = ReadInkPlate(plane);
            // If any plane cannot be read, the whole separation counts as failed, and the caller's
            // ASSERT then ends the case.
            if (!read) return std::nullopt;
            planes.width = read->width;
            planes.height = read->height;
            planes.ink[i] = std::move(read->ink);
        }
        return planes;
    }

    // Holds every file a test writes and hands to the tools.
    TempDir _dir;
};

} // namespace

// Each bar where the document's PostScript program puts it, within one device pixel, in the part's inks
// and in nothing else: no bar comes out as four inks or as RGB.
TEST_F(PdfTest, GhostscriptSeparatesEveryBarAsTheDocumentPrintsIt)
{
    if (!HaveProgram("gs")) GTEST_SKIP() << "Ghostscript (gs) is not installed";

    for (const ExportCase& c : EXPORT_CASES) {
        SCOPED_TRACE(c.name);
        const Exported exported = Export(c.setup);
        const std::filesystem::path eps = _dir / (std::string(c.name) + ".eps");
        const std::filesystem::path pdf = _dir / (std::string(c.name) + ".pdf");
        WriteFile(eps, exported.eps);
        WriteFile(pdf, exported.pdf);
        const auto printed = Separate(eps, true);
        const auto exportedPlanes = Separate(pdf, false);
        // Both renders must exist before any comparison, since everything after compares their
        // pixel runs with each other and with the layout.
        ASSERT_TRUE(printed && exportedPlanes);

        // The page is the code's box, unrounded.
        const ProgramLengths& box = exported.code.geometry.program;
        // For the 110.551 pt box of code-1234, the page must render as 1105 or 1106 pixels, the
        // 1105.51 it works out to plus or minus one.
        EXPECT_NEAR(exportedPlanes->width, box.width * PIXELS_PER_POINT, 1);
        EXPECT_NEAR(exportedPlanes->height, box.height * PIXELS_PER_POINT, 1);

        // The EPS is sampled at its middle row only, as the reference that the PDF rows are held
        // to.
        const std::vector<DeviceBar> fromDocument = BarsOnRow(*printed, printed->height / 2);
        const std::vector<quillmark::Bar>& layout = exported.code.geometry.bars;
        ASSERT_EQ(fromDocument.size(), layout.size());
        // The first, middle and last pixel rows of the PDF must each cross every bar, in the same
        // number as the layout has.
        for (int y : {0, exportedPlanes->height / 2, exportedPlanes->height - 1}) {
            SCOPED_TRACE("row " + std::to_string(y));
            const std::vector<DeviceBar> fromPdf = BarsOnRow(*exportedPlanes, y);
            ASSERT_EQ(fromPdf.size(), layout.size());
            for (std::size_t i = 0; i < layout.size(); ++i) {
                SCOPED_TRACE("bar " + std::to_string(i + 1));
                EXPECT_NEAR(fromPdf[i].left, fromDocument[i].left, 1);
                EXPECT_NEAR(fromPdf[i].width, fromDocument[i].width, 1);
                // The left edge and the right edge are each checked against the layout in points
                // times 10, so a wrong width cannot hide behind a matching left edge.
                EXPECT_NEAR(fromPdf[i].left, layout[i].left * PIXELS_PER_POINT, 1);
                EXPECT_NEAR(fromPdf[i].left + fromPdf[i].width,
                            (layout[i].left + layout[i].width) * PIXELS_PER_POINT, 1);
                // PresentPartOf turns the bar index into the part that owns it, which is the index
                // into the case's expected inks.
                const std::size_t run = PresentPartOf(exported.code.geometry, i);
                ASSERT_LT(run, c.inks.size());
                // SameInk allows one step per channel, so an expected 128 matches 127 or 129 from
                // the renderer.
                EXPECT_TRUE(SameInk(fromPdf[i].ink, c.inks[run])) << ToString(fromPdf[i].ink);
                EXPECT_TRUE(SameInk(fromPdf[i].ink, fromDocument[i].ink))
                    << ToString(fromPdf[i].ink) << " / " << ToString(fromDocument[i].ink);
            }
        }
    }
}

TEST_F(PdfTest, QpdfFindsNoFaultInAnyPdf)
{
    if (!HaveProgram("qpdf")) GTEST_SKIP() << "qpdf is not installed";

    for (const ExportCase& c : EXPORT_CASES) {
        // Each case is checked once as a plain PDF and once under every known output condition.
        std::vector<PdfOptions> variants{{.when = FixedTime(), .plain = true}};
        for (const OutputCondition& condition : OutputConditions())
            variants.push_back({.when = FixedTime(), .outputCondition = condition.name});
        for (const PdfOptions& options : variants) {
            SCOPED_TRACE(std::string(c.name) + ", " +
                         (options.plain ? "plain" : std::string(options.outputCondition)));
            // The same file name is overwritten for every variant.
            const std::filesystem::path pdf = _dir / "checked.pdf";
            WriteFile(pdf, Export(c.setup, options).pdf);
            const CommandResult check = RunCommand("qpdf --check " + Quoted(pdf));
            EXPECT_EQ(check.status, 0) << check.output; // 3 for warnings, such as a wrong xref offset
            EXPECT_NE(check.output.find("No syntax or stream encoding errors found"), std::string::npos)
                << check.output;
        }
    }
}

// What a preflight looks for: no RGB anywhere, the output intent, the trim box, the PDF/X version and the
// trapping key; and a plain PDF without the PDF/X keys.
TEST_F(PdfTest, QpdfListsTheObjectsOfPdfX)
{
    if (!HaveProgram("qpdf")) GTEST_SKIP() << "qpdf is not installed";

    struct Case {
        std::string_view condition;
        std::string_view identifier; // as registered
    };
    // Conditions are looked up regardless of case ("fogra51") and by alias ("SWOP"), and an empty
    // name takes FOGRA39. The second column is the identifier the PDF must carry.
    const Case cases[] = {
        {"FOGRA39", "FOGRA39"},
        {"fogra51", "FOGRA51"},
        {"FOGRA52", "FOGRA52"},
        {"GRACoL2013", "CGATS21-2-CRPC6"},
        {"SWOP", "CGATS TR 001"},
        {"CGATS TR 001", "CGATS TR 001"},
        {"JapanColor2001Coated", "JC200103"},
        {"", "FOGRA39"},
    };
    // The three-colours case, whose parts 12, 345 and 6789 give the title "QlMk,12-345-6789.pdf"
    // expected below.
    const ExportCase& code = EXPORT_CASES[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        const Exported exported = Export(code.setup, {.when = FixedTime(), .outputCondition = c.condition});
        const std::filesystem::path pdf = _dir / "listed.pdf";
        WriteFile(pdf, exported.pdf);
        const CommandResult listing = RunCommand("qpdf --json=2 --json-key=qpdf " + Quoted(pdf));
        ASSERT_EQ(listing.status, 0) << listing.output;
        // Compacting strips qpdf's indentation, so each expectation can be one run of text with no
        // blanks between keys and values.
        const std::string json = Compact(listing.output);

        // RGB may appear nowhere in the listing, which covers the colour spaces of every object.
        EXPECT_EQ(json.find("RGB"), std::string::npos) << json;
        // MediaBox and TrimBox are both the unrounded box in points, in the form NumberToText
        // writes.
        const std::string box = "[0,0," + NumberToText(exported.code.geometry.program.width) + ',' +
                                NumberToText(exported.code.geometry.program.height) + ']';
        // In qpdf's JSON form, strings carry a "u:" prefix and names keep their slash. The output
        // intent must be object 6, and both dates come from FixedTime.
        const std::string expectations[] = {
            "\"/OutputIntents\":[\"6 0 R\"]",
            "\"/MediaBox\":" + box,
            "\"/TrimBox\":" + box,
            "\"/S\":\"/GTS_PDFX\"",
            "\"/OutputConditionIdentifier\":\"u:" + std::string(c.identifier) + '"',
            "\"/RegistryName\":\"u:http://www.color.org\"",
            "\"/Type\":\"/OutputIntent\"",
            std::string("\"/GTS_PDFXVersion\":\"u:PDF/X-1:2003\""),
            std::string("\"/GTS_PDFXConformance\":\"u:PDF/X-1a:2003\""),
            std::string("\"/Trapped\":\"/False\""),
            std::string("\"/Title\":\"u:QlMk,12-345-6789.pdf\""),
            std::string("\"/CreationDate\":\"u:D:20240307090503\""),
            std::string("\"/ModDate\":\"u:D:20240307090503\""),
            std::string("\"pdfversion\":\"1.3\""),
        };
        for (const std::string& expected : expectations)
            EXPECT_NE(json.find(expected), std::string::npos) << expected << "\n" << json;
        EXPECT_EQ(json.find("/DestOutputProfile"), std::string::npos); // a registered name needs none
    }

    // A plain PDF keeps TrimBox and the trapping key, but must carry no PDF/X version, no output
    // intent and no RGB.
    const Exported plain = Export(code.setup, {.when = FixedTime(), .plain = true});
    const std::filesystem::path pdf = _dir / "plain.pdf";
    WriteFile(pdf, plain.pdf);
    const std::string json = Compact(RunCommand("qpdf --json=2 --json-key=qpdf " + Quoted(pdf)).output);
    EXPECT_NE(json.find("\"/TrimBox\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"/Trapped\":\"/False\""), std::string::npos) << json;
    for (std::string_view absent : {"RGB", "GTS_", "/OutputIntent"})
        EXPECT_EQ(json.find(absent), std::string::npos) << absent << "\n" << json;
}

// The page draws with four operators and nothing else: a CMYK fill colour, a rectangle and its fill.
TEST_F(PdfTest, ThePageFillsRectanglesInCmykOnly)
{
    if (!HaveProgram("qpdf")) GTEST_SKIP() << "qpdf is not installed";

    const std::regex number("-?[0-9]*\\.?[0-9]+");
    // A colour line is four numbers then k, and a fill line is four numbers then "re f".
    // regex_match needs the whole line to match, so no other operator can share a line.
    const std::regex cmyk("(-?[0-9.]+ ){4}k");
    const std::regex rectangle("(-?[0-9.]+ ){4}re f");
    for (const ExportCase& c : EXPORT_CASES) {
        SCOPED_TRACE(c.name);
        const Exported exported = Export(c.setup);
        const std::filesystem::path pdf = _dir / "page.pdf";
        WriteFile(pdf, exported.pdf);
        // Object 4 is the page's content stream; --filtered-stream-data prints it decoded, with
        // one operator group per line as the loop reads it.
        const CommandResult page = RunCommand("qpdf --show-object=4 --filtered-stream-data " + Quoted(pdf));
        ASSERT_EQ(page.status, 0) << page.output;
        std::istringstream lines(page.output);
        int fills = 0;
        int colours = 0;
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_match(line, cmyk))
                ++colours;
            else if (std::regex_match(line, rectangle))
                ++fills;
            else
                ADD_FAILURE() << "an operator other than k, re and f: " << line;
        }
        EXPECT_EQ(fills, static_cast<int>(exported.code.geometry.bars.size()) + 1); // the white box first
        // One colour per present part, plus one for the white box.
        EXPECT_EQ(colours, static_cast<int>(exported.code.geometry.parts.size()) + 1);
    }
}

TEST_F(PdfTest, PdfinfoReadsTheBoxesAndTheInfo)
{
    if (!HaveProgram("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";

    // EXPORT_CASES[0] is the single part 1234 in black at 100 %.
    const Exported exported = Export(EXPORT_CASES[0].setup);
    const std::filesystem::path pdf = _dir / "info.pdf";
    WriteFile(pdf, exported.pdf);
    const CommandResult info = RunCommand("pdfinfo -box " + Quoted(pdf));
    // 39 mm × 72 / 25.4 is 110.551 pt and 10 mm is 28.3465 pt, which pdfinfo rounds to 110.55 and
    // 28.35 in the TrimBox line.
    ASSERT_EQ(info.status, 0) << info.output;
    // Part 1234 at 100 %: a box of 39 x 10 mm.
    for (std::string_view expected : {
             "Title:           QlMk,1234.pdf",
             "Creator:         Quillmark",
             "Pages:           1",
             "Page size:       110.551 x 28.3465 pts",
             "TrimBox:             0.00     0.00   110.55    28.35",
             "PDF version:     1.3",
             "PDF subtype:    PDF/X-1:2003",
         })
        EXPECT_NE(info.output.find(expected), std::string::npos) << expected << "\n" << info.output;
    // Even with status 0, no line reporting a syntax error may appear.
    EXPECT_EQ(info.output.find("Syntax Error"), std::string::npos) << info.output;
}

TEST_F(PdfTest, OpenRestoresTheModelExactly)
{
    for (const ExportCase& c : EXPORT_CASES) {
        // PDF/X and plain exports alike must read back to the model they were drawn from, with no
        // problem reported.
        for (bool plain : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (plain ? ", plain" : ", PDF/X"));
            const Exported exported = Export(c.setup, {.when = FixedTime(), .plain = plain});
            const DocumentRead read = ReadAnyDocument(exported.pdf);
            EXPECT_EQ(read.problem, "");
            ASSERT_TRUE(read.model);
            EXPECT_EQ(*read.model, exported.code.model());
        }
    }
}

TEST_F(PdfTest, OpenOfAnyOtherPdfSaysItIsNotAQuillmarkDocument)
{
    // The three-colours PDF, from which the damaged and cut cases are made.
    const std::string pdf = Export(EXPORT_CASES[1].setup).pdf;
    const std::string handWritten = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                                    "trailer\n<< /Root 1 0 R >>\n%%EOF\n";
    // Settings are taken only where the writer puts them, near the start, so real settings placed
    // after an object are refused. The three cuts report the document as incomplete with detail
    // after the prefix, which is why problems are matched by their start.
    struct Case {
        const char* why;
        std::string bytes;
        std::string_view problem;
    };
    std::vector<Case> cases{
        {"another program's PDF", handWritten, NOT_A_DOCUMENT_TEXT},
        {"our settings after the first object",
         "%PDF-1.3\n1 0 obj\n<< >>\nendobj\n%\r%%qlmk 12" + std::string(pdf.substr(pdf.find("\r%%qlmk 345"))),
         NOT_A_DOCUMENT_TEXT},
        {"cut in the settings", pdf.substr(0, 40), "The document is incomplete: "},
        {"cut in the page", pdf.substr(0, pdf.find("re f")), "The document is incomplete: "},
        {"cut before %%EOF", pdf.substr(0, pdf.size() - 2), "The document is incomplete: "},
    };
    // This case is added only where Ghostscript is installed; the others run regardless.
    if (HaveProgram("gs")) {
        // The document itself, made into a PDF by Ghostscript: the bars, but not our settings.
        const std::filesystem::path eps = _dir / "other.eps";
        const std::filesystem::path other = _dir / "other.pdf";
        WriteFile(eps, Export(EXPORT_CASES[1].setup).eps);
        const CommandResult gs = RunCommand(
            "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=pdfwrite -sOutputFile=" + Quoted(other) +
            ' ' + Quoted(eps));
        ASSERT_EQ(gs.status, 0) << gs.output;
        cases.push_back({"Ghostscript's PDF of a document", ReadFile(other), NOT_A_DOCUMENT_TEXT});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const DocumentRead read = ReadAnyDocument(c.bytes);
        // A refused file yields no model at all.
        EXPECT_FALSE(read.model);
        EXPECT_TRUE(read.problem.starts_with(c.problem)) << read.problem;
    }
}

// Settings that Open does not take as they stand read from a PDF exactly as from the document.
TEST_F(PdfTest, DamagedSettingsReadAsFromTheDocument)
{
    const Exported exported = Export(EXPORT_CASES[1].setup);
    struct Case {
        std::string_view line;
        std::string_view damaged;
    };
    // Each row replaces one setting line in place: a part with a letter in it, a part of 65535, a
    // magnification of 501 and a guard-bar text that is not a number.
    const Case cases[] = {
        {"\r%%qlmk 345\r", "\r%%qlmk 3x5\r"},
        {"\r%%qlmk 6789\r", "\r%%qlmk 65535\r"},
        {"\r%%qlmk 150\r", "\r%%qlmk 501\r"},
        {"\r%%qlmk -20\r", "\r%%qlmk abc\r"},
    };
    for (const Case& c : cases) {
        // The trace drops the carriage return at each end, leaving for example "%%qlmk 3x5".
        SCOPED_TRACE(c.damaged.substr(1, c.damaged.size() - 2));
        auto damage = [&c](std::string_view bytes) {
            std::string damaged(bytes);
            const std::size_t at = damaged.find(c.line);
            EXPECT_NE(at, std::string::npos);
            return damaged.replace(at, c.line.size(), c.damaged);
        };
        // PostScriptOf takes the PostScript out of the EPS so that it can be damaged and wrapped
        // again. The header is rebuilt from the damaged size, since a replacement such as 65535
        // for 6789 changes the length.
        const std::string postscript = damage(PostScriptOf(exported.eps));
        const DocumentRead fromPdf = ReadAnyDocument(damage(exported.pdf));
        const DocumentRead fromDocument =
            ReadDocument(myEPSTIFFHeader(0, 0, static_cast<std::int32_t>(postscript.size())) + postscript);
        // Whatever the document reader makes of the damage, the PDF reader must make the same: the
        // same model or none, and the same problem text.
        EXPECT_EQ(fromPdf.model, fromDocument.model);
        EXPECT_EQ(fromPdf.problem, fromDocument.problem);
    }
}

TEST_F(PdfTest, AnUnknownOutputConditionIsRefused)
{
    const DrawnCode code = DrawCode(MakeModel(EXPORT_CASES[0].setup));
    // An unknown output condition is refused with std::invalid_argument when a PDF/X export would
    // have to name it.
    EXPECT_THROW(PdfBytes(code.code, code.geometry, {.outputCondition = "FOGRA99"}), std::invalid_argument);
    // A plain PDF names no condition at all.
    EXPECT_NO_THROW(PdfBytes(code.code, code.geometry, {.outputCondition = "FOGRA99", .plain = true}));
    EXPECT_THROW(PdfBytes(Code{}, BarGeometry{}, {}), std::invalid_argument); // nothing to draw
}
