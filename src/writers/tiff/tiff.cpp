#include "writers/tiff/tiff.h"

#include "formats/bitmap.h"
#include "formats/endian.h"
#include "formats/tiff_tags.h"
#include "model/bar_geometry.h"
#include "model/code.h"
#include "model/ink.h"
#include "model/version.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <vector>

// The file, little-endian ("II") throughout, one image file directory (IFD) of 17 entries:
//
//   offset        size          field
//   0             2             byte order "II" (TIFF 6.0, section 2)
//   2             2             42
//   4             4             offset of the IFD: 8
//   8             2             number of entries: 17
//   10            17 x 12       the entries, tags ascending: tag (u16), field type (u16), count (u32), and
//                               the value, left-justified, when it fits in four bytes, else its offset (u32)
//   214           4             offset of the next IFD: 0, there is none
//   218           8             BitsPerSample: 8, 8, 8, 8 (SHORT each)
//   226           8             XResolution, then YResolution at 234: pixels per inch (RATIONAL: two u32)
//   242           n + 1 [+ 1]   DocumentName: the proposed file name, NUL-terminated, padded to an even size
//   ...           m + 1 [+ 1]   Software: "Quillmark " and the version, the same
//   ...           4 x height    StripOffsets: where each row's strip starts (LONG each)
//   ...           s x height    StripByteCounts: each compressed row's size, s = 2 (SHORT) when the largest
//                               fits in 16 bits, else 4 (LONG)
//   STRIPS        z x height    the strips, top to bottom: each band of equal rows (one band for a
//                               one-track code) the same compressed row of z bytes, repeated
//
// An array of one value (a code one pixel high) stands in its entry instead. Every offset is a u32, so the
// whole file stays under 4 GiB.
namespace quillmark {

namespace {

constexpr std::size_t SAMPLES = 4; // cyan, magenta, yellow, black

using CmykPixel = std::array<std::uint8_t, SAMPLES>;

// An ink percentage as an 8-bit sample, 255 being full ink.
std::uint8_t Sample(float percent)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(percent, 0.0f, 100.0f) * 2.55));
}

CmykPixel PixelOf(const Ink& ink)
{
    return {Sample(ink.cyan), Sample(ink.magenta), Sample(ink.yellow), Sample(ink.black)};
}

// A row crossed by `bars`, after the horizontal predictor (TIFF 6.0, section 14): each sample less the
// same sample of the pixel to its left, modulo 256, the first pixel as it is.
std::vector<std::uint8_t> PredictedRow(std::int64_t width, const std::vector<PixelRun>& bars,
                                       const Code& code)
{
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * SAMPLES, 0); // white is no ink
    for (const PixelRun& run : bars) {
        const CmykPixel pixel = PixelOf(code.ink(run.part));
        for (auto x = static_cast<std::size_t>(run.left); x < static_cast<std::size_t>(run.right); ++x)
            std::memcpy(&row[x * SAMPLES], pixel.data(), SAMPLES);
    }
    for (std::size_t i = row.size(); i-- > SAMPLES;)
        row[i] = static_cast<std::uint8_t>(row[i] - row[i - SAMPLES]);
    return row;
}

