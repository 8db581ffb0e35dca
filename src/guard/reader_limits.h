#pragma once

#include <cstdint>

// What common one-track Pharmacode readers accept: the one table of limits behind the readability check.
// The readers' guides' own tables are not public; these are the published figures the program goes by.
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

static_assert(READER_LIMITS.maxValue == (std::int64_t{2} << READER_LIMITS.maxBars) - 2,
              "sixteen wide bars carry the largest value: a larger value takes more bars");

} // namespace quillmark
