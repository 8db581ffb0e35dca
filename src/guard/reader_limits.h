#pragma once

#include "model/code_type.h"

#include <cstdint>

// What common Pharmacode readers accept: the tables of limits behind the readability check, one for the
// one-track code (of parts, or of one value) and one for the two-track code. The readers' guides' own
// tables are not public; these are the published figures the program goes by.
namespace quillmark {

struct RangeMm {
    double low;
    double high;
};

struct ReaderLimits {
    int minBars;
    int maxBars;
    std::int64_t maxValue;
    double minQuietZoneMm;
    double minHeightMm;
    RangeMm narrowMm;
    RangeMm wideMm;
    RangeMm spaceMm;
    double minPrintContrast;
};

inline constexpr double MM_PER_INCH = 25.4;

// Lengths are set to the micrometre at the finest: a length within half of one of a limit meets it.
inline constexpr double LENGTH_EPSILON_MM = 0.0005;

inline constexpr ReaderLimits READER_LIMITS{
    // The code carries 2 to 16 bars, values 3 to 131070 (the Pharmacode articles of Wikipedia and of the
    // Zint manual, and BWIPP's pharmacode.ps.src); readers' guides ask for at least three bars, one of
    // them narrow and one wide.
    .minBars = 3,
    .maxBars = 16,
    .maxValue = 131070,
    // "From 6 mm depending on context": the readers' guide, section 2.2, as Zint's source cites it.
    .minQuietZoneMm = 6,
    // 8 mm is the standard height; a reader maker's data sheet recommends no less than 6 mm.
    .minHeightMm = 6,
    // One reader vendor's published tolerances, in inches: thin bar 0.016 to 0.028, thick bar 0.051 to 0.1,
    // space 0.035 to 0.1. Typical, not normative.
    .narrowMm = {0.016 * MM_PER_INCH, 0.028 * MM_PER_INCH},
    .wideMm = {0.051 * MM_PER_INCH, 0.1 * MM_PER_INCH},
    .spaceMm = {0.035 * MM_PER_INCH, 0.1 * MM_PER_INCH},
    // A bar must reflect at most half the light the paper does, a print contrast signal of 0.5: the pass
    // mark of ISO/IEC 15416's minimum reflectance, and above the 0.45 that fixed-mount laser readers ask
    // for (Opticon's note on the print contrast signal).
    .minPrintContrast = 0.5,
};

// How a one-track reader tells narrow from wide: it splits the bars it sees halfway between the narrowest
// and the widest, and sees two widths only where the widest is at least this many times the narrowest;
// closer widths are all of one width to it. The nominal code's ratio is 3 (0.5 and 1.5 mm), the least ratio
// within the table above 1.82 (0.71 and 1.30 mm), and within the dimension limits a wide bar is at least
// twice a narrow one (magnification 50 %, adjustment +250 micrometres: 0.5 and 1.0 mm); 1.5 keeps clear of
// all of them. This is the rule of the decoders that learn a code's widths from the code itself, as most
// Pharmacode readers do ("teach-in").
inline constexpr double TWO_WIDTHS_RATIO = 1.5;

static_assert(READER_LIMITS.maxValue == (std::int64_t{2} << READER_LIMITS.maxBars) - 2,
              "sixteen wide bars carry the largest value: a larger value takes more bars");

// A code of one value is checked against the symbology's own bar counts, 2 to 16, which reader software
// decodes: the values 3 to 6 take 2 bars. The guides' recommendation of three bars stays the rule for a
// code of parts.
inline constexpr int ONE_VALUE_MIN_BARS = 2;

struct TwoTrackLimits {
    int minBars;
    int maxBars;
    std::int64_t minValue;
    std::int64_t maxValue;
    double minQuietZoneMm;
    double minTrackHeightMm; // each track, the lower and the upper half of the code
    double standardHeightMm; // the whole code
    RangeMm barMm;           // bars and spaces are alike: one module each
    RangeMm spaceMm;
};

// The module of the two-track code, its bar and its space: the symbology guide, as the Zint manual quotes
// it, gives "min 8mm / 2mm (X max), standard 8mm / 1mm = 8X, max 12mm / 0.8mm (X min) = 15X": X from 0.8 to
// 2 mm, 1 mm standard (as the program draws it at 100 %).
inline constexpr RangeMm TWO_TRACK_MODULE_MM{0.8, 2.0};

// A decoder taught a code's widths takes each bar and space up to this far from its taught width: the default
// bar and space tolerance of one industrial decoder (15 %). The scan grade's decodability is measured
// against it.
inline constexpr double DECODER_WIDTH_TOLERANCE = 0.15;

// A two-track reader measures each bar and space against the module and takes it up to the decoder's
// tolerance off. The bar width adjustment makes bars and spaces
// differ by twice the adjustment, so a printed bar may stand this far from the module either way.
inline constexpr double TWO_TRACK_WIDTH_TOLERANCE = DECODER_WIDTH_TOLERANCE;

inline constexpr RangeMm TWO_TRACK_WIDTH_MM{TWO_TRACK_MODULE_MM.low * (1 - TWO_TRACK_WIDTH_TOLERANCE),
                                            TWO_TRACK_MODULE_MM.high * (1 + TWO_TRACK_WIDTH_TOLERANCE)};

inline constexpr TwoTrackLimits TWO_TRACK_LIMITS{
    // 2 to 16 bars, the digits 1, 2 and 3 of the value in bijective base 3: values 4 (two bars on the lower
    // track) to 64,570,080 (sixteen full bars). BWIPP's pharmacode2.ps.src and the Zint manual.
    .minBars = 2,
    .maxBars = 16,
    .minValue = 4,
    .maxValue = 64570080,
    // As for the one-track code: 6 mm.
    .minQuietZoneMm = READER_LIMITS.minQuietZoneMm,
    // The standard height is 8 mm, each track 4 mm (BWIPP draws tracks of 4 mm by default), and the guide's
    // least height above is 8 mm too: a reader scans each track on its own and needs all of its 4 mm.
    .minTrackHeightMm = 4,
    .standardHeightMm = 8,
    .barMm = TWO_TRACK_WIDTH_MM,
    .spaceMm = TWO_TRACK_WIDTH_MM,
};

static_assert(TWO_TRACK_LIMITS.minValue == 3 + 1, "two bars on the lower track, the digits 1 and 1");
static_assert(
    [] {
        std::int64_t full = 0; // sixteen full bars, the digit 3 sixteen times
        for (int k = 0; k < TWO_TRACK_LIMITS.maxBars; ++k)
            full = full * 3 + 3;
        return full == TWO_TRACK_LIMITS.maxValue;
    }(),
    "sixteen full bars carry the largest value: a larger value takes more bars");
static_assert(TWO_TRACK_LIMITS.minValue == RowOf(CodeType::TwoTrack).low &&
                  TWO_TRACK_LIMITS.maxValue == RowOf(CodeType::TwoTrack).high,
              "the reader decodes every value the two-track type carries, and no more");

// How many bars a reader decodes as a code of `type`.
struct BarCounts {
    int low;
    int high;
};

constexpr BarCounts BarCountsOf(CodeType type)
{
    switch (type) {
    case CodeType::OneValue:
        return {ONE_VALUE_MIN_BARS, READER_LIMITS.maxBars};
    case CodeType::TwoTrack:
        return {TWO_TRACK_LIMITS.minBars, TWO_TRACK_LIMITS.maxBars};
    case CodeType::Parts:
        break;
    }
    return {READER_LIMITS.minBars, READER_LIMITS.maxBars};
}

} // namespace quillmark