// The row as a zlib stream, which is what a strip of Adobe Deflate compression holds (TIFF Technical Note
// 2: Deflate, compression 8, is zlib's format).
std::string Deflated(const std::vector<std::uint8_t>& row)
{
    uLongf size = compressBound(static_cast<uLong>(row.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, row.data(), static_cast<uLong>(row.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("a row of the TIFF image could not be compressed");
    out.resize(size);
    return out;
}

// The rows [top, bottom), every one of them the same compressed strip.
struct BandStrip {
    std::int64_t top;
    std::int64_t bottom;
    std::string strip;
};

std::vector<BandStrip> BandStrips(const PixelLayout& layout, const Code& code)
{
    std::vector<BandStrip> strips;
    for (const PixelBand& band : PixelBands(layout))
        strips.push_back({band.top, band.bottom, Deflated(PredictedRow(layout.width, band.bars, code))});
    return strips;
}

// Field types (TIFF 6.0, section 2) and their sizes.
enum class FieldType : std::uint16_t { Ascii = 2, Short = 3, Long = 4, Rational = 5 };

std::uint32_t SizeOfType(FieldType type)
{
    switch (type) {
    case FieldType::Ascii:
        return 1;
    case FieldType::Short:
        return 2;
    case FieldType::Long:
        return 4;
    case FieldType::Rational:
        return 8;
    }
    return 0;
}

using Tag = TiffTag;

constexpr std::uint16_t ENTRY_COUNT = 17;
constexpr std::uint32_t ENTRY_SIZE = 12;
constexpr std::uint32_t DIRECTORY_OFFSET = 8;
constexpr std::uint32_t NEXT_DIRECTORY_OFFSET = DIRECTORY_OFFSET + 2 + ENTRY_COUNT * ENTRY_SIZE;
constexpr std::uint32_t VALUES_OFFSET = NEXT_DIRECTORY_OFFSET + 4;
static_assert(NEXT_DIRECTORY_OFFSET == 214 && VALUES_OFFSET == 218);

constexpr std::uint16_t DEFLATE = 8;    // Adobe Deflate (TIFF Technical Note 2)
constexpr std::uint16_t SEPARATED = 5;  // inks (TIFF 6.0, section 16)
constexpr std::uint16_t CHUNKY = 1;     // the four samples of a pixel side by side
constexpr std::uint16_t INCH = 2;       // the resolutions' unit
constexpr std::uint16_t HORIZONTAL = 2; // the horizontal differencing predictor (section 14)
constexpr std::uint16_t CMYK_INKS = 1;  // InkSet: cyan, magenta, yellow, black in that order (section 16)

// One entry of the IFD, with its value's bytes, little-endian, as many as count times the type's size.
struct Entry {
    Tag tag;
    FieldType type;
    std::uint32_t count;
    std::string value;
};

std::string EncodeShorts(std::initializer_list<std::uint16_t> values)
{
    std::string out;
    for (std::uint16_t v : values)
        AppendU16LE(out, v);
    return out;
}

std::string EncodeLongs(std::initializer_list<std::uint32_t> values)
{
    std::string out;
    for (std::uint32_t v : values)
        AppendU32LE(out, v);
    return out;
}

// A whole number as SHORT where it fits, else LONG, as ImageWidth, ImageLength and RowsPerStrip may be.
Entry MakeNumberEntry(Tag tag, std::uint32_t value)
{
    if (value <= std::numeric_limits<std::uint16_t>::max())
        return {tag, FieldType::Short, 1, EncodeShorts({static_cast<std::uint16_t>(value)})};
    return {tag, FieldType::Long, 1, EncodeLongs({value})};
}

// The resolution as a RATIONAL to a thousandth of a pixel per inch, in lowest terms: 300 dpi is 300/1.
Entry MakeResolutionEntry(Tag tag, double dpi)
{
    std::uint32_t numerator = static_cast<std::uint32_t>(std::llround(dpi * 1000));
    std::uint32_t denominator = 1000;
    const std::uint32_t common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;
    return {tag, FieldType::Rational, 1, EncodeLongs({numerator, denominator})};
}

Entry MakeTextEntry(Tag tag, const std::string& text)
{
    return {tag, FieldType::Ascii, static_cast<std::uint32_t>(text.size() + 1), text + '\0'};
}

// Values longer than the value field start at a word boundary (TIFF 6.0, section 2).
std::uint64_t PadToWord(std::uint64_t size)
{
    return size + (size & 1);
}

bool FitsInEntry(const Entry& entry)
{
    return entry.value.size() <= 4;
}

} // namespace

std::string TiffBytes(const Code& code, const BarGeometry& geometry, double dpi)
{
    const PixelLayout layout = LayOutPixels(geometry, dpi);
    const std::vector<BandStrip> strips = BandStrips(layout, code);
    const auto width = static_cast<std::uint32_t>(layout.width);
    const auto height = static_cast<std::uint32_t>(layout.height);
    const std::size_t largestStrip =
        std::max_element(strips.begin(), strips.end(), [](const BandStrip& a, const BandStrip& b) {
            return a.strip.size() < b.strip.size();
        })->strip.size();
    const bool shortCounts = largestStrip <= std::numeric_limits<std::uint16_t>::max();

    // The strip tables are filled once the place of the strips is known.
    std::array<Entry, ENTRY_COUNT> entries{{
        MakeNumberEntry(Tag::ImageWidth, width),
        MakeNumberEntry(Tag::ImageLength, height),
        {Tag::BitsPerSample, FieldType::Short, SAMPLES, EncodeShorts({8, 8, 8, 8})},
        {Tag::Compression, FieldType::Short, 1, EncodeShorts({DEFLATE})},
        {Tag::PhotometricInterpretation, FieldType::Short, 1, EncodeShorts({SEPARATED})},
        MakeTextEntry(Tag::DocumentName, ProposedFileName(code, TIFF_FILE.suffix)),
        {Tag::StripOffsets, FieldType::Long, height, {}},
        {Tag::SamplesPerPixel, FieldType::Short, 1, EncodeShorts({SAMPLES})},
        MakeNumberEntry(Tag::RowsPerStrip, 1),
        {Tag::StripByteCounts, shortCounts ? FieldType::Short : FieldType::Long, height, {}},
        MakeResolutionEntry(Tag::XResolution, dpi),
        MakeResolutionEntry(Tag::YResolution, dpi),
        {Tag::PlanarConfiguration, FieldType::Short, 1, EncodeShorts({CHUNKY})},
        {Tag::ResolutionUnit, FieldType::Short, 1, EncodeShorts({INCH})},
        MakeTextEntry(Tag::Software, "Quillmark " + std::string(SetVersion())),
        {Tag::Predictor, FieldType::Short, 1, EncodeShorts({HORIZONTAL})},
        {Tag::InkSet, FieldType::Short, 1, EncodeShorts({CMYK_INKS})},
    }};
    auto find = [&entries](Tag tag) -> Entry& {
        return *std::find_if(entries.begin(), entries.end(), [tag](const Entry& e) { return e.tag == tag; });
    };
    Entry& offsets = find(Tag::StripOffsets);
    Entry& byteCounts = find(Tag::StripByteCounts);

    // Where the strips start: after every value that does not fit in its entry.
    std::uint64_t stripsOffset = VALUES_OFFSET;
    for (const Entry& entry : entries) {
        const std::uint64_t size = std::uint64_t{entry.count} * SizeOfType(entry.type);
        if (size > 4) stripsOffset += PadToWord(size);
    }
    std::uint64_t fileSize = stripsOffset;
    for (const BandStrip& band : strips)
        fileSize += static_cast<std::uint64_t>(band.bottom - band.top) * band.strip.size();
    if (fileSize > std::numeric_limits<std::uint32_t>::max())
        throw std::runtime_error("the TIFF image would be larger than the 4 GiB a TIFF file can address");

    offsets.value.reserve(std::size_t{4} * height);
    byteCounts.value.reserve(std::size_t{SizeOfType(byteCounts.type)} * height);
    std::uint64_t stripOffset = stripsOffset;
    for (const BandStrip& band : strips) {
        for (std::int64_t y = band.top; y < band.bottom; ++y) {
            AppendU32LE(offsets.value, static_cast<std::uint32_t>(stripOffset));
            if (shortCounts)
                AppendU16LE(byteCounts.value, static_cast<std::uint16_t>(band.strip.size()));
            else
                AppendU32LE(byteCounts.value, static_cast<std::uint32_t>(band.strip.size()));
            stripOffset += band.strip.size();
        }
    }

    std::string out;
    out.reserve(static_cast<std::size_t>(fileSize));
    out += "II";
    AppendU16LE(out, 42);
    AppendU32LE(out, DIRECTORY_OFFSET);

    AppendU16LE(out, ENTRY_COUNT);
    auto valueOffset = static_cast<std::uint32_t>(VALUES_OFFSET);
    for (const Entry& entry : entries) {
        AppendU16LE(out, static_cast<std::uint16_t>(entry.tag));
        AppendU16LE(out, static_cast<std::uint16_t>(entry.type));
        AppendU32LE(out, entry.count);
        if (FitsInEntry(entry)) {
            out += entry.value;
            out.append(4 - entry.value.size(), '\0');
        } else {
            AppendU32LE(out, valueOffset);
            valueOffset += static_cast<std::uint32_t>(PadToWord(entry.value.size()));
        }
    }
    AppendU32LE(out, 0); // no next IFD

    for (const Entry& entry : entries) {
        if (FitsInEntry(entry)) continue;
        out += entry.value;
        if (entry.value.size() & 1) out += '\0';
    }
    if (out.size() != stripsOffset) throw std::logic_error("the TIFF image's values are out of place");

    for (const BandStrip& band : strips)
        for (std::int64_t y = band.top; y < band.bottom; ++y)
            out += band.strip;
    return out;
}

} // namespace quillmark
