/*
 * Turns a bar geometry measured in points into pixel columns and rows at a chosen resolution.
 * LayOutPixels checks the resolution and geometry, rounds each bar's edges, and refuses any bar or
 * gap that would vanish; PixelBands then cuts the rows wherever a bar starts or stops.
 */
#include "formats/bitmap.h"

#include "model/bar_geometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quillmark {

namespace {

// The rows of `bar`: the whole height for a bar that spans the box, so that a one-track code's rows never
// depend on how its height rounds twice; else its top and bottom edges, each rounded on its own from the top
// of the box.
void PlaceRows(PixelRun& run, const Bar& bar, const BarGeometry& geometry, std::int64_t height, double dpi)
{
    if (bar.spansBox(geometry.height)) {
        run.top = 0;
        run.bottom = height;
        return;
    }
    // Bars are measured up from the bottom of the box, rows down from its top, so each edge is
    // turned around before rounding and held within the box.
    run.top = std::max<std::int64_t>(PixelEdge(geometry.height - (bar.bottom + bar.height), dpi), 0);
    run.bottom = std::min(PixelEdge(geometry.height - bar.bottom, dpi), height);
    if (run.bottom <= run.top)
        throw std::invalid_argument("at this resolution a bar of the code would vanish");
}

} // namespace

std::int64_t PixelEdge(double points, double dpi)
{
    // At 288 dpi, 72 points gives ceil(287.5) = 288, and 0.375 points, 1.5 pixels, gives ceil(1.0)
    // = 1: column 1's centre lies on that edge and is inked.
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
    if (layout.height < 1) throw std::invalid_argument("at this resolution the code would have no height");
    layout.bars.reserve(geometry.bars.size());
    std::int64_t previousRight = 0;
    for (const Bar& bar : geometry.bars) {
        PixelRun run{PixelEdge(bar.left, dpi), PixelEdge(bar.left + bar.width, dpi), bar.part};
        // previousRight starts at 0 and right must stay below width, so the first bar starts at
        // column 1 or later, and every bar leaves a blank column before the next bar and before
        // the box's edge.
        if (run.right <= run.left || run.left <= previousRight || run.right >= layout.width)
            throw std::invalid_argument("at this resolution a bar or a space of the code would vanish");
        PlaceRows(run, bar, geometry, layout.height, dpi);
        layout.bars.push_back(run);
        previousRight = run.right;
    }
    return layout;
}

std::vector<PixelBand> PixelBands(const PixelLayout& layout)
{
    // A box 100 rows high with one bar over all of it and one over rows 0 to 50 gives cuts 0, 50,
    // 100: two bands, the first with both bars.
    std::vector<std::int64_t> cuts{0, layout.height};
    for (const PixelRun& run : layout.bars) {
        cuts.push_back(run.top);
        cuts.push_back(run.bottom);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<PixelBand> bands;
    bands.reserve(cuts.size() - 1);
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        PixelBand band{cuts[k], cuts[k + 1], {}};
        for (const PixelRun& run : layout.bars)
            if (run.top <= band.top && band.bottom <= run.bottom) band.bars.push_back(run);
        bands.push_back(std::move(band));
    }
    return bands;
}

} // namespace quillmark
