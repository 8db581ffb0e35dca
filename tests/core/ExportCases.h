#pragma once

#include "TestSupport.h"

#include <vector>

// The codes every export is checked with, and the inks each part prints with, worked out by hand from its
// colour: each screen channel to a whole percentage, the grey component all black.
namespace quillmark::test {

struct Cmyk {
    int c = 0, m = 0, y = 0, k = 0; // 0 to 255, 255 being full ink

    friend bool operator==(const Cmyk&, const Cmyk&) = default;
};

struct ExportCase {
    const char* name;
    ModelSetup setup;
    std::vector<Cmyk> inks; // of each present part
};

inline const ExportCase EXPORT_CASES[] = {
    {"code-1234", {.parts = {"1234"}}, {{0, 0, 0, 255}}},
    {"three-colours",
     {.parts = {"12", "345", "6789"}, .colours = {BLACK, RED, BLUE}, .magText = "150", .guardBarText = "-20"},
     {{0, 0, 0, 255}, {0, 255, 255, 0}, {255, 255, 0, 0}}},
    // 0 128 255 is 0 50 100 %: cyan 100, magenta 50; grey 128 is 50 % black.
    {"mixed-inks",
     {.parts = {"1", "65534", "4097"},
      .colours = {Rgb{0, 128, 255}, Rgb{128, 128, 128}, BLACK},
      .heightText = "15",
      .guardBarText = "25",
      .marginText = "6"},
     {{255, 128, 0, 0}, {0, 0, 0, 128}, {0, 0, 0, 255}}},
    {"thinnest-bars",
     {.parts = {"65534", "21845"}, .colours = {GREEN, BLACK}, .magText = "50", .guardBarText = "-100"},
     {{255, 0, 255, 0}, {0, 0, 0, 255}}},
    {"widest-bars",
     {.parts = {"999", "7"},
      .colours = {Rgb{128, 128, 128}, BLACK},
      .magText = "500",
      .heightText = "5",
      .guardBarText = "250"},
     {{0, 0, 0, 128}, {0, 0, 0, 255}}},
};

inline std::string ToString(const Cmyk& ink)
{
    return std::to_string(ink.c) + ' ' + std::to_string(ink.m) + ' ' + std::to_string(ink.y) + ' ' +
           std::to_string(ink.k);
}

// Equal within one step, as a renderer may round a fraction of 255 either way.
inline bool SameInk(const Cmyk& a, const Cmyk& b)
{
    return std::abs(a.c - b.c) <= 1 && std::abs(a.m - b.m) <= 1 && std::abs(a.y - b.y) <= 1 &&
           std::abs(a.k - b.k) <= 1;
}

// The index into ExportCase::inks of bar `bar` of `geometry`: the present part it belongs to.
inline std::size_t PresentPartOf(const BarGeometry& geometry, std::size_t bar)
{
    std::size_t run = 0;
    while (run + 1 < geometry.parts.size() && geometry.parts[run + 1].firstBar <= bar)
        ++run;
    return run;
}

} // namespace quillmark::test
