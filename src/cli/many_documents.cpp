/*
 * Gives each document of a batch or seq run its path and format, and runs the workers that write
 * them. DocumentNamer checks a --name pattern once when it is built. It then names each row in row
 * order, from the pattern, from the row's name, or from a proposed name, and records the name so
 * that a later row with the same name is refused. RunMany prepares the folder and starts a
 * JobRunner. It lets the caller's produce submit jobs and waits for them, then turns interrupts,
 * sync errors and failed documents into the exit status.
 */
#include "cli/many_documents.h"

#include "cli/file_output.h"
#include "model/assembly.h"

#include <csignal>
#include <cstdio>
#include <thread>

namespace quillmark::cli {

DocumentNamer::DocumentNamer(const ManyFiles& files, const OutputFormat* fixed, OriginOf originOf)
    : _folder(files.folder), _fixed(fixed), _originOf(std::move(originOf))
{
    // Without a pattern there is nothing to check here; every row's name is checked in name().
    if (!files.pattern) return;
    _pattern.emplace(*files.pattern);
    CodeModel sample;
    // Five sample parts let any {partN} expand. If expansion fails anyway, for instance through
    // {name}, which has no value here, the suffix check is left to each row.
    sample.parts = {"1", "2", "3", "4", "5"};
    std::string name;
    std::string problem;
    if (!_pattern->expand({&sample, "name", 1}, name, problem)) return;
    // A suffix written into the pattern is checked once, not at every row.
    const OutputName resolved = ResolveOutputName(name, _fixed);
    if (!resolved.problem.empty())
        throw UsageError("--name " + Quote(*files.pattern) + ": " + resolved.problem);
}

bool DocumentNamer::name(const NameValues& values, Job& job, std::string& problem)
{
    if (_pattern) {
        if (!_pattern->expand(values, _name, problem)) return false;
    } else if (!values.name.empty()) {
        if (problem = NameValueProblem(values.name); !problem.empty()) return false;
        _name = values.name;
    } else {
        // With neither a pattern nor a name column, the name is proposed from the code, with the
        // suffix of --format or of the document format.
        _name = ProposedFileName(*values.model, _fixed ? _fixed->file.suffix : "eps");
    }
    OutputName resolved = ResolveOutputName(_name, _fixed);
    if (!resolved.problem.empty()) {
        problem = std::move(resolved.problem);
        return false;
    }
    job.path = PathIn(_folder, resolved.name);
    // Decided here, in the order of the rows, not by whichever worker writes first; and --force replaces
    // only what was there before the run.
    if (const std::uint64_t first = _given.take(resolved.name, values.row); first != 0) {
        problem = Quote(job.path) + " is already the name of " + _originOf(first);
        return false;
    }
    job.format = resolved.format;
    return true;
}

int RunMany(const ManyFiles& files, const OutputSettings& output, Reporter& reporter,
            const std::function<void(JobRunner&)>& produce)
{
    MakeFolder(files.folder);
    RemoveStaleTemporaries(files.folder);
    RunSettings settings;
    // With --jobs 0 or less the hardware's thread count is used; hardware_concurrency may report
    // 0, hence the floor of 1.
    settings.jobs = files.jobs > 0 ? files.jobs : std::max(1u, std::thread::hardware_concurrency());
    settings.replace = output.replace;
    // The names are checked against the folder only when it already held something.
    settings.checkNames = FolderHasEntries(files.folder);
    settings.sync = files.sync;
    settings.output = output.options;
    CatchInterrupts();
    int syncError = 0;
    {
        JobRunner runner(settings, reporter);
        produce(runner);
        syncError = runner.finish();
    }
    reporter.finish();
    if (g_interrupted) {
        std::fprintf(stderr, "quillmark-cli: interrupted; %llu written\n",
                     static_cast<unsigned long long>(reporter.writtenCount()));
        // Interrupts come first in the status: SIGINT gives EXIT_INTERRUPTED, and any other signal
        // adds its distance from SIGINT.
        return EXIT_INTERRUPTED + g_interruptSignal - SIGINT;
    }
    if (syncError != 0) {
        std::fprintf(stderr, "quillmark-cli: the documents written could not be synced to the disk: %s\n",
                     SystemReason(syncError).c_str());
        return EXIT_FAILED;
    }
    // With no interrupt and no sync error, any single failed document makes the run EXIT_FAILED.
    return reporter.failedCount() > 0 ? EXIT_FAILED : EXIT_DONE;
}

} // namespace quillmark::cli
