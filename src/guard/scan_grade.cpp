#include "guard/scan_grade.h"

#include "guard/read_bars.h"
#include "guard/readability.h"
#include "guard/reader_limits.h"
#include "model/bar_geometry.h"
#include "model/code.h"
#include "model/numbers.h"
#include "model/units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quillmark {

namespace {

// The grade thresholds of ISO/IEC 15416 for linear codes, as verifier makers summarise the standard (the
// standard itself is not public): the least value of each grade A, B, C, D; below D is F.
struct Thresholds {
    double a, b, c, d;
};
constexpr Thresholds SYMBOL_CONTRAST{0.70, 0.55, 0.40, 0.20};
constexpr Thresholds MODULATION{0.70, 0.60, 0.50, 0.40};
constexpr Thresholds DECODABILITY{0.62, 0.50, 0.37, 0.25};
// Pass or fail: Rmin at most half of Rmax, and the least edge contrast at least 15 %.
constexpr double RMIN_SHARE_OF_RMAX = 0.5;
constexpr double MIN_EDGE_CONTRAST = 0.15;

Grade GradeOf(double value, Thresholds t)
{
    if (value >= t.a) return Grade::A;
    if (value >= t.b) return Grade::B;
    if (value >= t.c) return Grade::C;
    if (value >= t.d) return Grade::D;
    return Grade::F;
}

Grade PassFail(bool passes)
{
    return passes ? Grade::A : Grade::F;
}

// A stretch of the scan line, in millimetres from the box's left edge: a bar, or the space before it.
struct Stretch {
    double left;
    double right;
    double reflectance; // as printed, before the aperture
};

// The round aperture seen along the scan line: the share of its area left of `u` from its centre, for a
// radius `r` (the area of a circle's segment). A point aperture sees a step.
double ApertureShare(double u, double r)
{
    if (u <= -r) return 0;
    if (u >= r) return 1;
    const double root = std::sqrt(r * r - u * u);
    return 0.5 + (u * root + r * r * std::asin(u / r)) / (std::numbers::pi * r * r);
}

// The scan reflectance profile of one scan line: paper, and bars sorted left to right.
class Profile {
public:
    Profile(std::vector<Stretch> bars, double paper, double apertureMm)
        : bars_(std::move(bars)), paper_(paper), radius_(std::max(apertureMm, 0.0) / 2)
    {}

    // The reflectance the aperture sees centred at `x`.
    double at(double x) const
    {
        double r = paper_;
        // Only the bars that reach into the aperture count; they are sorted by their left edges and do not
        // overlap, so their right edges are sorted too.
        auto bar = std::partition_point(bars_.begin(), bars_.end(),
                                        [&](const Stretch& s) { return s.right <= x - radius_; });
        for (; bar != bars_.end() && bar->left < x + radius_; ++bar) {
            const double seen =
                radius_ > 0 ? ApertureShare(bar->right - x, radius_) - ApertureShare(bar->left - x, radius_)
                            : (x >= bar->left && x < bar->right ? 1.0 : 0.0);
            r += (bar->reflectance - paper_) * seen;
        }
        return r;
    }

    // How steeply the reflectance changes at `x`: each edge within the aperture adds the chord of the circle
    // across it.
    double slope(double x) const
    {
        if (radius_ <= 0) return 0;
        auto chord = [this](double u) {
            return std::abs(u) >= radius_
                       ? 0.0
                       : 2 * std::sqrt(radius_ * radius_ - u * u) / (std::numbers::pi * radius_ * radius_);
        };
        double d = 0;
        auto bar = std::partition_point(bars_.begin(), bars_.end(),
                                        [&](const Stretch& s) { return s.right <= x - radius_; });
        for (; bar != bars_.end() && bar->left < x + radius_; ++bar)
            d += (bar->reflectance - paper_) * (chord(bar->left - x) - chord(bar->right - x));
        return d;
    }

