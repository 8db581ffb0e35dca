#include "documents/templates.h"

#include "writers/eps/document_reader.h"
#include "writers/eps/dos_eps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <string_view>

namespace quillmark {
namespace {

// Reads `size` bytes at `offset`, all of them or fail.
bool ReadAt(int fd, char* data, std::size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t got = ::pread(fd, data, size, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        data += got;
        size -= static_cast<std::size_t>(got);
        offset += got;
    }
    return true;
}

// A template is known by what survives any copy: its content. The DOS EPS header says where the PostScript
// section starts; the start of that section says whether it is one of ours. Nothing else of the file is
// read, so a folder of thousands of large files is scanned in a few milliseconds.
bool IsTemplate(const QString& path)
{
    // Opening a pipe for reading waits for a writer, and a device may wait too: the file is opened without
    // waiting, and what was opened (not what the name showed a moment before) must be a regular file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false; // unreadable, or gone since the folder was listed
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;

    std::array<char, DOS_EPS_HEADER_SIZE> head{};
    if (!ReadAt(fd, head.data(), head.size(), 0)) return false;
    const auto header = ReadDosEpsHeader(std::string_view(head.data(), head.size()));
    if (!header || header->postscriptLength == 0) return false;
    const std::uint64_t end = std::uint64_t{header->postscriptStart} + header->postscriptLength;
    if (end > static_cast<std::uint64_t>(info.st_size)) return false;

    std::array<char, DOCUMENT_SIGNATURE_BYTES> start{};
    const auto wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(start.size(), header->postscriptLength));
    if (!ReadAt(fd, start.data(), wanted, static_cast<off_t>(header->postscriptStart))) return false;
    return LooksLikeDocument(std::string_view(start.data(), wanted));
}

} // namespace

QStringList TemplateFolders()
{
    QStringList folders{QCoreApplication::applicationDirPath() + QStringLiteral("/Templates")};
    // The generic location is $XDG_DATA_HOME, or ~/.local/share when that is not set. The program's own
    // location would add the organisation's name, which the user is never told.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty()) folders << data + QStringLiteral("/Quillmark/Templates");
    return folders;
}

QList<TemplateEntry> ScanTemplates(const QStringList& folders)
{
    QList<TemplateEntry> found;
    QSet<QString> scanned; // a folder named twice (both places the same) is listed once
    for (const QString& folder : folders) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || scanned.contains(canonical)) continue;
        scanned.insert(canonical);

        // Regular files, and links that lead to one, only. The filter leaves out folders, broken links, pipes
        // and devices, but not links to pipes or devices: isFile() looks where a link leads.
        const QDir dir(folder);
        const QFileInfoList entries =
            dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& entry : entries) {
            if (entry.isFile() && IsTemplate(entry.filePath()))
                found.append({entry.fileName(), entry.filePath()});
        }
    }
    return found;
}

} // namespace quillmark
