#pragma once

#include <string>

// A part's inks as the PostScript program and the PDF write them.
namespace quillmark {

struct Ink;

// The ink's four CMYK fractions, "c m y k" (a spot ink's alternate): a screen colour's ink has the whole grey
// component in black, so black is "0 0 0 1", red "0 1 1 0".
std::string CmykText(const Ink& ink);

} // namespace quillmark