    const std::vector<Stretch>& bars() const { return bars_; }
    double radius() const { return radius_; }

private:
    std::vector<Stretch> bars_;
    double paper_;
    double radius_;
};

// An element of the profile: a bar or a space (the quiet zones among them), with its extreme reflectance
// (the least of a bar, the most of a space) and where it lies.
struct Element {
    bool bar;
    double left;
    double right;
    double extreme = 0;
    double at = 0; // where the extreme lies
};

// The extreme of an element over points spread across it: a bar's least reflectance, a space's most.
void FindExtreme(const Profile& profile, Element& element)
{
    constexpr int POINTS = 3;
    element.extreme = element.bar ? 2.0 : -1.0;
    for (int k = 0; k < POINTS; ++k) {
        const double x = element.left + (element.right - element.left) * (k + 0.5) / POINTS;
        const double r = profile.at(x);
        if (element.bar ? r < element.extreme : r > element.extreme) {
            element.extreme = r;
            element.at = x;
        }
    }
}

// Where the profile crosses `threshold` between `from`, on the side `rising` says, and `to`: Newton's steps
// on the profile's slope while they stay within the interval, halving it where they do not, to well under a
// micrometre.
double ConvergeOnCrossing(const Profile& profile, double from, double to, double threshold, bool rising)
{
    double x = (from + to) / 2;
    for (int k = 0; k < 60 && to - from > 1e-6; ++k) {
        const double off = profile.at(x) - threshold;
        if (std::abs(off) < 1e-9) break; // a thousandth of a micrometre off at the steepest edge
        if ((off < 0) == rising)
            from = x;
        else
            to = x;
        const double slope = profile.slope(x);
        const double step = slope != 0 ? off / slope : 0;
        const double next = x - step;
        if (slope == 0 || next <= from || next >= to) {
            x = (from + to) / 2;
        } else {
            x = next;
            if (std::abs(step) < 1e-7) break;
        }
    }
    return x;
}

// Where the profile crosses `threshold` between the extremes of two elements, at `from` and `to`, that meet
// at `edge`. An edge blurs over the aperture's width, so the crossing is first looked for within a radius
// of the edge, and between the extremes where neighbouring edges blur into it.
double Crossing(const Profile& profile, double from, double to, double edge, double threshold)
{
    const bool rising = profile.at(from) < threshold;
    const double near = std::max(from, edge - profile.radius() - 1e-6);
    const double far = std::min(to, edge + profile.radius() + 1e-6);
    if ((profile.at(near) < threshold) == rising && (profile.at(far) < threshold) != rising)
        return ConvergeOnCrossing(profile, near, far, threshold, rising);
    return ConvergeOnCrossing(profile, from, to, threshold, rising);
}

// The elements of a scan line, the quiet zones first and last: touching bars are one bar.
std::vector<Element> ElementsOf(const std::vector<Stretch>& bars, double quietZone)
{
    std::vector<Element> elements;
    const double quiet = std::max(quietZone, 0.0);
    elements.push_back({false, bars.front().left - quiet, bars.front().left});
    for (const Stretch& bar : bars) {
        if (elements.back().bar && bar.left <= elements.back().right) {
            elements.back().right = std::max(elements.back().right, bar.right);
            continue;
        }
        if (elements.back().bar) elements.push_back({false, elements.back().right, bar.left});
        elements.push_back({true, bar.left, bar.right});
    }
    elements.push_back({false, elements.back().right, elements.back().right + quiet});
    return elements;
}

// One scan line graded, apart from decoding, which needs every track.
struct LineScan {
    bool hasBars = false;
    ScanParameters parameters;
    std::vector<double> measuredWidths; // the elements between the quiet zones, as the threshold cuts them
    std::vector<double> designedWidths;
    std::vector<Stretch> seenBars; // the bars as the threshold cuts them
    bool elementsSeen = false;     // every element crosses the threshold
};

LineScan ScanLine(const std::vector<Stretch>& bars, double quietZone, double paper, double apertureMm)
{
    LineScan scan;
    scan.hasBars = true;
    const Profile profile(bars, paper, apertureMm);
    // A quiet zone narrower than the aperture is looked at beyond the box, where the paper goes on.
    std::vector<Element> elements = ElementsOf(bars, std::max(quietZone, apertureMm));
    for (Element& element : elements)
        FindExtreme(profile, element);

    ScanParameters& p = scan.parameters;
    p.rmin = 1;
    p.rmax = 0;
    for (const Element& element : elements) {
        p.rmin = std::min(p.rmin, element.extreme);
        p.rmax = std::max(p.rmax, element.extreme);
    }
    p.symbolContrast = std::max(p.rmax - p.rmin, 0.0);
    p.edgeContrastMin = 1;
    for (std::size_t k = 1; k < elements.size(); ++k)
        p.edgeContrastMin =
            std::min(p.edgeContrastMin, std::abs(elements[k - 1].extreme - elements[k].extreme));
    p.modulation = p.symbolContrast > 0 ? p.edgeContrastMin / p.symbolContrast : 0;
    p.defects = 0;

    // The global threshold halfway between Rmin and Rmax cuts the profile into what a decoder measures.
    const double threshold = p.rmin + p.symbolContrast / 2;
    scan.elementsSeen = p.symbolContrast > 0;
    for (const Element& element : elements)
        if (element.bar ? element.extreme >= threshold : element.extreme <= threshold)
            scan.elementsSeen = false;
    if (!scan.elementsSeen) return scan;

    std::vector<double> edges;
    for (std::size_t k = 1; k < elements.size(); ++k)
        edges.push_back(Crossing(profile, elements[k - 1].at, elements[k].at, elements[k].left, threshold));
    for (std::size_t k = 1; k + 1 < elements.size(); ++k) {
        scan.measuredWidths.push_back(edges[k] - edges[k - 1]);
        scan.designedWidths.push_back(elements[k].right - elements[k].left);
        if (elements[k].bar) scan.seenBars.push_back({edges[k - 1], edges[k], elements[k].extreme});
    }
    return scan;
}

// The width readers accept for element `k` of a scan line (bars at even places, spaces at odd ones), or
// none where the reader judges it otherwise: a two-track space that spans a missing bar.
std::optional<RangeMm> AcceptedWidth(CodeType type, std::size_t k, double designed,
                                     const BarGeometry& geometry)
{
    const double mm = double{MM_PER_POINT} / geometry.scale;
    const bool isBar = k % 2 == 0;
    if (type == CodeType::TwoTrack) {
        if (isBar) return TWO_TRACK_LIMITS.barMm;
        if (std::abs(designed - geometry.gap * mm) < 1e-6) return TWO_TRACK_LIMITS.spaceMm;
        return std::nullopt;
    }
    if (!isBar) return READER_LIMITS.spaceMm;
    return std::abs(designed - geometry.wide * mm) < 1e-6 ? READER_LIMITS.wideMm : READER_LIMITS.narrowMm;
}

// How far the widths measured stand from the widths designed, against the decoder's tolerance: 1 when
// every element is as designed, 0 when one is off by the whole tolerance. The standard has no reference
// decode for this code: this is the decodability of a decoder taught the code's widths (15 % either way).
double Decodability(const std::vector<LineScan>& lines)
{
    double least = 1;
    for (const LineScan& line : lines)
        for (std::size_t k = 0; k < line.measuredWidths.size(); ++k) {
            const double designed = line.designedWidths[k];
            if (designed <= 0) continue;
            const double off =
                std::abs(line.measuredWidths[k] - designed) / (DECODER_WIDTH_TOLERANCE * designed);
            least = std::min(least, 1 - off);
        }
    return std::max(least, 0.0);
}

// The bars of the scan line across `track` (one-track codes: the one line), in millimetres, that belong
// to `parts`.
enum class Track { Whole, Lower, Upper };

std::vector<Stretch> BarsOf(const BarGeometry& geometry, const std::vector<int>& parts, Track track,
                            double reflectance)
{
    const double mm = double{MM_PER_POINT} / geometry.scale;
    std::vector<Stretch> bars;
    for (const Bar& bar : geometry.bars) {
        if (std::find(parts.begin(), parts.end(), bar.part) == parts.end()) continue;
        const bool onLower = bar.bottom == 0;
        const bool onUpper = bar.bottom + bar.height >= geometry.height;
        if ((track == Track::Lower && !onLower) || (track == Track::Upper && !onUpper)) continue;
        bars.push_back({bar.left * mm, (bar.left + bar.width) * mm, reflectance});
    }
    return bars;
}

// Decodes the bars cut by the threshold as the check's readers do, and checks the result against the
// drawn pattern and the widths readers accept.
bool Decodes(CodeType type, const std::vector<LineScan>& lines, const std::string& designedPattern,
             const BarGeometry& geometry)
{
    for (const LineScan& line : lines) {
        if (!line.elementsSeen) return false;
        for (std::size_t k = 0; k < line.measuredWidths.size(); ++k) {
            const std::optional<RangeMm> range = AcceptedWidth(type, k, line.designedWidths[k], geometry);
            if (range && (line.measuredWidths[k] < range->low - LENGTH_EPSILON_MM ||
                          line.measuredWidths[k] > range->high + LENGTH_EPSILON_MM))
                return false;
        }
    }
    Reading reading;
    if (type == CodeType::TwoTrack) {
        // Whole micrometres, as the two-track reader pairs runs of whole pixels.
        auto runs = [](const std::vector<Stretch>& bars) {
            std::vector<ColourRun> out;
            for (const Stretch& bar : bars) {
                const auto left = static_cast<std::int64_t>(std::llround(bar.left * 1000));
                const auto right = static_cast<std::int64_t>(std::llround(bar.right * 1000));
                out.push_back({left, right - left, Pixel::FromRgb(BLACK)});
            }
            return out;
        };
        // The lines are the upper track's and the lower track's, either of them possibly without bars.
        reading = ReadTracks(runs(lines[0].seenBars), runs(lines[1].seenBars), {});
    } else {
        std::vector<double> widths;
        for (const Stretch& bar : lines[0].seenBars)
            widths.push_back(bar.right - bar.left);
        reading = ReadWidths(widths, ReaderOneWidthSplit(1.0));
    }
    const BarCounts counts = BarCountsOf(type);
    return reading.outcome == ReadOutcome::Reads && reading.pattern == designedPattern &&
           reading.barCount() >= counts.low && reading.barCount() <= counts.high;
}

std::string DesignedPattern(CodeType type, const BarGeometry& geometry, const std::vector<int>& parts)
{
    std::string pattern;
    for (const Bar& bar : geometry.bars) {
        if (std::find(parts.begin(), parts.end(), bar.part) == parts.end()) continue;
        if (type != CodeType::TwoTrack)
            pattern += bar.wide ? 'W' : 'N';
        else if (bar.spansBox(geometry.height))
            pattern += 'F';
        else
            pattern += bar.bottom == 0 ? 'L' : 'U';
    }
    return pattern;
}

void GradeParameters(ScanParameters& p)
{
    p.rminGrade = PassFail(p.rmin <= RMIN_SHARE_OF_RMAX * p.rmax);
    p.symbolContrastGrade = GradeOf(p.symbolContrast, SYMBOL_CONTRAST);
    p.edgeContrastGrade = PassFail(p.edgeContrastMin >= MIN_EDGE_CONTRAST);
    p.modulationGrade = GradeOf(p.modulation, MODULATION);
    p.defectsGrade = Grade::A; // no defects in a drawing
    p.decodabilityGrade = GradeOf(p.decodability, DECODABILITY);
    p.decodeGrade = PassFail(p.decodes);
}

// The parameters in the order a verifier reports them, with their grades.
struct NamedGrade {
    const char* name;
    Grade grade;
};

std::array<NamedGrade, 7> NamedGrades(const ScanParameters& p)
{
    return {{{"decode", p.decodeGrade},
             {"Rmin", p.rminGrade},
             {"symbol contrast", p.symbolContrastGrade},
             {"edge contrast", p.edgeContrastGrade},
             {"modulation", p.modulationGrade},
             {"defects", p.defectsGrade},
             {"decodability", p.decodabilityGrade}}};
}

GroupGrade GradeGroup(const Code& code, const BarGeometry& geometry, std::vector<int> parts,
                      const GradeOptions& options)
{
    GroupGrade group;
    group.parts = std::move(parts);
    const double paper = PaperReflectance(options.light, options.reflectances);
    // The parts of a group print in one ink.
    const double barReflectance =
        BarReflectance(code.ink(group.parts.front()), options.light, options.reflectances);
    const double mm = double{MM_PER_POINT} / geometry.scale;
    const double quietZone = geometry.quietZone * mm;

    const std::vector<Track> tracks = code.type == CodeType::TwoTrack
                                          ? std::vector<Track>{Track::Upper, Track::Lower}
                                          : std::vector<Track>{Track::Whole};
    std::vector<LineScan> lines;
    for (Track track : tracks) {
        const std::vector<Stretch> bars = BarsOf(geometry, group.parts, track, barReflectance);
        if (!bars.empty()) {
            lines.push_back(ScanLine(bars, quietZone, paper, options.apertureMm));
            continue;
        }
        lines.emplace_back();
        lines.back().elementsSeen = true; // a track without bars has nothing to lose
    }

    // The grade of a two-track code is its weaker track's: a reader needs both. A track without bars is not
    // graded.
    const auto lowestGrade = [](ScanParameters q) {
        GradeParameters(q);
        Grade least = Grade::A;
        for (const NamedGrade& g : NamedGrades(q))
            least = std::min(least, g.grade);
        return least;
    };
    const LineScan* graded = nullptr;
    for (const LineScan& line : lines)
        if (line.hasBars && (!graded || lowestGrade(line.parameters) < lowestGrade(graded->parameters)))
            graded = &line;
    if (graded) group.parameters = graded->parameters;

    // A reader sees a bar that stands off the paper by the least edge contrast a verifier passes.
    const bool visible = paper - barReflectance >= MIN_EDGE_CONTRAST;

    ScanParameters& p = group.parameters;
    p.visible = graded && visible;
    p.decodability = Decodability(lines);
    p.decodes =
        p.visible && Decodes(code.type, lines, DesignedPattern(code.type, geometry, group.parts), geometry);
    if (!p.decodes) p.decodability = 0;
    GradeParameters(p);

    group.overall = Grade::A;
    group.limitedBy.clear();
    for (const NamedGrade& g : NamedGrades(p))
        if (g.grade < group.overall) {
            group.overall = g.grade;
            group.limitedBy = g.name;
        }
    return group;
}

std::string Hundredths(double value)
{
    return DecimalText(value, 2, std::ios_base::fixed);
}

std::string Percent(double share)
{
    return std::to_string(std::llround(share * 100)) + " %";
}

// The value of a parameter as it is shown beside its grade.
std::string ValueOf(const ScanParameters& p, std::string_view name)
{
    if (name == "decode") return p.decodes ? "decodes" : "does not decode";
    if (name == "Rmin") return Percent(p.rmin) + " of Rmax " + Percent(p.rmax);
    if (name == "symbol contrast") return Percent(p.symbolContrast);
    if (name == "edge contrast") return Percent(p.edgeContrastMin);
    if (name == "modulation") return Hundredths(p.modulation);
    if (name == "defects") return "0 (a drawing has none)";
    return Hundredths(p.decodability);
}

} // namespace

