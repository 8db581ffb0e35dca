#include "guard/readability.h"

#include "guard/reader_limits.h"
#include "model/bar_geometry.h"
#include "model/code.h"
#include "model/numbers.h"
#include "model/picture.h"
#include "model/units.h"
#include "render/draw_main.h"

#include <algorithm>
#include <array>

namespace quillmark {

namespace {

std::string Hundredths(double value)
{
    // Past 63 characters (a length beyond 1e60) the text stands for no length a person would check.
    std::string text = DecimalText(value, 2, std::ios_base::fixed);
    return text.size() < 64 ? text : std::string("?");
}

// "1", "1 and 2", "1, 2 and 3", counting parts from 1.
std::string PartNumbers(const std::vector<int>& parts)
{
    std::string text;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) text += k + 1 == parts.size() ? " and " : ", ";
        text += std::to_string(parts[k] + 1);
    }
    return text;
}

const std::string MIN_BARS = std::to_string(READER_LIMITS.minBars);

// Up to this many bars, both values of bars of one width fit 64 bits and are named in messages.
constexpr int MAX_NAMED_BARS = 63;

// How a message names the code an ink reader reads.
std::string Subject(const ReadabilityReport& report, const InkReading& ink)
{
    if (report.inks.size() == 1) return "The code";
    if (ink.parts.size() == 1) return "Part " + PartNumbers(ink.parts) + "'s code";
    return "The code of " + PartsNoun(ink.parts);
}

double LengthMm(double length, const BarGeometry& geometry)
{
    return length / geometry.scale * double{MM_PER_POINT};
}

struct InkGroup {
    InkReading reading;
    std::vector<Rgb> colours; // as the user picked them
};

std::vector<InkGroup> InkGroups(const Code& code, const BarGeometry& geometry)
{
    std::vector<InkGroup> groups;
    for (std::vector<int>& parts : PartsByInk(code, geometry)) {
        InkGroup group{.reading = {.ink = code.ink(parts.front()), .parts = {}, .reading = {}},
                       .colours = {}};
        for (int part : parts) {
            const Rgb colour = code.colours[static_cast<std::size_t>(part)];
            if (std::find(group.colours.begin(), group.colours.end(), colour) == group.colours.end())
                group.colours.push_back(colour);
        }
        group.reading.parts = std::move(parts);
        groups.push_back(std::move(group));
    }
    return groups;
}

// The part of each run: that of the bar it starts with. The picture's columns are the layout's units, each
// bar drawn from its truncated edge for its truncated width. Colours cannot tell the parts apart: inks that
// differ may be drawn in the same screen colour.
std::vector<int> PartsOfRuns(std::span<const ColourRun> runs, const BarGeometry& geometry)
{
    std::vector<int> parts;
    parts.reserve(runs.size());
    auto bar = geometry.bars.begin();
    for (const ColourRun& run : runs) {
        while (bar != geometry.bars.end() && TruncToInt64(bar->left) + TruncToInt64(bar->width) <= run.left)
            ++bar;
        parts.push_back(bar != geometry.bars.end() ? bar->part : -1);
    }
    return parts;
}

// How the messages name a code of one number, and the symbology's bar counts.
std::string CodeOfOneNumber(CodeType type)
{
    const BarCounts counts = BarCountsOf(type);
    return std::string(type == CodeType::TwoTrack ? "a two-track code" : "a code of one value") + " has " +
           std::to_string(counts.low) + " to " + std::to_string(counts.high) + " bars";
}

