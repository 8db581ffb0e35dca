#include "ui/prompts.h"

#include "eps/ps_standard.h"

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

} // namespace

Prompts DialogPrompts(QWidget* parent)
{
    Prompts prompts;
    prompts.pickColour = [parent](const QColor& initial, const QString& prompt) {
        return QColorDialog::getColor(initial, parent, prompt);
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
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), QString(), DocumentFilter());
    };
    prompts.confirmPrint = [parent](QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    return prompts;
}

} // namespace quillmark
