#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The four dimensions that fix the printed size of a code, their units, limits and steps.
//
// With mag = magnification / 100 and bwa = adjustment in points, a narrow bar is theModule * mag + bwa
// points, a wide bar theModule * mag * 3 + bwa and a gap theModule * mag * 2 - bwa: the adjustment widens
// every bar and narrows every gap, so the bar pitch stays. Height and quiet zones are not magnified.
namespace quillmark {

struct CodeModel;

enum class Dimension { Mag, Height, GuardBar, Margin };
inline constexpr std::array<Dimension, 4> DIMENSIONS{Dimension::Mag, Dimension::Height, Dimension::GuardBar,
                                                     Dimension::Margin};

struct DimensionLimits {
    std::int32_t low;
    std::int32_t high;
    std::int32_t step;
};

// The one table of limits and steps, in the order of DIMENSIONS: magnification in percent, height in
// millimetres, bar width adjustment in micrometres, margin in millimetres.
inline constexpr std::array<DimensionLimits, DIMENSIONS.size()> DIMENSION_LIMITS{{
    {50, 500, 5},
    {5, 100, 5},
    {-100, 250, 5},
    {5, 30, 1},
}};

// The default dimension texts, in the same order.
inline constexpr std::array<std::string_view, DIMENSIONS.size()> DIMENSION_DEFAULTS{"100", "10", "0", "10"};

constexpr DimensionLimits LimitsOf(Dimension dimension)
{
    return DIMENSION_LIMITS[static_cast<std::size_t>(dimension)];
}

std::string& DimensionText(CodeModel& model, Dimension dimension);
const std::string& DimensionText(const CodeModel& model, Dimension dimension);

// The start-up state: empty black parts and the default dimension texts.
void SetInitialState(CodeModel& model);

bool LowerLimit(std::string_view text, std::int32_t limit); // false exactly when the number is below limit
bool UpperLimit(std::string_view text, std::int32_t limit); // false exactly when the number is above limit

// The number of the text moved to the nearest multiple of step (halfway goes up), as text.
std::string RoundIt(std::string_view text, std::int32_t step);

// A typed value brought within the limits, unchanged when it already is (it is not snapped to the step).
std::string ClampDimension(std::string_view text, DimensionLimits limits);

// The longest text a dimension field holds: a sign, a point and more digits than any value needs.
inline constexpr std::size_t DIMENSION_MAX_LENGTH = 16;

// A dimension text made to fit its field, unchanged when it does. An overlong text becomes the text of its
// number (NumberToText); when even that is too long, the number is brought within the limits, as the next
// drawing would bring it, and rounded to nine decimals.
std::string FitDimension(std::string_view text, DimensionLimits limits);

enum class StepDirection { Up, Down };

// One press of a spinner arrow: the next multiple of the step in that direction, within the limits.
std::string StepDimension(std::string_view text, Dimension dimension, StepDirection direction);

// What every drawing, save and print applies first: the four dimensions clamped to their limits and every
// part held to the entry rule, so that no text can ask for a code the program cannot draw, and every text
// made to fit its field, so that the fields show all of what is drawn.
void ApplyFieldRules(CodeModel& model);

} // namespace quillmark
