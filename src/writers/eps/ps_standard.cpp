/*
 * Assembles the DOS EPS document in one string. The PostScript program and the TIFF header are
 * built first so their sizes are known. The DOS EPS header, which records those sizes, is written
 * first, followed by the TIFF header, the preview pixels and the program, in that order. Both size
 * limits are checked before anything is appended.
 */
#include "writers/eps/ps_standard.h"

#include "model/code.h"
#include "model/picture.h"
#include "writers/eps/dos_eps.h"
#include "writers/eps/postscript.h"
#include "writers/eps/preview_tiff.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace quillmark {

namespace {

constexpr int MAX_PREVIEW_SIDE = std::numeric_limits<std::uint16_t>::max();

} // namespace

std::string WriteDosEps(const Code& code, const BarGeometry& geometry, const Picture& preview,
                        const std::tm& when)
{
    // Checked before the uint16 casts below, which would otherwise silently wrap a larger side.
    if (preview.width() > MAX_PREVIEW_SIDE || preview.height() > MAX_PREVIEW_SIDE)
        throw std::invalid_argument("the preview is too large for a TIFF of 16-bit sizes");

    const std::string postscript = PostScriptProgram(code, geometry, when);
    const std::string tiffHeader = PreviewTiffHeader(static_cast<std::uint16_t>(preview.width()),
                                                     static_cast<std::uint16_t>(preview.height()));
    // Three bytes per pixel, the strip length PreviewTiffHeader declares for the same width and
    // height.
    const std::size_t pixelBytes =
        3 * static_cast<std::size_t>(preview.width()) * static_cast<std::size_t>(preview.height());
    const std::size_t bodyLength = tiffHeader.size() + pixelBytes + postscript.size();
    // The header takes its lengths as int32, so the whole document, header included, must stay
    // within the int32 maximum.
    if (bodyLength + DOS_EPS_HEADER_SIZE > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::invalid_argument("the document is too large for the 32-bit offsets of its header");

    std::string document;
    document.reserve(DOS_EPS_HEADER_SIZE + bodyLength);
    document += myEPSTIFFHeader(static_cast<std::int32_t>(tiffHeader.size()),
                                static_cast<std::int32_t>(pixelBytes), static_cast<std::int32_t>(bodyLength));
    document += tiffHeader;
    AppendPixelBytes(document, preview);
    document += postscript;
    return document;
}

} // namespace quillmark
