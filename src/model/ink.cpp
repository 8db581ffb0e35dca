#include "model/ink.h"

#include <algorithm>
#include <cmath>

namespace quillmark {

namespace {

float Percent(std::uint8_t channel)
{
    return static_cast<float>(std::round(channel / 2.55));
}

} // namespace

Ink InkOf(Rgb colour)
{
    const float r = Percent(colour.red);
    const float g = Percent(colour.green);
    const float b = Percent(colour.blue);
    const float m = std::max({r, g, b});
    return {m - r, m - g, m - b, 100 - m};
}

} // namespace quillmark
