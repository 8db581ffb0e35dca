// The SVG export, checked by xmllint and drawn by librsvg's rsvg-convert at print resolution.
#include "writers/svg/svg.h"

#include "RasterSupport.h"
#include "TestSupport.h"
#include "model/bar_geometry.h"

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// One export to check: a name for the trace and the model settings it is built from.
struct SvgCase {
    const char* name;
    ModelSetup setup;
};

// The first case is the one the root-element test reads; the others add colours per part,
// magnification, height and bar width adjustment, the third at the thinnest bars these settings
// give.
const SvgCase CASES[] = {
    {"code-1234", {.parts = {"1234"}}},
    {"three-colours",
     {.parts = {"12", "345", "6789"},
      .colours = {BLACK, RED, BLUE},
      .magText = "150",
      .guardBarText = "-20"}},
    {"thinnest-bars",
     {.parts = {"65534", "21845"},
      .colours = {GREEN, Rgb{12, 34, 56}},
      .magText = "50",
      .heightText = "5.5",
      .guardBarText = "-100"}},
};

} // namespace

// The box of code-1234, as its document's HiResBoundingBox gives it: 39 x 10 mm.
TEST(SvgTest, TheRootIsTheCodeInMillimetresOverAViewBoxInPoints)
{
    const DrawnCode code = DrawCode(MakeModel(CASES[0].setup));
    // The document is produced in memory from the checked code and its bar layout, without a file.
    const std::string svg = SvgBytes(code.code, code.geometry);
    EXPECT_NE(
        svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"39mm\" height=\"10mm\" "
                 "viewBox=\"0 0 110.551156 28.3464503\" shape-rendering=\"crispEdges\">"),
        std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<title>QlMk,1234.svg</title>"), std::string::npos) << svg;
    // A white rectangle fills the whole viewBox before any bar is drawn.
    EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"110.551156\" height=\"28.3464503\" fill=\"#ffffff\"/>"),
              std::string::npos)
        << svg;
    // The export carries a note that SVG has no CMYK; the text is only searched for.
    EXPECT_NE(svg.find("SVG has no CMYK"), std::string::npos);
}

TEST(SvgTest, XmllintFindsItWellFormed)
{
    if (!HaveProgram("xmllint")) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    TempDir dir;
    for (const SvgCase& c : CASES) {
        SCOPED_TRACE(c.name);
        const DrawnCode code = DrawCode(MakeModel(c.setup));
        // Every case writes the same path, overwriting the previous case's file.
        const std::filesystem::path svg = dir / "code.svg";
        WriteFile(svg, SvgBytes(code.code, code.geometry));
        // With --noout xmllint prints nothing for a well-formed file, so any output is a warning
        // and fails the second check.
        const CommandResult lint = RunCommand("xmllint --noout " + Quoted(svg));
        EXPECT_EQ(lint.status, 0) << lint.output;
        EXPECT_EQ(lint.output, "");
    }
}

// Drawn at 600 dpi, each bar lies within a pixel of the layout, in the part's screen colour exactly.
TEST(SvgTest, RsvgDrawsEveryBarOfTheLayoutInItsScreenColour)
{
    if (!HaveProgram("rsvg-convert")) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    constexpr double DPI = 600;
    // 600 / 72 gives about 8.33 pixels per point, the factor that turns the layout's points into
    // raster pixels.
    constexpr double PIXELS_PER_POINT = DPI / 72;
    TempDir dir;
    for (const SvgCase& c : CASES) {
        SCOPED_TRACE(c.name);
        const DrawnCode code = DrawCode(MakeModel(c.setup));
        const std::filesystem::path svg = dir / "code.svg";
        const std::filesystem::path png = dir / "code.png";
        WriteFile(svg, SvgBytes(code.code, code.geometry));
        const CommandResult rsvg =
            RunCommand("rsvg-convert --dpi-x 600 --dpi-y 600 -f png -o " + Quoted(png) + ' ' + Quoted(svg));
        ASSERT_EQ(rsvg.status, 0) << rsvg.output;
        const auto raster = DecodePng(ReadFile(png));
        ASSERT_TRUE(raster);

        // The rendered size is checked first, so that a mismatch in scale is reported before the
        // bar positions.
        EXPECT_NEAR(raster->width, code.geometry.width * PIXELS_PER_POINT, 1);
        EXPECT_NEAR(raster->height, code.geometry.height * PIXELS_PER_POINT, 1);
        // The middle row crosses every bar, and it must split into exactly one colour run per bar,
        // in layout order.
        const std::vector<ColourRun> runs = RunsOnRow(*raster, raster->height / 2);
        const std::vector<quillmark::Bar>& bars = code.geometry.bars;
        ASSERT_EQ(runs.size(), bars.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            SCOPED_TRACE("bar " + std::to_string(i + 1));
            EXPECT_NEAR(runs[i].left, bars[i].left * PIXELS_PER_POINT, 1);
            EXPECT_NEAR(runs[i].right, (bars[i].left + bars[i].width) * PIXELS_PER_POINT, 1);
            // A bar's part number indexes the model's colours; in three-colours parts 0, 1 and 2
            // are black, red and blue.
            const Rgb colour = code.model().colours[static_cast<std::size_t>(bars[i].part)];
            EXPECT_EQ(runs[i].colour, Packed(colour.red, colour.green, colour.blue));
        }
    }
}
