/*
 * Registers the command-line options shared by several commands. Each handler writes straight into
 * a settings object the caller owns and passes in by reference, so that object must outlive
 * ParseOptions. Beside them are helpers for the documents' timestamp, for joining and creating the
 * output folder, and for printing warnings. Option values are only stored or range-checked here;
 * ModelFromOptions and the commands judge them later.
 */
#include "cli/command_options.h"

#include "cli/file_output.h"
#include "cli/output_names.h"
#include "formats/bitmap.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace quillmark::cli {

namespace {

// The upper bound of --jobs.
constexpr long long MAX_JOBS = 1024;

} // namespace

void AddCodeOptions(std::vector<OptionSpec>& specs, CodeOptions& options)
{
    // A repeated --template or --type keeps the last value.
    specs.push_back(
        {"template", 't', true, [&options](std::string_view value) { options.templatePath = value; }});
    specs.push_back({"type", 0, true, [&options](std::string_view value) { options.type = std::string(value); }});
    // Each --part adds the next part in order, so the third --part given becomes part 3.
    specs.push_back(
        {"part", 'p', true, [&options](std::string_view value) { options.parts.emplace_back(value); }});
    // One option per dimension, named by its table key, such as --mag.
    for (Dimension dimension : DIMENSIONS) {
        const auto index = static_cast<std::size_t>(dimension);
        specs.push_back({DIMENSION_TABLE[index].key, 0, true, [&options, index](std::string_view value) {
                             options.dimensions[index] = std::string(value);
                         }});
    }
}

void AddOutputOptions(std::vector<OptionSpec>& specs, OutputSettings& settings)
{
    specs.push_back({"format", 'f', true,
                     [&settings](std::string_view value) { settings.format = &FormatNamed(value); }});
    specs.push_back({"force", 0, false, [&settings](std::string_view) { settings.replace = true; }});
    // A whole number from MIN_DPI to MAX_DPI, stored as a double.
    specs.push_back({"dpi", 0, true, [&settings](std::string_view value) {
                         settings.options.dpi =
                             static_cast<double>(ParseWholeNumber(value, static_cast<long long>(MIN_DPI),
                                                                  static_cast<long long>(MAX_DPI), "--dpi"));
                     }});
    specs.push_back({"output-condition", 0, true, [&settings](std::string_view value) {
                         // An empty name is refused rather than stored.
                         if (value.empty())
                             throw UsageError("--output-condition needs a name, such as FOGRA39");
                         settings.options.outputCondition = value;
                     }});
    specs.push_back(
        {"plain-pdf", 0, false, [&settings](std::string_view) { settings.options.plainPdf = true; }});
}

void AddManyFilesOptions(std::vector<OptionSpec>& specs, ManyFiles& files)
{
    specs.push_back(
        {"name", 'n', true, [&files](std::string_view value) { files.pattern = std::string(value); }});
    specs.push_back({"out", 0, true, [&files](std::string_view value) {
                         if (value.empty()) throw UsageError("--out needs a folder");
                         files.folder = value;
                     }});
    specs.push_back({"jobs", 'j', true, [&files](std::string_view value) {
                         // From 1 to MAX_JOBS. Anything else is refused by ParseWholeNumber.
                         files.jobs = static_cast<unsigned>(ParseWholeNumber(value, 1, MAX_JOBS, "--jobs"));
                     }});
    specs.push_back({"sync", 0, false, [&files](std::string_view) { files.sync = true; }});
}

std::tm DocumentTime()
{
    std::time_t seconds = std::time(nullptr);
    // SOURCE_DATE_EPOCH, the reproducible-build convention, fixes the time when set and not empty.
    // An empty value falls back to the current time.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        const std::string_view text(epoch);
        long long value = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Only whole, non-negative digits are accepted. For example, "12abc" fails the end check
        // and "-5" fails the sign check.
        if (ec != std::errc{} || ptr != text.data() + text.size() || value < 0)
            throw UsageError("SOURCE_DATE_EPOCH " + Quote(text) + " is not a number of seconds since 1970");
        seconds = static_cast<std::time_t>(value);
    }
    std::tm local{};
    // The seconds are converted to local time. A value localtime_r cannot represent is refused.
    if (!localtime_r(&seconds, &local))
        throw UsageError("SOURCE_DATE_EPOCH " + std::to_string(seconds) + " is beyond the calendar");
    return local;
}

// Joins with exactly one slash. For example, "out" or "out/" with "a.pdf" both give "out/a.pdf",
// and an empty folder gives the name alone.
std::string PathIn(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + '/' + name;
}

void MakeFolder(const std::string& folder)
{
    if (folder.empty()) return;
    // Each folder on the way, as mkdir -p makes them.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            throw UsageError("--out: " + Quote(part) + ": " + SystemReason(errno));
        if (end == std::string::npos) break;
    }
    // EEXIST is also what mkdir reports for an existing plain file, so the final path is checked
    // to be a folder.
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        throw UsageError("--out: " + Quote(folder) + ": " + SystemReason(errno));
    if (!S_ISDIR(info.st_mode)) throw UsageError("--out: " + Quote(folder) + ": " + SystemReason(ENOTDIR));
}

void PrintWarnings(const std::vector<std::string>& warnings)
{
    // Each warning goes to standard error on its own line, with the program's prefix.
    for (const std::string& warning : warnings)
        std::fprintf(stderr, "quillmark-cli: warning: %s\n", warning.c_str());
}

} // namespace quillmark::cli
