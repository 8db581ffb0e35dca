/*
 * Turns a laid-out code into an indexed PNG held in memory. PngBytes lays out the pixels, builds
 * the palette from the parts' colours, picks a bit depth from the palette size, and packs one row
 * per band before libpng starts. WriteImage then sends each band's row once for every pixel row
 * the band covers, and AppendBytes collects libpng's output in a Sink. A failure inside libpng
 * goes to Fail, which records the message in that same Sink and long-jumps back to WriteImage, so
 * PngBytes can still destroy the libpng structures before it throws.
 */
#include "writers/png/png.h"

#include "formats/bitmap.h"
#include "model/bar_geometry.h"
#include "model/code.h"
#include "model/version.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <cmath>
#include <csetjmp>
#include <stdexcept>
#include <vector>

namespace quillmark {

namespace {

// Converts dpi to the pixels per metre pHYs needs: 300 dpi gives lround(300 * 39.37008) = 11811.
constexpr double INCHES_PER_METRE = 1 / 0.0254;

struct Palette {
    std::vector<png_color> colours;        // 0 is white
    // Indexed by part number; a part absent from the geometry keeps entry 0, white.
    std::array<png_byte, PART_COUNT> of{}; // the entry of each part
};

// White, then the colour of each present part, each colour once.
Palette PaletteOf(const Code& code, const BarGeometry& geometry)
{
    Palette palette;
    palette.colours.push_back({WHITE.red, WHITE.green, WHITE.blue});
    for (const PartRun& run : geometry.parts) {
        const auto part = static_cast<std::size_t>(run.part);
        const Rgb c = code.colours[part];
        // Linear search, so parts of equal colour share one entry, and a white part reuses entry
        // 0: black, black, blue, blue, red give white, black, blue, red, four entries.
        std::size_t entry = 0;
        while (entry < palette.colours.size() &&
               !(palette.colours[entry].red == c.red && palette.colours[entry].green == c.green &&
                 palette.colours[entry].blue == c.blue))
            ++entry;
        if (entry == palette.colours.size()) palette.colours.push_back({c.red, c.green, c.blue});
        palette.of[part] = static_cast<png_byte>(entry);
    }
    return palette;
}

int BitDepthFor(std::size_t colours)
{
    // Two entries fit 1 bit and four fit 2 bits; a palette of 3 gives 2 bits, and a palette of 5
    // gives 4 bits.
    return colours <= 2 ? 1 : colours <= 4 ? 2 : 4;
}

// A row crossed by `bars`: palette entries packed `bitDepth` to a pixel, leftmost in the high bits.
std::vector<png_byte> PackedRow(std::int64_t width, const std::vector<PixelRun>& bars, const Palette& palette,
                                int bitDepth)
{
    const auto bits = static_cast<std::size_t>(bitDepth);
    // Rounded up to whole bytes: 101 pixels at 2 bits are 202 bits, so 26 bytes. Zero-filled, so
    // every pixel that no bar covers is white.
    std::vector<png_byte> row((static_cast<std::size_t>(width) * bits + 7) / 8, 0); // white is entry 0
    for (const PixelRun& run : bars) {
        const png_byte entry = palette.of[static_cast<std::size_t>(run.part)];
        for (auto x = static_cast<std::size_t>(run.left); x < static_cast<std::size_t>(run.right); ++x) {
            const std::size_t bit = x * bits;
            // With 2 bits at x = 5, the bit offset is 10: byte 1, shifted by 8 - 2 - 2 = 4.
            // Setting the bits with OR relies on the row starting at zero.
            row[bit / 8] |= static_cast<png_byte>(entry << (8 - bits - bit % 8));
        }
    }
    return row;
}

// The packed row of each band of rows, top to bottom.
struct BandRow {
    std::int64_t top;
    std::int64_t bottom;
    std::vector<png_byte> row;
};

std::vector<BandRow> PackedBands(const PixelLayout& layout, const Palette& palette, int bitDepth)
{
    std::vector<BandRow> rows;
    for (const PixelBand& band : PixelBands(layout))
        rows.push_back({band.top, band.bottom, PackedRow(layout.width, band.bars, palette, bitDepth)});
    return rows;
}

struct Sink {
    std::string bytes;
    std::string error;
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    bool full = false;
    try {
        // The exception is caught here and png_error is called after the handler ends, so libpng's
        // long jump never leaves a catch block.
        sink->bytes.append(reinterpret_cast<const char*>(data), length);
    } catch (const std::exception&) {
        full = true;
    }
    if (full) png_error(png, "out of memory");
}

// Output goes to a string, so there is nothing to flush.
void Flush(png_structp) {}

void Fail(png_structp png, png_const_charp message)
{
    auto* sink = static_cast<Sink*>(png_get_error_ptr(png));
    // The message is kept for PngBytes' exception; png_longjmp returns to WriteImage's setjmp with
    // 1.
    sink->error = message;
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Everything that can fail inside libpng, which reports failure by a long jump back here: no object with a
// destructor lives in this frame.
bool WriteImage(png_structp png, png_infop info, const PixelLayout& layout, double dpi,
                const Palette& palette, int bitDepth, const std::vector<BandRow>& rows, png_text* texts,
                int textCount)
{
    // setjmp gives 0 on the first pass and 1 after Fail jumps back, which makes this return false.
    if (setjmp(png_jmpbuf(png))) return false;

    png_set_IHDR(png, info, static_cast<png_uint_32>(layout.width), static_cast<png_uint_32>(layout.height),
                 bitDepth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette.colours.data(), static_cast<int>(palette.colours.size()));
    const auto perMetre = static_cast<png_uint_32>(std::lround(dpi * INCHES_PER_METRE));
    png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_set_text(png, info, texts, textCount);
    // "Up" leaves every row after the first of its band all zeros; runs are what zlib's run-length strategy
    // is for.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_level(png, Z_BEST_COMPRESSION);

    png_write_info(png, info);
    for (const BandRow& band : rows)
        for (std::int64_t y = band.top; y < band.bottom; ++y)
            png_write_row(png, band.row.data());
    png_write_end(png, info);
    return true;
}

} // namespace

std::string PngBytes(const Code& code, const BarGeometry& geometry, double dpi)
{
    const PixelLayout layout = LayOutPixels(geometry, dpi);
    const Palette palette = PaletteOf(code, geometry);
    const int bitDepth = BitDepthFor(palette.colours.size());
    const std::vector<BandRow> rows = PackedBands(layout, palette, bitDepth);

    // texts points into title and software, so both must live until WriteImage returns; png_text
    // takes non-const pointers, hence the const_cast.
    std::string title = ProposedFileName(code, PNG_FILE.suffix);
    std::string software = "Quillmark " + std::string(SetVersion());
    std::array<png_text, 2> texts{};
    texts[0].compression = PNG_TEXT_COMPRESSION_NONE;
    texts[0].key = const_cast<png_charp>("Title");
    texts[0].text = title.data();
    texts[1].compression = PNG_TEXT_COMPRESSION_NONE;
    texts[1].key = const_cast<png_charp>("Software");
    texts[1].text = software.data();

    Sink sink;
    // The sink is also the error pointer, so Fail can store the message.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, &Fail, &IgnoreWarning);
    if (!png) throw std::runtime_error("the PNG library could not start");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("the PNG library could not start");
    }
    png_set_write_fn(png, &sink, &AppendBytes, &Flush);
    const bool written = WriteImage(png, info, layout, dpi, palette, bitDepth, rows, texts.data(),
                                    static_cast<int>(texts.size()));
    // Destroyed on both success and failure, before any throw.
    png_destroy_write_struct(&png, &info);
    if (!written) throw std::runtime_error("the PNG image could not be written: " + sink.error);
    return std::move(sink.bytes);
}

} // namespace quillmark
