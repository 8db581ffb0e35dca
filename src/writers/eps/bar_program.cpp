#include "writers/eps/bar_program.h"

#include <array>

namespace quillmark {

namespace {

struct Piece {
    std::string_view selector;
    std::string_view text;
};

// The loop that draws one part: for each bar, the box of its width in the part's colour, then theOriginX
// moves on by the bar and one gap. WriteDosEps puts the count, the pattern array, the counter and the CMYK
// text between the pieces.
constexpr std::array<Piece, 5> PIECES{{
    {"part1", " get eq {\r"
              "newpath\r"
              "theOriginX theOriginY moveto WideBox\r"},
    {"part2", " fillCMYK\r"
              "/theShift theWidePlus theGap add def\r"
              "} {\r"
              "newpath\r"
              "theOriginX theOriginY moveto NarrowBox\r"},
    {"part3", " fillCMYK\r"
              "/theShift theNarrowPlus theGap add def\r"
              "} ifelse\r"
              "/theOriginX theOriginX theShift add def\r"
              "/"},
    {"part4", " 1 add def\r"
              "} repeat\r"
              "\r"},
    // The colour-change gap between parts of different inks: one narrow bar more.
    {"part5", "/theOriginX theOriginX theNarrowPlus add def\r"
              "\r"},
}};

// The loop that draws the bars of a two-track code: for each bar, SetTrack takes its letter and sets the
// bottom and height of its track, TrackBox draws it there, and theOriginX moves on by the bar and one gap
// (every bar of the code is as wide as every other). WriteDosEps puts the count, the letters, the counter and
// the CMYK text between the pieces; "part4" ends the loop.
constexpr std::array<Piece, 2> TRACK_PIECES{{
    {"track1", " get SetTrack\r"
               "newpath\r"
               "theOriginX theOriginY theBarBottom add moveto TrackBox\r"},
    {"track2", " fillCMYK\r"
               "/theOriginX theOriginX theNarrowPlus add theGap add def\r"
               "/"},
}};

// "[", then "(N) ", "(W) " or a track letter's string for each bar, then "] ".
std::string LetterArray(std::string_view opening, std::string_view pattern)
{
    std::string out(opening);
    out.reserve(out.size() + 4 * pattern.size() + 3);
    out += '[';
    for (char bar : pattern) {
        out += '(';
        out += bar;
        out += ") ";
    }
    out += "] ";
    return out;
}

} // namespace

std::string BinaryLoose(std::string_view pattern)
{
    return LetterArray(" {\r(W) ", pattern);
}

std::string_view PatternBlock(std::string_view selector)
{
    for (const Piece& piece : PIECES)
        if (piece.selector == selector) return piece.text;
    for (const Piece& piece : TRACK_PIECES)
        if (piece.selector == selector) return piece.text;
    return {};
}

std::string TrackLetters(std::string_view pattern)
{
    return LetterArray(" {\r", pattern);
}

} // namespace quillmark
