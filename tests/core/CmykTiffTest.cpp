// The CMYK TIFF export read back by tiffinfo and tiffdump, and decoded by libtiff: its tags, every strip,
// the inks and the bar edges at the chosen resolution. The export writes its TIFF itself, so libtiff here is
// a reader of its own.
#include "writers/tiff/tiff.h"

#include "ExportCases.h"
#include "TestSupport.h"
#include "formats/bitmap.h"
#include "model/assembly.h"
#include "model/bar_geometry.h"
#include "model/version.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <optional>
#include <sstream>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// With four samples a pixel in a single plane, each row holds interleaved C, M, Y, K bytes, four
// per pixel.
struct CmykImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::vector<std::uint8_t>> rows;
};

// Opens the file with libtiff, reads its width and height, then reads each scanline in increasing
// row order. Returns nullopt when the file does not open or any scanline fails to read, so a
// partly read image is never returned.
std::optional<CmykImage> DecodeTiff(const std::filesystem::path& path)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    if (!tiff) return std::nullopt;
    CmykImage image;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &image.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &image.height);
    // The result starts as a copy with no rows, and rows are appended to it, so reset() on a
    // failure throws away everything read so far.
    std::optional<CmykImage> result = image;
    for (std::uint32_t y = 0; y < image.height; ++y) {
        // TIFFScanlineSize gives the byte length of one decoded row.
        std::vector<std::uint8_t> row(static_cast<std::size_t>(TIFFScanlineSize(tiff)));
        if (TIFFReadScanline(tiff, row.data(), y) < 0) {
            result.reset();
            break;
        }
        result->rows.push_back(std::move(row));
    }
    TIFFClose(tiff);
    return result;
}

struct InkRun {
    int left = 0;
    int right = 0;
    Cmyk ink;
};

// Splits a row into maximal runs of identical ink, keeping runs whose ink differs from the default
// Cmyk{}. Each run's right end is exclusive: a pattern of default, default, ink, ink, default
// gives one run from 2 to 4.
std::vector<InkRun> InkRuns(const std::vector<std::uint8_t>& row)
{
    auto at = [&row](std::size_t x) {
        return Cmyk{row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
    };
    std::vector<InkRun> runs;
    const std::size_t width = row.size() / 4;
    for (std::size_t x = 0; x < width;) {
        const Cmyk ink = at(x);
        std::size_t end = x + 1;
        while (end < width && at(end) == ink)
            ++end;
        if (ink != Cmyk{}) runs.push_back({static_cast<int>(x), static_cast<int>(end), ink});
        x = end;
    }
    return runs;
}

// One field as tiffdump prints it: "StripOffsets (273) LONG (4) 118<8 51 94 ...>".
struct DumpedField {
    std::string name;
    int tag = 0;
    std::string type;
    std::uint64_t count = 0;
    std::string values;
};

// Parses lines such as the one shown above: the head before '<' is read as name "StripOffsets",
// '(' 273 ')', type "LONG", the token "(4)" and count 118. Values are the text inside the angle
// brackets.
std::vector<DumpedField> DumpedFields(const std::string& dump)
{
    std::vector<DumpedField> fields;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        // Not std::regex: its recursion overflows the stack on the strip tables' long lines.
        const std::size_t open = line.find('<');
        // The find test comes first, so an empty line is skipped before back() could be called on
        // it. Lines without an angle-bracketed value are skipped.
        if (open == std::string::npos || line.back() != '>') continue;
        DumpedField field;
        std::string typeNumber;
        std::istringstream head(line.substr(0, open));
        char bracket = 0;
        if (!(head >> field.name >> bracket >> field.tag >> bracket >> field.type >> typeNumber >>
              field.count))
            continue;
        field.values = line.substr(open + 1, line.size() - open - 2);
        fields.push_back(std::move(field));
    }
    return fields;
}

