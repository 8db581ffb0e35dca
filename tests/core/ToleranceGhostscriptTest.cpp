// The print-gain range the check reports, against an independent drawing: the code is drawn by Ghostscript
// from its document with the gain applied through the bar width adjustment, and read back from the pixels by
// the check's own readers and limits. At both ends of the range it reads; a step beyond either end it does
// not.
#include "RasterSupport.h"
#include "TestSupport.h"
#include "guard/print_tolerance.h"
#include "guard/read_bars.h"
#include "guard/reader_limits.h"
#include "model/assembly.h"
#include "model/bar_geometry.h"
#include "model/dimensions.h"
#include "output/formats.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// 4800 dpi: a pixel is 5.3 micrometres. Ghostscript inks the pixels whose centres a bar covers, so each
// measured width is within a pixel of the drawn one, and a reader here grants each limit that pixel. A step
// of 15 micrometres (almost three pixels) beyond the range is then beyond the limit however the edges fall.
constexpr int DPI = 4800;
constexpr double MM_PER_PIXEL = MM_PER_INCH / DPI;
constexpr int STEP_UM = 15;

struct Run {
    int left;
    int right;
};

std::vector<Run> InkedRuns(const InkRaster& raster, int y)
{
    std::vector<Run> runs;
    for (int x = 0; x < raster.width; ++x) {
        if (!raster.at(x, y)) continue;
        if (!runs.empty() && runs.back().right == x)
            ++runs.back().right;
        else
            runs.push_back({x, x + 1});
    }
    return runs;
}

bool Within(int pixels, RangeMm range)
{
    const double mm = pixels * MM_PER_PIXEL;
    return mm >= range.low - MM_PER_PIXEL && mm <= range.high + MM_PER_PIXEL;
}

std::vector<quillmark::ColourRun> ColourRunsOf(const std::vector<Run>& runs)
{
    std::vector<quillmark::ColourRun> out;
    for (const Run& run : runs)
        out.push_back({run.left, run.right - run.left, Pixel::FromRgb(BLACK)});
    return out;
}

// Whether a one-track reader decodes `value` from the middle row, every bar and space within the limits.
bool OneTrackReads(const InkRaster& raster, std::uint64_t value)
{
    const std::vector<Run> runs = InkedRuns(raster, raster.height / 2);
    const std::vector<quillmark::ColourRun> colourRuns = ColourRunsOf(runs);
    const Reading reading = ReadRuns(colourRuns, {}, ReaderOneWidthSplit(1 / MM_PER_PIXEL));
    if (reading.outcome != ReadOutcome::Reads || reading.value != value) return false;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const RangeMm bar = reading.pattern[k] == 'W' ? READER_LIMITS.wideMm : READER_LIMITS.narrowMm;
        if (!Within(runs[k].right - runs[k].left, bar)) return false;
        if (k > 0 && !Within(runs[k].left - runs[k - 1].right, READER_LIMITS.spaceMm)) return false;
    }
    return true;
}

// Whether a two-track reader decodes `value` from the middles of the tracks, every bar (seen on either track)
// and every space between bars within the limits.
bool TwoTrackReads(const InkRaster& raster, std::uint64_t value)
{
    const std::vector<Run> upper = InkedRuns(raster, raster.height / 4);
    const std::vector<Run> lower = InkedRuns(raster, raster.height * 3 / 4);
    const Reading reading = ReadTracks(ColourRunsOf(upper), ColourRunsOf(lower), {});
    if (reading.outcome != ReadOutcome::Reads || reading.value != value) return false;
    std::vector<Run> bars = upper;
    bars.insert(bars.end(), lower.begin(), lower.end());
    std::sort(bars.begin(), bars.end(), [](const Run& a, const Run& b) { return a.left < b.left; });
    std::vector<Run> merged;
    for (const Run& bar : bars) {
        if (!merged.empty() && bar.left <= merged.back().right)
            merged.back().right = std::max(merged.back().right, bar.right);
        else
            merged.push_back(bar);
    }
    for (std::size_t k = 0; k < merged.size(); ++k) {
        if (!Within(merged[k].right - merged[k].left, TWO_TRACK_LIMITS.barMm)) return false;
        if (k > 0 && !Within(merged[k].left - merged[k - 1].right, TWO_TRACK_LIMITS.spaceMm)) return false;
    }
    return true;
}

