/*
 * Keeps a raster as bands of identical rows and paints rectangles into it. Band tops stay in
 * ascending order with the first at row 0, so rowAt and splitAt find a row's band by binary
 * search. fillRect clips the rectangle to the picture and splits bands at its bottom and top rows,
 * so that whole bands cover exactly those rows. It then fills the same columns in each of them.
 */
#include "model/picture.h"

#include <algorithm>
#include <stdexcept>

namespace quillmark {

namespace {

// The columns [left, left + width) within [0, size): left + width is formed only when their signs differ, so
// it cannot overflow.
std::pair<std::int64_t, std::int64_t> ColumnsWithin(std::int64_t left, std::int64_t width, std::int64_t size)
{
    if (width <= 0 || left >= size) return {0, 0};
    const std::int64_t begin = std::max<std::int64_t>(left, 0);
    // With size 10: left 8, width 5 gives [8, 10); left -3, width 5 gives [0, 2); left -10, width
    // 5 gives end -5, which the max below turns into the empty [0, 0).
    const std::int64_t end = left < 0 ? std::min(left + width, size) : left + std::min(width, size - left);
    return {begin, std::max(begin, end)};
}

} // namespace

Picture::Picture(int width, int height) : _width(width), _height(height)
{
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE)
        throw std::invalid_argument("Picture: side negative or above MAX_SIDE");
    _bands.push_back({0, std::vector<Pixel>(static_cast<std::size_t>(width), WHITE_PIXEL)});
}

std::span<const Pixel> Picture::rowAt(int y) const
{
    assert(y >= 0 && y < _height);
    // The last band that starts at or above y.
    const auto after = std::upper_bound(_bands.begin(), _bands.end(), y,
                                        [](int row, const Band& band) { return row < band.top; });
    // The first band starts at row 0 and y is not negative, so a band always lies before the one
    // found.
    return std::prev(after)->row;
}

std::size_t Picture::splitAt(int y)
{
    auto after = std::upper_bound(_bands.begin(), _bands.end(), y,
                                  [](int row, const Band& band) { return row < band.top; });
    auto band = std::prev(after);
    // A band already starting at y is returned as it is, so repeated splits add no bands.
    if (band->top == y) return static_cast<std::size_t>(band - _bands.begin());
    Band lower{y, band->row};
    // The insertion may move the bands: their beginning is taken only after it.
    const auto inserted = _bands.insert(after, std::move(lower));
    return static_cast<std::size_t>(inserted - _bands.begin());
}

void Picture::fillColumns(std::int64_t left, std::int64_t width, Pixel colour)
{
    fillRect(left, width, 0, _height, colour);
}

void Picture::fillRect(std::int64_t left, std::int64_t width, std::int64_t top, std::int64_t bottom, Pixel colour)
{
    const auto [begin, end] = ColumnsWithin(left, width, _width);
    const int first = static_cast<int>(std::clamp<std::int64_t>(top, 0, _height));
    const int last = static_cast<int>(std::clamp<std::int64_t>(bottom, 0, _height));
    if (end <= begin || last <= first) return;
    // The index the loop starts from is taken after both splits are made.
    if (last < _height) splitAt(last);
    for (std::size_t k = first > 0 ? splitAt(first) : 0; k < _bands.size() && _bands[k].top < last; ++k)
        std::fill(_bands[k].row.begin() + begin, _bands[k].row.begin() + end, colour);
}

} // namespace quillmark
