/*
 * Writes and reads the 30-byte DOS EPS header. myEPSTIFFHeader lays out a body whose TIFF preview
 * follows the header directly, with the PostScript after it. ReadDosEpsHeader takes the four
 * offsets in use, and SplitDosEps checks that they lie within the file before returning views into
 * it.
 */
#include "writers/eps/dos_eps.h"

#include "formats/endian.h"

#include <stdexcept>

namespace quillmark {

namespace {

constexpr std::string_view MARKER = "\xC5\xD0\xD3\xC6";
constexpr std::string_view NO_CHECKSUM = "\xFF\xFF";

// Whether [start, start + length) lies in a file of `size` bytes, after the header.
bool SectionFits(std::uint32_t start, std::uint32_t length, std::size_t size)
{
    // An empty section fits anywhere, so a file without a preview still splits; the 64-bit sum
    // keeps start plus length from wrapping.
    if (length == 0) return true;
    return start >= DOS_EPS_HEADER_SIZE && std::uint64_t{start} + length <= size;
}

} // namespace

std::string myEPSTIFFHeader(std::int32_t tiffHeaderLength, std::int32_t tiffDataLength,
                            std::int32_t bodyLength)
{
    // Summed in 64 bits so two 32-bit lengths cannot overflow. Example: header 8, pixels 1000,
    // body 5000 give a TIFF of 1008 bytes and PostScript starting at 1038 with length 3992.
    const std::int64_t tiffLength = std::int64_t{tiffHeaderLength} + tiffDataLength;
    if (tiffHeaderLength < 0 || tiffDataLength < 0 || bodyLength < tiffLength ||
        tiffLength + DOS_EPS_HEADER_SIZE > INT32_MAX)
        throw std::invalid_argument("the body must hold the preview and fit 32-bit offsets");

    std::string out;
    out.reserve(DOS_EPS_HEADER_SIZE);
    out += MARKER;
    AppendU32LE(out, static_cast<std::uint32_t>(tiffLength + DOS_EPS_HEADER_SIZE)); // PostScript start
    AppendU32LE(out, static_cast<std::uint32_t>(bodyLength - tiffLength));          // PostScript length
    AppendU32LE(out, 0);                                                            // metafile start
    AppendU32LE(out, 0);                                                            // metafile length
    AppendU32LE(out, DOS_EPS_HEADER_SIZE);                                          // TIFF start
    AppendU32LE(out, static_cast<std::uint32_t>(tiffLength));                       // TIFF length
    out += NO_CHECKSUM;
    return out;
}

std::optional<DosEpsHeader> ReadDosEpsHeader(std::string_view file)
{
    if (file.size() < DOS_EPS_HEADER_SIZE || !file.starts_with(MARKER)) return std::nullopt;
    // The metafile fields at 12 and 16 and the checksum are not read.
    return DosEpsHeader{.postscriptStart = ReadU32LE(file, 4),
                        .postscriptLength = ReadU32LE(file, 8),
                        .tiffStart = ReadU32LE(file, 20),
                        .tiffLength = ReadU32LE(file, 24)};
}

std::optional<DosEpsSections> SplitDosEps(std::string_view file)
{
    const auto header = ReadDosEpsHeader(file);
    if (!header || !SectionFits(header->tiffStart, header->tiffLength, file.size()) ||
        !SectionFits(header->postscriptStart, header->postscriptLength, file.size()))
        return std::nullopt;

    DosEpsSections sections;
    // The sections are views into `file` and stay valid only while its bytes do; a zero-length
    // section stays an empty view.
    if (header->tiffLength > 0) sections.tiff = file.substr(header->tiffStart, header->tiffLength);
    if (header->postscriptLength > 0)
        sections.postscript = file.substr(header->postscriptStart, header->postscriptLength);
    return sections;
}

} // namespace quillmark
