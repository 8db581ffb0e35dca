#pragma once

#include <cstdint>
#include <vector>

// The code on a grid of pixels at a chosen resolution, as the PNG and TIFF exports write it. Every line of
// a code is the same line, so a bitmap is one row of runs repeated `height` times.
//
// Edges are rounded by one rule: an edge at x points lies between columns at ceil(x * dpi / 72 - 1/2), so a
// pixel is inked exactly when its centre lies within the bar (a centre on a left edge is in, on a right edge
// out). Each edge is rounded on its own, from the bar's place in the layout, so no bar's rounding moves
// another, and every edge is within half a pixel of where the layout puts it.
namespace quillmark {

struct BarGeometry;

// The resolutions a bitmap can be made at. At the lowest, the thinnest bar the limits allow (a quarter of a
// millimetre less 100 micrometres) is still more than a pixel wide; the highest keeps the widest code within
// 400,000 pixels.
inline constexpr double MIN_DPI = 200;
inline constexpr double MAX_DPI = 9600;

struct PixelRun {
    std::int64_t left = 0;  // the first column of the bar
    std::int64_t right = 0; // the column after its last
    int part = 0;           // 0-based
};

struct PixelLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::vector<PixelRun> bars; // left to right, each at least one pixel wide with a gap before the next
};

// Where the edge at `points` falls between columns at `dpi`.
std::int64_t PixelEdge(double points, double dpi);

// The bars of `geometry` (in points) at `dpi`: the box's width and height in pixels and each bar's columns.
// Throws std::invalid_argument for a resolution outside MIN_DPI..MAX_DPI, a geometry with nothing to draw,
// or a bar or gap that would vanish.
PixelLayout LayOutPixels(const BarGeometry& geometry, double dpi);

} // namespace quillmark
