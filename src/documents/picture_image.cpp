/*
 * Converts the core's picture, held as horizontal bands that each repeat one row of pixels, into a
 * 32-bit RGB QImage. ToQImage converts each band's row once into the band's top line and copies
 * that line down to the next band's top. RowImage builds a single line for a one-band picture and
 * otherwise hands the picture to ToQImage.
 */
#include "documents/picture_image.h"

#include "model/picture.h"

#include <cstring>
#include <span>

namespace quillmark {
namespace {

// Writes the row's pixels left to right from x = 0 into scanline y, as opaque colours through
// qRgb.
void FillRow(std::span<const Pixel> row, QImage& image, int y)
{
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (const Pixel pixel : row) {
        const Rgb colour = pixel.ToRgb();
        *line++ = qRgb(colour.red, colour.green, colour.blue);
    }
}

} // namespace

QImage ToQImage(const Picture& picture)
{
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    if (image.isNull()) return image; // an empty picture, or one too large to hold every row

    // Each band's row is converted once and copied down the band.
    const auto rowBytes = static_cast<std::size_t>(picture.width()) * sizeof(QRgb);
    const std::span<const Picture::Band> bands = picture.bands();
    for (std::size_t k = 0; k < bands.size(); ++k) {
        const int top = bands[k].top;
        // A band runs down to the next band's top, and the last band runs to the image's bottom.
        const int bottom = k + 1 < bands.size() ? bands[k + 1].top : image.height();
        FillRow(bands[k].row, image, top);
        // Copies the line just converted instead of converting the row again.
        for (int y = top + 1; y < bottom; ++y)
            std::memcpy(image.scanLine(y), image.constScanLine(top), rowBytes);
    }
    return image;
}

QImage RowImage(const Picture& picture)
{
    if (!picture.oneBand()) return ToQImage(picture);
    // Height 1 for any picture that has rows; a picture with no rows yields a null image, which is
    // left unfilled.
    QImage image(picture.width(), picture.height() > 0 ? 1 : 0, QImage::Format_RGB32);
    if (!image.isNull()) FillRow(picture.row(), image, 0);
    return image;
}

} // namespace quillmark
