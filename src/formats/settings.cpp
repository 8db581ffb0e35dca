/*
 * Writes and splits the settings comment. PrefsOut appends each value after a separator in a fixed
 * order: the part texts, then red, green and blue for each part, the dimension texts, the version
 * and the marker, and then the extra key-and-value lines. SettingsValues cuts a document back into
 * values at each separator. ExtraSettings turns the values past the 26th into keys and values. Any
 * line added must keep this order.
 */
#include "formats/settings.h"

#include "model/code.h"
#include "model/numbers.h"
#include "model/version.h"

namespace quillmark {

namespace {

// Written in every document and never read: a document reads the same whatever version wrote it.
constexpr std::string_view SAVED_MARKER = "Saved";

// Each line starts with its separator and has no line end of its own, because the next line's
// separator supplies the CR.
void AppendLine(std::string& out, std::string_view value)
{
    out += SETTINGS_SEPARATOR;
    out += value;
}

} // namespace

std::vector<std::string_view> SettingsValues(std::string_view document)
{
    std::vector<std::string_view> values;
    std::size_t separator = document.find(SETTINGS_SEPARATOR);
    while (separator != std::string_view::npos) {
        const std::size_t start = separator + SETTINGS_SEPARATOR.size();
        separator = document.find(SETTINGS_SEPARATOR, start);
        // When no separator follows, npos as the count carries the last value to the end of the
        // document, with whatever text stands after it.
        values.push_back(
            document.substr(start, separator == std::string_view::npos ? separator : separator - start));
    }
    return values;
}

std::vector<ExtraSetting> ExtraSettings(std::span<const std::string_view> values)
{
    std::vector<ExtraSetting> extras;
    for (std::size_t k = SETTINGS_LINE_COUNT; k < values.size(); ++k) {
        // The last value runs on to the end of the document: a setting ends with its line.
        const std::string_view line = values[k].substr(0, values[k].find_first_of("\r\n"));
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) continue; // no key and value: nothing this version wrote
        extras.push_back({line.substr(0, space), line.substr(space + 1)});
    }
    return extras;
}

std::string PrefsOut(const Code& code)
{
    std::string out;
    // Reserves about four characters per value plus 64 for the extra lines; this only sizes the
    // buffer, and the string still grows past it.
    out.reserve(SETTINGS_LINE_COUNT * (SETTINGS_SEPARATOR.size() + 4) + 64);
    for (int k = 0; k < PART_COUNT; ++k)
        AppendLine(out, code.partText(k));
    for (Rgb colour : code.colours)
        for (std::uint8_t component : {colour.red, colour.green, colour.blue})
            AppendLine(out, std::to_string(component));
    for (const std::string& text : code.dimensionTexts)
        AppendLine(out, text);
    AppendLine(out, SetVersion());
    AppendLine(out, SAVED_MARKER);
    for (int k = 0; k < PART_COUNT; ++k) {
        const PartInk& ink = code.inks[static_cast<std::size_t>(k)];
        // A screen ink follows from the part's colour and needs no line, so a code whose inks are
        // all screen inks writes no ink lines.
        if (ink.kind == InkKind::Screen) continue;
        // Parts are counted from 1 in the key: part index 2 writes "ink3".
        std::string line = std::string(INK_KEY) + std::to_string(k + 1);
        line += ink.kind == InkKind::Spot ? " spot" : " process";
        for (float percent : ink.cmyk)
            line += ' ' + NumberToText(percent);
        if (ink.kind == InkKind::Spot) line += ' ' + ink.spotName;
        AppendLine(out, line);
    }
    // Only a type other than parts gets a type line.
    if (code.type != CodeType::Parts)
        AppendLine(out, std::string(TYPE_KEY) + ' ' + std::string(RowOf(code.type).key));
    return out;
}

} // namespace quillmark
