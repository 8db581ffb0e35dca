#pragma once

#include <cstdint>
#include <vector>

// The code on a grid of pixels at a chosen resolution, as the PNG and TIFF exports write it. A one-track
// code is the same line from top to bottom, so its bitmap is one row of runs repeated `height` times; a
// two-track code is a few bands of rows (the upper track, the lower track), each one row repeated.
//
// Edges are rounded by one rule: an edge at x points lies between columns at ceil(x * dpi / 72 - 1/2), so a
// pixel is inked exactly when its centre lies within the bar (a centre on a left edge is in, on a right edge
// out). Each edge is rounded on its own, from the bar's place in the layout, so no bar's rounding moves
// another, and every edge is within half a pixel of where the layout puts it. The top and bottom edges of a
// bar that spans only a track are rounded by the same rule, measured down from the top of the box as the
// rows are counted: the tracks meet where their shared edge rounds to, without a gap or an overlap.
namespace quillmark {

struct BarGeometry;

// The resolutions a bitmap can be made at. At the lowest, the thinnest bar the limits allow (a quarter of a
// millimetre less 100 micrometres) is still more than a pixel wide; the highest keeps the widest code within
// 400,000 pixels.
inline constexpr double MIN_DPI = 200;
inline constexpr double MAX_DPI = 9600;

struct PixelRun {
    std::int64_t left = 0;   // the first column of the bar
    std::int64_t right = 0;  // the column after its last
    int part = 0;            // 0-based
    std::int64_t top = 0;    // the first row of the bar, 0 at the top of the box
    std::int64_t bottom = 0; // the row after its last: the box's height for a bar that spans it
};

// Rows [top, bottom) of the bitmap, every one of them the same row: the bars that cross them.
struct PixelBand {
    std::int64_t top = 0;
    std::int64_t bottom = 0;
    std::vector<PixelRun> bars; // left to right
};

struct PixelLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::vector<PixelRun> bars; // left to right, each at least one pixel wide with a gap before the next
};

// Where the edge at `points` falls between columns (or rows) at `dpi`.
std::int64_t PixelEdge(double points, double dpi);

// The bars of `geometry` (in points) at `dpi`: the box's width and height in pixels and each bar's columns
// and rows. Throws std::invalid_argument for a resolution outside MIN_DPI..MAX_DPI, a geometry with nothing
// to draw, or a bar or gap that would vanish.
PixelLayout LayOutPixels(const BarGeometry& geometry, double dpi);

// The rows of `layout` cut where a bar begins or ends, top to bottom: one band for a code whose bars all
// span the box. Together the bands cover every row once.
std::vector<PixelBand> PixelBands(const PixelLayout& layout);

} // namespace quillmark
