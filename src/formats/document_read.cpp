#include "formats/document_read.h"

#include "formats/settings.h"
#include "model/dimensions.h"
#include "model/numbers.h"
#include "model/pharmacode.h"

#include <algorithm>
#include <optional>
#include <string>

namespace quillmark {

namespace {

constexpr std::string_view TOO_LONG = " was longer than its field allows";

std::string PartName(std::size_t part)
{
    return "Part " + std::to_string(part + 1);
}

std::string NowReads(std::string_view text)
{
    return text.empty() ? " and is now empty." : " and now reads " + std::string(text) + '.';
}

std::uint8_t ColourComponent(std::string_view text)
{
    return static_cast<std::uint8_t>(std::clamp(TruncToInt32(TextToNumber(text)), 0, 255));
}

// "process 0 100 100 0" or "spot 0 90 85 0 Brand Red" as a part's ink; nullopt for anything else.
std::optional<PartInk> InkIn(std::string_view text)
{
    PartInk ink;
    const std::size_t space = text.find(' ');
    const std::string_view kind = text.substr(0, space);
    if (kind == "process")
        ink.kind = InkKind::Process;
    else if (kind == "spot")
        ink.kind = InkKind::Spot;
    else
        return std::nullopt;
    text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    for (float& percent : ink.cmyk) {
        const std::size_t end = text.find(' ');
        const std::string_view number = text.substr(0, end);
        if (!IsNumberText(number) || number.empty()) return std::nullopt;
        percent = NarrowToFloat(TextToNumber(number));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    if (!PercentagesProblem(ink.cmyk).empty()) return std::nullopt;
    if (ink.kind == InkKind::Spot) {
        if (!SpotNameProblem(text).empty()) return std::nullopt;
        ink.spotName = text;
    } else if (!text.empty()) {
        return std::nullopt;
    }
    return ink;
}

// The part (0-based) an "ink1" to "ink5" key names, or -1.
int InkPart(std::string_view key)
{
    if (key.size() != INK_KEY.size() + 1 || !key.starts_with(INK_KEY)) return -1;
    const char digit = key.back();
    return digit >= '1' && digit < '1' + PART_COUNT ? digit - '1' : -1;
}

} // namespace

CodeModel PrefsIn(std::string_view document)
{
    const std::vector<std::string_view> values = SettingsValues(document);
    auto value = [&values](std::size_t line) {
        return line < values.size() ? values[line] : std::string_view{};
    };

    CodeModel model;
    for (std::size_t k = 0; k < PART_COUNT; ++k) {
        model.parts[k] = value(FIRST_PART_LINE + k);
        const std::size_t red = FIRST_COLOUR_LINE + 3 * k;
        model.colours[k] = {ColourComponent(value(red)), ColourComponent(value(red + 1)),
                            ColourComponent(value(red + 2))};
    }
    for (std::size_t k = 0; k < DIMENSION_TABLE.size(); ++k)
        model.*DIMENSION_TABLE[k].text = value(FIRST_DIMENSION_LINE + k);
    for (const ExtraSetting& extra : ExtraSettings(values)) {
        if (extra.key == TYPE_KEY) {
            if (const CodeTypeRow* type = FindCodeType(extra.value)) model.type = type->type;
        } else if (const int part = InkPart(extra.key); part >= 0) {
            if (std::optional<PartInk> ink = InkIn(extra.value))
                model.inks[static_cast<std::size_t>(part)] = std::move(*ink);
        }
    }
    return model;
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
    const std::vector<std::string_view> values = SettingsValues(settings);
    for (const ExtraSetting& extra : ExtraSettings(values))
        if (extra.key == TYPE_KEY && !FindCodeType(extra.value))
            read.changes.push_back("The code type " + std::string(extra.value) +
                                   " is not one this version knows, and the code is read as " +
                                   std::string(RowOf(CodeType::Parts).key) + '.');
        else if (const int part = InkPart(extra.key); part >= 0 && !InkIn(extra.value))
            read.changes.push_back(PartName(static_cast<std::size_t>(part)) + "'s ink \"" +
                                   std::string(extra.value) +
                                   "\" is not one this version reads, and it prints with its screen colour.");
    for (std::size_t k = 0; k < PART_COUNT; ++k) {
        std::string& part = model.parts[k];
        const std::string valid = ValidPart(part, model.type);
        std::string fitted = FitPart(valid);
        if (fitted == part) continue;
        read.changes.push_back(
            PartName(k) +
            (valid == part ? std::string(TOO_LONG)
                           : " was not a number from 0 to " + std::to_string(RowOf(model.type).high)) +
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

} // namespace quillmark
