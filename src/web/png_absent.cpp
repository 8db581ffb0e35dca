// The page offers no PNG: the PNG writer is libpng's, which the page's build has not got, and a PNG made
// another way would not be the window's file byte for byte.
#include "writers/png/png.h"

#include <stdexcept>

namespace quillmark {

std::string PngBytes(const Code&, const BarGeometry&, double)
{
    throw std::runtime_error("PNG images are made by the desktop program and quillmark-cli");
}

} // namespace quillmark