void CheckBarCounts(ReadabilityReport& report, CodeType type)
{
    const BarCounts counts = BarCountsOf(type);
    for (const InkReading& ink : report.inks) {
        const Reading& reading = ink.reading;
        const int count = reading.barCount();
        if (count == 0) continue; // nothing drawn that a reader sees: the colour's contrast says why
        const std::string subject = Subject(report, ink);
        if (count == 1 && type != CodeType::Parts)
            report.findings.push_back(
                {Rule::TooFewBars, ink.parts,
                 subject + " is a single bar, which no reader decodes: " + CodeOfOneNumber(type) + "."});
        else if (count == 1)
            report.findings.push_back({Rule::TooFewBars, ink.parts,
                                       subject +
                                           " is a single bar, which no reader decodes: readers' guides "
                                           "ask for at least " +
                                           MIN_BARS + " bars."});
        else if (count < counts.low)
            report.findings.push_back({Rule::TooFewBars, ink.parts,
                                       subject + " has only " + std::to_string(count) +
                                           " bars: readers' guides ask for at least " + MIN_BARS + "."});
        if (type == CodeType::TwoTrack) {
            if (count > counts.high)
                report.findings.push_back({Rule::TooManyBars, ink.parts,
                                           subject + " has " + std::to_string(count) +
                                               " bars: a two-track reader decodes at most " +
                                               std::to_string(counts.high) + " (values up to " +
                                               std::to_string(TWO_TRACK_LIMITS.maxValue) + ")."});
            continue; // its bars are all of one width, and tell their digits by their tracks
        }
        const bool allNarrow = reading.pattern.find('W') == std::string::npos;
        const bool allWide = reading.pattern.find('N') == std::string::npos;
        if (count >= 2 && (allNarrow || allWide)) {
            // k bars all narrow carry 2^k - 1 and all wide 2^(k+1) - 2: a reader that cannot class them
            // may take one for the other.
            std::string value = reading.value ? " (" + std::to_string(*reading.value) + ")" : std::string();
            std::string confusion = "narrow from wide";
            if (count < MAX_NAMED_BARS) {
                const std::uint64_t other =
                    allNarrow ? (std::uint64_t{2} << count) - 2 : (std::uint64_t{1} << count) - 1;
                confusion = "it from " + std::to_string(other) + ", the same bars all " +
                            (allNarrow ? "wide" : "narrow");
            }
            report.findings.push_back({Rule::OneWidth, ink.parts,
                                       subject + " is all " + (allNarrow ? "narrow" : "wide") + " bars" +
                                           value + ": a reader cannot tell " + confusion +
                                           ", and readers' guides rule such values out."});
        }
        if (count > counts.high)
            report.findings.push_back({Rule::TooManyBars, ink.parts,
                                       subject + " has " + std::to_string(count) +
                                           " bars: a one-track reader decodes at most " +
                                           std::to_string(READER_LIMITS.maxBars) + " (values up to " +
                                           std::to_string(READER_LIMITS.maxValue) + ")."});
    }
}

void CheckQuietZones(ReadabilityReport& report, const BarGeometry& geometry, double minQuietZoneMm)
{
    auto mm = [&](double length) { return LengthMm(length, geometry); };
    const Bar& first = geometry.bars.front();
    const Bar& last = geometry.bars.back();
    // The right quiet zone is what the box leaves after the last bar: the margin, and whatever the layout
    // adds there.
    const double leftMm = mm(first.left);
    const double rightMm = mm(geometry.width - (last.left + last.width));
    const double minQuiet = minQuietZoneMm - LENGTH_EPSILON_MM;
    if (leftMm < minQuiet || rightMm < minQuiet) {
        std::string where;
        if (leftMm < minQuiet) where = Hundredths(leftMm) + " mm on the left";
        if (rightMm < minQuiet)
            where += (where.empty() ? "" : " and ") + Hundredths(rightMm) + " mm on the right";
        report.findings.push_back({Rule::QuietZone,
                                   {},
                                   "The quiet zone is " + where + ": readers need at least " +
                                       NumberToText(minQuietZoneMm) + " mm on each side."});
    }
}

// A width of `what`, against the widths readers accept.
void CheckWidth(ReadabilityReport& report, Rule rule, const char* what, double widthMm, RangeMm range)
{
    if (widthMm >= range.low - LENGTH_EPSILON_MM && widthMm <= range.high + LENGTH_EPSILON_MM) return;
    report.findings.push_back({rule,
                               {},
                               std::string(what) + " are " + Hundredths(widthMm) +
                                   " mm wide: readers accept " + Hundredths(range.low) + " to " +
                                   Hundredths(range.high) + " mm."});
}

void CheckDimensions(ReadabilityReport& report, const BarGeometry& geometry)
{
    auto mm = [&](double length) { return LengthMm(length, geometry); };
    CheckQuietZones(report, geometry, READER_LIMITS.minQuietZoneMm);

    const double heightMm = mm(geometry.height);
    if (heightMm < READER_LIMITS.minHeightMm - LENGTH_EPSILON_MM)
        report.findings.push_back({Rule::BarHeight,
                                   {},
                                   "The bars are " + Hundredths(heightMm) +
                                       " mm high: readers need at least " +
                                       NumberToText(READER_LIMITS.minHeightMm) + " mm (8 mm is standard)."});

    const auto& bars = geometry.bars;
    if (std::any_of(bars.begin(), bars.end(), [](const Bar& bar) { return !bar.wide; }))
        CheckWidth(report, Rule::NarrowBar, "Narrow bars", mm(geometry.narrow), READER_LIMITS.narrowMm);
    if (std::any_of(bars.begin(), bars.end(), [](const Bar& bar) { return bar.wide; }))
        CheckWidth(report, Rule::WideBar, "Wide bars", mm(geometry.wide), READER_LIMITS.wideMm);
    if (bars.size() >= 2) CheckWidth(report, Rule::Space, "Spaces", mm(geometry.gap), READER_LIMITS.spaceMm);
}

