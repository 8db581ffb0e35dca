/*
 * Builds what a drag or a copy of a code hands to other programs: the document as PostScript data
 * and as a file in a temporary folder, and the code as PNG data and as an image. CodePng draws
 * through the PNG writer and turns its failures into empty bytes. CodeClippings makes one
 * temporary folder on first use and a numbered folder inside it for each clipping, so no file is
 * overwritten.
 */
#include "documents/code_clippings.h"

#include "documents/document_file.h"
#include "writers/png/png.h"
#include "output/make.h"

#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <exception>

namespace quillmark {

namespace {

QByteArray Bytes(const std::string& bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

QByteArray CodePng(const DrawnCode& code, double dpi)
{
    try {
        return Bytes(PngBytes(code.code, code.geometry, dpi));
    } catch (const std::exception&) {
        return {}; // nothing to draw, or bars that vanish at this resolution
    }
}

QImage CodeImage(const DrawnCode& code, double dpi)
{
    // Empty PNG bytes give a null image.
    return QImage::fromData(CodePng(code, dpi), "PNG");
}

CodeClippings::CodeClippings() = default;

CodeClippings::~CodeClippings() = default;

QString CodeClippings::folder() const
{
    return _folder ? _folder->path() : QString();
}

QString CodeClippings::newFolder()
{
    if (!_folder) {
        _folder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("quillmark-XXXXXX")));
        if (!_folder->isValid()) {
            // A folder that could not be made is dropped, so the next clipping tries again.
            _folder.reset();
            return {};
        }
    }
    // A folder for each clipping: the next one may have the same name, and a program that took an earlier
    // one may still be reading it.
    const QString name = QString::number(++_clippings);
    // The counter goes up even when mkdir fails, and that clipping then gets no folder (an empty
    // path).
    return QDir(_folder->path()).mkdir(name) ? _folder->filePath(name) : QString();
}

std::unique_ptr<QMimeData> CodeClippings::mimeData(const DrawnCode& code, const std::tm& when)
{
    auto data = std::make_unique<QMimeData>();

    std::string document;
    try {
        // A document that cannot be made leaves out both of its forms, the data and the file, but
        // not the picture.
        document = DocumentBytes(code, when);
    } catch (const std::exception&) {
        document.clear();
    }
    if (!document.empty()) {
        data->setData(QStringLiteral("application/postscript"), Bytes(document));
        const QString folder = newFolder();
        if (!folder.isEmpty()) {
            const QString path = QDir(folder).filePath(DocumentName(code.model()));
            // The file's URL is offered only when the file was written in full.
            if (WriteDocumentFile(path, document).ok) data->setUrls({QUrl::fromLocalFile(path)});
        }
    }

    // The picture is made independently of the document, at the default resolution.
    const QByteArray png = CodePng(code);
    const QImage image = QImage::fromData(png, "PNG");
    if (!image.isNull()) {
        data->setImageData(image);
        data->setData(QStringLiteral("image/png"), png);
    }
    return data;
}

} // namespace quillmark
