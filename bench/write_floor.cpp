// The floor under quillmark-cli batch: the file system work alone. Writes COUNT files of BYTES bytes into the
// current folder from THREADS threads the way quillmark-cli writes its documents (an unnamed file, filled,
// then linked to its name), with nothing drawn. bench/cli-vs-zint runs it beside the batch.
//
//   write_floor COUNT BYTES THREADS
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: write_floor COUNT BYTES THREADS\n");
        return 2;
    }
    const long count = std::atol(argv[1]);
    const std::string bytes(static_cast<std::size_t>(std::atol(argv[2])), '%');
    const int threads = std::max(1, std::atoi(argv[3]));

    std::atomic<long> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        char name[64];
        for (long i = next++; i < count && !failed; i = next++) {
            std::snprintf(name, sizeof name, "file-%ld.eps", i);
            const int fd = ::open(".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
            bool ok =
                fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
            if (ok && ::linkat(fd, "", AT_FDCWD, name, AT_EMPTY_PATH) != 0) {
                // Where linking the descriptor itself is not allowed, through /proc, as quillmark-cli does.
                char procPath[64];
                std::snprintf(procPath, sizeof procPath, "/proc/self/fd/%d", fd);
                ok = ::linkat(AT_FDCWD, procPath, AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
            }
            if (!ok) {
                std::fprintf(stderr, "write_floor: %s: %s\n", name, std::strerror(errno));
                failed = true;
            }
            if (fd >= 0) ::close(fd);
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();
    return failed ? 1 : 0;
}
