#include "documents/document_file.h"

#include "documents/core_texts.h"
#include "model/assembly.h"
#include "output/open.h"
#include "output/safe_write.h"
#include "writers/eps/document_reader.h"
#include "writers/eps/ps_standard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace quillmark {
namespace {

constexpr qint64 CHUNK_BYTES = 1 << 20;
constexpr auto MAX_BYTES = static_cast<qint64>(MAX_DOCUMENT_BYTES);

// The name the user knows the file by: its last component, or the whole path when it has none ("/").
QString DisplayName(const QString& path)
{
    const QString name = QFileInfo(QDir::cleanPath(path)).fileName();
    return name.isEmpty() ? QDir::toNativeSeparators(path) : name;
}

QString NotOpened(const QString& path, const QString& why)
{
    return QCoreApplication::translate("quillmark::DocumentFile", "“%1” could not be opened. %2")
        .arg(DisplayName(path), why);
}

QString NotSaved(const QString& path, const QString& why)
{
    return QCoreApplication::translate("quillmark::DocumentFile", "“%1” could not be saved. %2")
        .arg(DisplayName(path), why);
}

// Why a file that exists (or existed a moment ago) could not be opened or read.
QString WhyNotRead(const QString& path, const QString& errorString)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("quillmark::DocumentFile", "The file does not exist.");
    if (!info.isReadable())
        return QCoreApplication::translate("quillmark::DocumentFile",
                                           "You do not have permission to read it.");
    return QCoreApplication::translate("quillmark::DocumentFile", "The file could not be read (%1).")
        .arg(errorString);
}

// Whether the system's own reason for a failed write, its error number or the words a file device gives for
// it, is a full disk (or a used-up quota). That is the only way to know: a file system can show no free space
// and still not be full
// (/proc), and a full one can show free space (one with no file entries left).
bool IsDiskFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

bool IsDiskFull(const QString& errorString)
{
    return errorString == qt_error_string(ENOSPC) || errorString == qt_error_string(EDQUOT);
}

} // namespace

QString WhyNotWritten(const QString& errorString, const QString& path)
{
    if (IsDiskFull(errorString))
        return QCoreApplication::translate("quillmark::DocumentFile", "The disk is full.");
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return QCoreApplication::translate("quillmark::DocumentFile", "The folder “%1” does not exist.")
            .arg(folder.fileName());
    if (!folder.isDir())
        return QCoreApplication::translate("quillmark::DocumentFile", "“%1” is a file, not a folder.")
            .arg(folder.fileName());
    if (target.isDir())
        return QCoreApplication::translate("quillmark::DocumentFile", "A folder of that name is in the way.");
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.isReadOnly())
        return QCoreApplication::translate("quillmark::DocumentFile", "The disk is read-only.");
    if (!folder.isWritable())
        return QCoreApplication::translate("quillmark::DocumentFile",
                                           "You do not have permission to write into the folder “%1”.")
            .arg(folder.fileName());
    if (target.exists() && !target.isWritable())
        return QCoreApplication::translate("quillmark::DocumentFile",
                                           "The document there is locked against changes.");
    return QCoreApplication::translate("quillmark::DocumentFile", "The file could not be written (%1).")
        .arg(errorString);
}

QString DocumentName(const CodeModel& model)
{
    return QString::fromStdString(ProposedFileName(model, EPS_FILE.suffix));
}

QString WhyNotSaved(int error, const QString& path)
{
    if (IsDiskFull(error)) return QCoreApplication::translate("quillmark::DocumentFile", "The disk is full.");
    return WhyNotWritten(qt_error_string(error), path);
}

SaveResult WriteDocumentFile(const QString& path, const std::string& bytes)
{
    const SafeWriteResult written =
        WriteWholeFile(QFile::encodeName(path).toStdString(), bytes, ExistingFile::Replace);
    if (written.ok) return {true, {}};
    return {false, NotSaved(path, WhyNotSaved(written.error, path))};
}

OpenResult ReadDocumentFile(const QString& path)
{
    auto refuse = [&path](const QString& why) { return OpenResult{std::nullopt, NotOpened(path, why), {}}; };

    const QFileInfo info(path);
    if (!info.exists())
        return refuse(
            info.isSymLink()
                ? QCoreApplication::translate("quillmark::DocumentFile",
                                              "It is a link to a file that no longer exists.")
                : QCoreApplication::translate("quillmark::DocumentFile", "The file does not exist."));
    if (info.isDir())
        return refuse(
            QCoreApplication::translate("quillmark::DocumentFile", "It is a folder, not a document."));
    if (!info.isFile())
        return refuse(QCoreApplication::translate("quillmark::DocumentFile",
                                                  "It is a pipe or a device, not a document."));
    // Checked before reading, so that no time or memory goes into a file no document can be.
    const QString tooLarge = QCoreApplication::translate("quillmark::DocumentFile",
                                                         "The file is too large to be a Quillmark document.");
    if (info.size() > MAX_BYTES) return refuse(tooLarge);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return refuse(WhyNotRead(path, file.errorString()));

    // The size may have changed since it was looked at: read at most one byte more than a document can hold.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.size()) + 1);
    while (static_cast<qint64>(bytes.size()) <= MAX_BYTES) {
        const std::size_t start = bytes.size();
        const qint64 chunk = std::min(CHUNK_BYTES, MAX_BYTES + 1 - static_cast<qint64>(start));
        bytes.resize(start + static_cast<std::size_t>(chunk));
        const qint64 got = file.read(bytes.data() + start, chunk);
        bytes.resize(start + static_cast<std::size_t>(std::max<qint64>(got, 0)));
        if (got < 0) return refuse(WhyNotRead(path, file.errorString()));
        if (got == 0) break;
    }
    file.close();

    if (static_cast<qint64>(bytes.size()) > MAX_BYTES) return refuse(tooLarge);
    if (bytes.empty())
        return refuse(QCoreApplication::translate("quillmark::DocumentFile", "The file is empty."));

    DocumentRead read = ReadAnyDocument(bytes);
    if (!read.model) return refuse(CoreText(read.problem));
    QString changes;
    if (!read.changes.empty()) {
        changes =
            QCoreApplication::translate("quillmark::DocumentFile", "“%1” was opened.").arg(DisplayName(path));
        for (const std::string& change : read.changes)
            changes += QLatin1Char(' ') + CoreText(change);
    }
    return {std::move(read.model), {}, changes};
}

} // namespace quillmark
