#include "guard/read_bars.h"

#include "guard/reader_limits.h"
#include "model/bar_geometry.h"
#include "model/code.h"
#include "model/units.h"

#include <algorithm>

namespace quillmark {

namespace {

// A reader that sees narrow and wide bars in one code splits them halfway between the narrowest and the
// widest. Within the dimension limits a wide bar is at least twice a narrow one (magnification 50 %,
// adjustment +250 micrometres: 0.5 and 1.0 mm), and drawn in whole pixels still is; widths closer than
// this ratio are one width.
constexpr double TWO_WIDTHS_RATIO = 1.5;

// Bars all of one width give no reference within the code: a reader then judges them against the widths
// it is set for, and takes a bar for narrow up to halfway between the widest narrow and the narrowest wide
// bar of the table of limits. Readers' guides rule such codes out for that very reason.
constexpr double ONE_WIDTH_SPLIT_MM = (READER_LIMITS.narrowMm.high + READER_LIMITS.wideMm.low) / 2;

// The most bars whose sum fits 64 bits: sixty-three wide bars make 2^64 - 2.
constexpr int MAX_SUMMED_BARS = 63;

bool Sees(SeenColours seen, Pixel colour)
{
    if (colour == WHITE_PIXEL) return false;
    return seen.empty() || std::find(seen.begin(), seen.end(), colour) != seen.end();
}

} // namespace

Reading ReadWidths(std::span<const double> widths, double oneWidthSplit)
{
    Reading reading;
    if (widths.empty()) return reading;

    const auto [narrowest, widest] = std::minmax_element(widths.begin(), widths.end());
    reading.oneWidth = !(*widest >= TWO_WIDTHS_RATIO * *narrowest);
    const double split = (*narrowest + *widest) / 2;
    reading.pattern.reserve(widths.size());
    for (double width : widths) {
        const bool wide = width > (reading.oneWidth ? oneWidthSplit : split);
        reading.pattern += wide ? 'W' : 'N';
    }

    if (reading.barCount() <= MAX_SUMMED_BARS) {
        std::uint64_t value = 0;
        int place = 0;
        for (auto bar = reading.pattern.rbegin(); bar != reading.pattern.rend(); ++bar, ++place)
            value += std::uint64_t{1} << (*bar == 'W' ? place + 1 : place);
        reading.value = value;
    }

    if (reading.barCount() == 1)
        reading.outcome = ReadOutcome::SingleBar;
    else if (reading.barCount() > READER_LIMITS.maxBars)
        reading.outcome = ReadOutcome::TooManyBars;
    else
        reading.outcome = ReadOutcome::Reads;
    return reading;
}

std::vector<ColourRun> ColourRuns(std::span<const Pixel> row)
{
    std::vector<ColourRun> runs;
    const std::size_t size = row.size();
    for (std::size_t x = 0; x < size;) {
        const Pixel colour = row[x];
        if (colour == WHITE_PIXEL) {
            ++x;
            continue;
        }
        const std::size_t left = x;
        while (++x < size && row[x] == colour) {
        }
        runs.push_back({static_cast<std::int64_t>(left), static_cast<std::int64_t>(x - left), colour});
    }
    return runs;
}

Reading ReadRuns(std::span<const ColourRun> runs, SeenColours seen, double oneWidthSplit)
{
    std::vector<double> widths;
    std::int64_t end = -1; // the right edge of the last bar seen
    for (const ColourRun& run : runs) {
        if (!Sees(seen, run.colour)) continue;
        if (run.left == end)
            widths.back() += static_cast<double>(run.width);
        else
            widths.push_back(static_cast<double>(run.width));
        end = run.left + run.width;
    }
    return ReadWidths(widths, oneWidthSplit);
}

Reading ReadPicture(const Picture& picture, SeenColours seen, double oneWidthSplit)
{
    const std::vector<ColourRun> runs = ColourRuns(picture.row());
    return ReadRuns(runs, seen, oneWidthSplit);
}

std::string Describe(const Reading& reading)
{
    std::string text = reading.pattern.empty() ? std::string("no bars") : reading.pattern;
    if (reading.value) text += " = " + std::to_string(*reading.value);
    if (reading.oneWidth) text += " (one width)";
    return text;
}

double ReaderOneWidthSplit(double unitsPerMm)
{
    return ONE_WIDTH_SPLIT_MM * unitsPerMm;
}

double DesignedOneWidthSplit(const BarGeometry& geometry)
{
    return (geometry.narrow + geometry.wide) / 2;
}

double UnitsPerMm(const BarGeometry& geometry)
{
    return geometry.scale * double{POINTS_PER_MM};
}

} // namespace quillmark
