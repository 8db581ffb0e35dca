#include "cli/job_runner.h"

#include "cli/file_output.h"
#include "output/make.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>

namespace quillmark::cli {

std::atomic<bool> g_interrupted{false};
std::atomic<int> g_interruptSignal{0};

namespace {

extern "C" void OnInterrupt(int signal)
{
    g_interruptSignal = signal;
    g_interrupted = true;
}

// Replacements wait to be synced together in groups of up to this many: a file system sync costs about the
// same for one file as for a thousand.
constexpr std::size_t REPLACEMENT_GROUP = 1024;
// File descriptors kept for everything but the waiting replacements: standard streams, the input, the
// folders FileSystems holds, one file being written by each worker.
constexpr rlim_t OTHER_DESCRIPTORS = 64;
// Jobs handed to the workers together.
constexpr std::size_t BUNDLE_JOBS = 32;

constexpr auto BAR_INTERVAL = std::chrono::milliseconds(100);
constexpr int BAR_WIDTH = 30;

std::string Thousands(std::uint64_t n)
{
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// How many replacements may wait together: each holds its unnamed file open, and while one group is being
// put in place each worker may fill another. The limit of open files is raised as far as it goes first.
std::size_t ReplacementGroupSize(unsigned jobs)
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    const rlim_t reserved = OTHER_DESCRIPTORS + jobs;
    if (limit.rlim_cur == RLIM_INFINITY) return REPLACEMENT_GROUP;
    if (limit.rlim_cur <= reserved) return 1;
    const rlim_t perGroup = (limit.rlim_cur - reserved) / (jobs + 1);
    return static_cast<std::size_t>(std::clamp<rlim_t>(perGroup, 1, REPLACEMENT_GROUP));
}

} // namespace

void CatchInterrupts()
{
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    struct sigaction before {};
    if (sigaction(SIGINT, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
        sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

Reporter::Reporter(std::string source, bool progressBar)
    : _source(std::move(source)), _progressBar(progressBar)
{}

void Reporter::print(std::string_view line)
{
    std::lock_guard lock(_mutex);
    clearBar();
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    drawBar(true);
}

void Reporter::problem(std::string_view origin, std::string_view message)
{
    ++_failed;
    std::string line = _source + ": ";
    line += origin;
    line += ": ";
    line += message;
    line += '\n';
    print(line);
}

void Reporter::warning(std::string_view origin, std::string_view message)
{
    std::string line = _source + ": ";
    line += origin;
    line += ": warning: ";
    line += message;
    line += '\n';
    print(line);
}

void Reporter::written()
{
    ++_written;
    if (!_progressBar) return;
    std::lock_guard lock(_mutex);
    drawBar(false);
}

void Reporter::clearBar()
{
    if (!_barShown) return;
    std::fputs("\r\033[K", stderr);
    _barShown = false;
}

void Reporter::drawBar(bool force)
{
    if (!_progressBar) return;
    const auto now = std::chrono::steady_clock::now();
    if (!force && _barShown && now - _lastDrawn < BAR_INTERVAL) return;
    _lastDrawn = now;

    std::string bar = "\r";
    const std::uint64_t total = _total;
    const std::uint64_t rows = _rows;
    if (total > 0 && (rows > 0 || _finished)) {
        const double finished = static_cast<double>(_written + _failed);
        const double unitsPerRow = rows > 0 ? static_cast<double>(_read) / static_cast<double>(rows) : 0;
        const double fraction =
            _finished ? 1.0 : std::min(1.0, finished * unitsPerRow / static_cast<double>(total));
        const int filled = static_cast<int>(fraction * BAR_WIDTH);
        bar += '[';
        bar.append(static_cast<std::size_t>(filled), '#');
        bar.append(static_cast<std::size_t>(BAR_WIDTH - filled), ' ');
        bar += "] ";
        bar += std::to_string(static_cast<int>(fraction * 100));
        bar += "%  ";
    }
    bar += Thousands(_written) + " written";
    if (_failed > 0) bar += ", " + Thousands(_failed) + " failed";
    bar += "\033[K";
    std::fputs(bar.c_str(), stderr);
    std::fflush(stderr);
    _barShown = true;
}

void Reporter::finish()
{
    if (!_progressBar) return;
    std::lock_guard lock(_mutex);
    _finished = true;
    drawBar(true);
    std::fputc('\n', stderr);
    _barShown = false;
}

JobRunner::JobRunner(const RunSettings& settings, Reporter& reporter)
    : _settings(settings), _reporter(reporter), _checkNames(settings.checkNames)
{
    const unsigned count = std::max(1u, settings.jobs);
    if (settings.replace) _groupSize = ReplacementGroupSize(count);
    _workers.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        _workers.emplace_back(&JobRunner::work, this);
}

JobRunner::~JobRunner()
{
    finish();
}

void JobRunner::submit(Job job)
{
    _bundle.push_back(std::move(job));
    if (_bundle.size() >= BUNDLE_JOBS) flush();
}

void JobRunner::flush()
{
    if (_bundle.empty()) return;
    std::unique_lock lock(_queueMutex);
    // A few bundles per worker keep them busy while the producer reads on.
    _notFull.wait(lock, [&] { return _queue.size() < 4 * _workers.size(); });
    _queue.push_back(std::move(_bundle));
    lock.unlock();
    _notEmpty.notify_one();
    _bundle = Bundle();
    _bundle.reserve(BUNDLE_JOBS);
}

int JobRunner::finish()
{
    flush();
    {
        std::lock_guard lock(_queueMutex);
        if (_closing) return _syncError;
        _closing = true;
    }
    _notEmpty.notify_all();
    for (std::thread& worker : _workers)
        worker.join();
    replace(_waiting);
    if (_settings.sync && !g_interrupted) _syncError = _written.sync();
    return _syncError;
}

void JobRunner::work()
{
    for (;;) {
        Bundle bundle;
        {
            std::unique_lock lock(_queueMutex);
            _notEmpty.wait(lock, [&] { return !_queue.empty() || _closing; });
            if (_queue.empty()) return;
            bundle = std::move(_queue.front());
            _queue.pop_front();
        }
        _notFull.notify_one();
        for (const Job& job : bundle)
            if (!g_interrupted) make(job);
    }
}

void JobRunner::make(const Job& job)
{
    // A name already taken fails here without the work of making its document. The look costs as much as a
    // third of writing a file into a large folder, so it is made only where names may be taken: in a folder
    // that held files at the start, or once a name has been found taken. The naming refuses a taken name
    // in any case.
    if (!_settings.replace && _checkNames && NameTaken(job.path)) {
        _reporter.problem(job.origin, "\"" + job.path + "\" exists (--force replaces it)");
        return;
    }
    std::string bytes;
    try {
        bytes = WriteOutput(*job.format, job.model, _settings.output);
    } catch (const std::exception& error) {
        _reporter.problem(job.origin, "the code could not be made: " + std::string(error.what()));
        return;
    }
    if (_settings.replace && NameTaken(job.path)) {
        replaceLater(job, bytes);
        return;
    }
    if (_settings.sync) {
        if (const int error = _written.add(job.path)) {
            _reporter.problem(job.origin, "\"" + job.path + "\": " + SystemReason(error));
            return;
        }
    }
    const Written written = WriteNewFile(job.path, bytes, Durability::Later);
    if (written.ok) {
        _reporter.written();
    } else if (written.nameTaken && _settings.replace) {
        // The name was taken while the document was written: it is replaced all the same, as asked.
        replaceLater(job, bytes);
    } else {
        if (written.nameTaken) _checkNames = true;
        _reporter.problem(job.origin, written.problem);
    }
}

void JobRunner::replaceLater(const Job& job, std::string_view bytes)
{
    Waiting waiting;
    waiting.origin = job.origin;
    Written written = WriteReplacement(job.path, bytes, Durability::Later, waiting.replacement);
    if (written.ok) {
        // The folder the replacement waits in: a symbolic link's target may be on another file system.
        if (const int error = _replaced.add(waiting.replacement.file.path)) {
            Discard(waiting.replacement);
            written = {false, "\"" + job.path + "\": " + SystemReason(error)};
        }
    }
    if (!written.ok) {
        _reporter.problem(job.origin, written.problem);
        return;
    }
    std::vector<Waiting> group;
    {
        std::lock_guard lock(_waitingMutex);
        _waiting.push_back(std::move(waiting));
        if (_waiting.size() < _groupSize) return;
        group.swap(_waiting);
    }
    replace(group);
}

void JobRunner::replace(std::vector<Waiting>& group)
{
    // After an interrupt the files stay as they were.
    const int error = group.empty() || g_interrupted ? 0 : _replaced.sync();
    for (Waiting& waiting : group) {
        if (g_interrupted || error != 0) {
            Discard(waiting.replacement);
            if (error != 0)
                _reporter.problem(waiting.origin,
                                  "\"" + waiting.replacement.path + "\": " + SystemReason(error));
            continue;
        }
        const Written written = PutInPlace(waiting.replacement);
        if (written.ok)
            _reporter.written();
        else
            _reporter.problem(waiting.origin, written.problem);
    }
    group.clear();
}

} // namespace quillmark::cli
