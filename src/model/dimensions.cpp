#include "model/dimensions.h"

#include "model/code_model.h"
#include "model/numbers.h"
#include "model/pharmacode.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace quillmark {

void SetInitialState(CodeModel& model)
{
    model.colours.fill(BLACK);
    for (std::string& part : model.parts)
        part.clear();
    for (Dimension dimension : DIMENSIONS)
        DimensionText(model, dimension) = RowOf(dimension).defaultText;
}

bool LowerLimit(std::string_view text, std::int32_t limit)
{
    return !(TextToNumber(text) < limit);
}

bool UpperLimit(std::string_view text, std::int32_t limit)
{
    return !(TextToNumber(text) > limit);
}

std::string RoundIt(std::string_view text, std::int32_t step)
{
    assert(step != 0);
    // The 0.001 sends a value exactly halfway between two multiples to the upper one, below zero too. All in
    // double: a value far out of range must not pass through an integer.
    const double q = TextToNumber(text) / step + 0.001;
    return NumberToText(std::round(q) * step);
}

std::string ClampDimension(std::string_view text, DimensionLimits limits)
{
    std::string clamped(text);
    if (!UpperLimit(clamped, limits.high)) clamped = NumberToText(limits.high);
    if (!LowerLimit(clamped, limits.low)) clamped = NumberToText(limits.low);
    return clamped;
}

std::string FitDimension(std::string_view text, DimensionLimits limits)
{
    if (text.size() <= DIMENSION_MAX_LENGTH) return std::string(text);
    double value = TextToNumber(text);
    std::string fitted = NumberToText(value);
    if (fitted.size() <= DIMENSION_MAX_LENGTH) return fitted;

    // Only a number far beyond the limits, or one very close to zero, has a text this long. Within the
    // limits and rounded to nine decimals, every number has a text of at most twelve characters.
    value = std::clamp(value, static_cast<double>(limits.low), static_cast<double>(limits.high));
    return NumberToText(std::round(value * 1e9) / 1e9);
}

std::string StepDimension(std::string_view text, Dimension dimension, StepDirection direction)
{
    const DimensionLimits limits = LimitsOf(dimension);
    // Half a step then rounding lands on the next multiple in the direction of the press. Going down, and
    // going up for the bar width adjustment, the extra 0.01 tips a value just short of halfway over.
    const double half = limits.step / 2.0;
    double value = TextToNumber(text);
    if (direction == StepDirection::Up)
        value += half + (dimension == Dimension::GuardBar ? 0.01 : 0.0);
    else
        value -= half + 0.01;
    return ClampDimension(RoundIt(NumberToText(value), limits.step), limits);
}

void ApplyFieldRules(CodeModel& model)
{
    for (Dimension dimension : DIMENSIONS) {
        // A text with more than its number ("12abc") shows and saves just the number, which is what is drawn.
        std::string& text = DimensionText(model, dimension);
        if (!IsNumberText(text)) text = NumberToText(TextToNumber(text));
        const DimensionLimits limits = LimitsOf(dimension);
        text = FitDimension(ClampDimension(text, limits), limits);
    }
    for (std::string& part : model.parts)
        part = FitPart(ValidPart(part, model.type));
}

} // namespace quillmark