// The two-track code: each track is half the code's height, and bars and spaces are one module each.
void CheckTwoTrackDimensions(ReadabilityReport& report, const BarGeometry& geometry)
{
    auto mm = [&](double length) { return LengthMm(length, geometry); };
    CheckQuietZones(report, geometry, TWO_TRACK_LIMITS.minQuietZoneMm);

    // The layout gives the lower track half the height and the upper track the rest.
    const double lowerMm = mm(geometry.height / 2);
    const double upperMm = mm(geometry.height - geometry.height / 2);
    const double trackMm = std::min(lowerMm, upperMm);
    if (trackMm < TWO_TRACK_LIMITS.minTrackHeightMm - LENGTH_EPSILON_MM)
        report.findings.push_back(
            {Rule::BarHeight,
             {},
             "The tracks are " + Hundredths(trackMm) + " mm high: a two-track reader needs at least " +
                 NumberToText(TWO_TRACK_LIMITS.minTrackHeightMm) + " mm on each (" +
                 NumberToText(TWO_TRACK_LIMITS.standardHeightMm) + " mm for the code is standard)."});

    CheckWidth(report, Rule::BarWidth, "Bars", mm(geometry.narrow), TWO_TRACK_LIMITS.barMm);
    if (geometry.bars.size() >= 2)
        CheckWidth(report, Rule::Space, "Spaces", mm(geometry.gap), TWO_TRACK_LIMITS.spaceMm);
}

void CheckColours(ReadabilityReport& report, const Code& code, const std::vector<InkGroup>& groups)
{
    // A spot ink is judged by its alternate's process inks, the nearest the program knows of its colour.
    std::vector<Ink> inks;
    std::vector<std::vector<int>> parts;
    for (const InkGroup& group : groups) {
        for (int part : group.reading.parts) {
            const Ink ink = code.ink(part);
            const auto known = std::find_if(inks.begin(), inks.end(),
                                            [&ink](const Ink& other) { return other.cmyk() == ink.cmyk(); });
            if (known == inks.end()) {
                inks.push_back(ink);
                parts.push_back({part});
            } else {
                parts[static_cast<std::size_t>(known - inks.begin())].push_back(part);
            }
        }
    }
    for (std::size_t k = 0; k < inks.size(); ++k) {
        std::sort(parts[k].begin(), parts[k].end());
        const double contrast = RedLightContrast(inks[k]);
        if (contrast < READER_LIMITS.minPrintContrast)
            report.findings.push_back(
                {Rule::RedLightContrast, parts[k],
                 "The colour of " + PartsNoun(parts[k]) + " has too little contrast in red light (" +
                     Hundredths(contrast) + ", readers need " + Hundredths(READER_LIMITS.minPrintContrast) +
                     "): most readers light the code in red, and red, orange and yellow "
                     "bars look like the paper to them."});
    }

    // Parts in one ink join into one code: a reader decodes a number nobody typed.
    for (std::size_t k = 0; k < groups.size(); ++k) {
        const InkGroup& group = groups[k];
        const std::vector<int>& inkParts = group.reading.parts;
        if (inkParts.size() < 2) continue;
        if (group.colours.size() >= 2) {
            report.findings.push_back({Rule::SameInks, inkParts,
                                       "Parts " + PartNumbers(inkParts) +
                                           " look different on screen but print with the same inks: a reader "
                                           "takes them for one code."});
            continue;
        }
        const Reading& reading = report.inks[k].reading; // the inks are read in the order of the groups
        const std::string reads = reading.outcome == ReadOutcome::Reads && reading.value
                                      ? " (" + std::to_string(*reading.value) + ")"
                                      : std::string();
        report.findings.push_back({Rule::SameInks, inkParts,
                                   "Parts " + PartNumbers(inkParts) +
                                       " print with the same inks: a reader takes them for one code" + reads +
                                       ", not for the numbers typed."});
    }
}