// Reads whitespace-separated numbers until the first token that is not one: "8 51 94" gives {8,
// 51, 94}.
std::vector<std::uint64_t> Numbers(const std::string& values)
{
    std::vector<std::uint64_t> numbers;
    std::istringstream in(values);
    for (std::uint64_t n; in >> n;)
        numbers.push_back(n);
    return numbers;
}

// The widest and tallest code the limits allow: more than 65,535 pixels wide at 2400 dpi.
const ModelSetup WIDEST{.parts = {"65534", "65534", "65534", "65534", "65534"},
                        .colours = {BLACK, RED, BLUE, Rgb{0, 255, 0}, Rgb{255, 0, 255}},
                        .magText = "500",
                        .heightText = "100",
                        .marginText = "30"};

// One export to dump: the model's settings and the resolution to write at.
struct DumpCase {
    const char* name;
    ModelSetup setup;
    double dpi;
};

const DumpCase DUMP_CASES[] = {
    {"code-1234 at 300 dpi", EXPORT_CASES[0].setup, 300},
    {"three-colours at 1200 dpi", EXPORT_CASES[1].setup, 1200},
    {"mixed-inks at 217 dpi", EXPORT_CASES[2].setup, 217},
    {"the widest code at 2400 dpi", WIDEST, 2400},
};

} // namespace

