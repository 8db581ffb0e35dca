#pragma once

#include "ui/prompts.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QSettings;

// The export dialog: the format, the resolution of a bitmap and the printing condition of a PDF/X file. It
// only gathers the choice; the main window asks where the file goes and writes it.
namespace quillmark {

class ExportDialog : public QDialog {
    Q_OBJECT

public:
    explicit ExportDialog(QWidget* parent = nullptr);

    // The choice as the fields stand; none while a bitmap's typed resolution is outside its limits.
    std::optional<ExportChoice> choice() const;

    // The format, resolution and printing condition of the last export, as remember() kept them in
    // `settings`; a value the dialog does not offer any more is left at its default.
    void restore(const QSettings& settings);
    void remember(QSettings& settings) const;

private:
    void updateFields();

    QComboBox* _format;
    QComboBox* _resolution;
    QComboBox* _condition;
    QLabel* _resolutionProblem; // why a typed resolution is refused, under it
    QPushButton* _exportButton;
};

} // namespace quillmark
