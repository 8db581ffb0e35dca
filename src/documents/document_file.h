#pragma once

#include "model/code_model.h"

#include <QString>

#include <optional>
#include <string>

// Documents on disk: written whole through a temporary file, read whole up to a bound.
namespace quillmark {

struct SaveResult {
    bool ok = false;
    QString problem; // why the save failed, for the user
};

// The name Save As proposes for a document of `model`: "QlMk," and its parts joined by "-", with the
// document suffix.
QString DocumentName(const CodeModel& model);

// Why a file could not be written to `path`, for the user: the place it was to go is looked at first (a
// missing folder, a read-only disk, a folder in the way), as the device's own `errorString` often says
// little more than "could not open"; any other reason is the system's.
QString WhyNotWritten(const QString& errorString, const QString& path);

// Why the save to `path` failed with the system's error number `error` (as WriteWholeFile gives it), for the
// user: a full disk or a used-up quota in so many words, any other error as WhyNotWritten tells it.
QString WhyNotSaved(int error, const QString& path);

// Writes `bytes` to `path` as WriteWholeFile writes a file, replacing a document that has the name once the
// new one is complete and on the disk, so that a failed save leaves any existing document as it was.
SaveResult WriteDocumentFile(const QString& path, const std::string& bytes);

struct OpenResult {
    std::optional<CodeModel> model;
    QString problem; // why the file could not be opened, for the user (names the file)
    QString changes; // with a model: what reading changed in its texts, for the user (names the file)
};

// Reads the document (or the PDF exported by Quillmark) at `path`: refuses folders, unreadable files and
// files larger than any document, and anything that is not a whole Quillmark document; takes the settings
// of one as ReadDocument does.
OpenResult ReadDocumentFile(const QString& path);

} // namespace quillmark
