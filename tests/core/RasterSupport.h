#pragma once

#include <png.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Reading bitmaps back in the tests: a PNG decoded by libpng to 8-bit RGB on white paper, and the runs of
// colour along one of its rows; a grey PGM as Ghostscript writes it, as inked pixels.
namespace quillmark::test {

struct RgbRaster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> samples; // red, green, blue per pixel, rows top first

    std::uint32_t at(int x, int y) const
    {
        const std::size_t i =
            3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
        return std::uint32_t{samples[i]} << 16 | std::uint32_t{samples[i + 1]} << 8 | samples[i + 2];
    }
};

inline std::optional<RgbRaster> DecodePng(std::string_view bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    RgbRaster raster;
    raster.width = static_cast<int>(image.width);
    raster.height = static_cast<int>(image.height);
    raster.samples.resize(PNG_IMAGE_SIZE(image));
    // What a renderer leaves transparent, such as a last column the page only partly covers, reads as paper.
    const png_color paper{255, 255, 255};
    if (!png_image_finish_read(&image, &paper, raster.samples.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return raster;
}

struct ColourRun {
    int left = 0;
    int right = 0;            // the column after the run
    std::uint32_t colour = 0; // 0xRRGGBB
};

// The runs of colour other than white along row y.
inline std::vector<ColourRun> RunsOnRow(const RgbRaster& raster, int y)
{
    std::vector<ColourRun> runs;
    for (int x = 0; x < raster.width;) {
        const std::uint32_t colour = raster.at(x, y);
        int end = x + 1;
        while (end < raster.width && raster.at(end, y) == colour)
            ++end;
        if (colour != 0xFFFFFF) runs.push_back({x, end, colour});
        x = end;
    }
    return runs;
}

inline std::uint32_t Packed(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue;
}

// Which pixels of an image are inked, rows top first.
struct InkRaster {
    int width = 0;
    int height = 0;
    std::vector<bool> ink;

    bool at(int x, int y) const
    {
        return ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)];
    }
};

// A binary PGM as Ghostscript writes it: "P5", comments, width, height, 255, then a byte per pixel.
inline std::optional<InkRaster> ReadPgm(const std::string& bytes)
{
    std::istringstream in(bytes);
    std::string magic;
    in >> magic;
    if (magic != "P5") return std::nullopt;
    std::vector<int> numbers;
    while (numbers.size() < 3 && in) {
        in >> std::ws;
        if (in.peek() == '#') {
            std::string comment;
            std::getline(in, comment);
            continue;
        }
        int n = 0;
        if (in >> n) numbers.push_back(n);
    }
    if (numbers.size() < 3) return std::nullopt;
    in.get(); // the one white space after the maximum
    InkRaster raster{numbers[0], numbers[1], {}};
    const auto start = static_cast<std::size_t>(in.tellg());
    const std::size_t count =
        static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height);
    if (bytes.size() < start + count) return std::nullopt;
    raster.ink.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        raster.ink.push_back(static_cast<unsigned char>(bytes[start + i]) < 128);
    return raster;
}

} // namespace quillmark::test
