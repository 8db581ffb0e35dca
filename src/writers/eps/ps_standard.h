#pragma once

#include "model/file_type.h"

#include <ctime>
#include <string>

// The document a save writes: DOS EPS header, TIFF preview, and the PostScript program that draws the code
// in CMYK at its printed size.
namespace quillmark {

struct BarGeometry;
struct Code;
class Picture;

inline constexpr FileType EPS_FILE{"Quillmark documents", "eps"};

// The whole document for `code`, laid out as `geometry`, with `preview` (the code at one pixel per point)
// as its screen preview. Throws std::invalid_argument for a preview too large for the TIFF's 16-bit sizes or
// a document too large for the header's 32-bit offsets.
std::string WriteDosEps(const Code& code, const BarGeometry& geometry, const Picture& preview,
                        const std::tm& when);

} // namespace quillmark
