#pragma once

#include "render/picture.h"

#include <optional>
#include <string>

// What the code area shows: the code at the screen's density, framed by corner marks and labelled in mm.
namespace quillmark {

struct CodeModel;
struct Globals;

inline constexpr int CODE_LEFT = 30; // top-left corner of the code in the code area
inline constexpr int CODE_TOP = 20;

struct ScreenCode {
    float widthPt = 0; // the code's size in points, which frames the corner marks
    float heightPt = 0;
    std::string widthLabel; // millimetres, "#.00"
    std::string heightLabel;
};

// Brings the display up to date: applies the part order to `model`, renders at theIS pixels per point,
// reduces that to one pixel per point into theSurfacePic (none when nothing is drawn) and returns the frame.
ScreenCode RenderScreenCode(CodeModel& model, Globals& globals);

// The code for a screen with more (or fewer) device pixels than points, such as one scaled by 2.
struct ScreenDrawing {
    ScreenCode frame;            // in points, as on any screen
    std::optional<Picture> code; // none when nothing is drawn
    double pixelsPerPoint = 1;   // the density of `code`
};

// RenderScreenCode, and the code reduced from the same rendering to `pixelsPerPoint` device pixels per
// point, or to theIS when the screen asks for more: the rendering has no finer detail. theSurfacePic stays at
// one pixel per point. Throws std::invalid_argument for a density that is not a positive number.
ScreenDrawing RenderScreenDrawing(CodeModel& model, Globals& globals, double pixelsPerPoint);

// The number rounded to two decimals, without a digit before the point below 1: 22.00, .50, .00.
std::string FormatHundredths(double value);

} // namespace quillmark