char GradeLetter(Grade grade)
{
    return "FDCBA"[static_cast<int>(grade)];
}

const GroupGrade* CodeGrade::lowest() const
{
    const auto least =
        std::min_element(groups.begin(), groups.end(),
                         [](const GroupGrade& a, const GroupGrade& b) { return a.overall < b.overall; });
    return least != groups.end() ? &*least : nullptr;
}

CodeGrade GradeCode(const Code& code, const BarGeometry& geometry, const GradeOptions& options)
{
    CodeGrade grade;
    grade.light = options.light;
    grade.apertureMm = options.apertureMm;
    for (std::vector<int>& parts : PartsByInk(code, geometry))
        grade.groups.push_back(GradeGroup(code, geometry, std::move(parts), options));
    const GroupGrade* lowest = grade.lowest();
    grade.overall = lowest ? lowest->overall : Grade::F;
    return grade;
}

std::string GradeSummary(const CodeGrade& grade)
{
    std::string text = std::string("Grade ") + GradeLetter(grade.overall) + " (" +
                       std::string(LightName(grade.light)) + " light, " + Hundredths(grade.apertureMm) +
                       " mm aperture)";
    const GroupGrade* lowest = grade.lowest();
    if (!lowest) return text + ": no bars";
    if (!lowest->parameters.visible)
        return text + ": " +
               (grade.groups.size() > 1 ? PartsNoun(lowest->parts) + " is" : std::string("the bars are")) +
               " invisible in " + std::string(LightName(grade.light)) + " light";
    if (lowest->limitedBy.empty()) return text;
    return text + ": " + lowest->limitedBy + " " + ValueOf(lowest->parameters, lowest->limitedBy) +
           (grade.groups.size() > 1 ? " (" + PartsNoun(lowest->parts) + ")" : std::string());
}

std::string GradeDetails(const CodeGrade& grade)
{
    std::string text = GradeSummary(grade) + "\n";
    for (const GroupGrade& group : grade.groups) {
        if (grade.groups.size() > 1)
            text += "  " + PartsNoun(group.parts) + ": grade " + GradeLetter(group.overall) + "\n";
        const std::string indent = grade.groups.size() > 1 ? "    " : "  ";
        for (const NamedGrade& g : NamedGrades(group.parameters))
            text += indent + g.name + ": " + ValueOf(group.parameters, g.name) + ", " + GradeLetter(g.grade) +
                    "\n";
    }
    return text;
}

} // namespace quillmark
