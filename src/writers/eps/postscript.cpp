#include "writers/eps/postscript.h"

#include "formats/ink_text.h"
#include "formats/settings.h"
#include "model/bar_geometry.h"
#include "model/code.h"
#include "model/numbers.h"
#include "model/version.h"
#include "writers/eps/bar_program.h"
#include "writers/eps/procedures.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace quillmark {

namespace {

constexpr char CR = '\r';
constexpr std::array<std::string_view, PART_COUNT> COUNTERS{"theCounta", "theCountb", "theCountc",
                                                            "theCountd", "theCounte"};

// The PostScript program without the preview, and a little room for the part programs.
constexpr std::size_t POSTSCRIPT_RESERVE = 4096;

// The values of the program, in points, as the texts it writes them with.
struct ProgramValues {
    std::string bwa;
    std::string narrow;
    std::string wide;
    std::string gap;
    std::string height;
    std::string originX;
    std::string codeWidth;
    long long boundingWidth = 0; // the code's width and height rounded up to whole points
    long long boundingHeight = 0;
};

ProgramValues ComputeValues(const BarGeometry& geometry)
{
    const ProgramLengths& p = geometry.program;
    return {.bwa = NumberToText(p.adjustment),
            .narrow = NumberToText(p.narrow),
            .wide = NumberToText(p.wide),
            .gap = NumberToText(p.gap),
            .height = NumberToText(p.height),
            .originX = NumberToText(p.originX),
            .codeWidth = NumberToText(p.width),
            .boundingWidth = std::llround(std::ceil(p.width)),
            .boundingHeight = std::llround(std::ceil(p.height))};
}

std::string Negated(std::string_view text)
{
    if (text.starts_with('-')) return std::string(text.substr(1));
    return '-' + std::string(text);
}

void AppendLine(std::string& out, std::string_view text)
{
    out += text;
    out += CR;
}

void AppendDefinition(std::string& out, std::string_view name, std::string_view value)
{
    out += '/';
    out += name;
    out += ' ';
    out += value;
    out += " def";
    out += CR;
}

// The custom colour comments of the separation conventions: the names of the spot inks, then each with its
// alternate, further inks on continuation lines. Each line starts with the line end of the line before.
void AppendCustomColourComments(std::string& out, const std::vector<Ink>& spots)
{
    for (std::size_t i = 0; i < spots.size(); ++i) {
        out += CR;
        out += i == 0 ? "%%DocumentCustomColors: (" : "%%+ (";
        out += spots[i].spot + ')';
    }
    for (std::size_t i = 0; i < spots.size(); ++i) {
        out += CR;
        out += i == 0 ? "%%CMYKCustomColor: " : "%%+ ";
        out += CmykText(spots[i]) + " (" + spots[i].spot + ')';
    }
}

// What a bar of `ink` is filled with, and the piece of the loop that follows, which starts with the process
// fill: a process part's "c m y k" before fillCMYK, a spot part's "c m y k (Name)" before fillSpot.
void AppendFill(std::string& out, const Ink& ink, std::string_view piece)
{
    constexpr std::string_view PROCESS_FILL = " fillCMYK";
    out += CmykText(ink);
    if (!ink.isSpot() || !piece.starts_with(PROCESS_FILL)) {
        out += piece;
        return;
    }
    out += " (" + ink.spot + ") fillSpot";
    out += piece.substr(PROCESS_FILL.size());
}

void AppendHeaderComments(std::string& out, const Code& code, const ProgramValues& values,
                          const std::tm& when)
{
    AppendLine(out, "%!PS-Adobe-3.0 EPSF-3.0");
    AppendLine(out, "%%Creator: Quillmark");
    // Some readers look for the bounding box only from the third line on.
    AppendLine(out, "%%BoundingBox: 0 0 " + std::to_string(values.boundingWidth) + ' ' +
                        std::to_string(values.boundingHeight));
    AppendLine(out, "%%HiResBoundingBox: 0 0 " + values.codeWidth + ' ' + values.height);
    AppendLine(out, DateIt(when));
    out += "%%Version: ";
    AppendLine(out, SetVersion());
    out += "%%DocumentProcessColors: Cyan Magenta Yellow Black";
    AppendCustomColourComments(out, SpotInks(code));
    out += PrefsOut(code); // starts with the line end of the line before
    out += CR;
}

void AppendDefinitions(std::string& out, const ProgramValues& values)
{
    out += CR;
    AppendDefinition(out, "theBWA", values.bwa);
    AppendDefinition(out, "theNarrowPlus", values.narrow);
    AppendDefinition(out, "theNarrowMinus", Negated(values.narrow));
    AppendDefinition(out, "theWidePlus", values.wide);
    AppendDefinition(out, "theWideMinus", Negated(values.wide));
    AppendDefinition(out, "theHeightPlus", values.height);
    AppendDefinition(out, "theHeightMinus", Negated(values.height));
    AppendDefinition(out, "theOriginX", values.originX);
    AppendDefinition(out, "theOriginY", "0");
    AppendDefinition(out, "theGap", values.gap);
    AppendDefinition(out, "theCodeWidthPlus", values.codeWidth);
    AppendDefinition(out, "theCodeWidthMinus", Negated(values.codeWidth));
    for (std::string_view counter : COUNTERS)
        AppendDefinition(out, counter, "0");
}

// One loop per present part, in part order. Before a part whose ink differs from the one before it,
// theOriginX moves on by one narrow bar more: the colour-change gap.
void AppendPartPrograms(std::string& out, const Code& code, const BarGeometry& geometry)
{
    for (const PartRun& run : geometry.parts) {
        const auto part = static_cast<std::size_t>(run.part);
        const Ink ink = code.ink(run.part);
        const std::string_view counter = COUNTERS[part];
        if (run.colourChangeBefore) out += PatternBlock("part5");

        out += std::to_string(run.pattern.size());
        out += BinaryLoose(run.pattern);
        out += counter;
        out += PatternBlock("part1");
        AppendFill(out, ink, PatternBlock("part2"));
        AppendFill(out, ink, PatternBlock("part3"));
        out += counter;
        out += ' ';
        out += counter;
        out += PatternBlock("part4");
    }
}

// The heights of a two-track code's tracks, as its layout has them: the lower track half the height, the
// upper track the rest.
void AppendTrackDefinitions(std::string& out, const BarGeometry& geometry)
{
    const double lower = geometry.program.height / 2;
    AppendDefinition(out, "theLowerHeight", NumberToText(lower));
    AppendDefinition(out, "theUpperHeight", NumberToText(geometry.program.height - lower));
}

// The one part of a two-track code: each bar on its track, every bar as wide as a narrow bar and followed by
// one gap.
void AppendTrackProgram(std::string& out, const Code& code, const BarGeometry& geometry)
{
    for (const PartRun& run : geometry.parts) {
        const auto part = static_cast<std::size_t>(run.part);
        const std::string_view counter = COUNTERS[part];
        out += std::to_string(run.pattern.size());
        out += TrackLetters(run.pattern);
        out += counter;
        out += PatternBlock("track1");
        AppendFill(out, code.ink(run.part), PatternBlock("track2"));
        out += counter;
        out += ' ';
        out += counter;
        out += PatternBlock("part4");
    }
}

} // namespace

