#include "ui/prompts.h"

#include "writers/eps/ps_standard.h"
#include "writers/pdf/pdf.h"
#include "ui/export_dialog.h"
#include "ui/ink_dialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace quillmark {

namespace {

QString DocumentFilter()
{
    return QString::fromStdString(EPS_FILE.filter());
}

// Open reads documents and the PDFs the program exported, both under one filter.
QString OpenFilter()
{
    return QStringLiteral("%1 (*.%2 *.%3)")
        .arg(QString::fromUtf8(EPS_FILE.description), QString::fromUtf8(EPS_FILE.suffix),
             QString::fromUtf8(PDF_FILE.suffix));
}

} // namespace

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
        QFileDialog dialog(parent, QStringLiteral("Save As"), QString(), DocumentFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromUtf8(EPS_FILE.suffix));
        dialog.selectFile(proposedName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        return dialog.selectedFiles().constFirst();
    };
    prompts.openFileName = [parent] {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), QString(), OpenFilter());
    };
    prompts.confirmPrint = [parent](QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    prompts.chooseExport = [parent]() -> std::optional<ExportChoice> {
        ExportDialog dialog(parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.choice();
    };
    prompts.exportFileName = [parent](const QString& proposedName, const FileType& type) {
        QFileDialog dialog(parent, QStringLiteral("Export"), QString(),
                           QString::fromStdString(type.filter()));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromUtf8(type.suffix));
        dialog.selectFile(proposedName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        return dialog.selectedFiles().constFirst();
    };
    return prompts;
}

} // namespace quillmark
