#include "documents/code_clippings.h"

#include "documents/document_file.h"
#include "documents/picture_image.h"
#include "output/make.h"
#include "render/draw_main.h"

#include <QBuffer>
#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <exception>

namespace quillmark {

namespace {

constexpr double POINTS_PER_INCH = 72;
constexpr double METRES_PER_INCH = 0.0254;

QByteArray Bytes(const std::string& bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? png : QByteArray();
}

} // namespace

QImage CodeImage(const DrawnCode& code, double dpi)
{
    const Rendering rendering = DrawMain(code.code, dpi / POINTS_PER_INCH);
    if (!rendering.picture) return {};
    QImage image = ToQImage(*rendering.picture);
    const int dotsPerMetre = qRound(dpi / METRES_PER_INCH);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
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
            _folder.reset();
            return {};
        }
    }
    // A folder for each clipping: the next one may have the same name, and a program that took an earlier
    // one may still be reading it.
    const QString name = QString::number(++_clippings);
    return QDir(_folder->path()).mkdir(name) ? _folder->filePath(name) : QString();
}

std::unique_ptr<QMimeData> CodeClippings::mimeData(const DrawnCode& code, const std::tm& when)
{
    auto data = std::make_unique<QMimeData>();

    std::string document;
    try {
        document = DocumentBytes(code, when);
    } catch (const std::exception&) {
        document.clear();
    }
    if (!document.empty()) {
        data->setData(QStringLiteral("application/postscript"), Bytes(document));
        const QString folder = newFolder();
        if (!folder.isEmpty()) {
            const QString path = QDir(folder).filePath(DocumentName(code.model()));
            if (WriteDocumentFile(path, document).ok) data->setUrls({QUrl::fromLocalFile(path)});
        }
    }

    const QImage image = CodeImage(code);
    if (!image.isNull()) {
        data->setImageData(image);
        data->setData(QStringLiteral("image/png"), PngBytes(image));
    }
    return data;
}

} // namespace quillmark
