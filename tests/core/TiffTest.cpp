/*
 * Checks the bytes of the document's TIFF preview: the integer encoder that puts a value into four
 * bytes in a given byte order, the fixed 196-byte header built for a width and height, and the
 * pixel rows that follow it. The header's size fields come from the same encoder, so a short value
 * in the big-endian header sits in the first two of its four bytes. Header and pixels are joined
 * end to end, so the preview's length is 196 plus three bytes for each pixel.
 */
#include "writers/eps/preview_tiff.h"

#include "TestSupport.h"
#include "model/picture.h"
#include "formats/endian.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quillmark;
using namespace quillmark::test;

TEST(TiffTest, HexEndFormat)
{
    // One encoding: the value, the byte order named by two letters, whether the two 16-bit halves
    // are exchanged, and the expected bytes as hex.
    struct Case {
        std::int32_t value;
        std::string_view byteOrder;
        bool swapHalves;
        const char* bytes;
    };
    // Exchanging halves works after the byte order: 0x12345678 little-endian is 78 56 34 12, and
    // with halves exchanged it becomes 34 12 78 56.
    const Case cases[] = {
        {30, "II", false, "1E 00 00 00"},        // the DOS EPS header
        {30, "MM", false, "00 00 00 1E"},        // a LONG in the TIFF
        {30, "MM", true, "00 1E 00 00"},         // a SHORT in the TIFF
        {0x12345678, "II", true, "34 12 78 56"}, // little-endian, halves exchanged
        {24000, "MM", false, "00 00 5D C0"},     {-2, "MM", false, "FF FF FF FE"}, // two's complement
        {0, "XX", false, "00 00 00 00"}, // any other order is big-endian
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Hex(myHexEndFormat(c.value, 8, c.byteOrder, c.swapHalves)), c.bytes);
    }
    // A width of 4 rather than 8 is refused with invalid_argument instead of cutting the value
    // short.
    EXPECT_THROW(myHexEndFormat(30, 4, "MM", false), std::invalid_argument);
}

// The header of a 200 x 40 preview, entry by entry: tag, type, count, value.
TEST(TiffTest, HeaderBytes)
{
    // Counted by rows, the 196 bytes are 8 + 2 + 14 entries of 12 + 4 + 6 + 8 = 196, the size
    // checked below.
    const std::string expected = "4D 4D 00 2A 00 00 00 08 "
                                 "00 0E "
                                 "00 FE 00 04 00 00 00 01 00 00 00 00 "
                                 "01 00 00 03 00 00 00 01 00 C8 00 00 "
                                 "01 01 00 03 00 00 00 01 00 28 00 00 "
                                 "01 02 00 03 00 00 00 03 00 00 00 B6 "
                                 "01 03 00 03 00 00 00 01 00 01 00 00 "
                                 "01 06 00 03 00 00 00 01 00 02 00 00 "
                                 "01 11 00 04 00 00 00 01 00 00 00 C4 "
                                 "01 15 00 03 00 00 00 01 00 03 00 00 "
                                 "01 16 00 03 00 00 00 01 00 28 00 00 "
                                 "01 17 00 04 00 00 00 01 00 00 5D C0 "
                                 "01 1A 00 05 00 00 00 01 00 00 00 BC "
                                 "01 1B 00 05 00 00 00 01 00 00 00 BC "
                                 "01 1C 00 03 00 00 00 01 00 01 00 00 "
                                 "01 28 00 03 00 00 00 01 00 02 00 00 "
                                 "00 00 00 00 "
                                 "00 08 00 08 00 08 "
                                 "00 0A FC 80 00 00 27 10";
    const std::string header = PreviewTiffHeader(200, 40);
    ASSERT_EQ(header.size(), 196u);
    EXPECT_EQ(Hex(header), expected);
}

TEST(TiffTest, SizeFields)
{
    struct Case {
        std::uint16_t width;
        std::uint16_t height;
        const char* imageWidth;
        const char* imageLength;
        const char* stripByteCounts;
    };
    // Strip byte counts are three bytes per pixel: 200 x 40 x 3 = 24000 = 0x5DC0, and 65535 x 283
    // x 3 = 55639215 = 0x0350FCAF. The 16-bit sides fill only the first two bytes of their value
    // field.
    const Case cases[] = {
        {200, 40, "00 C8 00 00", "00 28 00 00", "00 00 5D C0"},
        {1, 1, "00 01 00 00", "00 01 00 00", "00 00 00 03"},
        {65535, 283, "FF FF 00 00", "01 1B 00 00", "03 50 FC AF"}, // widest 16-bit side
        {0, 0, "00 00 00 00", "00 00 00 00", "00 00 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::string header = PreviewTiffHeader(c.width, c.height);
        // Entry k starts at 10 + 12k, past the 8-byte header and the 2-byte entry count; the 8
        // skips its tag, type and count to reach the value field.
        EXPECT_EQ(Hex(header.substr(10 + 1 * 12 + 8, 4)), c.imageWidth);
        EXPECT_EQ(Hex(header.substr(10 + 2 * 12 + 8, 4)), c.imageLength);
        EXPECT_EQ(Hex(header.substr(10 + 8 * 12 + 8, 4)), c.imageLength); // RowsPerStrip: one strip
        EXPECT_EQ(Hex(header.substr(10 + 9 * 12 + 8, 4)), c.stripByteCounts);
    }
    // 3 x 65535 x 65535 bytes do not fit StripByteCounts.
    EXPECT_THROW(PreviewTiffHeader(65535, 65535), std::invalid_argument);
}

TEST(TiffTest, PixelBytes)
{
    // A new picture is all white, so every byte is FF.
    Picture white(200, 40);
    const std::string pixels = PixelBytes(white);
    // Three bytes for each of 200 x 40 pixels: 24000.
    EXPECT_EQ(pixels.size(), 24000u);
    EXPECT_EQ(Hex(pixels.substr(0, 3)), "FF FF FF");
    EXPECT_EQ(pixels, std::string(24000, '\xFF'));
    // The 196-byte header and the pixels give the preview's whole length.
    EXPECT_EQ((PreviewTiffHeader(200, 40) + pixels).size(), 24196u);

    // Columns 1 red, 2 black, 3 a colour that 16-bit pixels round; each of two rows the same.
    Picture coloured(4, 2);
    // Column 0 is left white; columns are counted from 0, each fill one column wide.
    coloured.fillColumns(1, 1, Pixel::FromRgb({255, 0, 0}));
    coloured.fillColumns(2, 1, Pixel::FromRgb({0, 0, 0}));
    coloured.fillColumns(3, 1, Pixel::FromRgb({100, 150, 200}));
    // Each pixel is red, green, blue: white, red, black, then 100, 150, 200 come back as 99, 148,
    // 206 after the 16-bit pixel rounds them.
    const std::string row = "FF FF FF FF 00 00 00 00 00 63 94 CE";
    EXPECT_EQ(Hex(PixelBytes(coloured)), row + " " + row);

    // A picture with a zero side has no pixel bytes at all.
    EXPECT_EQ(PixelBytes(Picture(0, 5)), "");
    EXPECT_EQ(PixelBytes(Picture(5, 0)), "");
    // A width of 65536 does not fit the header's 16-bit sides, so it is refused.
    EXPECT_THROW(PixelBytes(Picture(65536, 1)), std::invalid_argument);
}
