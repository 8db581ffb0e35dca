#include "eps/document_reader.h"

#include "eps/settings.h"
#include "model/dimensions.h"
#include "model/pharmacode.h"
#include "model/units.h"
#include "preview/dos_eps.h"

#include <algorithm>
#include <string>

namespace quillmark {

namespace {

constexpr std::string_view EPS_OPENING = "%!PS-Adobe-3.0 EPSF-3.0";
constexpr std::string_view EPS_END = "%%EOF";

constexpr std::string_view TOO_LONG = " was longer than its field allows";

DocumentRead Refuse(std::string problem)
{
    return {std::nullopt, std::move(problem), {}};
}

DocumentRead Incomplete(std::string_view what)
{
    return Refuse("The document is incomplete: " + std::string(what));
}

std::string PartName(std::size_t part)
{
    return "Part " + std::to_string(part + 1);
}

std::string NowReads(std::string_view text)
{
    return text.empty() ? " and is now empty." : " and now reads " + std::string(text) + '.';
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
    if (header->postscriptStart >= DOS_EPS_HEADER_SIZE && end > bytes.size())
        return Incomplete("the file is shorter than its header says.");
    const auto sections = SplitDosEps(bytes);
    if (!sections || !sections->postscript.starts_with(EPS_OPENING))
        return Refuse(std::string(NOT_A_DOCUMENT));

    const std::string_view postscript = sections->postscript;
    const std::size_t lastSetting = postscript.rfind(SETTINGS_SEPARATOR);
    if (lastSetting == std::string_view::npos) return Refuse(std::string(NOT_A_DOCUMENT));
    if (!postscript.ends_with(EPS_END)) return Incomplete("its PostScript program is cut off.");
    return ReadSettings(postscript);
}

DocumentRead ReadSettings(std::string_view comment)
{
    // The settings comment ends with the line of its last value, also in a document with fewer lines than
    // the program writes: the rest of the program is no part of that value.
    const std::size_t lastSetting = comment.rfind(SETTINGS_SEPARATOR);
    const std::string_view settings =
        lastSetting == std::string_view::npos
            ? comment
            : comment.substr(0, comment.find('\r', lastSetting + SETTINGS_SEPARATOR.size()));

    // What the settings hold goes into the fields as it stands, missing lines as empty texts and black: the
    // field rules of the next drawing bring the dimensions within their limits, as they do a typed value.
    // Parts are held to the entry rule at once, as typing holds them, and every text is made to fit its
    // field, which would otherwise cut it; each change is reported.
    DocumentRead read{PrefsIn(settings), {}, {}};
    CodeModel& model = *read.model;
    for (std::size_t k = 0; k < PART_COUNT; ++k) {
        std::string& part = model.parts[k];
        const std::string valid = ValidPart(part);
        std::string fitted = FitPart(valid);
        if (fitted == part) continue;
        read.changes.push_back(PartName(k) +
                               (valid == part ? std::string(TOO_LONG)
                                              : " was not a number from 0 to " + std::to_string(PART_MAX)) +
                               NowReads(fitted));
        part = std::move(fitted);
    }
    for (Dimension dimension : DIMENSIONS) {
        std::string& text = DimensionText(model, dimension);
        std::string fitted = FitDimension(text, LimitsOf(dimension));
        if (fitted == text) continue;
        read.changes.push_back(std::string(RowOf(dimension).noun) + std::string(TOO_LONG) + NowReads(fitted));
        text = std::move(fitted);
    }
    return read;
}

bool LooksLikeDocument(std::string_view postscriptStart)
{
    return postscriptStart.starts_with(EPS_OPENING) &&
           postscriptStart.substr(0, DOCUMENT_SIGNATURE_BYTES).find(SETTINGS_SEPARATOR) !=
               std::string_view::npos;
}

} // namespace quillmark
