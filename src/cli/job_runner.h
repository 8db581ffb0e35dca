#pragma once

#include "cli/file_output.h"
#include "model/code_model.h"
#include "output/formats.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Many documents made at once: a bounded queue of codes, worker threads that draw and write them, and the
// report on standard error with its progress bar.
namespace quillmark::cli {

// Set by SIGINT and SIGTERM: no new document is started, and the waiting ones are removed.
extern std::atomic<bool> g_interrupted;
extern std::atomic<int> g_interruptSignal;
// Catches SIGTERM, and SIGINT unless it is ignored (as in a job started in the background by a script).
void CatchInterrupts();

// The messages of a run on standard error, each as "source: origin: message", and a progress bar kept on
// the last line while standard error is a terminal.
class Reporter {
public:
    Reporter(std::string source, bool progressBar);

    void problem(std::string_view origin, std::string_view message);
    void warning(std::string_view origin, std::string_view message);
    void written();

    // How far the run is, in units of input (bytes of a CSV file, codes of seq): `total` of them in all, of
    // which `read` units holding `rows` rows have been handed on. The documents finished are measured in
    // units at the average size of a row so far. A total of 0 shows counts alone.
    void setTotal(std::uint64_t total) { _total = total; }
    void setRead(std::uint64_t read, std::uint64_t rows)
    {
        _read = read;
        _rows = rows;
    }
    void finish(); // the final progress line, then a line end

    std::uint64_t writtenCount() const { return _written; }
    std::uint64_t failedCount() const { return _failed; }

private:
    void drawBar(bool force); // with _mutex held
    void clearBar();          // with _mutex held
    void print(std::string_view line);

    std::string _source;
    bool _progressBar;
    std::mutex _mutex;
    std::atomic<std::uint64_t> _written{0};
    std::atomic<std::uint64_t> _failed{0};
    std::atomic<std::uint64_t> _total{0};
    std::atomic<std::uint64_t> _read{0};
    std::atomic<std::uint64_t> _rows{0};
    bool _finished = false;
    bool _barShown = false;
    std::chrono::steady_clock::time_point _lastDrawn{};
};

// One document to make.
struct Job {
    std::string origin; // "row 4 (line 6)", "code 1005"
    CodeModel model;    // as the command built it; DrawCode applies the field rules
    std::string path;
    const OutputFormat* format = nullptr;
};

struct RunSettings {
    unsigned jobs = 1;
    bool replace = false;    // --force
    bool checkNames = false; // look for each name before making its document: the folder holds files
    bool sync = false;       // --sync
    OutputOptions output;
};

// Worker threads making the submitted jobs, each new document written and named by the thread that drew it.
// Jobs travel in small bundles, so that the threads seldom wait on one another. Documents that replace
// files (--force) wait as unnamed files until enough are there, or the run ends; then one file system sync
// puts them all on the disk before any replaces its file.
class JobRunner {
public:
    JobRunner(const RunSettings& settings, Reporter& reporter);
    ~JobRunner();
    JobRunner(const JobRunner&) = delete;
    JobRunner& operator=(const JobRunner&) = delete;

    // Queues `job` (from one thread only), waiting while the queue is full.
    void submit(Job job);
    // Hands the jobs submitted so far to the workers now: before the producer waits for its input.
    void flush();
    // Waits until every submitted job is done, and with `sync` until every document written is on the disk.
    // Returns 0, or the error number of a sync that failed.
    int finish();

private:
    using Bundle = std::vector<Job>;
    struct Waiting {
        Replacement replacement;
        std::string origin;
    };

    void work();
    void make(const Job& job);
    void replaceLater(const Job& job, std::string_view bytes);
    void replace(std::vector<Waiting>& group);

    RunSettings _settings;
    Reporter& _reporter;
    std::atomic<bool> _checkNames;
    FileSystems _written;  // where the new documents went, synced at the end with --sync
    FileSystems _replaced; // where the replacements wait, synced before they take their names

    std::mutex _waitingMutex;
    std::vector<Waiting> _waiting; // replacements
    std::size_t _groupSize = 1;    // replacements synced together

    Bundle _bundle; // being filled by submit
    std::mutex _queueMutex;
    std::condition_variable _notEmpty;
    std::condition_variable _notFull;
    std::deque<Bundle> _queue;
    bool _closing = false;

    std::vector<std::thread> _workers;
    int _syncError = 0;
};

} // namespace quillmark::cli
