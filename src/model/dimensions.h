#pragma once

#include "model/code.h"
#include "model/code_model.h"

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

enum class Dimension { Mag, Height, GuardBar, Margin };
inline constexpr std::array<Dimension, 4> DIMENSIONS{Dimension::Mag, Dimension::Height, Dimension::GuardBar,
                                                     Dimension::Margin};

struct DimensionLimits {
    std::int32_t low;
    std::int32_t high;
    std::int32_t step;
};

// What a dimension is, wherever it is shown, typed, read or written.
struct DimensionRow {
    Dimension dimension;
    std::string_view key;   // the command line's option ("--mag"), CSV column and name field ("{mag}")
    std::string_view title; // beside its field in the window
    std::string_view unit;  // after its field
    std::string_view noun;  // in messages: "The magnification ..."
    DimensionLimits limits;
    std::string_view defaultText;
    std::string CodeModel::*text; // its field's text in the model, and so in the settings lines
    double Code::*value;          // its number in the checked value
};

// The one table of the dimensions, in the order of DIMENSIONS and of the settings lines: magnification in
// percent, height in millimetres, bar width adjustment in micrometres, margin in millimetres.
inline constexpr std::array<DimensionRow, DIMENSIONS.size()> DIMENSION_TABLE{{
    {Dimension::Mag,
     "mag",
     "Mag Factor:",
     "%",
     "The magnification",
     {50, 500, 5},
     "100",
     &CodeModel::magText,
     &Code::magnificationPercent},
    {Dimension::Height,
     "height",
     "Height:",
     "mm",
     "The bar height",
     {5, 100, 5},
     "10",
     &CodeModel::heightText,
     &Code::heightMm},
    {Dimension::GuardBar,
     "bwa",
     "BWA:",
     "mic",
     "The bar width adjustment",
     {-100, 250, 5},
     "0",
     &CodeModel::guardBarText,
     &Code::adjustmentMicrometres},
    {Dimension::Margin,
     "margin",
     "Margin:",
     "mm",
     "The margin",
     {5, 30, 1},
     "10",
     &CodeModel::marginText,
     &Code::marginMm},
}};

constexpr const DimensionRow& RowOf(Dimension dimension)
{
    return DIMENSION_TABLE[static_cast<std::size_t>(dimension)];
}

constexpr DimensionLimits LimitsOf(Dimension dimension)
{
    return RowOf(dimension).limits;
}

inline std::string& DimensionText(CodeModel& model, Dimension dimension)
{
    return model.*RowOf(dimension).text;
}

inline const std::string& DimensionText(const CodeModel& model, Dimension dimension)
{
    return model.*RowOf(dimension).text;
}

static_assert(DIMENSION_TABLE.size() == DIMENSION_COUNT);
static_assert(
    [] {
        for (std::size_t k = 0; k < DIMENSIONS.size(); ++k)
            if (DIMENSION_TABLE[k].dimension != DIMENSIONS[k]) return false;
        return true;
    }(),
    "the table holds the dimensions in their order");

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
