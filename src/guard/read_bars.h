#pragma once

#include "model/picture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The Pharmacode readers. The one-track reader finds the bars, classes each narrow or wide by its width
// alone, and reads them from the right, bar i worth 2^i when narrow and 2^(i+1) when wide. The two-track
// reader scans a row across each track, pairs the bars of the two rows by where they stand, and reads each
// bar as a digit: 1 on the lower track only, 2 on the upper only, 3 on both, most significant first. They
// read what was drawn, from a picture's rows or from the bar layout that the document writes, never the
// parts' numbers.
namespace quillmark {

struct BarGeometry;
struct Code;

enum class ReadOutcome {
    Reads,       // 2 to 16 bars: a value from 3 to 131070 (two-track: 4 to 64,570,080)
    NoBars,      // nothing the reader sees
    SingleBar,   // 1 or 2 (two-track: 1 to 3), below the smallest value a reader decodes
    TooManyBars, // more than 16 bars, which is a value above the largest
};

struct Reading {
    ReadOutcome outcome = ReadOutcome::NoBars;
    std::string pattern;                // "N" narrow, "W" wide, leftmost bar first; two-track "L", "U", "F"
    std::optional<std::uint64_t> value; // none for more bars than 64 bits hold (63 one-track, 40 two-track)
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

// Reads a two-track pattern: "L" a bar on the lower track, "U" on the upper track, "F" on both.
Reading ReadTrackPattern(std::string pattern);

// Reads the runs of a row across the upper track and of a row across the lower track: runs that touch are
// one bar, and bars of the two rows that overlap are one full bar.
Reading ReadTracks(std::span<const ColourRun> upper, std::span<const ColourRun> lower, SeenColours seen);

// The rows a two-track reader scans in a picture `height` rows high: the middle of the upper half and the
// middle of the lower half, away from where the tracks meet. -1 for a picture without rows.
struct TrackRows {
    int upper = -1;
    int lower = -1;
};
TrackRows TrackRowsOf(int height);

// Reads a picture of a two-track code.
Reading ReadTwoTrackPicture(const Picture& picture, SeenColours seen);

// Units of `geometry` (and pixels of its rendering) per millimetre.
double UnitsPerMm(const BarGeometry& geometry);

} // namespace quillmark
