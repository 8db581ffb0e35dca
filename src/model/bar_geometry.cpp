#include "model/bar_geometry.h"

#include "model/code.h"
#include "model/ink.h"
#include "model/numbers.h"
#include "model/units.h"

namespace quillmark {

namespace {

// The widths in modules (the module is a narrow bar at 100 %, 0.5 mm): a one-track code has narrow bars of
// one module, wide bars of three and spaces of two; a two-track code has bars and spaces of two, 1 mm each
// at 100 % (BWIPP pharmacode2.ps.src).
struct Modules {
    int narrow;
    int wide;
    int gap;
};

constexpr Modules ModulesOf(CodeType type)
{
    return type == CodeType::TwoTrack ? Modules{2, 2, 2} : Modules{1, 3, 2};
}

// Where a two-track bar stands: on the lower track, the upper one, or both. Each track is half the height.
struct Track {
    double bottom;
    double height;
};

Track TrackOf(char bar, double height)
{
    const double half = height / 2;
    switch (bar) {
    case 'L':
        return {0, half};
    case 'U':
        return {half, height - half};
    default:
        return {0, height};
    }
}

ProgramLengths ProgramLengthsOf(const Code& code, std::int32_t measure, float rat)
{
    const float mag = NarrowToFloat(code.magnificationPercent / 100);
    const float margin = NarrowToFloat(code.marginMm);
    const float bwa = NarrowToFloat(code.adjustmentMicrometres * POINTS_PER_MICROMETRE);
    const double module = MODULE_PT;
    const Modules modules = ModulesOf(code.type);
    return {.adjustment = bwa,
            .narrow = NarrowToFloat(module * mag * static_cast<double>(modules.narrow) + bwa),
            .wide = NarrowToFloat(module * mag * static_cast<double>(modules.wide) + bwa),
            .gap = NarrowToFloat(module * mag * static_cast<double>(modules.gap) - bwa),
            .originX = NarrowToFloat(margin * module * 2.0),
            .height = code.heightMm * module * 2.0,
            .width = rat * (module * (measure * double{mag} + margin * 4.0) + bwa)};
}

} // namespace

BarGeometry LayOutBars(const Code& code, double scale)
{
    BarGeometry g;
    g.scale = scale;

    // Every length is worked out at the scale it is asked for, each product in the same order for every
    // scale, so a rendering's pixel edges depend on nothing but its scale.
    const double module = MODULE_PT;
    const double mag = code.magnificationPercent / 100;
    const double margin = code.marginMm * scale;
    const double bwa = code.adjustmentMicrometres * POINTS_PER_MICROMETRE * scale;
    g.adjustment = bwa;
    g.height = code.heightMm * (module * 2) * scale;
    const Modules modules = ModulesOf(code.type);
    g.narrow = (module * mag * modules.narrow + bwa / scale) * scale;
    g.wide = (module * mag * modules.wide + bwa / scale) * scale;
    g.gap = (module * mag * modules.gap - bwa / scale) * scale;
    g.quietZone = margin * module * 2;

    for (const CodePart& part : code.parts)
        g.parts.push_back({.part = part.field, .pattern = part.pattern});

    std::size_t barCount = 0;
    for (const PartRun& run : g.parts) {
        barCount += run.pattern.size();
        for (char bar : run.pattern)
            g.measure += bar == 'N' ? modules.narrow : modules.wide;
    }
    if (barCount > 0) g.measure += modules.gap * (static_cast<std::int32_t>(barCount) - 1);
    g.plainWidth = (module * (g.measure * mag + margin * 4 / scale) + bwa / scale) * scale;

    // The ink in effect starts as black and part 1 sets it to its own, so the first part present only gets
    // a gap before it when it is not part 1 and does not print black.
    g.bars.reserve(barCount);
    double x = g.quietZone;
    Ink inEffect = InkOf(BLACK);
    double widened = g.plainWidth;
    for (std::size_t k = 0; k < g.parts.size(); ++k) {
        PartRun& run = g.parts[k];
        const Ink& ink = code.parts[k].ink;
        if (run.part == 0) inEffect = ink;
        if (ink != inEffect) {
            inEffect = ink;
            run.colourChangeBefore = true;
            widened += g.narrow;
            x += g.narrow;
        }
        run.firstBar = g.bars.size();
        for (char c : run.pattern) {
            const bool wide = c == 'W';
            const double width = wide ? g.wide : g.narrow;
            const Track track = TrackOf(c, g.height);
            g.bars.push_back({.left = x,
                              .width = width,
                              .bottom = track.bottom,
                              .height = track.height,
                              .part = run.part,
                              .wide = wide,
                              .ink = ink});
            x += width + g.gap;
        }
    }

    if (!g.empty()) {
        g.width = widened;
        g.boxWidening = NarrowToFloat(widened / g.plainWidth);
    }
    g.program = ProgramLengthsOf(code, g.measure, g.boxWidening);
    return g;
}

} // namespace quillmark
