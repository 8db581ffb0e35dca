#pragma once

#include "model/colour.h"

#include <array>
#include <string>
#include <string_view>

// The inks a part prints with. A part's ink is its screen colour's conversion (as ever), four process
// percentages typed exactly, or a spot ink: a named ink with the process percentages that stand for it where
// it is not available (its alternate). Wherever the program decides whether two parts are one code or two,
// it compares inks: two colours that look different on screen can print with the same process inks, and two
// parts of one spot ink print on one plate whatever their alternates.
namespace quillmark {

enum class InkKind { Screen, Process, Spot };

// Percentages of cyan, magenta, yellow and black, each 0 to 100.
using CmykPercent = std::array<float, 4>;

// The longest spot ink name: what PostScript and PDF readers take as a name.
inline constexpr std::size_t SPOT_NAME_MAX = 63;

struct Ink {
    float cyan = 0;
    float magenta = 0;
    float yellow = 0;
    float black = 0;
    std::string spot; // a spot ink's name, empty for process inks; the percentages are its alternate
    bool typed = false; // the percentages were typed, not worked out from a screen colour

    CmykPercent cmyk() const { return {cyan, magenta, yellow, black}; }
    bool isSpot() const { return !spot.empty(); }

    friend bool operator==(const Ink& a, const Ink& b)
    {
        if (a.isSpot() || b.isSpot()) return a.spot == b.spot;
        return a.cmyk() == b.cmyk();
    }
};

// A screen colour's process inks, in whole percentages, the grey component wholly in black: black is
// 0 0 0 100, red 0 100 100 0. Each screen channel is first rounded to a whole percentage, so colours a hair
// apart print with the same inks.
Ink InkOf(Rgb colour);

// The colour the screen shows for process percentages: each channel 255 x (1 - ink) x (1 - black).
Rgb ScreenColourOf(const CmykPercent& cmyk);

// How a part's ink is chosen: from its screen colour (the default), as process percentages, or as a spot ink
// with its alternate. For the two exact kinds the part's screen colour is the conversion of the percentages.
struct PartInk {
    InkKind kind = InkKind::Screen;
    CmykPercent cmyk{};          // the process percentages, or the spot ink's alternate
    std::string spotName; // a spot ink's name

    friend bool operator==(const PartInk&, const PartInk&) = default;
};

// The ink a part of `colour` chosen as `chosen` prints with.
Ink InkOf(const PartInk& chosen, Rgb colour);

// Why `name` cannot name a spot ink, in words for the user; empty when it can. A name is 1 to 63 printable
// ASCII characters without parentheses or backslashes, and neither starts nor ends with a space, so it is
// written as it stands in PostScript, PDF and the document's comments.
std::string SpotNameProblem(std::string_view name);

// Why `cmyk` are no ink percentages; empty when each is a number from 0 to 100.
std::string PercentagesProblem(const CmykPercent& cmyk);

} // namespace quillmark
