/*
 * Finds the print gains over which a code stays within the reader limits. It starts from an
 * unbounded interval in millimetres, and each limit that applies to the code's narrow, wide or gap
 * length narrows it. The result is rounded inward to whole micrometres. An empty interval yields
 * none, and the text functions format the range for the user.
 */
#include "guard/print_tolerance.h"

#include "guard/reader_limits.h"
#include "model/bar_geometry.h"
#include "model/units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillmark {

namespace {

// The gains, in millimetres, as an interval that only narrows.
struct Gains {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();

    // A bar of `widthMm` grows by the gain, and must stay within `range`.
    void keepBar(double widthMm, RangeMm range)
    {
        // A bar widened by g must satisfy low ≤ width + g ≤ high, so g runs from low − width to
        // high − width. For a 0.5 mm bar with a 0.3 to 0.7 range that is −0.2 to +0.2 mm. The
        // epsilon then widens both ends, so a length just within tolerance of a limit still
        // passes.
        low = std::max(low, range.low - widthMm - LENGTH_EPSILON_MM);
        high = std::min(high, range.high - widthMm + LENGTH_EPSILON_MM);
    }

    // A space shrinks by the gain.
    void keepSpace(double widthMm, RangeMm range)
    {
        // A space narrowed by g must satisfy low ≤ width − g ≤ high, so g runs from width − high
        // to width − low.
        low = std::max(low, widthMm - range.high - LENGTH_EPSILON_MM);
        high = std::min(high, widthMm - range.low + LENGTH_EPSILON_MM);
    }
};

} // namespace

std::optional<GainRange> PrintGainTolerance(const BarGeometry& geometry, bool twoTrack)
{
    // A scale of zero or below would make the mm conversion divide by it, so such a geometry gets
    // no range.
    if (geometry.bars.empty() || geometry.scale <= 0) return std::nullopt;
    auto mm = [&](double length) { return length / geometry.scale * double{MM_PER_POINT}; };
    const auto& bars = geometry.bars;
    const bool hasNarrow = std::any_of(bars.begin(), bars.end(), [](const Bar& bar) { return !bar.wide; });
    const bool hasWide = std::any_of(bars.begin(), bars.end(), [](const Bar& bar) { return bar.wide; });
    const double narrow = mm(geometry.narrow);
    const double wide = mm(geometry.wide);
    const double gap = mm(geometry.gap);

    Gains gains;
    if (twoTrack) {
        gains.keepBar(narrow, TWO_TRACK_LIMITS.barMm);
        if (bars.size() >= 2) gains.keepSpace(gap, TWO_TRACK_LIMITS.spaceMm);
    } else {
        if (hasNarrow) gains.keepBar(narrow, READER_LIMITS.narrowMm);
        if (hasWide) gains.keepBar(wide, READER_LIMITS.wideMm);
        if (bars.size() >= 2) gains.keepSpace(gap, READER_LIMITS.spaceMm);
        // Wide stays at least TWO_WIDTHS_RATIO times narrow: wide + g >= ratio (narrow + g).
        if (hasNarrow && hasWide)
            gains.high = std::min(gains.high, (wide - TWO_WIDTHS_RATIO * narrow) / (TWO_WIDTHS_RATIO - 1));
    }

    // Rounding inward keeps every reported micrometre inside the interval: −0.0804 mm gives −80
    // and 0.1407 mm gives +140.
    const double lowUm = std::ceil(gains.low * 1000);
    const double highUm = std::floor(gains.high * 1000);
    // Written as a negation so that a NaN bound also gives none.
    if (!(lowUm <= highUm)) return std::nullopt;
    return GainRange{static_cast<int>(lowUm), static_cast<int>(highUm)};
}

std::string SignedMicrometres(int um)
{
    if (um == 0) return "0";
    // Positive gains get an explicit plus, so only zero is written without a sign.
    return (um < 0 ? "\u2212" : "+") + std::to_string(std::abs(um));
}

std::string ToleranceText(const std::optional<GainRange>& range)
{
    if (!range) return "holds at no print gain";
    return "holds from " + SignedMicrometres(range->lowUm) + " to " + SignedMicrometres(range->highUm) +
           " \u00b5m";
}

} // namespace quillmark
