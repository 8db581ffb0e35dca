#pragma once

#include "model/file_type.h"

#include <string>

// The code as a PNG image at a chosen resolution, in the parts' screen colours (sRGB).
//
// An indexed image: palette entry 0 is the white box, then one entry per distinct part colour, at the fewest
// bits per pixel that hold them (1, 2 or 4). pHYs holds the resolution in pixels per metre, sRGB says how
// to read the colours, tEXt gives the title (the name a save proposes) and the software. Every row is
// filtered "Up", so all rows but the first of each band of equal rows are zeros, and compressed by zlib run
// by run.
namespace quillmark {

struct BarGeometry;
struct Code;

inline constexpr FileType PNG_FILE{"PNG images", "png"};

// The PNG of `code` laid out as `geometry` (in points) at `dpi`, its bars placed by LayOutPixels. Rows are
// written one at a time: memory stays at a few rows whatever the size. Throws std::invalid_argument where
// LayOutPixels does, and std::runtime_error when the PNG library fails.
std::string PngBytes(const Code& code, const BarGeometry& geometry, double dpi);

} // namespace quillmark
