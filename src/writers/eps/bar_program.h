#pragma once

#include <string>
#include <string_view>

// The pieces of the PostScript loop that draws the bars of one part, and of the loop that draws a two-track
// code's bars on their tracks.
namespace quillmark {

// " {", CR, "(W) [", then "(N) " or "(W) " for each bar, then "] ".
std::string BinaryLoose(std::string_view pattern);

// One of the fixed pieces "part1" to "part5" of the loop, or "track1" and "track2" of a two-track code's
// loop; "" for any other selector.
std::string_view PatternBlock(std::string_view selector);

// A two-track code's loop opens: " {", CR, "[", then "(L) ", "(U) " or "(F) " for each bar, then "] ".
std::string TrackLetters(std::string_view pattern);

} // namespace quillmark
