/*
 * Reads and writes the text forms of a code's settings: part numbers, the code type, each part's
 * colour or ink, and dimensions. Each setter returns a ValueCheck, and a refusal returns its
 * message before the model is changed. SetDimension may store a text that differs from the one
 * given, with a warning. ColourText writes inks in the cmyk= and spot= forms SetColour reads.
 * PartsProblem checks that parts are filled without gaps before the type's own rule is applied.
 */
#include "output/code_words.h"

#include "model/assembly.h"
#include "model/numbers.h"
#include "model/pharmacode.h"
#include "model/units.h"

#include <charconv>

namespace quillmark {

namespace {

// Spaces, not tabs, are trimmed. from_chars on an unsigned takes no sign, so " 128 " reads 128,
// while "+1", "-1", "256" and the empty text are refused.
std::optional<std::uint8_t> ParseComponent(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end || value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// Callers pass two characters, so the value is at most 255; hex digits may be of either case.
std::optional<std::uint8_t> ParseHexByte(std::string_view text)
{
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 16);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// "c,m,y,k", each a number from 0 to 100.
std::optional<CmykPercent> ParsePercentages(std::string_view text)
{
    CmykPercent cmyk{};
    for (std::size_t k = 0; k < cmyk.size(); ++k) {
        const std::size_t comma = text.find(',');
        // Only the fourth number may lack a following comma: "1,2,3" fails at the third, which has
        // no comma after it, and "1,2,3,4,5" fails at the fourth, which still has one.
        if ((comma == std::string_view::npos) != (k + 1 == cmyk.size())) return std::nullopt;
        const std::string_view number = text.substr(0, comma);
        // IsNumberText counts the empty text as a number, so it is refused here.
        if (number.empty() || !IsNumberText(number)) return std::nullopt;
        // Saturated at the largest float, so a huge number narrows without undefined behaviour and
        // then fails the range check.
        cmyk[k] = NarrowToFloat(TextToNumber(number));
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    if (!PercentagesProblem(cmyk).empty()) return std::nullopt;
    return cmyk;
}

constexpr std::string_view PROCESS_PREFIX = "cmyk=";
constexpr std::string_view SPOT_PREFIX = "spot=";

} // namespace

std::optional<Rgb> ParseColour(std::string_view text)
{
    // "#ff8000" reads as 255, 128, 0.
    if (text.size() == 7 && text[0] == '#') {
        const auto red = ParseHexByte(text.substr(1, 2));
        const auto green = ParseHexByte(text.substr(3, 2));
        const auto blue = ParseHexByte(text.substr(5, 2));
        if (red && green && blue) return Rgb{*red, *green, *blue};
        return std::nullopt;
    }
    const std::size_t first = text.find(',');
    const std::size_t second = first == std::string_view::npos ? first : text.find(',', first + 1);
    // Exactly two commas are required: "1,2" and "1,2,3,4" are refused.
    if (second == std::string_view::npos || text.find(',', second + 1) != std::string_view::npos)
        return std::nullopt;
    const auto red = ParseComponent(text.substr(0, first));
    const auto green = ParseComponent(text.substr(first + 1, second - first - 1));
    const auto blue = ParseComponent(text.substr(second + 1));
    if (red && green && blue) return Rgb{*red, *green, *blue};
    return std::nullopt;
}

ValueCheck SetPart(CodeModel& model, int part, std::string_view text)
{
    // As if typed into the empty field: a text the check refuses as a whole is refused with its message.
    const EntryCheck check = CheckEntry("", text, model.type);
    // On a refusal, the text CheckEntry proposes is not used, and the part keeps its old text.
    if (check.error != EntryError::None) return {EntryMessage(check.error, model.type), {}};
    model.parts[static_cast<std::size_t>(part)] = check.text;
    return {};
}

ValueCheck SetType(CodeModel& model, std::string_view key)
{
    const CodeTypeRow* row = FindCodeType(key);
    if (!row) return {"not a code type (parts, one-value, two-track)", {}};
    model.type = row->type;
    return {};
}

ValueCheck SetColour(CodeModel& model, int part, std::string_view text)
{
    const auto index = static_cast<std::size_t>(part);
    PartInk ink;
    if (text.starts_with(PROCESS_PREFIX)) {
        const std::optional<CmykPercent> cmyk = ParsePercentages(text.substr(PROCESS_PREFIX.size()));
        if (!cmyk) return {"not process inks (cmyk=C,M,Y,K, each a percentage from 0 to 100)", {}};
        ink = {InkKind::Process, *cmyk, {}};
    } else if (text.starts_with(SPOT_PREFIX)) {
        const std::string_view spot = text.substr(SPOT_PREFIX.size());
        // The last @ splits the text, as a name may hold @: spot=A@B@0,100,0,0 names the ink A@B.
        const std::size_t at = spot.rfind('@');
        if (at == std::string_view::npos) return {"not a spot ink (spot=NAME@C,M,Y,K): it has no alternate", {}};
        // The alternate is checked before the name, so a text wrong in both reports the alternate.
        const std::optional<CmykPercent> cmyk = ParsePercentages(spot.substr(at + 1));
        if (!cmyk)
            return {"not a spot ink (spot=NAME@C,M,Y,K): the alternate's inks are percentages from 0 to 100", {}};
        if (const std::string problem = SpotNameProblem(spot.substr(0, at)); !problem.empty())
            return {"not a spot ink (spot=NAME@C,M,Y,K): " + problem, {}};
        ink = {InkKind::Spot, *cmyk, std::string(spot.substr(0, at))};
    } else {
        const std::optional<Rgb> colour = ParseColour(text);
        if (!colour)
            return {"not a colour (#rrggbb or r,g,b from 0 to 255, cmyk=C,M,Y,K or spot=NAME@C,M,Y,K)", {}};
        // A plain colour also resets the part's ink to the default, which is chosen from the
        // screen colour.
        model.colours[index] = *colour;
        model.inks[index] = {};
        return {};
    }
    model.colours[index] = ScreenColourOf(ink.cmyk); // what the screen, SVG and PNG show
    model.inks[index] = std::move(ink);
    return {};
}

std::string ColourText(const CodeModel& model, int part)
{
    const auto index = static_cast<std::size_t>(part);
    const PartInk& ink = model.inks[index];
    if (ink.kind == InkKind::Screen) return HexColour(model.colours[index]);
    std::string percentages;
    // NumberToText writes plain decimals with no exponent, such as 50 or 12.5, which
    // ParsePercentages accepts.
    for (float percent : ink.cmyk)
        percentages += (percentages.empty() ? "" : ",") + NumberToText(percent);
    if (ink.kind == InkKind::Process) return std::string(PROCESS_PREFIX) + percentages;
    return std::string(SPOT_PREFIX) + ink.spotName + '@' + percentages;
}

ValueCheck SetDimension(CodeModel& model, Dimension dimension, std::string_view text)
{
    // The empty text, which IsNumberText accepts, is refused here.
    if (text.empty() || !IsNumberText(text)) return {"not a number", {}};
    const DimensionLimits limits = LimitsOf(dimension);
    std::string clamped = ClampDimension(text, limits);
    ValueCheck check;
    // Any difference between ClampDimension's result and the typed text gives a warning, and the
    // clamped text is stored anyway.
    if (clamped != text)
        check.warning = "outside " + std::to_string(limits.low) + " to " + std::to_string(limits.high) +
                        ", " + clamped + " is used";
    DimensionText(model, dimension) = std::move(clamped);
    return check;
}

std::string PartsProblem(const CodeModel& model)
{
    if (model.parts[0].empty()) return "no part 1: a code needs at least one part";
    // Parts 1 and 3 with part 2 empty report that part 3 is given but part 2 is empty; k counts
    // from zero, the message from one.
    for (int k = 1; k < PART_COUNT; ++k) {
        if (!model.parts[static_cast<std::size_t>(k)].empty() &&
            model.parts[static_cast<std::size_t>(k - 1)].empty())
            return "part " + std::to_string(k + 1) + " is given but part " + std::to_string(k) +
                   " is empty (each part needs the one before it)";
    }
    return TypeProblem(model);
}

} // namespace quillmark