// Where a reader's bars are parted by more than a space: at a change of ink, a reader of every ink sees the
// space and the colour-change gap as one; a reader of one ink takes the bars of other inks for paper too.
void CheckSpacesSeen(ReadabilityReport& report, const Code& code, const BarGeometry& geometry, RangeMm range)
{
    struct Reader {
        std::string name;
        std::vector<int> parts;
    };
    std::vector<Reader> readers;
    if (report.inks.size() > 1) {
        Reader every{.name = "A reader of every ink", .parts = {}};
        for (const InkReading& ink : report.inks)
            for (int part : ink.parts)
                if (Pixel::FromRgb(code.colours[static_cast<std::size_t>(part)]) != WHITE_PIXEL)
                    every.parts.push_back(part);
        readers.push_back(std::move(every));
    }
    for (const InkReading& ink : report.inks) {
        std::string name = "A reader";
        if (report.inks.size() > 1)
            name += ink.parts.size() == 1 ? " of part " + PartNumbers(ink.parts) + "'s ink"
                                          : " of the ink of " + PartsNoun(ink.parts);
        readers.push_back({std::move(name), ink.parts});
    }

    for (const Reader& reader : readers) {
        const Bar* previous = nullptr;
        double widestMm = 0;
        std::vector<int> between;
        for (const Bar& bar : geometry.bars) {
            if (std::find(reader.parts.begin(), reader.parts.end(), bar.part) == reader.parts.end()) continue;
            if (previous) {
                // A plain space is measured with the code's dimensions; here only the white it widens to.
                const double space = bar.left - (previous->left + previous->width);
                const double spaceMm = LengthMm(space, geometry);
                const bool widened = LengthMm(space - geometry.gap, geometry) > LENGTH_EPSILON_MM;
                if (widened && spaceMm > range.high + LENGTH_EPSILON_MM && spaceMm > widestMm) {
                    widestMm = spaceMm;
                    between = {previous->part, bar.part};
                }
            }
            previous = &bar;
        }
        if (between.empty()) continue;
        report.findings.push_back({Rule::Space, between,
                                   reader.name + " sees " + Hundredths(widestMm) + " mm of white between " +
                                       PartsNoun(between) + ": readers accept spaces of " +
                                       Hundredths(range.low) + " to " + Hundredths(range.high) +
                                       " mm, so it may read them as two codes."});
    }
}

// The rows a reader scans: the one row of a one-track code; the upper track's row, then the lower track's,
// of a two-track code.
using ScannedRows = std::vector<std::vector<ColourRun>>;

ScannedRows ScanRows(CodeType type, const Picture& picture)
{
    if (type != CodeType::TwoTrack) return {ColourRuns(picture.row())};
    const TrackRows rows = TrackRowsOf(picture.height());
    if (rows.upper < 0) return {{}, {}};
    return {ColourRuns(picture.rowAt(rows.upper)), ColourRuns(picture.rowAt(rows.lower))};
}

// The runs of the rows that belong to `parts`.
ScannedRows RowsOfParts(const ScannedRows& rows, const BarGeometry& geometry, const std::vector<int>& parts)
{
    ScannedRows own;
    for (const std::vector<ColourRun>& runs : rows) {
        const std::vector<int> runParts = PartsOfRuns(runs, geometry);
        own.emplace_back();
        for (std::size_t k = 0; k < runs.size(); ++k)
            if (std::find(parts.begin(), parts.end(), runParts[k]) != parts.end())
                own.back().push_back(runs[k]);
    }
    return own;
}

Reading ReadRows(CodeType type, const ScannedRows& rows, double oneWidthSplit)
{
    if (type == CodeType::TwoTrack) return ReadTracks(rows[0], rows[1], {});
    return ReadRuns(rows[0], {}, oneWidthSplit);
}

} // namespace

