// Spot inks in the document and the PDF: Ghostscript separates each spot ink onto a plate of its own holding
// exactly its parts' bars, process parts only onto the process plates; the document's own fallback
// procedures keep the separation on level 2 and paint the alternate on level 1; epstool and qpdf find no
// fault.
#include "ExportCases.h"
#include "SeparationSupport.h"
#include "TestSupport.h"
#include "formats/ink_text.h"
#include "model/bar_geometry.h"
#include "output/make.h"
#include "writers/pdf/pdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace quillmark;
using namespace quillmark::test;

namespace {

constexpr int DPI = 150;
constexpr double PIXELS_PER_POINT = DPI / 72.0;

const PartInk BRAND_RED{InkKind::Spot, {0, 90, 85, 0}, "Brand Red"};
const PartInk BRAND_BLUE{InkKind::Spot, {100, 60, 0, 0}, "Brand Blue"};
const PartInk PROCESS_RED{InkKind::Process, {0, 100, 100, 0}, ""};

// Four parts: Brand Red, process red, Brand Blue and Brand Red again, so one spot ink serves two parts.
CodeModel SpotModel()
{
    CodeModel model = MakeModel({.parts = {"12", "34", "56", "78"}});
    const std::array<PartInk, 4> inks{BRAND_RED, PROCESS_RED, BRAND_BLUE, BRAND_RED};
    for (std::size_t k = 0; k < inks.size(); ++k) {
        model.inks[k] = inks[k];
        model.colours[k] = ScreenColourOf(inks[k].cmyk);
    }
    return model;
}

// A run of inked columns on one row of a plate, in device pixels, and its darkest ink amount.
struct Span {
    int left = 0;
    int width = 0;
    int ink = 0;
};

// The stretches of ink along row y of a plate, each with its fullest amount.
std::vector<Span> SpansOnRow(const InkPlate& plate, int y)
{
    std::vector<Span> spans;
    for (int x = 0; x < plate.width; ++x) {
        const int amount = plate.at(x, y);
        if (amount == 0) continue;
        if (spans.empty() || spans.back().left + spans.back().width != x) spans.push_back({x, 0, 0});
        spans.back().width++;
        spans.back().ink = std::max(spans.back().ink, amount);
    }
    return spans;
}

std::string Describe(const std::vector<Span>& spans)
{
    std::string out;
    for (const Span& span : spans)
        out += std::to_string(span.left) + '+' + std::to_string(span.width) + '@' + std::to_string(span.ink) +
               ' ';
    return out;
}

// The bars of the parts `fields` as the layout puts them, in device pixels, left to right.
std::vector<Span> LaidOut(const BarGeometry& geometry, std::initializer_list<int> fields)
{
    std::vector<Span> spans;
    for (const PartRun& run : geometry.parts) {
        if (std::find(fields.begin(), fields.end(), run.part) == fields.end()) continue;
        for (std::size_t i = run.firstBar; i < run.firstBar + run.pattern.size(); ++i) {
            const Bar& bar = geometry.bars[i];
            spans.push_back({static_cast<int>(std::lround(bar.left * PIXELS_PER_POINT)),
                             static_cast<int>(std::lround(bar.width * PIXELS_PER_POINT)), 255});
        }
    }
    return spans;
}

class SpotInkTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!HaveProgram("gs")) GTEST_SKIP() << "Ghostscript (gs) is not installed";
        _drawn = DrawCode(SpotModel());
        _document = DocumentBytes(_drawn, FixedTime());
        _pdf = PdfBytes(_drawn.code, _drawn.geometry, {.when = FixedTime()});
    }

    // Ghostscript's plate `ink` of `file`, run with `prologue` before it; nullopt when it made no such plate.
    std::optional<InkPlate> Separate(std::string_view bytes, std::string_view name, std::string_view ink,
                                     std::string_view prologue = {})
    {
        const std::filesystem::path file = _dir / name;
        WriteFile(file, bytes);
        const bool pdf = bytes.starts_with("%PDF");
        const std::filesystem::path base = _dir / (std::string(name) + ".tif");
        const std::string command =
            "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=tiffsep -r" + std::to_string(DPI) +
            (pdf ? " -dPDFSTOPONERROR -dPDFSTOPONWARNING" : " -dEPSCrop") + " -sOutputFile=" + Quoted(base) +
            (prologue.empty() ? "" : " -c '" + std::string(prologue) + "'") + " -f " + Quoted(file);
        const CommandResult gs = RunCommand(command);
        EXPECT_EQ(gs.status, 0) << command << '\n' << gs.output;
        return ReadInkPlate(_dir / (std::string(name) + '(' + std::string(ink) + ").tif"));
    }

    // The bars on the middle row of `ink`'s plate are `expected`, each within a pixel, at `amount`
    // throughout.
    void ExpectPlate(std::string_view bytes, std::string_view name, std::string_view ink,
                     const std::vector<Span>& expected, int amount, std::string_view prologue = {})
    {
        SCOPED_TRACE(std::string(name) + " plate " + std::string(ink));
        const std::optional<InkPlate> plate = Separate(bytes, name, ink, prologue);
        if (expected.empty() && !plate) return; // no plate is an empty plate
        ASSERT_TRUE(plate);
        const std::vector<Span> spans = SpansOnRow(*plate, plate->height / 2);
        ASSERT_EQ(spans.size(), expected.size()) << Describe(spans) << " / " << Describe(expected);
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_NEAR(spans[i].left, expected[i].left, 1) << "bar " << i;
            EXPECT_NEAR(spans[i].width, expected[i].width, 1.5) << "bar " << i;
            EXPECT_NEAR(spans[i].ink, amount, 1) << "bar " << i;
            const int middle = spans[i].left + spans[i].width / 2;
            EXPECT_NEAR(plate->ink[static_cast<std::size_t>(plate->height / 2) * plate->width + middle],
                        amount, 1)
                << "bar " << i;
        }
    }

    std::string PostScript() const { return std::string(PostScriptOf(_document)); }

    // The document's program with the checks for the interpreter's own spot procedures made to fail, so the
    // program's fallback definitions are the ones used.
    std::string WithOwnSpotProcedures() const
    {
        std::string program = PostScript();
        for (std::string_view check : {"/findcmykcustomcolor where", "/setcustomcolor where"}) {
            const std::size_t at = program.find(check);
            EXPECT_NE(at, std::string::npos) << check;
            if (at != std::string::npos) program.replace(at, check.size(), "false");
        }
        return program;
    }

    DrawnCode _drawn;
    std::string _document;
    std::string _pdf;
    TempDir _dir;
};

} // namespace

