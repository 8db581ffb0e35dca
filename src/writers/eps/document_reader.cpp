/*
 * Reads a DOS EPS document back into a model. It refuses empty or oversized bytes, reads the
 * header and treats offsets that reach past the end as a cut-off file. It then splits out the
 * PostScript section, which must open with the EPS line, hold the settings separator and end with
 * %%EOF, and hands it to ReadSettings. LooksLikeDocument is the cheaper test on a prefix only.
 */
#include "writers/eps/document_reader.h"

#include "formats/settings.h"
#include "writers/eps/dos_eps.h"

#include <algorithm>
#include <string>

namespace quillmark {

namespace {

constexpr std::string_view EPS_OPENING = "%!PS-Adobe-3.0 EPSF-3.0";
constexpr std::string_view EPS_END = "%%EOF";

DocumentRead Refuse(std::string problem)
{
    return {std::nullopt, std::move(problem), {}};
}

DocumentRead Incomplete(std::string_view what)
{
    return Refuse("The document is incomplete: " + std::string(what));
}

} // namespace

DocumentRead ReadDocument(std::string_view bytes)
{
    if (bytes.empty()) return Refuse("The file is empty.");
    if (bytes.size() > MAX_DOCUMENT_BYTES) return Refuse(std::string(TOO_LARGE_FOR_A_DOCUMENT));

    const auto header = ReadDosEpsHeader(bytes);
    if (!header) return Refuse(std::string(NOT_A_DOCUMENT));
    // A header that fits the file but announces more than it holds is that of a file cut off.
    const std::uint64_t end = std::max(std::uint64_t{header->tiffStart} + header->tiffLength,
                                       std::uint64_t{header->postscriptStart} + header->postscriptLength);
    // Shortness counts as truncation only when the PostScript starts after the header; other
    // headers are left for SplitDosEps to refuse. Example: PostScript at 30 with length 5000 in a
    // 2000-byte file gives end 5030, so the file is reported incomplete.
    if (header->postscriptStart >= DOS_EPS_HEADER_SIZE && end > bytes.size())
        return Incomplete("the file is shorter than its header says.");
    const auto sections = SplitDosEps(bytes);
    if (!sections || !sections->postscript.starts_with(EPS_OPENING))
        return Refuse(std::string(NOT_A_DOCUMENT));

    const std::string_view postscript = sections->postscript;
    const std::size_t lastSetting = postscript.rfind(SETTINGS_SEPARATOR);
    // Checked before %%EOF so that an EPS without Quillmark settings is called no document rather
    // than a cut-off one.
    if (lastSetting == std::string_view::npos) return Refuse(std::string(NOT_A_DOCUMENT));
    if (!postscript.ends_with(EPS_END)) return Incomplete("its PostScript program is cut off.");
    return ReadSettings(postscript);
}

bool LooksLikeDocument(std::string_view postscriptStart)
{
    // substr clamps, so a prefix shorter than DOCUMENT_SIGNATURE_BYTES is searched whole.
    return postscriptStart.starts_with(EPS_OPENING) &&
           postscriptStart.substr(0, DOCUMENT_SIGNATURE_BYTES).find(SETTINGS_SEPARATOR) !=
               std::string_view::npos;
}

} // namespace quillmark
