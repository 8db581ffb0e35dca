#pragma once

#include "model/colour.h"
#include "model/ink.h"

#include <cstdint>
#include <string>
#include <vector>

// Where every bar of a code lies: the one layout that the screen, the preview, the printout, the PostScript
// program, the exports and the readability check all draw or read.
//
// The code's box starts with the left quiet zone (the margin, not magnified), then the bars of each present
// part in part order, each bar followed by a space, then the right quiet zone. Where the ink changes between
// two parts, one narrow bar's width of white more separates them: the colour-change gap, which makes the
// box wider than the plain code by one narrow bar per change. The last space and the right quiet zone
// together make up the rest of the box.
namespace quillmark {

struct Code;

// A bar is a rectangle of the box: every writer draws it as it is given. Every bar of a one-track code spans
// the box's height; a two-track bar may stand on the lower or the upper half only. The bitmaps keep a band
// of equal rows as one row, so a one-track code is one band and a two-track code a few.
struct Bar {
    double left = 0; // from the left edge of the box
    double width = 0;
    double bottom = 0; // from the bottom edge of the box
    double height = 0;
    int part = 0; // 0-based
    bool wide = false;
    Ink ink;

    bool spansBox(double boxHeight) const { return bottom == 0 && height == boxHeight; }
};

// A present part: its bar pattern ("N" narrow, "W" wide, leftmost first) and where its bars are.
struct PartRun {
    int part = 0;
    std::string pattern;
    bool colourChangeBefore = false; // a colour-change gap stands before its first bar
    std::size_t firstBar = 0;        // index into BarGeometry::bars
};

// The lengths as the document's PostScript program writes them, in points: the magnification, the margin and
// the adjustment are first held as 32-bit floats, and so are the bar lengths and the origin worked out from
// them. They differ from the layout's own lengths by less than a millionth of a point.
struct ProgramLengths {
    float adjustment = 0;
    float narrow = 0;
    float wide = 0;
    float gap = 0;
    float originX = 0; // the left edge of the first bar
    double height = 0;
    double width = 0; // the white box: boxWidening times the plain width
};

// All lengths are in the units of `scale`: points for 1, pixels for a rendering at `scale` pixels per point.
struct BarGeometry {
    double scale = 1;
    std::vector<PartRun> parts;
    std::vector<Bar> bars; // left to right
    double narrow = 0;     // a narrow bar: the module magnified, plus the bar width adjustment
    double wide = 0;       // three modules plus the adjustment
    double gap = 0;        // the space after a bar: two modules less the adjustment
    double adjustment = 0; // the bar width adjustment
    double quietZone = 0;  // the margin on each side
    double height = 0;
    std::int32_t measure = 0; // the plain code's length in modules: narrow 1, wide 3, space 2
    double plainWidth = 0;    // both quiet zones, the bars and spaces, and the adjustment once
    double width = 0;         // plainWidth plus the colour-change gaps: the code's white box
    float boxWidening = 0;    // width / plainWidth, 0 for a code without width
    ProgramLengths program;   // in points, whatever the scale

    // Neither bars nor quiet zones: nothing to draw.
    bool empty() const { return plainWidth == adjustment; }
};

// The bars of `code`, at `scale` units to the point.
BarGeometry LayOutBars(const Code& code, double scale = 1);

} // namespace quillmark
