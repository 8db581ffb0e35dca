#pragma once

#include <optional>
#include <string>

// How far the press may go wrong before a code stops reading: the range of print gain over which every bar
// and space of the code stays within the widths readers accept (reader_limits.h) and its narrow and wide bars
// stay apart by the reader's rule (TWO_WIDTHS_RATIO). Ink spread makes every bar wider by the gain and
// every space narrower by as much, the bars' centres staying where they are; a negative gain makes bars
// thinner.
namespace quillmark {

struct BarGeometry;

// Whole micrometres, both ends included.
struct GainRange {
    int lowUm = 0;
    int highUm = 0;

    friend bool operator==(const GainRange&, const GainRange&) = default;
};

// The gains at which the code of `geometry` holds; none when no gain makes it hold, or it has no bars.
// The check counts a length within half a micrometre of a limit as meeting it, and so does this range.
std::optional<GainRange> PrintGainTolerance(const BarGeometry& geometry, bool twoTrack);

// A gain as the range writes it: "−80", "0", "+140" (a true minus sign).
std::string SignedMicrometres(int um);

// "holds from −80 to +140 µm"; "holds at no print gain" for none.
std::string ToleranceText(const std::optional<GainRange>& range);

} // namespace quillmark
