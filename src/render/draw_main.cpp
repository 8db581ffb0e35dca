#include "render/draw_main.h"

#include "model/code.h"
#include "model/numbers.h"
#include "model/units.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quillmark {

namespace {

// Only dimension texts far outside their limits make a side negative; such a side is empty.
int PictureSide(double pixels)
{
    const std::int64_t side = TruncToInt64(pixels);
    if (side > Picture::MAX_SIDE)
        throw std::invalid_argument("DrawMain: the code is larger than the largest picture");
    return static_cast<int>(std::max<std::int64_t>(side, 0));
}

} // namespace

Rendering DrawMain(const Code& code, double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        throw std::invalid_argument("DrawMain: the scale must be a positive number");

    Rendering rendering;
    rendering.geometry = LayOutBars(code, scale);
    const BarGeometry& g = rendering.geometry;
    rendering.theCodeHeightDisplay = g.height * MM_PER_POINT / scale;
    if (g.empty()) return rendering; // not even a white picture

    Picture picture(PictureSide(g.width), PictureSide(g.height));
    if (picture.height() > 0) {
        // Edge and width are truncated each on their own, not their sum: neighbouring bars may differ by a
        // pixel, but the edges keep their full precision, so no error builds up along the code.
        for (const Bar& bar : g.bars) {
            if (!bar.spansBox(g.height))
                throw std::invalid_argument("DrawMain: a picture repeats one row; every bar spans the code");
            picture.fillColumns(TruncToInt64(bar.left), TruncToInt64(bar.width),
                                Pixel::FromRgb(code.colours[static_cast<std::size_t>(bar.part)]));
        }
    }
    rendering.picture = std::move(picture);
    rendering.theCodeWidthDisplay = g.width * MM_PER_POINT / scale;
    return rendering;
}

} // namespace quillmark
