#pragma once

#include <string>

// A part's inks as the PostScript program and the PDF write them.
namespace quillmark {

struct Rgb;

// Four CMYK fractions, "c m y k", the whole grey component in black: black is "0 0 0 1", red "0 1 1 0".
std::string RGBtoCMYK(Rgb colour);

} // namespace quillmark
