#pragma once

#include "model/picture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A one-track Pharmacode reader: it finds the bars, classes each narrow or wide by its width alone, and
// reads them from the right, bar i worth 2^i when narrow and 2^(i+1) when wide. It reads what was drawn,
// from a picture's row or from the bar layout that the document writes, never the parts' numbers.
namespace quillmark {

struct BarGeometry;
struct Code;

enum class ReadOutcome {
    Reads,       // 2 to 16 bars: a value from 3 to 131070
    NoBars,      // nothing the reader sees
    SingleBar,   // 1 or 2, below the smallest value a reader decodes
    TooManyBars, // more than 16 bars, which is a value above 131070
};

struct Reading {
    ReadOutcome outcome = ReadOutcome::NoBars;
    std::string pattern;                // "N" narrow, "W" wide, leftmost bar first
    std::optional<std::uint64_t> value; // the sum of the bars; none for more than 63 bars
    bool oneWidth = false;              // all bars alike: classed against a width given from outside

    int barCount() const { return static_cast<int>(pattern.size()); }
    friend bool operator==(const Reading&, const Reading&) = default;
};

// "NWN = 9", "NN = 3 (one width)", for messages of tests and tools.
std::string Describe(const Reading& reading);

// Classes bar widths, given left to right, and reads them. Bars of one width carry no reference within the
// code: each is wide when wider than `oneWidthSplit`, in the units of the widths.
Reading ReadWidths(std::span<const double> widths, double oneWidthSplit);

// The split of a reader set for the widths of the limits table: halfway between the widest narrow and the
// narrowest wide bar it accepts (about 1 mm), in units of which `unitsPerMm` make a millimetre.
double ReaderOneWidthSplit(double unitsPerMm);

// The split of the code as designed: halfway between its narrow and its wide bar, in its units.
double DesignedOneWidthSplit(const BarGeometry& geometry);

// A run of pixels of one colour other than white.
struct ColourRun {
    std::int64_t left = 0;
    std::int64_t width = 0;
    Pixel colour;
};

// The runs of a row, left to right.
std::vector<ColourRun> ColourRuns(std::span<const Pixel> row);

// The pixel colours a reader takes for bars. Empty: every colour but white, a reader that sees every ink.
using SeenColours = std::span<const Pixel>;

// Reads the runs a reader seeing `seen` finds; runs that touch are one bar to it.
Reading ReadRuns(std::span<const ColourRun> runs, SeenColours seen, double oneWidthSplit);

// Reads the row of a picture, `oneWidthSplit` in its pixels.
Reading ReadPicture(const Picture& picture, SeenColours seen, double oneWidthSplit);

// Units of `geometry` (and pixels of its rendering) per millimetre.
double UnitsPerMm(const BarGeometry& geometry);

} // namespace quillmark
