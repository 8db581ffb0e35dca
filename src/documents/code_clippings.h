#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <ctime>
#include <memory>

class QMimeData;
class QTemporaryDir;

// The code as a drag or the clipboard hands it to other programs: the document as a file (text/uri-list),
// the same bytes as PostScript data (application/postscript), and a picture at 300 dpi (an image, and PNG
// data).
namespace quillmark {

struct DrawnCode;

inline constexpr double CLIPPING_DPI = 300;

// The code alone, without its frame, at `dpi` pixels per inch, as File > Export writes its PNG: the same
// writer, pixel rule and resolution record. Empty for a code the PNG writer cannot draw at `dpi`.
QByteArray CodePng(const DrawnCode& code, double dpi = CLIPPING_DPI);

// The same PNG as an image; a null image when there is none.
QImage CodeImage(const DrawnCode& code, double dpi = CLIPPING_DPI);

// Makes the data of dragged and copied codes. Their documents are written into a folder of its own in the
// system's temporary folder, which goes when it goes.
class CodeClippings {
public:
    explicit CodeClippings();
    ~CodeClippings();
    CodeClippings(const CodeClippings&) = delete;
    CodeClippings& operator=(const CodeClippings&) = delete;

    // The forms of `code`, its document saved at `when` and named as Save As proposes. A form that cannot be
    // made is left out: the file when no temporary folder can be written, the document's forms when the
    // document cannot be made, the picture for a code without width.
    std::unique_ptr<QMimeData> mimeData(const DrawnCode& code, const std::tm& when);

    // The folder the documents are written into; empty before the first one.
    QString folder() const;

private:
    QString newFolder();

    std::unique_ptr<QTemporaryDir> _folder; // made on first use
    int _clippings = 0;
};

} // namespace quillmark
