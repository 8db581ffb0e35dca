#pragma once

#include <QImage>

// The one adapter from the core's picture to Qt's.
namespace quillmark {

class Picture;

// A 32-bit RGB image of `picture`, every row of it.
QImage ToQImage(const Picture& picture);

// The fewest rows of `picture` that draw it when stretched to the picture's height: a 1-pixel-high image of
// its one row for a picture of one band, so that a rendering at five pixels per point is drawn without
// building all its identical rows; every row, as ToQImage, for a picture of several bands (a two-track
// code's tracks), whose bands need not be of one height.
QImage RowImage(const Picture& picture);

} // namespace quillmark