std::string DateIt(const std::tm& when)
{
    char text[96];
    std::snprintf(text, sizeof text, "%%%%CreationDate: (%04d-%02d-%02d) (%02d:%02d:%02d)",
                  when.tm_year + 1900, when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
    return text;
}

std::string PostScriptProgram(const Code& code, const BarGeometry& geometry, const std::tm& when)
{
    const ProgramValues values = ComputeValues(geometry);
    std::string postscript;
    postscript.reserve(POSTSCRIPT_RESERVE);
    AppendHeaderComments(postscript, code, values, when);
    AppendDefinitions(postscript, values);
    // A two-track code has a program of its own beside the one of the one-track codes, which stays as it is.
    const bool twoTrack = code.type == CodeType::TwoTrack;
    if (twoTrack) AppendTrackDefinitions(postscript, geometry);
    postscript += subCMYK();
    postscript += CR;
    // Only a code with spot parts defines the spot procedures: the program of every other code stays as it
    // is.
    if (!SpotInks(code).empty()) postscript += SpotBlock();
    if (twoTrack) postscript += TrackBlock();
    postscript += BoxBlock();
    if (twoTrack)
        AppendTrackProgram(postscript, code, geometry);
    else
        AppendPartPrograms(postscript, code, geometry);
    AppendLine(postscript, "%%Trailer");
    postscript += "%%EOF";
    return postscript;
}

} // namespace quillmark
