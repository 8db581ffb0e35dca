#pragma once

#include "model/bar_geometry.h"
#include "model/picture.h"

#include <optional>

// The one raster renderer of a code.
namespace quillmark {

struct Code;

struct Rendering {
    std::optional<Picture> picture; // none when the code has no width (no bars and no margin)
    BarGeometry geometry;           // at the rendering's scale
    double theCodeWidthDisplay = 0; // millimetres, colour-change gaps included
    double theCodeHeightDisplay = 0;
};

// Draws the code at `scale` pixels per point: bars of every present part in its colour, a colour-change gap
// of one narrow bar where the ink changes between parts, white quiet zones. Throws std::invalid_argument for
// a code wider or taller than Picture::MAX_SIDE pixels (the field rules keep every code well within that),
// and for a scale that is not a positive number.
Rendering DrawMain(const Code& code, double scale);

} // namespace quillmark
