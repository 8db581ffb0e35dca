/*
 * Converts between screen colours and process ink percentages, and checks the ink values a user
 * types. InkOf turns a screen colour into whole percentages, or passes a part's typed percentages
 * and spot name through marked as typed. ScreenColourOf goes back to a screen colour. The two
 * problem functions give a message for the user, empty when the value is acceptable.
 */
#include "model/ink.h"

#include <algorithm>
#include <cmath>

namespace quillmark {

namespace {

float Percent(std::uint8_t channel)
{
    // 128 / 2.55 = 50.2 gives 50, and 255 gives 100.
    return static_cast<float>(std::round(channel / 2.55));
}

std::uint8_t Channel(float ink, float black)
{
    const double value = 255.0 * (1 - ink / 100.0) * (1 - black / 100.0);
    // Clamped after rounding; 50 % cyan with no black is 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

Ink InkOf(Rgb colour)
{
    const float r = Percent(colour.red);
    const float g = Percent(colour.green);
    const float b = Percent(colour.blue);
    const float m = std::max({r, g, b});
    return {m - r, m - g, m - b, 100 - m, {}, false};
}

Ink InkOf(const PartInk& chosen, Rgb colour)
{
    if (chosen.kind == InkKind::Screen) return InkOf(colour);
    const CmykPercent& c = chosen.cmyk;
    return {c[0], c[1], c[2], c[3], chosen.kind == InkKind::Spot ? chosen.spotName : std::string(), true};
}

Rgb ScreenColourOf(const CmykPercent& cmyk)
{
    return {Channel(cmyk[0], cmyk[3]), Channel(cmyk[1], cmyk[3]), Channel(cmyk[2], cmyk[3])};
}

std::string SpotNameProblem(std::string_view name)
{
    if (name.empty()) return "a spot ink needs a name";
    if (name.size() > SPOT_NAME_MAX)
        return "a spot ink's name has at most " + std::to_string(SPOT_NAME_MAX) + " characters";
    for (char c : name)
        if (c < ' ' || c > '~' || c == '(' || c == ')' || c == '\\')
            return "a spot ink's name holds letters, digits, spaces and punctuation other than ( ) and \\";
    if (name.front() == ' ' || name.back() == ' ') return "a spot ink's name neither starts nor ends with a space";
    return {};
}

std::string PercentagesProblem(const CmykPercent& cmyk)
{
    // The negated test also refuses NaN, which fails every comparison.
    for (float percent : cmyk)
        if (!(percent >= 0 && percent <= 100)) return "each ink is a percentage from 0 to 100";
    return {};
}

} // namespace quillmark