// tiffdump lists the fields of the one directory as they stand in the file: exactly these tags, ascending,
// each of its type and value, and strip tables whose strips lie end to end up to the end of the file, each
// the same compressed row.
TEST(CmykTiffTest, TiffdumpListsEveryFieldAndStripsEndToEnd)
{
    // Missing tools skip the test rather than fail it.
    if (!HaveProgram("tiffdump") || !HaveProgram("tiffinfo"))
        GTEST_SKIP() << "tiffdump or tiffinfo (libtiff-tools) is not installed";
    TempDir dir;
    for (const DumpCase& c : DUMP_CASES) {
        SCOPED_TRACE(c.name);
        const DrawnCode code = DrawCode(MakeModel(c.setup));
        const PixelLayout layout = LayOutPixels(code.geometry, c.dpi);
        const std::filesystem::path path = dir / "code.tif";
        // The returned string is the whole file, which is what lets the strip tables be checked
        // against its size below.
        const std::string bytes = TiffBytes(code.code, code.geometry, c.dpi);
        WriteFile(path, bytes);

        // -m 1000000 raises how many values tiffdump prints, so the strip tables, one entry per
        // row, are listed in full.
        const CommandResult dump = RunCommand("tiffdump -m 1000000 " + Quoted(path));
        ASSERT_EQ(dump.status, 0) << dump.output;
        const std::vector<DumpedField> fields = DumpedFields(dump.output);
        // A width or height above 65535 needs LONG. WIDEST at 2400 dpi is the case that reaches
        // it.
        auto shortOrLong = [](std::int64_t v) { return v <= 65535 ? "SHORT" : "LONG"; };
        const std::string resolution = std::to_string(static_cast<int>(c.dpi));
        // tiffdump shows the ASCII fields' terminating NUL as "\0", hence the suffix on
        // DocumentName and Software.
        const std::string name = ProposedFileName(code.model(), "tif");
        const std::string software = "Quillmark " + std::string(SetVersion());
        // The rows are in ascending tag order, and they are compared position by position below,
        // so both the set of tags and their order are checked.
        const struct {
            const char* name;
            int tag;
            std::string type;
            std::string values; // empty: the strip tables, checked below
        } expected[] = {
            {"ImageWidth", 256, shortOrLong(layout.width), std::to_string(layout.width)},
            {"ImageLength", 257, shortOrLong(layout.height), std::to_string(layout.height)},
            {"BitsPerSample", 258, "SHORT", "8 8 8 8"},
            {"Compression", 259, "SHORT", "8"},
            {"Photometric", 262, "SHORT", "5"},
            {"DocumentName", 269, "ASCII", name + "\\0"},
            {"StripOffsets", 273, "LONG", ""},
            {"SamplesPerPixel", 277, "SHORT", "4"},
            {"RowsPerStrip", 278, "SHORT", "1"},
            {"StripByteCounts", 279, "SHORT", ""},
            {"XResolution", 282, "RATIONAL", resolution},
            {"YResolution", 283, "RATIONAL", resolution},
            {"PlanarConfig", 284, "SHORT", "1"},
            {"ResolutionUnit", 296, "SHORT", "2"},
            {"Software", 305, "ASCII", software + "\\0"},
            {"Predictor", 317, "SHORT", "2"},
            {"InkSet", 332, "SHORT", "1"},
        };
        // The count is checked first so that the positional loop and the fixed indices 6 and 9
        // below stay in bounds.
        ASSERT_EQ(fields.size(), std::size(expected)) << dump.output.substr(0, 2000);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            SCOPED_TRACE(expected[i].name);
            EXPECT_EQ(fields[i].name, expected[i].name);
            EXPECT_EQ(fields[i].tag, expected[i].tag);
            EXPECT_EQ(fields[i].type, expected[i].type);
            // Rows with empty values are the strip tables, which are checked separately below.
            if (!expected[i].values.empty()) EXPECT_EQ(fields[i].values, expected[i].values);
        }

        // One strip a row, back to back after the directory's values, the file ending with the last.
        const std::vector<std::uint64_t> offsets = Numbers(fields[6].values);
        // Index 9 is StripByteCounts, whose expected type SHORT means every strip fits in 65535
        // bytes.
        const std::vector<std::uint64_t> counts = Numbers(fields[9].values);
        // RowsPerStrip is 1, so there is one offset per image row.
        ASSERT_EQ(offsets.size(), static_cast<std::size_t>(layout.height));
        ASSERT_EQ(counts.size(), offsets.size());
        ASSERT_GT(counts[0], 0u);
        for (std::size_t y = 1; y < offsets.size(); ++y) {
            ASSERT_EQ(counts[y], counts[0]) << "strip " << y;
            // Each strip starts where the previous one ended: offsets 8, 51, 94 go with a count of
            // 43 each.
            ASSERT_EQ(offsets[y], offsets[y - 1] + counts[y - 1]) << "strip " << y;
        }
        // The last strip ends exactly at the file's end, so nothing follows the strips.
        EXPECT_EQ(offsets.back() + counts.back(), bytes.size());
        const std::string_view first = std::string_view(bytes).substr(offsets[0], counts[0]);
        for (std::size_t y = 1; y < offsets.size(); ++y)
            ASSERT_EQ(std::string_view(bytes).substr(offsets[y], counts[y]), first) << "strip " << y;

        // libtiff inflates every strip and undoes the predictor.
        const CommandResult info = RunCommand("tiffinfo -D " + Quoted(path));
        ASSERT_EQ(info.status, 0) << info.output;
        // tiffinfo -D decodes every strip, and any error or warning it prints fails the case.
        for (std::string_view fault : {"Error", "Warning", "error", "warning"})
            EXPECT_EQ(info.output.find(fault), std::string::npos) << info.output.substr(0, 2000);
    }
}

