#pragma once

#include "model/ink.h"
#include "output/formats.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QSettings;
class QWidget;

// The questions the main window asks the user through the platform's dialogs. Each is a function, so that
// the commands can be driven without a dialog standing in the way.
namespace quillmark {

// What the export dialog chose: the format and how to write it (the time is the moment of writing).
struct ExportChoice {
    const OutputFormat* format = nullptr;
    OutputOptions options;
};

struct Prompts {
    // The colour chosen, or an invalid colour when the user cancels.
    std::function<QColor(const QColor& initial, const QString& prompt)> pickColour;
    // The ink chosen for a part of `ink` shown in `colour`, or none when the user cancels.
    std::function<std::optional<PartInk>(const PartInk& ink, Rgb colour, const QString& title)> chooseInk;
    // The path chosen for a new document, or empty when the user cancels.
    std::function<QString(const QString& proposedName)> saveFileName;
    // The document chosen to open, or empty when the user cancels.
    std::function<QString()> openFileName;
    // Whether to print, after setting up `printer`.
    std::function<bool(QPrinter& printer)> confirmPrint;
    // The format and options of an export, or none when the user cancels.
    std::function<std::optional<ExportChoice>()> chooseExport;
    // The path chosen for an export of `type`, or empty when the user cancels.
    std::function<QString(const QString& proposedName, const FileType& type)> exportFileName;
};

// The folder the file dialogs start in: that of the last file opened, saved or exported, as kept in
// `settings`; empty (the working folder) before the first, or once that folder is gone.
QString LastFolder(const QSettings& settings);
void RememberFolderOf(QSettings& settings, const QString& path);

// The platform's colour picker, the Ink dialog, file dialogs (saving ".eps" documents, opening documents and exported PDFs),
// the export dialog and the printer dialog.
Prompts DialogPrompts(QWidget* parent);

} // namespace quillmark
