#pragma once

#include "model/picture.h"

#include <optional>
#include <string>

// What the code area shows: the code at the screen's density, framed by corner marks and labelled in mm.
namespace quillmark {

struct Rendering;

inline constexpr int CODE_LEFT = 30; // top-left corner of the code in the code area
inline constexpr int CODE_TOP = 20;

struct ScreenCode {
    float widthPt = 0; // the code's size in points, which frames the corner marks
    float heightPt = 0;
    std::string widthLabel; // millimetres, "#.00"
    std::string heightLabel;
    // The code at one pixel per point, reduced from the rendering at RENDER_SCALE: what the screen shows and
    // the document's preview holds. None when nothing is drawn.
    std::optional<Picture> theSurfacePic;
    // The code for the screen it is shown on, `pixelsPerPoint` device pixels to the point (a screen scaled by
    // 2 has two), reduced from the same rendering. None when nothing is drawn.
    std::optional<Picture> screenPic;
    double pixelsPerPoint = 1;
};

// The code for the screen from its rendering at RENDER_SCALE pixels per point: reduced to one pixel per point
// for theSurfacePic, and to `pixelsPerPoint` device pixels per point for the screen, or to RENDER_SCALE
// when the screen asks for more: the rendering has no finer detail. Throws std::invalid_argument for a
// density that is not a positive number.
ScreenCode ScreenCodeOf(const Rendering& rendering, double pixelsPerPoint = 1);

// The number rounded to two decimals, without a digit before the point below 1: 22.00, .50, .00.
std::string FormatHundredths(double value);

} // namespace quillmark
