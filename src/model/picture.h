#pragma once

#include "model/colour.h"

#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

// The raster picture of a code, 16 bits per pixel.
//
// A code's picture is a few bands of rows, each band the same row repeated: a one-track code is one band, a
// two-track code at most three (the upper track, the lower track, and where only full bars stand). The
// picture keeps each band's row and where it starts. A 5x rendering of the widest code is then 28 KB
// instead of 40 MB.
namespace quillmark {

// 5 bits each of red, green and blue, red highest.
struct Pixel {
    std::uint16_t value = 0x7FFF;

    static constexpr Pixel FromRgb(Rgb c)
    {
        return {static_cast<std::uint16_t>((c.red >> 3) << 10 | (c.green >> 3) << 5 | (c.blue >> 3))};
    }
    // Each 5-bit channel widened to 8 bits by repeating its top bits, so 31 reads back as 255.
    constexpr Rgb ToRgb() const
    {
        auto widen = [](unsigned v) { return static_cast<std::uint8_t>(v << 3 | v >> 2); };
        return {widen(value >> 10 & 31), widen(value >> 5 & 31), widen(value & 31)};
    }

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

inline constexpr Pixel WHITE_PIXEL = Pixel::FromRgb(WHITE);

class Picture {
public:
    // Large enough for any code within the dimension limits at five pixels per point, with room to spare.
    static constexpr int MAX_SIDE = 1 << 20;

    // Rows [top, next band's top) all hold `row`.
    struct Band {
        int top = 0;
        std::vector<Pixel> row;
    };

    // A white picture of one band; throws std::invalid_argument when a side is negative or above MAX_SIDE.
    Picture(int width, int height);

    Picture(Picture&&) noexcept = default;
    Picture& operator=(Picture&&) noexcept = default;
    Picture copy() const { return *this; }

    int width() const { return _width; }
    int height() const { return _height; }

    // Top to bottom; the first starts at row 0.
    std::span<const Band> bands() const { return _bands; }
    bool oneBand() const { return _bands.size() == 1; }

    // The row every row of a picture of one band is.
    std::span<const Pixel> row() const
    {
        assert(oneBand());
        return _bands.front().row;
    }
    std::span<Pixel> row()
    {
        assert(oneBand());
        return _bands.front().row;
    }

    // Row y, 0 at the top.
    std::span<const Pixel> rowAt(int y) const;

    Pixel pixel(int x, int y) const
    {
        assert(x >= 0 && x < width() && y >= 0 && y < height());
        return rowAt(y)[static_cast<std::size_t>(x)];
    }

    // Paints the columns [left, left + width) from top to bottom; the part outside the picture is dropped,
    // and a width of zero or less paints nothing.
    void fillColumns(std::int64_t left, std::int64_t width, Pixel colour);

    // Paints the columns [left, left + width) of the rows [top, bottom), splitting bands where the rows
    // begin and end; what lies outside the picture is dropped.
    void fillRect(std::int64_t left, std::int64_t width, std::int64_t top, std::int64_t bottom, Pixel colour);

private:
    Picture(const Picture&) = default;
    Picture& operator=(const Picture&) = default;

    // Makes a band start at row y (0 < y < height), a copy of the band it was in; the index of that band.
    std::size_t splitAt(int y);

    std::vector<Band> _bands;
    int _width;
    int _height;
};

} // namespace quillmark
