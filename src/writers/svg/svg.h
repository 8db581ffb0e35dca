#pragma once

#include "model/file_type.h"

#include <string>

// The code as an SVG image, for proofs on screen and on the web. SVG has no CMYK: the bars are in the parts'
// screen colours (sRGB), and print goes through the document or the PDF.
//
// The root element is the code's size in millimetres with a viewBox in points, so one user unit is one
// point; a white rect for the code's box, then one rect per bar, grouped by part, all with crisp edges.
namespace quillmark {

struct BarGeometry;
struct Code;

inline constexpr FileType SVG_FILE{"SVG images", "svg"};

// The SVG of `code` laid out as `geometry` (in points). Throws std::invalid_argument for a geometry with
// nothing to draw.
std::string SvgBytes(const Code& code, const BarGeometry& geometry);

} // namespace quillmark
