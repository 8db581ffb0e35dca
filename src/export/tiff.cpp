/*
 * Makes a CMYK TIFF of a code wholly in memory. The geometry is laid out in pixels at the chosen
 * resolution, the bars' columns take the CMYK samples of their parts' colours, and that one row
 * goes through the horizontal predictor and is deflated once; the same compressed strip is then
 * written for every row of the image. libtiff writes through callbacks into a MemoryFile, whose
 * error text keeps libtiff's first error, and each failure is thrown as std::runtime_error.
 */
#include "export/tiff.h"

#include "export/bitmap.h"
#include "model/assembly.h"
#include "model/bar_geometry.h"
#include "model/code_model.h"
#include "model/ink.h"
#include "model/version.h"

#include <tiffio.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace quillmark {

namespace {

constexpr std::size_t SAMPLES = 4; // cyan, magenta, yellow, black

using CmykPixel = std::array<std::uint8_t, SAMPLES>;

// An ink percentage as an 8-bit sample, 255 being full ink.
std::uint8_t Sample(float percent)
{
    // Percentages are clamped first, so 120 gives 255 and -5 gives 0, as 100 does 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(percent, 0.0f, 100.0f) * 2.55));
}

CmykPixel PixelOf(Rgb colour)
{
    const Ink ink = InkOf(colour);
    return {Sample(ink.cyan), Sample(ink.magenta), Sample(ink.yellow), Sample(ink.black)};
}

// The one row of the image, after the horizontal predictor (TIFF 6.0, section 14): each sample less the
// same sample of the pixel to its left, modulo 256, the first pixel as it is.
std::vector<std::uint8_t> PredictedRow(const PixelLayout& layout, const CodeModel& model)
{
    const auto width = static_cast<std::size_t>(layout.width);
    // Every sample starts at zero, no ink, so the columns between bars stay white; a run's part is
    // 0-based and indexes the colours directly.
    std::vector<std::uint8_t> row(width * SAMPLES, 0); // white is no ink
    for (const PixelRun& run : layout.bars) {
        const CmykPixel pixel = PixelOf(model.colours[static_cast<std::size_t>(run.part)]);
        for (auto x = static_cast<std::size_t>(run.left); x < static_cast<std::size_t>(run.right); ++x)
            std::memcpy(&row[x * SAMPLES], pixel.data(), SAMPLES);
    }
    // The differences run from the right end leftward, so each sample is taken from a left
    // neighbour not yet replaced; the first pixel's four samples stay as they are. Two pixels of
    // full cyan (255 0 0 0) leave the second as 0 0 0 0, and white after cyan gives 0 - 255 = 1
    // modulo 256.
    for (std::size_t i = row.size(); i-- > SAMPLES;)
        row[i] = static_cast<std::uint8_t>(row[i] - row[i - SAMPLES]);
    return row;
}

// The row as a zlib stream, which is what a TIFF strip of Adobe Deflate compression holds.
std::vector<std::uint8_t> Deflated(const std::vector<std::uint8_t>& row)
{
    // compressBound is zlib's worst case for this input, so compress2 always has room; the buffer
    // is then cut to the length it reports. compress2 writes a zlib stream with its header and
    // checksum.
    uLongf size = compressBound(static_cast<uLong>(row.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, row.data(), static_cast<uLong>(row.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("a row of the TIFF image could not be compressed");
    out.resize(size);
    return out;
}

// The file libtiff writes, held in memory. libtiff seeks back to patch offsets, so writes can land
// anywhere up to the end.
struct MemoryFile {
    std::string bytes;
    // A seek can put this past the end; WriteAt then fills the gap with zero bytes.
    std::uint64_t position = 0;
    std::string error;
};

tmsize_t ReadNothing(thandle_t, void*, tmsize_t)
{
    return 0;
}

tmsize_t WriteAt(thandle_t handle, void* data, tmsize_t size)
{
    auto* file = static_cast<MemoryFile*>(handle);
    if (size < 0) return -1;
    // Growing the string can throw; the exception becomes libtiff's failure value of -1 instead of
    // crossing the C library.
    try {
        const std::uint64_t end = file->position + static_cast<std::uint64_t>(size);
        if (end > file->bytes.size()) file->bytes.resize(end);
        std::memcpy(file->bytes.data() + file->position, data, static_cast<std::size_t>(size));
        file->position = end;
    } catch (const std::exception&) {
        return -1;
    }
    return size;
}

toff_t SeekTo(thandle_t handle, toff_t offset, int whence)
{
    auto* file = static_cast<MemoryFile*>(handle);
    if (whence == SEEK_CUR)
        offset += file->position;
    else if (whence == SEEK_END)
        offset += file->bytes.size();
    file->position = offset;
    return offset;
}

int CloseNothing(thandle_t)
{
    return 0;
}

toff_t SizeOf(thandle_t handle)
{
    return static_cast<MemoryFile*>(handle)->bytes.size();
}

int MapNothing(thandle_t, void**, toff_t*)
{
    return 0;
}

void UnmapNothing(thandle_t, void*, toff_t) {}

int KeepError(TIFF*, void* data, const char* module, const char* format, va_list arguments)
{
    char message[512];
    std::vsnprintf(message, sizeof message, format, arguments);
    auto* file = static_cast<MemoryFile*>(data);
    // Only the first error is kept, and vsnprintf cuts a message at 511 characters.
    if (file->error.empty()) file->error = std::string(module ? module : "libtiff") + ": " + message;
    return 1;
}

int IgnoreWarning(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

struct CloseTiff {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

struct FreeOptions {
    void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

} // namespace

std::string TiffBytes(const CodeModel& model, const BarGeometry& geometry, double dpi)
{
    const PixelLayout layout = LayOutPixels(geometry, dpi);
    const std::vector<std::uint8_t> strip = Deflated(PredictedRow(layout, model));
    const std::string title = ProposedFileName(model, TIFF_FILE.suffix);
    const std::string software = "Quillmark " + std::string(SetVersion());

    MemoryFile file;
    const std::unique_ptr<TIFFOpenOptions, FreeOptions> options(TIFFOpenOptionsAlloc());
    if (!options) throw std::runtime_error("the TIFF library could not start");
    // The handler gets &file as its data, so errors land in the same MemoryFile that receives the
    // bytes.
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), &KeepError, &file);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), &IgnoreWarning, nullptr);
    {
        // The inner block closes the TIFF before the bytes are taken: TIFFClose flushes what is
        // still pending, and an error it reports is caught by the check after the block.
        const std::unique_ptr<TIFF, CloseTiff> tiff(
            TIFFClientOpenExt(title.c_str(), "w", &file, &ReadNothing, &WriteAt, &SeekTo, &CloseNothing,
                              &SizeOf, &MapNothing, &UnmapNothing, options.get()));
        if (!tiff) throw std::runtime_error("the TIFF image could not be started: " + file.error);
        TIFF* t = tiff.get();
        // The strip is written raw, past libtiff's own coding, so these tags must describe what it
        // already holds: 8-bit contiguous CMYK, one row per strip, Adobe Deflate after the
        // horizontal predictor. The resolution is in inches, as dpi is.
        const bool tagged =
            TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(layout.width)) &&
            TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(layout.height)) &&
            TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8) && TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 4) &&
            TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_SEPARATED) &&
            TIFFSetField(t, TIFFTAG_INKSET, INKSET_CMYK) &&
            TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
            TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE) &&
            TIFFSetField(t, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL) &&
            TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 1) && TIFFSetField(t, TIFFTAG_XRESOLUTION, dpi) &&
            TIFFSetField(t, TIFFTAG_YRESOLUTION, dpi) &&
            TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) &&
            TIFFSetField(t, TIFFTAG_DOCUMENTNAME, title.c_str()) &&
            TIFFSetField(t, TIFFTAG_SOFTWARE, software.c_str());
        if (!tagged) throw std::runtime_error("the TIFF image could not be described: " + file.error);
        // With one row per strip, strip y is row y, and each gets the same bytes.
        for (std::uint32_t y = 0; y < static_cast<std::uint32_t>(layout.height); ++y)
            if (TIFFWriteRawStrip(t, y, const_cast<std::uint8_t*>(strip.data()),
                                  static_cast<tmsize_t>(strip.size())) < 0)
                throw std::runtime_error("the TIFF image could not be written: " + file.error);
        if (!TIFFWriteDirectory(t))
            throw std::runtime_error("the TIFF image could not be finished: " + file.error);
    }
    if (!file.error.empty()) throw std::runtime_error("the TIFF image could not be written: " + file.error);
    return std::move(file.bytes);
}

} // namespace quillmark
