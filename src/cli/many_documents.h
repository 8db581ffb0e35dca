#pragma once

#include "cli/command_options.h"
#include "cli/job_runner.h"
#include "cli/output_names.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What batch and seq share: a name for each document, and the run of the workers with its exit status.
namespace quillmark::cli {

class DocumentNamer {
public:
    // What a message calls the document of a row (NameValues::row): "row 4", "code 1005".
    using OriginOf = std::function<std::string(std::uint64_t row)>;

    // Checks the --name pattern once (throws UsageError), with sample values for its suffix.
    DocumentNamer(const ManyFiles& files, const OutputFormat* fixed, OriginOf originOf);

    // Whether the names take the {name} placeholder: the name column of a CSV file.
    bool usesName() const { return _pattern && _pattern->usesName(); }

    // The path and format of the document for `values`; false with `problem` set when there is none, or
    // when an earlier row of the run has the name: the first row with a name keeps it, with --force too.
    bool name(const NameValues& values, Job& job, std::string& problem);

private:
    std::string _folder;
    const OutputFormat* _fixed;
    OriginOf _originOf;
    std::optional<NamePattern> _pattern;
    NamesGiven _given;
    std::string _name; // reused from code to code
};

// Runs `produce`, which submits jobs, then waits for them: the exit status says whether all were written.
int RunMany(const ManyFiles& files, const OutputSettings& output, Reporter& reporter,
            const std::function<void(JobRunner&)>& produce);

} // namespace quillmark::cli
