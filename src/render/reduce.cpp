#include "render/reduce.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace quillmark {

namespace {

// round(sum / count * 31 / 255): the 5-bit level nearest to the mean of `count` 8-bit values that add up
// to `sum`. Exact in integers; the quotient is estimated through a reciprocal and then corrected, which
// spares a 64-bit division for each channel of each pixel.
class Quantiser {
public:
    explicit constexpr Quantiser(std::int64_t count)
        : _divisor(255 * count * 2), _reciprocal(1.0 / static_cast<double>(_divisor))
    {}

    constexpr std::uint16_t operator()(std::int64_t sum) const
    {
        const std::int64_t dividend = sum * 31 * 2 + _divisor / 2;
        auto quotient = static_cast<std::int64_t>(static_cast<double>(dividend) * _reciprocal);
        if ((quotient + 1) * _divisor <= dividend)
            ++quotient;
        else if (quotient * _divisor > dividend)
            --quotient;
        return static_cast<std::uint16_t>(quotient);
    }

private:
    std::int64_t _divisor;
    double _reciprocal;
};

// A target pixel that lies within one run of the source takes the run's pixel as it is, which is only
// right because averaging a single colour gives that colour back.
constexpr bool UniformStaysExact()
{
    const Quantiser one(1);
    for (unsigned level = 0; level < 32; ++level)
        if (one(Pixel{static_cast<std::uint16_t>(level)}.ToRgb().blue) != level) return false;
    return true;
}
static_assert(UniformStaysExact());

// The index after the run of pixels equal to row[k].
std::size_t RunEnd(std::span<const Pixel> row, std::size_t k)
{
    const Pixel pixel = row[k];
    while (++k < row.size() && row[k] == pixel) {
    }
    return k;
}

// Adds `weight` times the area sums of `from` over each target pixel to `sums` (red, green and blue of each
// target pixel in turn), measured as ReduceRow measures them: each target pixel's weights add up to
// from.size(), so the sums of a target pixel come to weight x from.size() times its mean.
void AddRowSums(std::span<const Pixel> from, std::int64_t weight, std::vector<std::int64_t>& sums)
{
    const auto sourceWidth = static_cast<std::int64_t>(from.size());
    const auto targetWidth = static_cast<std::int64_t>(sums.size() / 3);
    std::size_t k = 0;
    std::int64_t sourceEnd = targetWidth;
    std::int64_t at = 0;
    for (std::size_t i = 0; i < sums.size(); i += 3) {
        const std::int64_t end = at + sourceWidth;
        while (at < end) {
            const std::int64_t stop = std::min(sourceEnd, end);
            const std::int64_t share = (stop - at) * weight;
            const Rgb c = from[k].ToRgb();
            sums[i] += c.red * share;
            sums[i + 1] += c.green * share;
            sums[i + 2] += c.blue * share;
            at = stop;
            if (sourceEnd == stop) {
                ++k;
                sourceEnd += targetWidth;
            }
        }
    }
}

// The target row `from` reduces to, written into `to`.
void ReduceRow(std::span<const Pixel> from, std::span<Pixel> to)
{
    const auto sourceWidth = static_cast<std::int64_t>(from.size());
    const auto targetWidth = static_cast<std::int64_t>(to.size());

    // Measured in 1/targetWidth of a source pixel, source pixel k spans [k * targetWidth, (k + 1) *
    // targetWidth) and target pixel i spans [i * sourceWidth, (i + 1) * sourceWidth): every overlap is a
    // whole number, and the weights of one target pixel add up to sourceWidth. Both rows end at
    // sourceWidth * targetWidth, so k stays within the source.
    const Quantiser quantise(sourceWidth);
    std::size_t k = 0;
    std::int64_t sourceEnd = targetWidth; // right edge of source pixel k
    std::size_t runEnd = 0;
    std::int64_t at = 0;
    for (Pixel& pixel : to) {
        const std::int64_t end = at + sourceWidth;
        if (k >= runEnd) runEnd = RunEnd(from, k);

        // Most of a code is quiet zone, bar or gap wider than a target pixel.
        if (static_cast<std::int64_t>(runEnd) * targetWidth >= end) {
            pixel = from[k];
            for (at = end; sourceEnd <= at; sourceEnd += targetWidth)
                ++k;
            continue;
        }

        std::int64_t red = 0, green = 0, blue = 0;
        while (at < end) {
            const std::int64_t stop = std::min(sourceEnd, end);
            const std::int64_t weight = stop - at;
            const Rgb c = from[k].ToRgb();
            red += c.red * weight;
            green += c.green * weight;
            blue += c.blue * weight;
            at = stop;
            if (sourceEnd == stop) {
                ++k;
                sourceEnd += targetWidth;
            }
        }
        pixel =
            Pixel{static_cast<std::uint16_t>(quantise(red) << 10 | quantise(green) << 5 | quantise(blue))};
    }
}

// Paints target rows [top, bottom) with `row`, run by run.
void PaintRows(Picture& target, int top, int bottom, std::span<const Pixel> row)
{
    for (std::size_t x = 0; x < row.size();) {
        const std::size_t end = RunEnd(row, x);
        if (row[x] != WHITE_PIXEL)
            target.fillRect(static_cast<std::int64_t>(x), static_cast<std::int64_t>(end - x), top, bottom,
                            row[x]);
        x = end;
    }
}

// The rows of one band of the source: [top, bottom).
struct SourceBand {
    std::int64_t top;
    std::int64_t bottom;
    std::span<const Pixel> row;
};

std::vector<SourceBand> BandsOf(const Picture& source)
{
    const std::span<const Picture::Band> bands = source.bands();
    std::vector<SourceBand> out;
    out.reserve(bands.size());
    for (std::size_t k = 0; k < bands.size(); ++k)
        out.push_back(
            {bands[k].top, k + 1 < bands.size() ? bands[k + 1].top : source.height(), bands[k].row});
    return out;
}

// A source of several bands, reduced group of rows by group of rows. Measured as the columns are, in
// 1/targetHeight of a source row, source row j spans [j * targetHeight, (j + 1) * targetHeight) and target
// row r spans [r * sourceHeight, (r + 1) * sourceHeight). A target row within one band is that band's row
// reduced, and so is every row after it within the band; a target row across a band boundary is the mean of
// the area it covers: each band's reduced sums weighted by the share of the row the band covers.
void ReduceBands(const Picture& source, Picture& target)
{
    const std::int64_t sourceHeight = source.height();
    const std::int64_t targetHeight = target.height();
    const std::vector<SourceBand> bands = BandsOf(source);
    const auto width = static_cast<std::size_t>(target.width());
    const Quantiser quantise(static_cast<std::int64_t>(source.width()) * sourceHeight);
    std::vector<Pixel> row(width);

    std::size_t b = 0;
    for (std::int64_t r = 0; r < targetHeight;) {
        const std::int64_t top = r * sourceHeight;
        const std::int64_t bottom = top + sourceHeight;
        while (bands[b].bottom * targetHeight <= top)
            ++b;
        const std::int64_t bandBottom = bands[b].bottom * targetHeight;
        if (bottom <= bandBottom) {
            const std::int64_t last = std::min(bandBottom / sourceHeight, targetHeight);
            ReduceRow(bands[b].row, row);
            PaintRows(target, static_cast<int>(r), static_cast<int>(last), row);
            r = last;
            continue;
        }

        std::vector<std::int64_t> sums(3 * width, 0);
        for (std::size_t k = b; k < bands.size() && bands[k].top * targetHeight < bottom; ++k) {
            const std::int64_t from = std::max(top, bands[k].top * targetHeight);
            const std::int64_t to = std::min(bottom, bands[k].bottom * targetHeight);
            AddRowSums(bands[k].row, to - from, sums);
        }
        for (std::size_t x = 0; x < width; ++x)
            row[x] = Pixel{static_cast<std::uint16_t>(
                quantise(sums[3 * x]) << 10 | quantise(sums[3 * x + 1]) << 5 | quantise(sums[3 * x + 2]))};
        PaintRows(target, static_cast<int>(r), static_cast<int>(r + 1), row);
        ++r;
    }
}

} // namespace

Picture ReducePicture(const Picture& source, int width, int height)
{
    Picture target(width, height);
    if (source.width() == 0 || width == 0) return target;
    if (source.oneBand()) {
        ReduceRow(source.row(), target.row());
        return target;
    }
    ReduceBands(source, target);
    return target;
}

} // namespace quillmark
