#pragma once

#include "cli/arguments.h"
#include "cli/code_settings.h"
#include "output/formats.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

// The option groups the commands share, and what every command needs from its surroundings.
namespace quillmark::cli {

// The exit statuses of every command.
inline constexpr int EXIT_DONE = 0;          // every document written (every file read, for inspect)
inline constexpr int EXIT_FAILED = 1;        // some documents not written, or some files not read
inline constexpr int EXIT_USAGE = 2;         // the command line or the CSV's header cannot be used
inline constexpr int EXIT_INTERRUPTED = 130; // 128 + SIGINT; 143 after SIGTERM

// --format, --force, --dpi, --output-condition, --plain-pdf.
struct OutputSettings {
    const OutputFormat* format = nullptr; // none: each file's suffix chooses
    bool replace = false;
    OutputOptions options;
};

// --name, --out, --jobs, --sync: for the commands that write many files.
struct ManyFiles {
    std::optional<std::string> pattern;
    std::string folder; // empty: the current folder
    unsigned jobs = 0;  // 0: one per core
    bool sync = false;  // every document on the disk before the run ends
};

void AddCodeOptions(std::vector<OptionSpec>& specs, CodeOptions& options);
void AddOutputOptions(std::vector<OptionSpec>& specs, OutputSettings& settings);
void AddManyFilesOptions(std::vector<OptionSpec>& specs, ManyFiles& files);

// The time written into documents: SOURCE_DATE_EPOCH (seconds since 1970) when it is set, so that a run can
// be repeated byte for byte, otherwise now; in local time, as the window writes it. Throws UsageError for a
// SOURCE_DATE_EPOCH that is not a number of seconds.
std::tm DocumentTime();

// `name` inside `folder` (the current folder when empty).
std::string PathIn(const std::string& folder, const std::string& name);

// Makes `folder` (and the folders above it) when missing; throws UsageError when it cannot.
void MakeFolder(const std::string& folder);

// Prints "quillmark-cli: warning: text" for each warning.
void PrintWarnings(const std::vector<std::string>& warnings);

} // namespace quillmark::cli