// Each spot ink on its own plate with exactly its parts' bars at full tint; the process part at 100 % on
// magenta and yellow and nowhere on cyan and black; no spot part on a process plate.
TEST_F(SpotInkTest, GhostscriptPutsEachSpotInkOnItsOwnPlate)
{
    const BarGeometry& g = _drawn.geometry;
    for (const auto& [name, bytes] :
         {std::pair<std::string, std::string>{"code.eps", _document}, {"code.pdf", _pdf}}) {
        ExpectPlate(bytes, name, "Brand Red", LaidOut(g, {0, 3}), 255);
        ExpectPlate(bytes, name, "Brand Blue", LaidOut(g, {2}), 255);
        ExpectPlate(bytes, name, "Magenta", LaidOut(g, {1}), 255);
        ExpectPlate(bytes, name, "Yellow", LaidOut(g, {1}), 255);
        ExpectPlate(bytes, name, "Cyan", {}, 0);
        ExpectPlate(bytes, name, "Black", {}, 0);
    }
}

// Where the interpreter has no spot procedures of its own, the document's keep the separation on level 2
// and later, and on level 1 paint each spot part in its alternate on the process plates.
TEST_F(SpotInkTest, TheProgramsOwnSpotProceduresSeparateOnLevel2AndPaintTheAlternateOnLevel1)
{
    const BarGeometry& g = _drawn.geometry;
    const std::string program = WithOwnSpotProcedures();
    ExpectPlate(program, "level2.eps", "Brand Red", LaidOut(g, {0, 3}), 255);
    ExpectPlate(program, "level2.eps", "Brand Blue", LaidOut(g, {2}), 255);
    ExpectPlate(program, "level2.eps", "Cyan", {}, 0);

    const std::string level1 = "/languagelevel 1 def";
    ExpectPlate(program, "level1.eps", "Brand Red", {}, 0, level1);
    ExpectPlate(program, "level1.eps", "Brand Blue", {}, 0, level1);
    ExpectPlate(program, "level1.eps", "Cyan", LaidOut(g, {2}), 255, level1);
    ExpectPlate(program, "level1.eps", "Black", {}, 0, level1);
    // Magenta: the process part at 100 %, Brand Red's alternate at 90 % and Brand Blue's at 60 %.
    const std::optional<InkPlate> magenta = Separate(program, "level1.eps", "Magenta", level1);
    ASSERT_TRUE(magenta);
    const std::vector<Span> spans = SpansOnRow(*magenta, magenta->height / 2);
    std::vector<int> amounts;
    for (int field : {0, 1, 2, 3})
        for (const Span& bar : LaidOut(g, {field}))
            amounts.push_back(magenta->ink[static_cast<std::size_t>(magenta->height / 2) * magenta->width +
                                           bar.left + bar.width / 2]);
    const std::vector<int> partOf = [&] {
        std::vector<int> parts;
        for (int field : {0, 1, 2, 3})
            parts.insert(parts.end(), LaidOut(g, {field}).size(), field);
        return parts;
    }();
    EXPECT_EQ(spans.size(), amounts.size());
    const std::array<int, 4> expected{230, 255, 153, 230}; // 255 x 0.9, 1, 0.6, 0.9
    for (std::size_t i = 0; i < amounts.size(); ++i)
        EXPECT_NEAR(amounts[i], expected[static_cast<std::size_t>(partOf[i])], 2) << "bar " << i;
}

