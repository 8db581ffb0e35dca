#include "formats/bitmap.h"

#include "model/bar_geometry.h"

#include <cmath>
#include <stdexcept>

namespace quillmark {

std::int64_t PixelEdge(double points, double dpi)
{
    return static_cast<std::int64_t>(std::ceil(points * dpi / 72 - 0.5));
}

PixelLayout LayOutPixels(const BarGeometry& geometry, double dpi)
{
    if (!(dpi >= MIN_DPI && dpi <= MAX_DPI))
        throw std::invalid_argument("a bitmap's resolution must lie from 200 to 9600 dpi");
    if (geometry.empty() || geometry.scale != 1)
        throw std::invalid_argument("a bitmap needs a code laid out in points");

    PixelLayout layout;
    layout.width = PixelEdge(geometry.program.width, dpi);
    layout.height = PixelEdge(geometry.program.height, dpi);
    layout.bars.reserve(geometry.bars.size());
    std::int64_t previousRight = 0;
    for (const Bar& bar : geometry.bars) {
        if (!bar.spansBox(geometry.height))
            throw std::invalid_argument("a bitmap repeats one row: every bar must span the code's height");
        const PixelRun run{PixelEdge(bar.left, dpi), PixelEdge(bar.left + bar.width, dpi), bar.part};
        if (run.right <= run.left || run.left <= previousRight || run.right >= layout.width)
            throw std::invalid_argument("at this resolution a bar or a space of the code would vanish");
        layout.bars.push_back(run);
        previousRight = run.right;
    }
    if (layout.height < 1) throw std::invalid_argument("at this resolution the code would have no height");
    return layout;
}

} // namespace quillmark
