// quillmark-cli seq: consecutive codes in one part, the other settings from options or a template.

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/many_documents.h"
#include "model/pharmacode.h"

#include <unistd.h>

namespace quillmark::cli {

namespace {

// FIRST or LAST: a part the entry check takes, with a number.
long long SeqValue(const std::string& text, std::string_view what, CodeType type)
{
    // The entry check for the model's type decides whether the text can stand in a part.
    const EntryCheck check = CheckEntry("", text, type);
    if (check.error != EntryError::None)
        throw UsageError(std::string(what) + ' ' + Quote(text) + ": " + EntryMessage(check.error, type));
    // An empty text is refused here, because std::stoll throws on one.
    if (text.empty()) throw UsageError(std::string(what) + " is empty");
    return std::stoll(text);
}

} // namespace

int RunSeq(std::span<const std::string> words)
{
    CodeOptions code;
    OutputSettings output;
    ManyFiles files;
    std::optional<long long> step;
    int varied = 0;
    std::vector<OptionSpec> specs;
    AddCodeOptions(specs, code);
    AddOutputOptions(specs, output);
    AddManyFilesOptions(specs, files);
    specs.push_back({"step", 's', true, [&step](std::string_view value) {
                         // The step is limited in both directions by the largest value any code
                         // type allows.
                         constexpr long long MOST = RowOf(CodeType::TwoTrack).high; // the largest of any type
                         step = ParseWholeNumber(value, -MOST, MOST, "--step");
                         if (*step == 0) throw UsageError("--step cannot be 0");
                     }});
    specs.push_back({"vary", 0, true, [&varied](std::string_view value) {
                         // --vary counts parts from 1 on the command line and from 0 inside.
                         varied = static_cast<int>(ParseWholeNumber(value, 1, PART_COUNT, "--vary")) - 1;
                     }});
    const std::vector<std::string> rest = ParseOptions(words, specs, "seq");
    // Exactly two words besides the options: FIRST and LAST.
    if (rest.size() != 2) throw UsageError("seq takes FIRST and LAST; see quillmark-cli seq --help");

    output.options.when = DocumentTime();
    BaseModel base = ModelFromOptions(code);
    const long long first = SeqValue(rest[0], "FIRST", base.model.type);
    const long long last = SeqValue(rest[1], "LAST", base.model.type);
    // The default step follows the direction: FIRST 10 and LAST 1 step by -1.
    const long long stepBy = step.value_or(first <= last ? 1 : -1);
    // A step that leads away from LAST is refused: FIRST 1, LAST 10 and --step -2 give 9 × -2 < 0.
    if ((last - first) * stepBy < 0)
        throw UsageError("--step " + std::to_string(stepBy) + " does not lead from " + rest[0] + " to " +
                         rest[1]);
    // "0001" as FIRST keeps every number four digits wide, as a part's text keeps its leading zeros.
    const std::size_t width = rest[0].size() > 1 && rest[0][0] == '0' ? rest[0].size() : 0;

    // Both ends are checked against the other parts, LAST and then FIRST, so the base model is
    // left with FIRST in the varied part.
    base.model.parts[static_cast<std::size_t>(varied)] = rest[1];
    if (const std::string problem = PartsProblem(base.model); !problem.empty())
        throw UsageError(problem + " (--vary " + std::to_string(varied + 1) + " with --part or --template)");
    base.model.parts[static_cast<std::size_t>(varied)] = rest[0];
    if (const std::string problem = PartsProblem(base.model); !problem.empty())
        throw UsageError(problem + " (--vary " + std::to_string(varied + 1) + " with --part or --template)");
    PrintWarnings(base.warnings);
    // The code of the count-th document, from 1.
    auto codeText = [&](std::uint64_t count) {
        // With FIRST 5 and step 3, the 4th code is 5 + 3 × 3 = 14; with a width of 4 it becomes
        // "0014".
        std::string text = std::to_string(first + static_cast<long long>(count - 1) * stepBy);
        if (text.size() < width) text.insert(0, width - text.size(), '0');
        return text;
    };
    DocumentNamer namer(files, output.format,
                        [&codeText](std::uint64_t count) { return "code " + codeText(count); });
    if (namer.usesName())
        throw UsageError("--name: {name} is a CSV file's name column, which seq has none of");

    Reporter reporter("seq", ::isatty(STDERR_FILENO) == 1);
    // Integer division may stop short of LAST: FIRST 1, LAST 10 and step 4 give 9 / 4 + 1 = 3
    // codes, namely 1, 5 and 9.
    const auto count = static_cast<std::uint64_t>((last - first) / stepBy + 1);
    reporter.setTotal(count);
    return RunMany(files, output, reporter, [&](JobRunner& runner) {
        std::string problem;
        // An interrupt stops submitting; jobs already submitted are still waited for in RunMany.
        for (std::uint64_t index = 0; !g_interrupted && index < count; ++index) {
            reporter.setRead(index + 1, index + 1);
            std::string text = codeText(index + 1);
            Job job;
            job.origin = "code " + text;
            job.model = base.model;
            job.model.parts[static_cast<std::size_t>(varied)] = std::move(text);
            // The row passed is index + 1, so NamesGiven never sees the free-slot marker 0; the
            // name column is empty.
            if (!namer.name({&job.model, {}, index + 1}, job, problem)) {
                // A row that cannot be named is reported and skipped; the other codes go on.
                reporter.problem(job.origin, problem);
                continue;
            }
            runner.submit(std::move(job));
        }
    });
}

} // namespace quillmark::cli
