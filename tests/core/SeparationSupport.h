#pragma once

#include <tiffio.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// Reading back one plate of Ghostscript's tiffsep device, which separates a document into a grey 8-bit TIFF
// per process and spot ink.
namespace quillmark::test {

// Ink amounts, 255 full, rows top first.
struct InkPlate {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;

    int at(int x, int y) const
    {
        return ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)];
    }
};

inline std::optional<InkPlate> ReadInkPlate(const std::filesystem::path& path)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    if (!tiff) return std::nullopt;
    std::uint32_t w = 0, h = 0;
    std::uint16_t samples = 1, bits = 8;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &h);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    std::optional<InkPlate> plate;
    if (samples == 1 && bits == 8) {
        plate.emplace(InkPlate{static_cast<int>(w), static_cast<int>(h),
                               std::vector<std::uint8_t>(std::size_t{w} * h)});
        for (std::uint32_t y = 0; y < h && plate; ++y)
            if (TIFFReadScanline(tiff, plate->ink.data() + std::size_t{y} * w, y) < 0) plate.reset();
    }
    TIFFClose(tiff);
    // The device writes each plate as a picture of it: 255 where no ink goes, 0 where the ink is full.
    if (plate)
        for (std::uint8_t& sample : plate->ink)
            sample = static_cast<std::uint8_t>(255 - sample);
    return plate;
}

} // namespace quillmark::test
