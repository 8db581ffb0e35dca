#include "render/screen.h"

#include "model/assembly.h"
#include "model/globals.h"
#include "model/numbers.h"
#include "render/draw_main.h"
#include "render/reduce.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace quillmark {

namespace {

// The rendering at theIS reduced to `pixelsPerPoint` pixels per point, its sides truncated. Divided first, so
// that at one pixel per point the sides are exactly those of the document's preview.
Picture ReduceRendering(const Picture& rendering, const Globals& globals, double pixelsPerPoint)
{
    const int width = std::max(TruncToInt32(globals.theCodeWidth / globals.theIS * pixelsPerPoint), 0);
    const int height = std::max(TruncToInt32(globals.theHeight / globals.theIS * pixelsPerPoint), 0);
    return ReducePicture(rendering, width, height);
}

ScreenCode Frame(const Globals& globals)
{
    ScreenCode screen;
    screen.widthPt = NarrowToFloat(globals.theCodeWidthDisplay * globals.theConZ);
    screen.heightPt = NarrowToFloat(globals.theCodeHeightDisplay * globals.theConZ);
    screen.widthLabel = FormatHundredths(globals.theCodeWidthDisplay);
    screen.heightLabel = FormatHundredths(globals.theCodeHeightDisplay);
    return screen;
}

// Renders at theIS and leaves the code at one pixel per point in theSurfacePic; returns the rendering.
std::optional<Picture> RenderForScreen(CodeModel& model, Globals& globals)
{
    ApplyPartOrder(model);
    std::optional<Picture> rendering = DrawMain(model, globals, globals.theIS);
    if (rendering)
        globals.theSurfacePic = ReduceRendering(*rendering, globals, 1);
    else
        globals.theSurfacePic.reset();
    return rendering;
}

} // namespace

ScreenCode RenderScreenCode(CodeModel& model, Globals& globals)
{
    RenderForScreen(model, globals);
    return Frame(globals);
}

ScreenDrawing RenderScreenDrawing(CodeModel& model, Globals& globals, double pixelsPerPoint)
{
    if (!(pixelsPerPoint > 0) || !std::isfinite(pixelsPerPoint))
        throw std::invalid_argument("RenderScreenDrawing: the density must be a positive number");

    const std::optional<Picture> rendering = RenderForScreen(model, globals);
    ScreenDrawing drawing;
    drawing.frame = Frame(globals);
    drawing.pixelsPerPoint = std::min(pixelsPerPoint, globals.theIS);
    if (drawing.pixelsPerPoint == 1 && globals.theSurfacePic)
        drawing.code = globals.theSurfacePic->copy();
    else if (rendering)
        drawing.code = ReduceRendering(*rendering, globals, drawing.pixelsPerPoint);
    return drawing;
}

std::string FormatHundredths(double value)
{
    // Enough for the 309 digits before the point of the largest double.
    std::array<char, 400> buffer;
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    if (error != std::errc{}) return {};
    std::string text(buffer.data(), end);
    if (text == "-0.00") text = "0.00";
    if (text.starts_with("0."))
        text.erase(0, 1);
    else if (text.starts_with("-0."))
        text.erase(1, 1);
    return text;
}

} // namespace quillmark
