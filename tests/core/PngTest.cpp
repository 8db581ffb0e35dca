// The PNG export decoded by libpng: its size, resolution, colours and bar edges at the chosen resolution.
#include "writers/png/png.h"

#include "ExportCases.h"
#include "RasterSupport.h"
#include "TestSupport.h"
#include "model/bar_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// Reads four bytes as a big-endian number, the order in which PNG stores chunk lengths and pHYs
// values; the bytes 00 00 2E 23 give 11811.
std::uint32_t ReadU32BE(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The data of the first chunk of `type`, empty when there is none.
std::string_view Chunk(std::string_view png, std::string_view type)
{
    // Chunks start after the 8-byte signature. Each one is a 4-byte length, a 4-byte type, the
    // data and a 4-byte CRC, hence the 12 bytes counted on top of the length.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = ReadU32BE(png, at);
        if (png.substr(at + 4, 4) == type) return png.substr(at + 8, length);
        // Widening the length first keeps 12 + length from wrapping in 32 bits.
        at += 12 + std::size_t{length};
    }
    return {};
}

} // namespace

// Runs every export case at four resolutions. The decoded size must match the layout's points
// times dpi/72 within half a pixel, row 0 must hold one run per bar at the scaled edges in that
// part's screen colour, and every later row must equal row 0.
TEST(PngTest, EveryRowHoldsTheBarsOfTheLayoutInTheirScreenColours)
{
    for (const ExportCase& c : EXPORT_CASES) {
        const DrawnCode code = DrawCode(MakeModel(c.setup));
        for (double dpi : {300.0, 600.0, 1000.0, 1200.0}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(dpi) + " dpi");
            // At 600 dpi a point is 8.33 pixels, so a narrow bar of 1.417 points spans about 11.8
            // pixels.
            const double perPoint = dpi / 72;
            const auto raster = DecodePng(PngBytes(code.code, code.geometry, dpi));
            ASSERT_TRUE(raster);
            EXPECT_NEAR(raster->width, code.geometry.program.width * perPoint, 0.5);
            EXPECT_NEAR(raster->height, code.geometry.program.height * perPoint, 0.5);

            const std::vector<ColourRun> first = RunsOnRow(*raster, 0);
            ASSERT_EQ(first.size(), code.geometry.bars.size());
            for (std::size_t i = 0; i < first.size(); ++i) {
                const quillmark::Bar& bar = code.geometry.bars[i];
                EXPECT_NEAR(first[i].left, bar.left * perPoint, 0.5) << "bar " << i + 1;
                EXPECT_NEAR(first[i].right, (bar.left + bar.width) * perPoint, 0.5) << "bar " << i + 1;
                const Rgb colour = code.model().colours[static_cast<std::size_t>(bar.part)];
                EXPECT_EQ(first[i].colour, Packed(colour.red, colour.green, colour.blue)) << "bar " << i + 1;
            }
            // The decoded raster holds three samples per pixel, whatever the file's own colour
            // type.
            const std::size_t rowBytes = 3 * static_cast<std::size_t>(raster->width);
            for (int y = 1; y < raster->height; ++y)
                ASSERT_TRUE(std::equal(raster->samples.begin(), raster->samples.begin() + rowBytes,
                                       raster->samples.begin() + y * rowBytes))
                    << "row " << y;
        }
    }
}

TEST(PngTest, PhysHoldsTheResolutionInPixelsPerMetre)
{
    struct Case {
        double dpi;
        std::uint32_t perMetre; // dpi / 0.0254, rounded
    };
    // The pHYs data is X pixels per metre, then Y pixels per metre, then a unit byte. For example,
    // 300 / 0.0254 = 11811.02, which rounds to 11811.
    const Case cases[] = {{300, 11811}, {600, 23622}, {1200, 47244}, {2400, 94488}, {1000, 39370}};
    const DrawnCode code = DrawCode(MakeModel(EXPORT_CASES[0].setup));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        const std::string png = PngBytes(code.code, code.geometry, c.dpi);
        const std::string_view phys = Chunk(png, "pHYs");
        ASSERT_EQ(phys.size(), 9u);
        EXPECT_EQ(ReadU32BE(phys, 0), c.perMetre);
        EXPECT_EQ(ReadU32BE(phys, 4), c.perMetre);
        EXPECT_EQ(phys[8], 1); // the metre
        // The rendering-intent chunk carries a single byte.
        EXPECT_EQ(Chunk(png, "sRGB").size(), 1u);
    }
}

// An indexed image at the fewest bits that hold white and the parts' colours.
TEST(PngTest, ThePaletteHoldsWhiteAndEachPartColourOnce)
{
    // The bit depth follows the palette size: two entries fit in 1 bit, up to four need 2 bits,
    // and six need 4 bits. A colour shared by two parts gets only one entry.
    struct Case {
        const char* why;
        ModelSetup setup;
        std::uint8_t bitDepth;
        std::size_t colours;
    };
    const Case cases[] = {
        {"black on white", {.parts = {"1234"}}, 1, 2},
        {"two parts in one colour", {.parts = {"12", "34"}, .colours = {RED, RED}}, 1, 2},
        {"three colours", {.parts = {"12", "34", "56"}, .colours = {BLACK, RED, BLUE}}, 2, 4},
        {"five colours",
         {.parts = {"3", "4", "5", "6", "7"}, .colours = {BLACK, RED, GREEN, BLUE, Rgb{1, 2, 3}}},
         4,
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const DrawnCode code = DrawCode(MakeModel(c.setup));
        const std::string png = PngBytes(code.code, code.geometry, 600);
        const std::string_view header = Chunk(png, "IHDR");
        ASSERT_EQ(header.size(), 13u);
        // Byte 8 of IHDR is the bit depth and byte 9 the colour type.
        EXPECT_EQ(static_cast<std::uint8_t>(header[8]), c.bitDepth);
        EXPECT_EQ(header[9], 3); // indexed colour
        const std::string_view palette = Chunk(png, "PLTE");
        // There are three bytes per palette entry, and the background entry comes first.
        ASSERT_EQ(palette.size(), 3 * c.colours);
        EXPECT_EQ(palette.substr(0, 3), "\xFF\xFF\xFF");
    }
}
