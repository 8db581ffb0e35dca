#pragma once

#include <string>

// The fixed PostScript procedures every document defines.
namespace quillmark {

// The definition of CMYKColor: the interpreter's setcmykcolor where it has one, else an RGB conversion.
std::string subCMYK();

// fillCMYK, the boxes WideBox, NarrowBox and LightBox, "%%Begin Program" and the white background.
std::string BoxBlock();

// findcmykcustomcolor and setcustomcolor where the interpreter has none, and fillSpot, which fills with a
// spot ink: a code with spot parts defines them after subCMYK.
std::string SpotBlock();

// SetTrack and TrackBox, which a two-track code's program defines before BoxBlock.
std::string TrackBlock();

} // namespace quillmark
