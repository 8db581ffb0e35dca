/*
 * Builds what the screen shows for a rendered code. ScreenCodeOf checks the density, caps it at
 * RENDER_SCALE, and reduces the rendering's picture through ReduceRendering twice: once to one
 * pixel per point and once to the capped density. When the two densities are equal, the second
 * picture is a copy of the first. The sizes in points and the millimetre labels come from the
 * rendering's display sizes, the labels through FormatHundredths.
 */
#include "render/screen.h"

#include "model/numbers.h"
#include "model/units.h"
#include "render/draw_main.h"
#include "render/reduce.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace quillmark {

namespace {

// The rendering reduced to `pixelsPerPoint` pixels per point, its sides truncated. Divided first, so that at
// one pixel per point the sides are exactly those of the document's preview.
Picture ReduceRendering(const Rendering& rendering, double pixelsPerPoint)
{
    const BarGeometry& g = rendering.geometry;
    // The side in points is g.width / RENDER_SCALE; it is scaled to the density and truncated, and
    // a negative result becomes 0.
    const int width = std::max(TruncToInt32(g.width / RENDER_SCALE * pixelsPerPoint), 0);
    const int height = std::max(TruncToInt32(g.height / RENDER_SCALE * pixelsPerPoint), 0);
    return ReducePicture(*rendering.picture, width, height);
}

} // namespace

ScreenCode ScreenCodeOf(const Rendering& rendering, double pixelsPerPoint)
{
    // Written as !(x > 0) so that NaN, which fails every comparison, is refused too; infinity is
    // caught by isfinite.
    if (!(pixelsPerPoint > 0) || !std::isfinite(pixelsPerPoint))
        throw std::invalid_argument("RenderScreenCode: the density must be a positive number");

    ScreenCode screen;
    screen.pixelsPerPoint = std::min(pixelsPerPoint, RENDER_SCALE);
    if (rendering.picture) {
        screen.theSurfacePic = ReduceRendering(rendering, 1);
        // At one pixel per point, the picture already reduced is copied instead of reducing the
        // rendering a second time.
        screen.screenPic = screen.pixelsPerPoint == 1 ? screen.theSurfacePic->copy()
                                                      : ReduceRendering(rendering, screen.pixelsPerPoint);
    }
    screen.widthPt = NarrowToFloat(rendering.theCodeWidthDisplay * POINTS_PER_MM);
    screen.heightPt = NarrowToFloat(rendering.theCodeHeightDisplay * POINTS_PER_MM);
    screen.widthLabel = FormatHundredths(rendering.theCodeWidthDisplay);
    screen.heightLabel = FormatHundredths(rendering.theCodeHeightDisplay);
    return screen;
}

std::string FormatHundredths(double value)
{
    std::string text = DecimalText(value, 2, std::ios_base::fixed);
    // A small negative value rounds to "-0.00"; making it "0.00" lets the next step shorten it to
    // ".00". For example, 0.5 gives "0.50" then ".50", and -0.5 gives "-0.50" then "-.50".
    if (text == "-0.00") text = "0.00";
    if (text.starts_with("0."))
        text.erase(0, 1);
    else if (text.starts_with("-0."))
        text.erase(1, 1);
    return text;
}

} // namespace quillmark
