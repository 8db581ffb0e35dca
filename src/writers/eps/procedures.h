#pragma once

#include <string>

// The fixed PostScript procedures every document defines.
namespace quillmark {

// The definition of CMYKColor: the interpreter's setcmykcolor where it has one, else an RGB conversion.
std::string subCMYK();

// fillCMYK, the boxes WideBox, NarrowBox and LightBox, "%%Begin Program" and the white background.
std::string BoxBlock();

// SetTrack and TrackBox, which a two-track code's program defines before BoxBlock.
std::string TrackBlock();

} // namespace quillmark
