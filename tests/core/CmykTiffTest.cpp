// The CMYK TIFF export read back by tiffinfo and tiffdump, and decoded by libtiff: its tags, every strip,
// the inks and the bar edges at the chosen resolution.
#include "export/tiff.h"

#include "ExportCases.h"
#include "TestSupport.h"
#include "model/bar_geometry.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <optional>

using namespace quillmark;
using namespace quillmark::test;

namespace {

struct CmykImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::vector<std::uint8_t>> rows;
};

std::optional<CmykImage> DecodeTiff(const std::filesystem::path& path)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    if (!tiff) return std::nullopt;
    CmykImage image;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &image.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &image.height);
    std::optional<CmykImage> result = image;
    for (std::uint32_t y = 0; y < image.height; ++y) {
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

} // namespace

TEST(CmykTiffTest, TiffinfoAndTiffdumpReadTheTags)
{
    if (!HaveProgram("tiffinfo") || !HaveProgram("tiffdump"))
        GTEST_SKIP() << "tiffinfo or tiffdump (libtiff-tools) is not installed";
    TempDir dir;
    const DrawnCode code = DrawCode(MakeModel(EXPORT_CASES[1].setup));
    for (double dpi : {300.0, 600.0, 1000.0, 2400.0}) {
        SCOPED_TRACE(dpi);
        const std::filesystem::path path = dir / "code.tif";
        WriteFile(path, TiffBytes(code.model, code.geometry, dpi));

        // -D decodes every strip, and says so when one does not decode.
        const CommandResult info = RunCommand("tiffinfo -D " + Quoted(path));
        ASSERT_EQ(info.status, 0) << info.output;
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

        const CommandResult dump = RunCommand("tiffdump " + Quoted(path));
        ASSERT_EQ(dump.status, 0) << dump.output;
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

TEST(CmykTiffTest, EveryRowHoldsTheBarsOfTheLayoutInTheirInks)
{
    TempDir dir;
    for (const ExportCase& c : EXPORT_CASES) {
        const DrawnCode code = DrawCode(MakeModel(c.setup));
        for (double dpi : {300.0, 600.0, 1200.0}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(dpi) + " dpi");
            const double perPoint = dpi / 72;
            const std::filesystem::path path = dir / "code.tif";
            WriteFile(path, TiffBytes(code.model, code.geometry, dpi));
            const auto image = DecodeTiff(path);
            ASSERT_TRUE(image);
            EXPECT_NEAR(image->width, code.geometry.program.width * perPoint, 0.5);
            EXPECT_NEAR(image->height, code.geometry.program.height * perPoint, 0.5);
            ASSERT_EQ(image->rows.size(), image->height);

            const std::vector<InkRun> runs = InkRuns(image->rows[0]);
            ASSERT_EQ(runs.size(), code.geometry.bars.size());
            for (std::size_t i = 0; i < runs.size(); ++i) {
                const quillmark::Bar& bar = code.geometry.bars[i];
                EXPECT_NEAR(runs[i].left, bar.left * perPoint, 0.5) << "bar " << i + 1;
                EXPECT_NEAR(runs[i].right, (bar.left + bar.width) * perPoint, 0.5) << "bar " << i + 1;
                const Cmyk& expected = c.inks[PresentPartOf(code.geometry, i)];
                EXPECT_TRUE(SameInk(runs[i].ink, expected))
                    << "bar " << i + 1 << ": " << ToString(runs[i].ink) << " for " << ToString(expected);
            }
            for (std::size_t y = 1; y < image->rows.size(); ++y)
                ASSERT_EQ(image->rows[y], image->rows[0]) << "row " << y;
        }
    }
}
