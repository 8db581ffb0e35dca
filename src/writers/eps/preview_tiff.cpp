/*
 * Builds the screen preview as a big-endian TIFF. PreviewTiffHeader writes the fixed 196-byte
 * header for a given width and height, and AppendPixelBytes or PixelBytes writes the pixel strip
 * that follows it. The header's offsets are compile-time constants checked by static_assert, so
 * the directory, the BitsPerSample triple, the shared resolution and the pixels land at 8, 182,
 * 188 and 196 every time. Pixels are taken band by band from a Picture: each band's single row is
 * converted to RGB once and copied down the band.
 */
#include "writers/eps/preview_tiff.h"

#include "formats/endian.h"
#include "formats/tiff_tags.h"
#include "model/picture.h"

#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>

namespace quillmark {

namespace {

// The TIFF field type codes the directory uses: a SHORT is 2 bytes, a LONG 4, and a RATIONAL two
// LONGs.
enum class FieldType : std::uint16_t { Short = 3, Long = 4, Rational = 5 };

using Tag = TiffTag;

constexpr std::uint16_t ENTRY_COUNT = 14;
constexpr std::uint32_t DIRECTORY_OFFSET = 8;
// Each directory entry is 12 bytes and follows a 2-byte count, so 8 + 2 + 14 × 12 = 178 is where
// the 4-byte next-directory offset goes.
constexpr std::uint32_t NEXT_DIRECTORY_OFFSET = DIRECTORY_OFFSET + 2 + ENTRY_COUNT * 12;
constexpr std::uint32_t BITS_PER_SAMPLE_OFFSET = NEXT_DIRECTORY_OFFSET + 4;
constexpr std::uint32_t RESOLUTION_OFFSET = BITS_PER_SAMPLE_OFFSET + 3 * 2;
constexpr std::uint32_t PIXELS_OFFSET = RESOLUTION_OFFSET + 8;
// The three SHORT bits-per-sample values and the RATIONAL resolution do not fit in an entry's
// 4-byte value field, so they follow the directory and their entries hold these offsets.
static_assert(NEXT_DIRECTORY_OFFSET == 178 && BITS_PER_SAMPLE_OFFSET == 182 && RESOLUTION_OFFSET == 188);
static_assert(PIXELS_OFFSET == TIFF_HEADER_SIZE);

constexpr std::uint16_t NO_COMPRESSION = 1;
constexpr std::uint16_t RGB = 2;
constexpr std::uint16_t CHUNKY = 1; // red, green, blue of a pixel side by side
constexpr std::uint16_t INCH = 2;

// 72 pixels per inch: one pixel per point of the code.
constexpr std::uint32_t RESOLUTION_NUMERATOR = 720000;
// 720000 / 10000 = 72 pixels per inch; XResolution and YResolution both point at this one
// rational.
constexpr std::uint32_t RESOLUTION_DENOMINATOR = 10000;

// Appends one 12-byte entry: tag, type, count, then either the value or the offset of the values.
void AppendEntry(std::string& out, Tag tag, FieldType type, std::uint32_t count, std::uint32_t value)
{
    AppendU16BE(out, static_cast<std::uint16_t>(tag));
    AppendU16BE(out, static_cast<std::uint16_t>(type));
    AppendU32BE(out, count);
    AppendU32BE(out, value);
}

// A single SHORT stands in the first two bytes of the value field.
void AppendShortEntry(std::string& out, Tag tag, std::uint16_t value)
{
    // In big-endian order the value field's first two bytes are the high half, so a SHORT of 3 is
    // shifted to 0x00030000 and written as 00 03 00 00.
    AppendEntry(out, tag, FieldType::Short, 1, std::uint32_t{value} << 16);
}

// `rows` rows of `row`'s pixels, red, green and blue each.
void AppendBandBytes(std::string& out, std::span<const Pixel> row, int rows)
{
    // A zero or negative row count appends nothing.
    if (rows <= 0) return;
    const std::size_t rowStart = out.size();
    for (Pixel pixel : row) {
        const Rgb c = pixel.ToRgb();
        out += static_cast<char>(c.red);
        out += static_cast<char>(c.green);
        out += static_cast<char>(c.blue);
    }
    const std::size_t rowBytes = out.size() - rowStart;
    // Grows the string once to hold every row, then copies the first row into rows 1 to rows-1;
    // for 4 rows of 10 pixels, 30 bytes are converted once and copied three times.
    out.resize(rowStart + rowBytes * static_cast<std::size_t>(rows));
    for (int y = 1; y < rows; ++y)
        std::memcpy(out.data() + rowStart + rowBytes * static_cast<std::size_t>(y), out.data() + rowStart,
                    rowBytes);
}

} // namespace

std::string PreviewTiffHeader(std::uint16_t width, std::uint16_t height)
{
    // Computed in 64 bits because 3 × 65535 × 65535 overflows 32 bits while StripByteCounts is a
    // LONG; a 40000 × 40000 preview (4.8 billion bytes) throws here.
    const std::uint64_t pixelBytes = std::uint64_t{3} * width * height;
    if (pixelBytes > std::numeric_limits<std::uint32_t>::max())
        throw std::invalid_argument("preview too large for one TIFF strip");

    std::string out;
    out.reserve(TIFF_HEADER_SIZE);
    out += "MM";
    AppendU16BE(out, 42);
    AppendU32BE(out, DIRECTORY_OFFSET);

    AppendU16BE(out, ENTRY_COUNT);
    AppendEntry(out, Tag::NewSubfileType, FieldType::Long, 1, 0);
    AppendShortEntry(out, Tag::ImageWidth, width);
    AppendShortEntry(out, Tag::ImageLength, height);
    AppendEntry(out, Tag::BitsPerSample, FieldType::Short, 3, BITS_PER_SAMPLE_OFFSET);
    AppendShortEntry(out, Tag::Compression, NO_COMPRESSION);
    AppendShortEntry(out, Tag::PhotometricInterpretation, RGB);
    AppendEntry(out, Tag::StripOffsets, FieldType::Long, 1, PIXELS_OFFSET);
    AppendShortEntry(out, Tag::SamplesPerPixel, 3);
    AppendShortEntry(out, Tag::RowsPerStrip, height); // the whole image is one strip
    AppendEntry(out, Tag::StripByteCounts, FieldType::Long, 1, static_cast<std::uint32_t>(pixelBytes));
    AppendEntry(out, Tag::XResolution, FieldType::Rational, 1, RESOLUTION_OFFSET);
    AppendEntry(out, Tag::YResolution, FieldType::Rational, 1, RESOLUTION_OFFSET);
    AppendShortEntry(out, Tag::PlanarConfiguration, CHUNKY);
    AppendShortEntry(out, Tag::ResolutionUnit, INCH);
    AppendU32BE(out, 0); // no next directory

    for (int sample = 0; sample < 3; ++sample)
        AppendU16BE(out, 8);
    AppendU32BE(out, RESOLUTION_NUMERATOR);
    AppendU32BE(out, RESOLUTION_DENOMINATOR);
    return out;
}

void AppendPixelBytes(std::string& out, const Picture& picture)
{
    // The same limit as the header's SHORT width and height.
    constexpr int MAX_SIDE = std::numeric_limits<std::uint16_t>::max();
    if (picture.width() > MAX_SIDE || picture.height() > MAX_SIDE)
        throw std::invalid_argument("preview wider or taller than a TIFF of 16-bit sizes");

    // Every row of a band of the picture is the same row: convert it once and repeat it down the band.
    const std::span<const Picture::Band> bands = picture.bands();
    for (std::size_t k = 0; k < bands.size(); ++k) {
        // A band runs down to the next band's top, and the last band runs to the picture's height:
        // tops 0 and 10 in a picture 30 tall give 10 and 20 rows.
        const int bottom = k + 1 < bands.size() ? bands[k + 1].top : picture.height();
        AppendBandBytes(out, bands[k].row, bottom - bands[k].top);
    }
}

std::string PixelBytes(const Picture& picture)
{
    std::string out;
    // Reserves 3 × width × height, the strip length the header declares.
    out.reserve(3 * static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()));
    AppendPixelBytes(out, picture);
    return out;
}

} // namespace quillmark