ReadabilityReport CheckReadability(const Code& code, const BarGeometry& geometry, const Picture& picture)
{
    ReadabilityReport report;
    const double split = DesignedOneWidthSplit(geometry);
    const ScannedRows rows = ScanRows(code.type, picture);
    report.whole = ReadRows(code.type, rows, split);
    if (geometry.bars.empty()) {
        report.findings.push_back(
            {Rule::TooFewBars, {}, "The code has no bars: there is nothing for a reader to decode."});
        return report;
    }

    const std::vector<InkGroup> groups = InkGroups(code, geometry);
    for (const InkGroup& group : groups) {
        report.inks.push_back(group.reading);
        report.inks.back().reading =
            ReadRows(code.type, RowsOfParts(rows, geometry, group.reading.parts), split);
    }

    CheckBarCounts(report, code.type);
    if (code.type == CodeType::TwoTrack) {
        CheckTwoTrackDimensions(report, geometry);
        CheckSpacesSeen(report, code, geometry, TWO_TRACK_LIMITS.spaceMm);
    } else {
        CheckDimensions(report, geometry);
        CheckSpacesSeen(report, code, geometry, READER_LIMITS.spaceMm);
    }
    CheckColours(report, code, groups);
    std::stable_sort(report.findings.begin(), report.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.rule < b.rule; });
    return report;
}

std::vector<std::vector<int>> PartsByInk(const Code& code, const BarGeometry& geometry)
{
    std::vector<Ink> inks;
    std::vector<std::vector<int>> groups;
    for (const PartRun& run : geometry.parts) {
        if (run.pattern.empty()) continue; // a part without bars prints nothing a reader could see
        const Ink ink = code.ink(run.part);
        const auto known = std::find(inks.begin(), inks.end(), ink);
        if (known == inks.end()) {
            inks.push_back(ink);
            groups.push_back({run.part});
        } else {
            groups[static_cast<std::size_t>(known - inks.begin())].push_back(run.part);
        }
    }
    return groups;
}

std::string PartsNoun(const std::vector<int>& parts)
{
    return (parts.size() == 1 ? "part " : "parts ") + PartNumbers(parts);
}

ReadabilityReport CheckReadability(const Code& code)
{
    return CheckReadability(code, DrawMain(code, RENDER_SCALE));
}

ReadabilityReport CheckReadability(const Code& code, const Rendering& rendering)
{
    static const Picture NOTHING(0, 0);
    return CheckReadability(code, rendering.geometry, rendering.picture ? *rendering.picture : NOTHING);
}

std::string ReadingText(const Reading& reading)
{
    switch (reading.outcome) {
    case ReadOutcome::Reads:
        return "Reads as " + std::to_string(*reading.value);
    case ReadOutcome::NoBars:
        return "Cannot be read as one code: no bars";
    case ReadOutcome::SingleBar:
        return "Cannot be read as one code: a single bar";
    case ReadOutcome::TooManyBars:
        return "Cannot be read as one code: " + std::to_string(reading.barCount()) + " bars";
    }
    return {};
}

std::string ReadingLine(const ReadabilityReport& report)
{
    if (report.inks.empty()) return ReadingText(report.whole);
    if (report.inks.size() == 1) return ReadingText(report.inks.front().reading);

    std::string values;
    for (const InkReading& ink : report.inks) {
        if (ink.reading.outcome != ReadOutcome::Reads)
            return ReadingText(ink.reading) + " (" + PartsNoun(ink.parts) + ")";
        if (!values.empty()) values += ", ";
        values += std::to_string(*ink.reading.value);
    }
    return "Reads as " + values + " (one code per ink)";
}

std::string_view RuleName(Rule rule)
{
    switch (rule) {
    case Rule::TooFewBars:
        return "too-few-bars";
    case Rule::OneWidth:
        return "one-width";
    case Rule::TooManyBars:
        return "too-many-bars";
    case Rule::QuietZone:
        return "quiet-zone";
    case Rule::BarHeight:
        return "bar-height";
    case Rule::NarrowBar:
        return "narrow-bar";
    case Rule::WideBar:
        return "wide-bar";
    case Rule::BarWidth:
        return "bar-width";
    case Rule::Space:
        return "space";
    case Rule::RedLightContrast:
        return "red-light-contrast";
    case Rule::SameInks:
        return "same-inks";
    }
    return {};
}

double RedLightContrast(const Ink& ink)
{
    // The bars print in the ink's process percentages (a spot ink's alternate). In the red light most readers
    // use, magenta and yellow ink reflect about as much as the paper while cyan and black absorb it; a tint
    // covers its share of the paper and lets the rest show (Murray-Davies, with ideal inks), and cyan and
    // black dots fall on each other at random. So a bar reflects (1 - c)(1 - k) of what the paper does, and
    // the print contrast signal, (paper - bar) / paper, is what is left of 1.
    const double reflectance = (1 - double{ink.cyan} / 100) * (1 - double{ink.black} / 100);
    return 1 - reflectance;
}

} // namespace quillmark