// The header names each spot ink once, with its alternate, among the other header comments; the bars of a
// spot part are filled with the spot procedures, the process part's as ever.
TEST_F(SpotInkTest, TheDocumentsCommentsListEverySpotInkOnce)
{
    const std::vector<std::string> lines = Lines(PostScript());
    const auto at =
        std::find(lines.begin(), lines.end(), "%%DocumentProcessColors: Cyan Magenta Yellow Black");
    ASSERT_NE(at, lines.end());
    const std::string red = CmykText(InkOf(BRAND_RED, {})), blue = CmykText(InkOf(BRAND_BLUE, {}));
    const std::vector<std::string> expected{"%%DocumentCustomColors: (Brand Red)", "%%+ (Brand Blue)",
                                            "%%CMYKCustomColor: " + red + " (Brand Red)",
                                            "%%+ " + blue + " (Brand Blue)"};
    ASSERT_GE(lines.end() - at, 5);
    EXPECT_EQ(std::vector<std::string>(at + 1, at + 5), expected);
    const std::string program = PostScript();
    EXPECT_NE(program.find(red + " (Brand Red) fillSpot"), std::string::npos);
    EXPECT_NE(program.find(blue + " (Brand Blue) fillSpot"), std::string::npos);
    EXPECT_NE(program.find("0 1 1 0 fillCMYK"), std::string::npos);
}

TEST_F(SpotInkTest, EpstoolAndQpdfFindNoFault)
{
    if (HaveProgram("epstool")) {
        WriteFile(_dir / "code.eps", _document);
        const CommandResult epstool = RunCommand("epstool --test-eps " + Quoted(_dir / "code.eps"));
        EXPECT_EQ(epstool.status, 0) << epstool.output;
    }
    if (HaveProgram("qpdf")) {
        WriteFile(_dir / "code.pdf", _pdf);
        const CommandResult check = RunCommand("qpdf --check " + Quoted(_dir / "code.pdf"));
        EXPECT_EQ(check.status, 0) << check.output;
    }
}

// Spot ink names as PDF names: a space and the delimiters as #xx, each ink its own Separation colour space
// with its alternate at full tint.
TEST_F(SpotInkTest, ThePdfNamesEachSpotInksColourSpace)
{
    EXPECT_NE(_pdf.find("/ColorSpace << /CS0 [/Separation /Brand#20Red /DeviceCMYK << /FunctionType 2 "
                        "/Domain [0 1] /C0 [0 0 0 0] /C1 [" +
                        CmykText(InkOf(BRAND_RED, {})) +
                        "] /N 1 >>] /CS1 [/Separation /Brand#20Blue /DeviceCMYK"),
              std::string::npos);
    CodeModel model = MakeModel({.parts = {"12"}});
    model.inks[0] = PartInk{InkKind::Spot, {0, 0, 0, 100}, "Ink #1/[a]{b}<c>%d"};
    const DrawnCode drawn = DrawCode(model);
    const std::string pdf = PdfBytes(drawn.code, drawn.geometry, {.when = FixedTime()});
    EXPECT_NE(pdf.find("[/Separation /Ink#20#231#2F#5Ba#5D#7Bb#7D#3Cc#3E#25d /DeviceCMYK"),
              std::string::npos);
    EXPECT_NE(pdf.find("/CS0 cs 1 scn\n"), std::string::npos);
}
