// quillmark-cli check: the readability check of saved documents, or of a code given by options.

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/reports.h"
#include "guard/readability.h"
#include "model/assembly.h"
#include "output/make.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace quillmark::cli {

namespace {

struct Checked {
    std::string name; // the file, or "code 1234-56" for a code given by options
    std::optional<ReadabilityReport> report;
    std::string code; // the parts joined by "-"
    std::string problem;
    CodeType type = CodeType::Parts;
};

Checked CheckModel(std::string name, const CodeModel& model)
{
    const DrawnCode drawn = DrawCode(model);
    return {std::move(name), CheckReadability(drawn.code, drawn.rendering), CodeNumber(drawn.code), {},
            drawn.code.type};
}

Checked CheckFile(const std::string& path)
{
    const DocumentRead read = ReadDocumentAt(path).read;
    if (!read.model) return {path, std::nullopt, {}, read.problem};
    return CheckModel(path, *read.model);
}

std::vector<int> OneBased(const std::vector<int>& parts)
{
    std::vector<int> numbers;
    for (int part : parts)
        numbers.push_back(part + 1);
    return numbers;
}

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
}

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

void WriteParts(JsonWriter& json, const std::vector<int>& parts)
{
    json.key("parts");
    json.beginArray();
    for (int number : OneBased(parts))
        json.value(static_cast<double>(number));
    json.endArray();
}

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
    json.key("inks");
    json.beginArray();
    for (const InkReading& ink : report.inks) {
        json.beginObject();
        WriteParts(json, ink.parts);
        WriteReading(json, ink.reading);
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

} // namespace

int RunCheck(std::span<const std::string> words)
{
    bool asJson = false;
    CodeOptions code;
    std::vector<OptionSpec> specs;
    AddCodeOptions(specs, code);
    specs.push_back({"json", 0, false, [&asJson](std::string_view) { asJson = true; }});
    const std::vector<std::string> paths = ParseOptions(words, specs, "check");
    const bool codeGiven = !code.parts.empty() || !code.templatePath.empty() || code.type ||
                           std::ranges::any_of(code.dimensions, [](const auto& d) { return d.has_value(); });
    if (paths.empty() == !codeGiven)
        throw UsageError("check takes documents, or a code given by --part and the other code options; "
                         "see quillmark-cli check --help");

    std::vector<Checked> items;
    if (codeGiven) {
        const BaseModel base = ModelFromOptions(code);
        if (const std::string problem = PartsProblem(base.model); !problem.empty())
            throw UsageError(problem + " (--part)");
        PrintWarnings(base.warnings);
        items.push_back(CheckModel("code " + DecimalAssemble(base.model), base.model));
    } else {
        for (const std::string& path : paths)
            items.push_back(CheckFile(path));
    }

    return PrintReports(
        items, asJson, [](const Checked& item) { return item.report->passes(); }, &PrintText, &WriteJson);
}

} // namespace quillmark::cli
