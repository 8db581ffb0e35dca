#include "guard/read_bars.h"

#include "guard/reader_limits.h"
#include "model/bar_geometry.h"
#include "model/code.h"
#include "model/units.h"

#include <algorithm>

namespace quillmark {

namespace {

// Bars all of one width give no reference within the code: a reader then judges them against the widths
// it is set for, and takes a bar for narrow up to halfway between the widest narrow and the narrowest wide
// bar of the table of limits. Readers' guides rule such codes out for that very reason.
constexpr double ONE_WIDTH_SPLIT_MM = (READER_LIMITS.narrowMm.high + READER_LIMITS.wideMm.low) / 2;

// The most bars whose sum fits 64 bits: sixty-three wide bars make 2^64 - 2.
constexpr int MAX_SUMMED_BARS = 63;

// The most two-track bars whose value fits 64 bits: forty full bars make 3 (3^40 - 1) / 2, about 1.82e19.
constexpr int MAX_SUMMED_TRACK_BARS = 40;

bool Sees(SeenColours seen, Pixel colour)
{
    if (colour == WHITE_PIXEL) return false;
    return seen.empty() || std::find(seen.begin(), seen.end(), colour) != seen.end();
}

ReadOutcome OutcomeOf(int barCount, int maxBars)
{
    if (barCount == 0) return ReadOutcome::NoBars;
    if (barCount == 1) return ReadOutcome::SingleBar;
    return barCount > maxBars ? ReadOutcome::TooManyBars : ReadOutcome::Reads;
}

// A bar as a reader scanning one row sees it: columns [left, right).
struct Span {
    std::int64_t left;
    std::int64_t right;
};

// The bars of a row: runs that touch are one bar.
std::vector<Span> SeenSpans(std::span<const ColourRun> runs, SeenColours seen)
{
    std::vector<Span> spans;
    for (const ColourRun& run : runs) {
        if (!Sees(seen, run.colour)) continue;
        if (!spans.empty() && run.left == spans.back().right)
            spans.back().right = run.left + run.width;
        else
            spans.push_back({run.left, run.left + run.width});
    }
    return spans;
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

    reading.outcome = OutcomeOf(reading.barCount(), READER_LIMITS.maxBars);
    return reading;
}

Reading ReadTrackPattern(std::string pattern)
{
    Reading reading;
    reading.pattern = std::move(pattern);
    if (reading.barCount() <= MAX_SUMMED_TRACK_BARS) {
        std::uint64_t value = 0;
        for (char bar : reading.pattern)
            value = value * 3 + (bar == 'L' ? 1 : bar == 'U' ? 2 : 3);
        reading.value = value;
    }
    reading.outcome = OutcomeOf(reading.barCount(), TWO_TRACK_LIMITS.maxBars);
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

Reading ReadTracks(std::span<const ColourRun> upper, std::span<const ColourRun> lower, SeenColours seen)
{
    const std::vector<Span> uppers = SeenSpans(upper, seen);
    const std::vector<Span> lowers = SeenSpans(lower, seen);
    // Left to right over both rows: a bar takes in every bar of either row that overlaps it.
    std::string pattern;
    auto u = uppers.begin();
    auto l = lowers.begin();
    while (u != uppers.end() || l != lowers.end()) {
        const bool upperFirst = l == lowers.end() || (u != uppers.end() && u->left <= l->left);
        std::int64_t right = upperFirst ? u->right : l->right;
        bool onUpper = false;
        bool onLower = false;
        for (bool grew = true; grew;) {
            grew = false;
            for (; u != uppers.end() && u->left < right; ++u, grew = true) {
                onUpper = true;
                right = std::max(right, u->right);
            }
            for (; l != lowers.end() && l->left < right; ++l, grew = true) {
                onLower = true;
                right = std::max(right, l->right);
            }
        }
        pattern += onUpper && onLower ? 'F' : onUpper ? 'U' : 'L';
    }
    return ReadTrackPattern(std::move(pattern));
}

TrackRows TrackRowsOf(int height)
{
    if (height <= 0) return {};
    return {.upper = height / 4, .lower = static_cast<int>(std::int64_t{height} * 3 / 4)};
}

Reading ReadTwoTrackPicture(const Picture& picture, SeenColours seen)
{
    const TrackRows rows = TrackRowsOf(picture.height());
    if (rows.upper < 0) return {};
    const std::vector<ColourRun> upper = ColourRuns(picture.rowAt(rows.upper));
    const std::vector<ColourRun> lower = ColourRuns(picture.rowAt(rows.lower));
    return ReadTracks(upper, lower, seen);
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
