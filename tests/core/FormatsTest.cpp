// The table of output formats, as the command line and the export dialog find them, and the reader that
// tells Open's files apart.
#include "output/formats.h"

#include "TestSupport.h"
#include "formats/bitmap.h"
#include "writers/pdf/pdf.h"
#include "writers/svg/svg.h"
#include "model/assembly.h"
#include "model/numbers.h"
#include "output/open.h"

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::test;

TEST(FormatsTest, FindsEachFormatBySuffixOrName)
{
    struct Case {
        std::string_view name;
        std::string_view id; // empty: none
    };
    const Case cases[] = {
        {"eps", "eps"},  {"pdf", "pdf"},   {"PDF", "pdf"},  {"svg", "svg"}, {"png", "png"}, {"Png", "png"},
        {"tif", "tiff"}, {"tiff", "tiff"}, {"TIF", "tiff"}, {"jpg", ""},    {"", ""},       {".pdf", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OutputFormat* format = FindFormat(c.name);
        EXPECT_EQ(format ? format->id : std::string_view{}, c.id);
    }
}

// Each row writes its own kind of file: the first bytes its readers look for.
TEST(FormatsTest, EachFormatWritesItsOwnKindOfFile)
{
    struct Case {
        std::string_view id;
        std::string_view magic;
    };
    const Case cases[] = {
        {"eps", "\xC5\xD0\xD3\xC6"},  {"pdf", "%PDF-1.3\n"}, {"svg", "<?xml version=\"1.0\""},
        {"png", "\x89PNG\r\n\x1A\n"}, {"tiff", "II*\0"},
    };
    ASSERT_EQ(OutputFormats().size(), std::size(cases));
    const DrawnCode code = DrawCode(MakeModel({.parts = {"1234", "56"}, .colours = {BLACK, RED}}));
    const OutputOptions options{.when = FixedTime(), .dpi = 300};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const OutputFormat* format = FindFormat(c.id);
        ASSERT_TRUE(format);
        EXPECT_TRUE(
            format->write(code, options).starts_with(std::string_view(c.magic.data(), c.magic.size())));
    }
}

// The one call from a model writes what the drawn code writes, and renders only for the document's preview.
TEST(FormatsTest, WriteOutputRendersOnlyForThePreview)
{
    const CodeModel models[] = {
        MakeModel({.parts = {"1234", "56"}, .colours = {BLACK, RED}}),
        MakeModel({.parts = {"65534", "3", "0"}, .colours = {BLUE, BLUE, RED}, .magText = "333"}),
        MakeModel({.parts = {"7"}, .guardBarText = "-100", .marginText = "5"}),
        MakeModel({.parts = {"0"}}),
    };
    const OutputOptions options{.when = FixedTime(), .dpi = 300};
    for (const CodeModel& model : models) {
        const DrawnCode drawn = DrawCode(model);
        const DrawnCode laidOut = LayOutCode(model);
        EXPECT_FALSE(laidOut.rendering.picture);
        EXPECT_FALSE(laidOut.screen.theSurfacePic);
        for (const OutputFormat& format : OutputFormats()) {
            SCOPED_TRACE(DecimalAssemble(drawn.model()) + " as " + std::string(format.id));
            EXPECT_EQ(format.needsRendering, format.id == "eps");
            EXPECT_TRUE(WriteOutput(format, model, options) == format.write(drawn, options));
        }
    }
}

TEST(FormatsTest, OpenReadsTheDocumentAndThePdfAndNothingElse)
{
    const DrawnCode code = DrawCode(MakeModel({.parts = {"1234", "56"}, .colours = {BLACK, RED}}));
    const OutputOptions options{.when = FixedTime()};
    for (const OutputFormat& format : OutputFormats()) {
        SCOPED_TRACE(format.id);
        const DocumentRead read = ReadAnyDocument(format.write(code, options));
        const bool readable = format.id == "eps" || format.id == "pdf";
        EXPECT_EQ(read.model.has_value(), readable) << read.problem;
        if (readable)
            EXPECT_EQ(read.model, code.model());
        else
            EXPECT_EQ(read.problem, "The file is not a Quillmark document.");
    }
}

// A bar is a rectangle: the vector writers draw one that spans part of the height where it stands, and so
// do the bitmaps, on the rows its edges round to, counted from the top of the box.
TEST(FormatsTest, VectorWritersDrawBarsAsRectangles)
{
    DrawnCode code = LayOutCode(MakeModel({.parts = {"1234"}}));
    Bar& bar = code.geometry.bars[1];
    bar.bottom = 10;
    bar.height = 5;
    const std::string left = NumberToText(bar.left);
    const std::string width = NumberToText(bar.width);

    const std::string pdf = PdfBytes(code.code, code.geometry, {.when = FixedTime()});
    EXPECT_NE(pdf.find('\n' + left + " 10 " + width + " 5 re f\n"), std::string::npos);

    const std::string svg = SvgBytes(code.code, code.geometry);
    const std::string top = NumberToText(code.geometry.program.height - 15);
    EXPECT_NE(svg.find("<rect x=\"" + left + "\" y=\"" + top + "\" width=\"" + width + "\" height=\"5\"/>"),
              std::string::npos)
        << svg;

    const PixelRun run = LayOutPixels(code.geometry, 300).bars[1];
    EXPECT_EQ(run.top, PixelEdge(code.geometry.height - 15, 300));
    EXPECT_EQ(run.bottom, PixelEdge(code.geometry.height - 10, 300));
}
