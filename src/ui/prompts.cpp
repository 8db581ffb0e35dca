/*
 * Builds the Prompts the main window asks through, each function opening one Qt dialog parented to
 * `parent`. The file dialogs share one remembered folder in QSettings: LastFolder reads it as a
 * dialog opens, and RememberFolderOf stores the chosen file's folder only after the user accepts.
 * Cancelling gives an empty path, an invalid colour or nullopt and writes no settings.
 */
#include "ui/prompts.h"

#include "documents/core_texts.h"
#include "writers/eps/ps_standard.h"
#include "writers/pdf/pdf.h"
#include "ui/export_dialog.h"
#include "ui/ink_dialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

namespace quillmark {

namespace {

QString DocumentFilter()
{
    // Save As offers only the document format; opening also takes PDFs.
    return CoreText(EPS_FILE.filter());
}

// Open reads documents and the PDFs the program exported, both under one filter.
QString OpenFilter()
{
    // With suffixes "eps" and "pdf" this gives "<description> (*.eps *.pdf)", so one entry lists
    // both kinds.
    return QStringLiteral("%1 (*.%2 *.%3)")
        .arg(CoreText(EPS_FILE.description), QString::fromUtf8(EPS_FILE.suffix),
             QString::fromUtf8(PDF_FILE.suffix));
}

// One key for open, save and export, so each dialog starts where the last one left off.
const QString FOLDER_KEY = QStringLiteral("files/lastFolder");

// A file dialog that saves, starting in the last folder with `proposedName` in it; the path chosen, or empty
// when the user cancels. The folder chosen is the next dialog's.
QString AskSavePath(QWidget* parent, const QString& title, const QString& proposedName, const QString& filter,
                    std::string_view suffix)
{
    QSettings settings;
    QFileDialog dialog(parent, title, LastFolder(settings), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A typed name without a suffix gets this one, e.g. "report" becomes "report.eps" for "eps".
    dialog.setDefaultSuffix(QString::fromUtf8(suffix));
    dialog.selectFile(proposedName);
    // A cancel returns before RememberFolderOf, so the remembered folder stays as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    const QString path = dialog.selectedFiles().constFirst();
    RememberFolderOf(settings, path);
    return path;
}

} // namespace

QString LastFolder(const QSettings& settings)
{
    const QString folder = settings.value(FOLDER_KEY).toString();
    // A folder deleted since it was stored yields empty, which QFileDialog takes as the working
    // folder.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void RememberFolderOf(QSettings& settings, const QString& path)
{
    // Keeps the folder, not the file: "/a/b/c.eps" stores "/a/b".
    settings.setValue(FOLDER_KEY, QFileInfo(path).absolutePath());
}

Prompts DialogPrompts(QWidget* parent)
{
    Prompts prompts;
    prompts.pickColour = [parent](const QColor& initial, const QString& prompt) {
        return QColorDialog::getColor(initial, parent, prompt);
    };
    prompts.chooseInk = [parent](const PartInk& ink, Rgb colour,
                                 const QString& title) -> std::optional<PartInk> {
        InkDialog dialog(ink, colour, title, parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.ink();
    };
    prompts.saveFileName = [parent](const QString& proposedName) {
        return AskSavePath(parent, QCoreApplication::translate("quillmark::Prompts", "Save As"), proposedName,
                           DocumentFilter(), EPS_FILE.suffix);
    };
    prompts.openFileName = [parent] {
        QSettings settings;
        const QString path =
            QFileDialog::getOpenFileName(parent, QCoreApplication::translate("quillmark::Prompts", "Open"),
                                         LastFolder(settings), OpenFilter());
        if (!path.isEmpty()) RememberFolderOf(settings, path);
        return path;
    };
    prompts.confirmPrint = [parent](QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        // The dialog edits `printer` in place; the caller prints with it only on true.
        return dialog.exec() == QDialog::Accepted;
    };
    // The dialog opens with the choice of the last export.
    prompts.chooseExport = [parent]() -> std::optional<ExportChoice> {
        ExportDialog dialog(parent);
        QSettings settings;
        // The last choice is loaded before showing and saved only on acceptance, so a cancel keeps
        // it.
        dialog.restore(settings);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        dialog.remember(settings);
        return dialog.choice();
    };
    prompts.exportFileName = [parent](const QString& proposedName, const FileType& type) {
        // Filter and default suffix follow the export type the dialog chose.
        return AskSavePath(parent, QCoreApplication::translate("quillmark::Prompts", "Export"), proposedName,
                           CoreText(type.filter()), type.suffix);
    };
    return prompts;
}

} // namespace quillmark
