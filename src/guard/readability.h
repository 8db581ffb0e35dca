#pragma once

#include "guard/read_bars.h"
#include "model/ink.h"

#include <string>
#include <string_view>
#include <vector>

// Will it scan? The readability check of a drawn code: what a one-track reader, or for a two-track code a
// two-track reader, decodes from the bars as drawn, and each rule the code breaks, with its reason. The
// limits are the tables in reader_limits.h.
namespace quillmark {

struct BarGeometry;
struct Code;
class Picture;
struct Rendering;

enum class Rule {
    TooFewBars,  // fewer than 3 bars read as one code (2 for a code of one number), or none at all
    OneWidth,    // all narrow or all wide: 2^k - 1 and 2^(k+1) - 2
    TooManyBars, // more than 16 bars, a value above the largest, read as one code
    QuietZone,   // under 6 mm on either side
    BarHeight,   // under 6 mm; a two-track code's tracks under 4 mm each
    NarrowBar,   // narrow bars, wide bars, two-track bars and spaces outside the widths readers accept
    WideBar,
    BarWidth,
    Space,            // also where a reader of one ink, or of every ink, sees more white between bars
    RedLightContrast, // a colour that a reader lighting the code in red hardly sees
    SameInks,         // parts that print with the same inks, and so read as one code
};

struct Finding {
    Rule rule;
    std::vector<int> parts; // 0-based; empty when the whole code is meant
    std::string message;    // a sentence, with its reason
};

// The parts that print with one ink, and what a reader that sees only that ink decodes.
struct InkReading {
    Ink ink;
    std::vector<int> parts; // 0-based, in part order
    Reading reading;
};

struct ReadabilityReport {
    Reading whole;                 // a reader that sees every colour but white
    std::vector<InkReading> inks;  // one per ink, in the order of their first parts
    std::vector<Finding> findings; // in the order of Rule

    bool passes() const { return findings.empty(); }
};

// Checks `code`: `geometry` is its bar layout at some scale and `picture` the rendering of that layout at
// the same scale.
ReadabilityReport CheckReadability(const Code& code, const BarGeometry& geometry, const Picture& picture);

// Checks `code` drawn as `rendering`.
ReadabilityReport CheckReadability(const Code& code, const Rendering& rendering);

// The parts with bars, grouped by the ink they print in, each group in part order and the groups in the
// order of their first parts: the codes that readers of one ink read.
std::vector<std::vector<int>> PartsByInk(const Code& code, const BarGeometry& geometry);

// "part 1", "parts 1 and 2", "parts 1, 2 and 3", from 0-based parts.
std::string PartsNoun(const std::vector<int>& parts);

// Renders `code` at RENDER_SCALE pixels per point, as the screen's rendering is made, and checks it.
ReadabilityReport CheckReadability(const Code& code);

// What a reader decodes, in one line: "Reads as 1234", "Cannot be read as one code: 30 bars"; a code in
// several inks reads as one code per ink; a code without bars "Cannot be read as one code: no bars".
std::string ReadingLine(const ReadabilityReport& report);

// One reading in the same words.
std::string ReadingText(const Reading& reading);

// The rule's name for the command line: "too-few-bars", "red-light-contrast".
std::string_view RuleName(Rule rule);

// The print contrast signal of bars printed in `ink` on white paper, as a reader lighting them in red
// sees them: 1 for black, 0 for bars it cannot tell from the paper.
double RedLightContrast(const Ink& ink);

} // namespace quillmark
