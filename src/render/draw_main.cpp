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
        // pixel, but the edges keep their full precision, so no error builds up along the code. A bar that
        // spans only a track has its top and bottom edges truncated, counted from the top of the picture, so
        // the two tracks meet without a gap.
        for (const Bar& bar : g.bars) {
            const Pixel colour = Pixel::FromRgb(code.colours[static_cast<std::size_t>(bar.part)]);
            if (bar.spansBox(g.height)) {
                picture.fillColumns(TruncToInt64(bar.left), TruncToInt64(bar.width), colour);
                continue;
            }
            picture.fillRect(TruncToInt64(bar.left), TruncToInt64(bar.width),
                             TruncToInt64(g.height - (bar.bottom + bar.height)), TruncToInt64(g.height - bar.bottom),
                             colour);
        }
    }
    rendering.picture = std::move(picture);
    rendering.theCodeWidthDisplay = g.width * MM_PER_POINT / scale;
    return rendering;
}

} // namespace quillmark