TEST(CmykTiffTest, TiffinfoAndTiffdumpReadTheTags)
{
    if (!HaveProgram("tiffinfo") || !HaveProgram("tiffdump"))
        GTEST_SKIP() << "tiffinfo or tiffdump (libtiff-tools) is not installed";
    TempDir dir;
    const DrawnCode code = DrawCode(MakeModel(EXPORT_CASES[1].setup));
    // Each resolution overwrites the same file.
    for (double dpi : {300.0, 600.0, 1000.0, 2400.0}) {
        SCOPED_TRACE(dpi);
        const std::filesystem::path path = dir / "code.tif";
        WriteFile(path, TiffBytes(code.code, code.geometry, dpi));

        // -D decodes every strip, and says so when one does not decode.
        const CommandResult info = RunCommand("tiffinfo -D " + Quoted(path));
        ASSERT_EQ(info.status, 0) << info.output;
        // Only whole-number resolutions are used here, so the integer text matches what tiffinfo
        // prints.
        const std::string resolution = std::to_string(static_cast<int>(dpi));
        for (const std::string& expected : {
                 "Resolution: " + resolution + ", " + resolution + " pixels/inch",
                 std::string("Bits/Sample: 8"),
                 std::string("Compression Scheme: AdobeDeflate"),
                 std::string("Photometric Interpretation: separated"),
                 std::string("Samples/Pixel: 4"),
                 std::string("Rows/Strip: 1"),
                 std::string("Planar Configuration: single image plane"),
                 std::string("InkSet: 1"),
                 std::string("Predictor: horizontal differencing 2"),
                 std::string("DocumentName: QlMk,12-345-6789.tif"),
             })
            EXPECT_NE(info.output.find(expected), std::string::npos) << expected << "\n" << info.output;
        for (std::string_view fault : {"Error", "Warning", "error", "warning"})
            EXPECT_EQ(info.output.find(fault), std::string::npos) << info.output;

        // No -m is needed here, since only single-value fields are searched for.
        const CommandResult dump = RunCommand("tiffdump " + Quoted(path));
        ASSERT_EQ(dump.status, 0) << dump.output;
        // Each line has the form name (tag) type (type code) count<value>.
        for (std::string_view expected : {
                 "Compression (259) SHORT (3) 1<8>",
                 "Photometric (262) SHORT (3) 1<5>",
                 "SamplesPerPixel (277) SHORT (3) 1<4>",
                 "ResolutionUnit (296) SHORT (3) 1<2>",
                 "Predictor (317) SHORT (3) 1<2>",
                 "InkSet (332) SHORT (3) 1<1>",
             })
            EXPECT_NE(dump.output.find(expected), std::string::npos) << expected << "\n" << dump.output;
    }
}

// Decodes each export with libtiff and checks that the size is within half a pixel of the layout,
// that row 0's ink runs match the bars one to one in position and ink, and that every other row
// equals row 0.
TEST(CmykTiffTest, EveryRowHoldsTheBarsOfTheLayoutInTheirInks)
{
    TempDir dir;
    for (const ExportCase& c : EXPORT_CASES) {
        const DrawnCode code = DrawCode(MakeModel(c.setup));
        for (double dpi : {300.0, 600.0, 1200.0}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(dpi) + " dpi");
            const double perPoint = dpi / 72;
            const std::filesystem::path path = dir / "code.tif";
            WriteFile(path, TiffBytes(code.code, code.geometry, dpi));
            const auto image = DecodeTiff(path);
            ASSERT_TRUE(image);
            EXPECT_NEAR(image->width, code.geometry.program.width * perPoint, 0.5);
            EXPECT_NEAR(image->height, code.geometry.program.height * perPoint, 0.5);
            // DecodeTiff appends one row per image line, so this confirms it read the full height.
            ASSERT_EQ(image->rows.size(), image->height);

            const std::vector<InkRun> runs = InkRuns(image->rows[0]);
            ASSERT_EQ(runs.size(), code.geometry.bars.size());
            for (std::size_t i = 0; i < runs.size(); ++i) {
                const quillmark::Bar& bar = code.geometry.bars[i];
                EXPECT_NEAR(runs[i].left, bar.left * perPoint, 0.5) << "bar " << i + 1;
                EXPECT_NEAR(runs[i].right, (bar.left + bar.width) * perPoint, 0.5) << "bar " << i + 1;
                // PresentPartOf maps a bar's index to the part it belongs to, which selects that
                // part's expected ink.
                const Cmyk& expected = c.inks[PresentPartOf(code.geometry, i)];
                EXPECT_TRUE(SameInk(runs[i].ink, expected))
                    << "bar " << i + 1 << ": " << ToString(runs[i].ink) << " for " << ToString(expected);
            }
            // Only row 0 is compared against the layout; every other row must equal it byte for
            // byte.
            for (std::size_t y = 1; y < image->rows.size(); ++y)
                ASSERT_EQ(image->rows[y], image->rows[0]) << "row " << y;
        }
    }
}