class ToleranceGhostscriptTest : public testing::Test {
protected:
    std::optional<InkRaster> Draw(const CodeModel& model)
    {
        const std::filesystem::path eps = _dir / "code.eps";
        const std::filesystem::path pgm = _dir / "code.pgm";
        WriteFile(eps, WriteOutput(*FindFormat("eps"), model, {.when = FixedTime()}));
        const CommandResult gs = RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -r" +
                                            std::to_string(DPI) + " -dEPSCrop -sOutputFile=" + Quoted(pgm) +
                                            " -c '0 0 .setfilladjust2' -f " + Quoted(eps));
        EXPECT_EQ(gs.status, 0) << gs.output;
        if (gs.status != 0) return std::nullopt;
        return ReadPgm(ReadFile(pgm));
    }

    TempDir _dir;
};

TEST_F(ToleranceGhostscriptTest, TheCodeReadsWithinItsRangeAndNotAStepBeyond)
{
    if (!HaveProgram("gs")) GTEST_SKIP() << "Ghostscript (gs) is not installed";
    struct Case {
        const char* name;
        CodeType type;
        const char* value;
        const char* mag;
        int bwa;
    };
    // Codes whose range, and a step beyond it, the bar width adjustment (-100 to 250 micrometres) reaches;
    // the first's low end (+6: narrow bars of 0.4064 mm) a step lower would need -109.
    const Case cases[] = {
        {"1234 at 100 %, -100", CodeType::Parts, "1234", "100", -100},
        {"1234 at 90 %", CodeType::Parts, "1234", "90", 0},
        {"1234 at 90 %, +20", CodeType::Parts, "1234", "90", 20},
        {"7 (all narrow) at 90 %", CodeType::Parts, "7", "90", 0},
        {"131070 (sixteen wide) at 90 %", CodeType::OneValue, "131070", "90", 0},
        {"two-track 1234 at 75 %", CodeType::TwoTrack, "1234", "75", 0},
        {"two-track 64570080 at 75 %, -30", CodeType::TwoTrack, "64570080", "75", -30},
    };
    const DimensionLimits bwaLimits = DIMENSION_TABLE[2].limits;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CodeModel model = MakeModel({.parts = {c.value},
                                     .magText = c.mag,
                                     .heightText = "8",
                                     .guardBarText = std::to_string(c.bwa),
                                     .marginText = "6"});
        model.type = c.type;
        ApplyFieldRules(model);
        ApplyPartOrder(model);
        const Code code = CheckCode(model);
        const std::optional<GainRange> range =
            PrintGainTolerance(LayOutBars(code), c.type == CodeType::TwoTrack);
        ASSERT_TRUE(range);

        const struct {
            int gain;
            bool reads;
        } gains[] = {{range->lowUm, true},
                     {range->highUm, true},
                     {range->lowUm - STEP_UM, false},
                     {range->highUm + STEP_UM, false}};
        for (const auto& [gain, reads] : gains) {
            const int bwa = c.bwa + gain;
            if (bwa < bwaLimits.low || bwa > bwaLimits.high) continue; // beyond what the adjustment sets
            SCOPED_TRACE("gain " + std::to_string(gain) + ", adjustment " + std::to_string(bwa));
            CodeModel gained = model;
            gained.guardBarText = std::to_string(bwa);
            const std::optional<InkRaster> raster = Draw(gained);
            ASSERT_TRUE(raster);
            const std::uint64_t value = std::stoull(c.value);
            EXPECT_EQ(c.type == CodeType::TwoTrack ? TwoTrackReads(*raster, value)
                                                   : OneTrackReads(*raster, value),
                      reads);
        }
    }
}

} // namespace
