// The main window's file commands: Open, Save As, Export and Print, documents dropped on the window, and
// the code dragged or copied out of it.

#include "ui/main_window.h"

#include "documents/code_clippings.h"
#include "documents/document_file.h"
#include "documents/picture_image.h"
#include "documents/printing.h"
#include "model/assembly.h"
#include "model/picture.h"
#include "model/units.h"
#include "ui/code_canvas.h"
#include "ui/model_history.h"

#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>

#include <ctime>
#include <optional>
#include <stdexcept>

namespace quillmark {

namespace {

std::tm LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// The file a drag brings to be opened: the first local file among its URLs, or none.
QString DraggedFile(const QMimeData* data)
{
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

// A small picture of the code to follow the pointer in a drag: the screen's picture, made to fit within
// 160 x 80 pixels.
QPixmap DragPicture(const Picture& code)
{
    const QSize size = QSize(code.width(), code.height()).scaled(160, 80, Qt::KeepAspectRatio);
    if (size.isEmpty()) return {};
    // A code of one band is its one row stretched; a two-track code's tracks are drawn as they stand.
    const QImage image = code.oneBand() ? RowImage(code) : ToQImage(code);
    return QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// A drop copies: a file manager must never take a move as done and remove the document.
bool TakeAsCopy(QDropEvent* event)
{
    if (!(event->possibleActions() & Qt::CopyAction)) return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

std::tm MainWindow::now() const
{
    return _clock ? _clock() : LocalTimeNow();
}

bool MainWindow::loadFile(const QString& path)
{
    const OpenResult result = ReadDocumentFile(path);
    if (!result.model) {
        showAlert(result.problem);
        return false;
    }
    const ModelHistory::Group step(*_history);
    setModel(*result.model);
    DrawTheCode();
    if (!result.changes.isEmpty()) showAlert(result.changes);
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DraggedFile(event->mimeData()).isEmpty()) TakeAsCopy(event);
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = DraggedFile(event->mimeData());
    if (path.isEmpty()) return;
    // Read as Open reads it: a file that is not a document is refused with the reader's message.
    if (loadFile(path))
        TakeAsCopy(event);
    else
        event->ignore();
}

void MainWindow::open()
{
    const QString path = _prompts.openFileName();
    if (path.isEmpty()) {
        DrawTheCode();
        return;
    }
    loadFile(path);
}

bool MainWindow::saveAs()
{
    // The document's preview and width ratio come from the last drawing: draw the fields as they are now,
    // so that the document describes one code throughout.
    if (!DrawTheCode()) return false;
    const QString path = _prompts.saveFileName(DocumentName(_model));
    if (path.isEmpty()) return false;
    return writeDrawnCode(*FindFormat("eps"), OutputOptions{}, path,
                          tr("saved", "the code could not be ..."));
}

bool MainWindow::exportCode()
{
    // Drawn first, as Save As does, so that the file shows the fields as they are now.
    if (!DrawTheCode()) return false;
    const std::optional<ExportChoice> choice = _prompts.chooseExport();
    if (!choice || !choice->format) return false;
    const FileType& type = choice->format->file;
    const QString path =
        _prompts.exportFileName(QString::fromStdString(ProposedFileName(_model, type.suffix)), type);
    if (path.isEmpty()) return false;
    return writeDrawnCode(*choice->format, choice->options, path,
                          tr("exported", "the code could not be ..."));
}

bool MainWindow::writeDrawnCode(const OutputFormat& format, OutputOptions options, const QString& path,
                                const QString& doneAs)
{
    options.when = now();
    std::string bytes;
    try {
        bytes = format.write(*_drawn, options);
    } catch (const std::exception& error) {
        showAlert(tr("The code could not be %1: %2").arg(doneAs, QString::fromUtf8(error.what())));
        return false;
    }
    const SaveResult result = WriteDocumentFile(path, bytes);
    if (!result.ok) {
        showAlert(result.problem);
        return false;
    }
    return true;
}

void MainWindow::print()
{
    if (!DrawTheCode()) return;
    if (!_printer) _printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!_prompts.confirmPrint(*_printer)) return;

    // Rendered and measured before the page is begun, so that a code the page cannot hold prints nothing:
    // a code cut off at the page's edge would look printed.
    const std::optional<PrintedCode> code = RenderPrintedCode(*_drawn);
    if (code) {
        const QString tooLarge = WhyNotOnPage(code->targetPt, _printer->pageLayout());
        if (!tooLarge.isEmpty()) {
            showAlert(tooLarge);
            return;
        }
    }

    QPainter painter;
    if (!painter.begin(_printer.get())) {
        showAlert(WhyPrintoutNotStarted(*_printer));
        return;
    }
    // The page in points: one unit is 1/72 inch, from the top-left corner of the printable area.
    const qreal devicePixelsPerPoint = _printer->resolution() / 72.0;
    painter.scale(devicePixelsPerPoint, devicePixelsPerPoint);
    if (code) DrawPrintedCode(painter, *code);
    painter.end();
    const QString unfinished = WhyPrintoutNotFinished(*_printer);
    if (!unfinished.isEmpty()) showAlert(unfinished);
}

std::unique_ptr<QMimeData> MainWindow::codeMimeData()
{
    if (!hasCodeData()) return nullptr;
    // Drawn first, as for a save: what leaves the window is the code the fields describe, and it is shown.
    if (!DrawTheCode()) return nullptr;
    if (!_clippings) _clippings = std::make_unique<CodeClippings>();
    return _clippings->mimeData(*_drawn, now());
}

void MainWindow::copyCode()
{
    if (std::unique_ptr<QMimeData> data = codeMimeData())
        QGuiApplication::clipboard()->setMimeData(data.release());
}

void MainWindow::dragCode()
{
    std::unique_ptr<QMimeData> data = codeMimeData();
    if (!data) return;
    auto* drag = new QDrag(_codeCanvas); // the drag manager deletes it once it is over
    drag->setMimeData(data.release());
    const ScreenCode& screen = _drawn->screen;
    if (screen.screenPic) drag->setPixmap(DragPicture(*screen.screenPic));
    drag->exec(Qt::CopyAction);
}

} // namespace quillmark
