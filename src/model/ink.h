#pragma once

#include "model/colour.h"

// The process inks a part colour prints with. Two colours that look different on screen can print with the
// same inks; wherever the program decides whether two parts are one code or two, it compares inks.
namespace quillmark {

// Whole percentages of cyan, magenta, yellow and black, the grey component wholly in black: black is
// 0 0 0 100, red 0 100 100 0. Each screen channel is first rounded to a whole percentage, so colours a hair
// apart print with the same inks.
struct Ink {
    float cyan = 0;
    float magenta = 0;
    float yellow = 0;
    float black = 0;

    friend constexpr bool operator==(const Ink&, const Ink&) = default;
};

Ink InkOf(Rgb colour);

} // namespace quillmark
