#pragma once

#include "model/file_type.h"

#include <string>

// The code as a CMYK TIFF image at a chosen resolution, for print workflows that place bitmaps.
//
// Baseline TIFF 6.0 with the CMYK extension: 8 bits of cyan, magenta, yellow and black per pixel
// (Photometric Separated, InkSet CMYK), each the ink of the part as the document's PostScript program
// prints it (a percentage p is round(p * 2.55)); XResolution and YResolution in pixels per inch. One row
// per strip, each compressed losslessly by Deflate after the horizontal predictor. The rows of a band of
// equal rows (every row of a one-track code; each track of a two-track code) are the same row, so the
// band's one compressed row is written as each of its strips. The file is written here, byte by byte, with
// zlib for the compression alone; tiff.cpp sets out its layout.
namespace quillmark {

struct BarGeometry;
struct Code;

inline constexpr FileType TIFF_FILE{"TIFF images", "tif"};

// The TIFF of `code` laid out as `geometry` (in points) at `dpi`, its bars placed by LayOutPixels; besides
// the file, memory stays at a few rows whatever the size. Throws std::invalid_argument where LayOutPixels
// does, and std::runtime_error when compression fails or the file would pass the 4 GiB a TIFF addresses.
std::string TiffBytes(const Code& code, const BarGeometry& geometry, double dpi);

} // namespace quillmark
