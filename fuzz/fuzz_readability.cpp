// Any picture a reader may be shown, with any code's layout beside it: the reader reads it without fault,
// finds every stretch of the colours it sees as one bar, and what it reads keeps the Pharmacode rule. The
// code's print-gain range and scan grade are worked out without fault and within their bounds.
//
// Input: 14 bytes of header, then runs of three bytes each.
//   0      how many colours the reader sees (low two bits: 0 sees every colour), taken from the first runs;
//          bit 2: the grade's light is white
//   1      pixels per millimetre, 1 + byte / 4; the grade's aperture, byte / 100 mm
//   2-11   five parts of a code model, 16 bits each big-endian, modulo 65535 (0 is an empty part)
//   12-13  each part's colour from a palette, two bits each
//   runs   a 16-bit pixel (white when its top bit is set) and a length of 1 to 256 pixels
#include "guard/print_tolerance.h"
#include "guard/readability.h"
#include "guard/scan_grade.h"
#include "model/assembly.h"
#include "model/bar_geometry.h"
#include "model/code.h"
#include "model/dimensions.h"
#include "model/pharmacode.h"
#include "model/units.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace quillmark;

namespace {

constexpr std::size_t HEADER = 14;
constexpr std::int64_t MAX_WIDTH = 1 << 16;

bool Sees(const std::vector<Pixel>& seen, Pixel pixel)
{
    return pixel != WHITE_PIXEL && (seen.empty() || std::find(seen.begin(), seen.end(), pixel) != seen.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < HEADER) return 0;

    std::vector<std::pair<Pixel, int>> runs;
    std::int64_t width = 0;
    for (std::size_t at = HEADER; at + 3 <= size && width < MAX_WIDTH; at += 3) {
        const auto value = static_cast<std::uint16_t>(data[at] << 8 | data[at + 1]);
        const Pixel pixel = value & 0x8000 ? WHITE_PIXEL : Pixel{value};
        const int length = data[at + 2] + 1;
        runs.emplace_back(pixel, length);
        width += length;
    }
    Picture picture(static_cast<int>(std::min(width, MAX_WIDTH)), 1);
    std::int64_t x = 0;
    for (auto [pixel, length] : runs) {
        picture.fillColumns(x, length, pixel);
        x += length;
    }

    std::vector<Pixel> seen;
    for (const auto& run : runs)
        if (seen.size() < (data[0] & 3u) && run.first != WHITE_PIXEL) seen.push_back(run.first);
    const double oneWidthSplit = 1 + data[1] / 4.0;

    const Reading reading = ReadPicture(picture, seen, oneWidthSplit);

    // Every stretch of seen pixels is one bar.
    int bars = 0;
    const auto row = picture.row();
    for (std::size_t i = 0; i < row.size(); ++i)
        if (Sees(seen, row[i]) && (i == 0 || !Sees(seen, row[i - 1]))) ++bars;
    if (reading.barCount() != bars) std::abort();

    const ReadOutcome expected = bars == 0    ? ReadOutcome::NoBars
                                 : bars == 1  ? ReadOutcome::SingleBar
                                 : bars <= 16 ? ReadOutcome::Reads
                                              : ReadOutcome::TooManyBars;
    if (reading.outcome != expected) std::abort();
    if (reading.value.has_value() != (bars >= 1 && bars <= 63)) std::abort();
    // Up to fifteen bars the encoder makes exactly the pattern read from the value.
    if (bars >= 1 && bars <= 15 && PharmacodePattern(std::to_string(*reading.value)) != reading.pattern)
        std::abort();
    if (reading.outcome == ReadOutcome::Reads && (*reading.value < 3 || *reading.value > 131070))
        std::abort();

    // The check takes the picture beside the layout of any code.
    CodeModel model;
    SetInitialState(model);
    const Rgb palette[] = {BLACK, Rgb{255, 0, 0}, Rgb{0, 0, 255}, Rgb{128, 128, 128}};
    for (std::size_t k = 0; k < PART_COUNT; ++k) {
        const int value = (data[2 + 2 * k] << 8 | data[3 + 2 * k]) % 65535;
        model.parts[k] = value == 0 ? std::string() : std::to_string(value);
        model.colours[k] = palette[((data[12] << 8 | data[13]) >> (2 * k)) & 3];
    }
    const Code code = CheckCode(model);
    const BarGeometry geometry = LayOutBars(code, RENDER_SCALE);
    const ReadabilityReport report = CheckReadability(code, geometry, picture);
    if (report.passes() != report.findings.empty()) std::abort();
    (void)ReadingLine(report);

    const std::optional<GainRange> range = PrintGainTolerance(geometry, false);
    if (range && range->lowUm > range->highUm) std::abort();
    (void)ToleranceText(range);
    const GradeOptions options{.light = data[0] & 4u ? Light::White : Light::Red, .apertureMm = data[1] / 100.0};
    const CodeGrade grade = GradeCode(code, geometry, options);
    if (grade.groups.size() != report.inks.size()) std::abort();
    for (const GroupGrade& group : grade.groups) {
        const ScanParameters& p = group.parameters;
        const bool inBounds = p.rmin >= -1e-9 && p.rmax <= 1 + 1e-9 && p.rmin <= p.rmax + 1e-9 &&
                              p.modulation >= 0 && p.modulation <= 1 + 1e-9 && p.decodability >= 0 &&
                              p.decodability <= 1 && group.overall <= Grade::A;
        if (!inBounds || (p.decodes && !p.visible)) std::abort();
    }
    (void)GradeDetails(grade);
    return 0;
}
