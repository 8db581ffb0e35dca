#pragma once

#include "model/picture.h"

// Shrinking a rendering to the screen.
namespace quillmark {

// `source` resampled to width x height by area averaging: each target pixel is the mean of the source area it
// covers, partly covered source pixels weighted by their share. The target keeps the source's bands where
// they fall on its rows; a row that a band boundary crosses is a band of its own, the mean of the rows it
// covers.
Picture ReducePicture(const Picture& source, int width, int height);

} // namespace quillmark
