// quillmark-cli check: the readability check of saved documents, or of a code given by options.

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/reports.h"
#include "guard/print_tolerance.h"
#include "guard/readability.h"
#include "guard/scan_grade.h"
#include "model/assembly.h"
#include "model/bar_geometry.h"
#include "model/numbers.h"
#include "output/make.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace quillmark::cli {

namespace {

// One result per checked document or code. An empty report means it could not be read, and problem
// then holds why.
struct Checked {
    std::string name; // the file, or "code 1234-56" for a code given by options
    std::optional<ReadabilityReport> report;
    std::string code; // the parts joined by "-"
    std::string problem;
    CodeType type = CodeType::Parts;
    std::optional<GainRange> tolerance;
    std::optional<CodeGrade> grade; // with --grade
    std::vector<Ink> spotInks;
};

// Draws the code once. The same rendering and geometry feed the readability report, the print-gain
// tolerance and, only with grading, the grade.
Checked CheckModel(std::string name, const CodeModel& model, const std::optional<GradeOptions>& grading)
{
    const DrawnCode drawn = DrawCode(model);
    const BarGeometry& geometry = drawn.rendering.geometry;
    Checked item{.name = std::move(name),
                 .report = CheckReadability(drawn.code, drawn.rendering),
                 .code = CodeNumber(drawn.code),
                 .problem = {},
                 .type = drawn.code.type,
                 .tolerance = PrintGainTolerance(geometry, drawn.code.type == CodeType::TwoTrack),
                 .grade = std::nullopt,
                 .spotInks = SpotInks(drawn.code)};
    if (grading) item.grade = GradeCode(drawn.code, geometry, *grading);
    return item;
}

// Uses ReadDocumentAt rather than ReadDocumentCode, so a document is checked as saved, without the
// field rules that make would apply. An unread file keeps only its name and the problem.
Checked CheckFile(const std::string& path, const std::optional<GradeOptions>& grading)
{
    const DocumentRead read = ReadDocumentAt(path).read;
    if (!read.model) {
        Checked unread;
        unread.name = path;
        unread.problem = read.problem;
        return unread;
    }
    return CheckModel(path, *read.model, grading);
}

// Parts are 0-based inside and shown 1-based. For example, {0, 2} becomes {1, 3}.
std::vector<int> OneBased(const std::vector<int>& parts)
{
    std::vector<int> numbers;
    for (int part : parts)
        numbers.push_back(part + 1);
    return numbers;
}

// The type line appears only for a type other than Parts. The every-ink reading appears only when
// there is more than one ink.
void PrintText(const Checked& item)
{
    const ReadabilityReport& report = *item.report;
    std::printf("%s: %s\n", item.name.c_str(), ReadingLine(report).c_str());
    if (item.type != CodeType::Parts) std::printf("  a %s\n", std::string(RowOf(item.type).noun).c_str());
    if (report.inks.size() > 1)
        std::printf("  a reader of every ink: %s\n", ReadingText(report.whole).c_str());
    for (const Finding& finding : report.findings)
        std::printf("  %s: %s\n", std::string(RuleName(finding.rule)).c_str(), finding.message.c_str());
    if (report.passes()) std::printf("  passes every rule\n");
    if (!report.inks.empty()) std::printf("  print gain: %s\n", ToleranceText(item.tolerance).c_str());
    if (item.grade) {
        std::string details = GradeDetails(*item.grade);
        // Indents each line of the grade details by two spaces. When find gives npos, substr takes
        // the rest and start jumps to the end. For example, "a\nb" prints "  a" then "  b", and a
        // trailing newline adds no empty line.
        for (std::size_t start = 0; start < details.size();) {
            const std::size_t end = details.find('\n', start);
            std::printf("  %s\n", details.substr(start, end - start).c_str());
            start = end == std::string::npos ? details.size() : end + 1;
        }
    }
}

// Writes an object holding the value and its grade as a one-letter string, such as {"value": 0.7,
// "grade": "B"}.
void WriteGradeValue(JsonWriter& json, const char* name, double value, Grade grade)
{
    json.key(name);
    json.beginObject();
    json.key("value");
    json.value(value);
    json.key("grade");
    json.value(std::string(1, GradeLetter(grade)));
    json.endObject();
}

// The grade of one code a reader reads: "overall", "light", "aperture_mm" and "parameters".
void WriteGrade(JsonWriter& json, const CodeGrade& grade, const GroupGrade& group)
{
    // Writes the grade object described above for one group.
    const ScanParameters& p = group.parameters;
    json.key("grade");
    json.beginObject();
    json.key("overall");
    json.value(std::string(1, GradeLetter(group.overall)));
    json.key("light");
    json.value(LightName(grade.light));
    json.key("aperture_mm");
    json.value(grade.apertureMm);
    json.key("parameters");
    json.beginObject();
    WriteGradeValue(json, "rmin", p.rmin, p.rminGrade);
    json.key("rmax");
    // rmax carries no grade of its own, so it is written as a bare number.
    json.value(p.rmax);
    WriteGradeValue(json, "symbol_contrast", p.symbolContrast, p.symbolContrastGrade);
    WriteGradeValue(json, "edge_contrast_min", p.edgeContrastMin, p.edgeContrastGrade);
    WriteGradeValue(json, "modulation", p.modulation, p.modulationGrade);
    WriteGradeValue(json, "defects", p.defects, p.defectsGrade);
    WriteGradeValue(json, "decodability", p.decodability, p.decodabilityGrade);
    json.key("decode");
    json.beginObject();
    json.key("value");
    // decode keeps the value-and-grade shape, but its value is p.decodes rather than a measured
    // figure.
    json.value(p.decodes);
    json.key("grade");
    json.value(std::string(1, GradeLetter(p.decodeGrade)));
    json.endObject();
    json.key("visible");
    json.value(p.visible);
    json.key("limited_by");
    json.value(group.limitedBy);
    json.endObject();
    json.endObject();
}

// Writes into the object the caller has opened. Each counted value goes out as a JSON number.
void WriteReading(JsonWriter& json, const Reading& reading)
{
    json.key("reads");
    json.value(ReadingText(reading));
    json.key("bars");
    json.value(static_cast<double>(reading.barCount()));
    json.key("value");
    if (reading.outcome == ReadOutcome::Reads && reading.value)
        json.value(static_cast<double>(*reading.value));
    else
        json.value(std::numeric_limits<double>::quiet_NaN()); // null: no value a reader accepts
}

// Written 1-based, as the text report shows them.
void WriteParts(JsonWriter& json, const std::vector<int>& parts)
{
    json.key("parts");
    json.beginArray();
    for (int number : OneBased(parts))
        json.value(static_cast<double>(number));
    json.endArray();
}

// An unread item gets only its file and error keys.
void WriteJson(JsonWriter& json, const Checked& item)
{
    json.beginObject();
    json.key("file");
    json.value(item.name);
    if (!item.report) {
        json.key("error");
        json.value(item.problem);
        json.endObject();
        return;
    }
    const ReadabilityReport& report = *item.report;
    json.key("code");
    json.value(item.code);
    json.key("type");
    json.value(RowOf(item.type).key);
    json.key("line");
    json.value(ReadingLine(report));
    json.key("passes");
    json.value(report.passes());
    json.key("whole");
    json.beginObject();
    WriteReading(json, report.whole);
    json.endObject();
    json.key("tolerance_um");
    if (item.tolerance) {
        json.beginArray();
        json.value(static_cast<double>(item.tolerance->lowUm));
        json.value(static_cast<double>(item.tolerance->highUm));
        json.endArray();
    } else {
        json.value(std::numeric_limits<double>::quiet_NaN()); // null: no gain keeps the code readable
    }
    // The code's grade is its lowest ink's; a code read per ink has each ink's grade too.
    const CodeGrade* grade = item.grade ? &*item.grade : nullptr;
    // The top-level grade is written only when grading ran and there is a lowest group.
    if (grade && grade->lowest()) WriteGrade(json, *grade, *grade->lowest());
    json.key("inks");
    json.beginArray();
    for (std::size_t k = 0; k < report.inks.size(); ++k) {
        const InkReading& ink = report.inks[k];
        json.beginObject();
        WriteParts(json, ink.parts);
        WriteReading(json, ink.reading);
        // The grade's groups are the readability check's inks, in the same order.
        if (grade && report.inks.size() > 1 && k < grade->groups.size())
            WriteGrade(json, *grade, grade->groups[k]);
        json.endObject();
    }
    json.endArray();
    json.key("findings");
    json.beginArray();
    for (const Finding& finding : report.findings) {
        json.beginObject();
        json.key("rule");
        json.value(RuleName(finding.rule));
        WriteParts(json, finding.parts);
        json.key("message");
        json.value(finding.message);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

// A measurement of a name that is neither the table's nor an ink of any code checked would leave the table's
// figure in place without a word, as a slip of the keyboard ("blak=3") does: say so.
std::vector<std::string> UnusedMeasurements(const ReflectanceModel& model, const std::vector<Checked>& items)
{
    std::vector<std::string> warnings;
    for (const MeasuredReflectance& measured : model.measured) {
        const auto printsIn = [&measured](const Checked& item) {
            return std::ranges::any_of(
                item.spotInks, [&measured](const Ink& ink) { return SameName(ink.spot, measured.name); });
        };
        // Table names such as paper or black are always accepted. A spot name counts if any
        // checked item prints an ink of that name. An unread item has no spot inks, so it matches
        // nothing.
        if (IsTableEntry(measured.name) || std::ranges::any_of(items, printsIn)) continue;
        warnings.push_back(
            "no code checked has an ink named " + Quote(measured.name) +
            ", so its reflectance is not used (--reflectance takes paper, cyan, magenta, yellow, "
            "black or a spot ink's name)");
    }
    return warnings;
}

} // namespace

int RunCheck(std::span<const std::string> words)
{
    bool asJson = false;
    CodeOptions code;
    std::optional<GradeOptions> grading;
    std::vector<std::string> reflectances;
    // Creates the grading options on first use. --light, --aperture and --reflectance each switch
    // grading on as --grade does.
    auto grade = [&grading]() -> GradeOptions& {
        if (!grading) grading.emplace();
        return *grading;
    };
    std::vector<OptionSpec> specs;
    AddCodeOptions(specs, code);
    specs.push_back({"json", 0, false, [&asJson](std::string_view) { asJson = true; }});
    specs.push_back({"grade", 0, false, [&grade](std::string_view) { grade(); }});
    specs.push_back({"light", 0, true, [&grade](std::string_view value) {
                         const std::optional<Light> light = LightNamed(value);
                         // LightNamed decides the accepted names, and anything else is refused at
                         // once.
                         if (!light) throw UsageError("--light is red or white, not " + Quote(value));
                         grade().light = *light;
                     }});
    specs.push_back({"aperture", 0, true, [&grade](std::string_view value) {
                         const double mm = TextToNumber(value);
                         // The value must be number text above 0 and at most 2. For example, "0.5"
                         // passes, while "0", "3" and "abc" are refused.
                         if (value.empty() || !IsNumberText(value) || mm <= 0 || mm > 2)
                             throw UsageError(
                                 "--aperture is a diameter in millimetres over 0 and up to 2, not " +
                                 Quote(value));
                         grade().apertureMm = mm;
                     }});
    // Stored as text until every option is parsed. Calling grade() here guarantees grading exists
    // when the loop below reads it.
    specs.push_back({"reflectance", 0, true, [&](std::string_view value) {
                         grade();
                         reflectances.emplace_back(value);
                     }});
    const std::vector<std::string> paths = ParseOptions(words, specs, "check");
    // Measurements belong to the light the code is graded in, whichever option came first.
    for (const std::string& text : reflectances)
        if (const std::string problem = AddMeasuredReflectance(grading->reflectances, text, grading->light);
            !problem.empty())
            throw UsageError(problem + " (--reflectance)");
    // Any code option counts, including a dimension alone, so such a call is not taken for a
    // document check.
    const bool codeGiven = !code.parts.empty() || !code.templatePath.empty() || code.type ||
                           std::ranges::any_of(code.dimensions, [](const auto& d) { return d.has_value(); });
    // Exactly one of documents or code options is required. Both together, or neither, is a usage
    // error.
    if (paths.empty() == !codeGiven)
        throw UsageError("check takes documents, or a code given by --part and the other code options; "
                         "see quillmark-cli check --help");

    std::vector<Checked> items;
    if (codeGiven) {
        const BaseModel base = ModelFromOptions(code);
        // A code from options must pass the parts check before it is drawn, unlike a row in batch,
        // which is only reported.
        if (const std::string problem = PartsProblem(base.model); !problem.empty())
            throw UsageError(problem + " (--part)");
        PrintWarnings(base.warnings);
        items.push_back(CheckModel("code " + DecimalAssemble(base.model), base.model, grading));
    } else {
        for (const std::string& path : paths)
            items.push_back(CheckFile(path, grading));
    }
    // Run after every item is checked, because a measurement may match an ink of any item.
    if (grading) PrintWarnings(UnusedMeasurements(grading->reflectances, items));

    // The lambda decides which items pass. It is only meaningful for items that have a report.
    return PrintReports(
        items, asJson, [](const Checked& item) { return item.report->passes(); }, &PrintText, &WriteJson);
}

} // namespace quillmark::cli
