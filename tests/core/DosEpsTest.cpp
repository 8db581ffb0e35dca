/*
 * Tests writing and reading the 30-byte binary header that comes before a TIFF preview and a
 * PostScript body, and splitting such a file into those two sections. myEPSTIFFHeader takes the
 * preview's header and data sizes and the combined size of preview plus PostScript.
 * ReadDosEpsHeader parses the header alone, and SplitDosEps also needs each section to lie inside
 * the file.
 */
#include "writers/eps/dos_eps.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quillmark;
using namespace quillmark::test;

TEST(DosEpsTest, HeaderBytes)
{
    // A 200 x 40 preview (196 + 24000 bytes) and 3000 bytes of PostScript.
    const std::string header = myEPSTIFFHeader(196, 24000, 27196);
    // Fields are little-endian. The PostScript offset is 30 + 196 + 24000 and its length is 27196
    // - 24196.
    EXPECT_EQ(Hex(header), "C5 D0 D3 C6 "
                           "A2 5E 00 00 "             // PostScript at 24226
                           "B8 0B 00 00 "             // 3000 bytes of it
                           "00 00 00 00 00 00 00 00 " // no metafile
                           "1E 00 00 00 "             // TIFF at 30
                           "84 5E 00 00 "             // 24196 bytes of it
                           "FF FF");
    // The header is therefore 30 bytes long, since 27226 - 27196 = 30.
    EXPECT_EQ(header.size() + 27196, 27226u);
}

TEST(DosEpsTest, HeaderRefusesABodyWithoutItsPreview)
{
    // A body one byte shorter than the 196 + 24000 preview bytes is refused, and so is a negative
    // size. A body exactly as long as the preview is accepted and leaves zero bytes of PostScript.
    EXPECT_THROW(myEPSTIFFHeader(196, 24000, 24195), std::invalid_argument);
    EXPECT_THROW(myEPSTIFFHeader(-1, 0, 10), std::invalid_argument);
    EXPECT_NO_THROW(myEPSTIFFHeader(196, 24000, 24196));
}

TEST(DosEpsTest, ReadsTheHeaderItWrites)
{
    struct Case {
        std::int32_t tiffHeader, tiffData, body;
    };
    // The second case has no preview data and no PostScript. The third has 2412009 preview data
    // bytes, so sizes far beyond 16 bits must round-trip.
    const Case cases[] = {
        {196, 24000, 27196}, {196, 0, 196}, {196, 3 * 2841 * 283, 196 + 3 * 2841 * 283 + 9000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const auto header = ReadDosEpsHeader(myEPSTIFFHeader(c.tiffHeader, c.tiffData, c.body));
        ASSERT_TRUE(header);
        const auto tiff = static_cast<std::uint32_t>(c.tiffHeader + c.tiffData);
        EXPECT_EQ(header->tiffStart, 30u);
        EXPECT_EQ(header->tiffLength, tiff);
        EXPECT_EQ(header->postscriptStart, 30 + tiff);
        EXPECT_EQ(header->postscriptLength, static_cast<std::uint32_t>(c.body) - tiff);
    }
}

TEST(DosEpsTest, SplitsAFileIntoItsSections)
{
    // The explicit length keeps the embedded NUL, so the preview is 14 bytes. The 4 + 10 split
    // below makes the header and data sizes add up to exactly those bytes.
    const std::string tiff("MM\0*tiff bytes", 14);
    const std::string postscript = "%!PS-Adobe-3.0 EPSF-3.0\r%%EOF";
    const std::string file = myEPSTIFFHeader(4, static_cast<std::int32_t>(tiff.size() - 4),
                                             static_cast<std::int32_t>(tiff.size() + postscript.size())) +
                             tiff + postscript;
    const auto sections = SplitDosEps(file);
    ASSERT_TRUE(sections);
    EXPECT_EQ(sections->tiff, tiff);
    EXPECT_EQ(sections->postscript, postscript);
}

TEST(DosEpsTest, RefusesWhatIsNotAFittingHeader)
{
    const std::string postscript = "%!PS-Adobe-3.0 EPSF-3.0\r%%EOF";
    const std::string good = myEPSTIFFHeader(196, 4, 200 + static_cast<std::int32_t>(postscript.size())) +
                             std::string(200, 'T') + postscript;
    // Copies the good file and overwrites the 4-byte little-endian field at offset. Offset 4 is
    // the PostScript start, 8 is its length and 24 is the preview length.
    auto withField = [&good](std::size_t offset, std::uint32_t value) {
        std::string file = good;
        for (std::size_t i = 0; i < 4; ++i)
            file[offset + i] = static_cast<char>(value >> (8 * i) & 0xFF);
        return file;
    };

    struct Case {
        const char* why;
        std::string file;
        bool header;
        bool sections;
    };
    // In these cases the header is accepted whenever the file has at least 30 bytes and the right
    // marker, whatever its offsets say. Splitting also needs each section to fit inside the file
    // and after the header; 0xFFFFFFF0 makes a start plus length that overflows 32 bits.
    const Case cases[] = {
        {"the good file", good, true, true},
        {"nothing", "", false, false},
        {"29 bytes", good.substr(0, 29), false, false},
        {"header only", good.substr(0, 30), true, false},
        {"cut in the PostScript", good.substr(0, good.size() - 1), true, false},
        {"plain PostScript", postscript + std::string(40, ' '), false, false},
        {"wrong marker", "\xC5\xD0\xD3\xC7" + good.substr(4), false, false},
        {"PostScript past the end", withField(4, static_cast<std::uint32_t>(good.size())), true, false},
        {"PostScript too long", withField(8, 0xFFFFFFF0), true, false},
        {"PostScript inside the header", withField(4, 10), true, false},
        {"TIFF past the end", withField(24, 0xFFFFFFFF), true, false},
        {"no preview at all", withField(24, 0), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ReadDosEpsHeader(c.file).has_value(), c.header);
        EXPECT_EQ(SplitDosEps(c.file).has_value(), c.sections);
    }
}
