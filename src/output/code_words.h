#pragma once

#include "model/code_model.h"
#include "model/dimensions.h"

#include <optional>
#include <string>
#include <string_view>

// A code's settings as words, the command line's and a page address's alike ("567:#ff0000", "150"): each
// value checked by the window's rules and set into a model, or refused with the window's message.
namespace quillmark {

// What became of one value: refused (`error`), used as given, or brought within its limits (`warning`).
struct ValueCheck {
    std::string error;
    std::string warning;
};

// "#rrggbb" or "r,g,b" with each of red, green and blue from 0 to 255.
std::optional<Rgb> ParseColour(std::string_view text);

// The part's text after the window's entry check, or the check's message ("65534 is the MAX!").
ValueCheck SetPart(CodeModel& model, int part, std::string_view text);
// A part's colour: a screen colour ("#rrggbb" or "r,g,b"), process inks ("cmyk=0,100,100,0", each a
// percentage) or a spot ink with its alternate ("spot=Brand Red@0,90,85,0"); the screen shows an ink's
// percentages converted.
ValueCheck SetColour(CodeModel& model, int part, std::string_view text);

// Part `part`'s colour as SetColour reads it.
std::string ColourText(const CodeModel& model, int part);

// A dimension's text: refused unless it is a number, brought within the limits with a warning as the window
// brings it when the field loses the focus.
ValueCheck SetDimension(CodeModel& model, Dimension dimension, std::string_view text);

// Why `model` cannot be saved as the window saves it: no part 1, a part after an empty one, or parts that are
// no code of its type. Empty when it can.
std::string PartsProblem(const CodeModel& model);

// The code type named `key` ("parts", "one-value", "two-track"), or why there is none.
ValueCheck SetType(CodeModel& model, std::string_view key);

} // namespace quillmark
