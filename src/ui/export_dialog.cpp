#include "ui/export_dialog.h"

#include "formats/bitmap.h"
#include "writers/pdf/output_conditions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace quillmark {

namespace {

struct FormatEntry {
    const char* title;
    std::string_view format; // the id in the table of output formats
    bool plainPdf;
};

// PDF/X first: it is what a printer asks for.
constexpr std::array<FormatEntry, 5> FORMAT_ENTRIES{{
    {"PDF/X-1a (print, CMYK)", "pdf", false},
    {"PDF (CMYK)", "pdf", true},
    {"SVG (screen colours)", "svg", false},
    {"PNG (screen colours)", "png", false},
    {"TIFF (CMYK)", "tiff", false},
}};

constexpr std::array<const char*, 4> RESOLUTIONS{"300", "600", "1200", "2400"};
constexpr int DEFAULT_RESOLUTION = 2; // 1200 dpi, as OutputOptions has it

bool IsBitmap(std::string_view format)
{
    return format == "png" || format == "tiff";
}

} // namespace

ExportDialog::ExportDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Export"));

    _format = new QComboBox(this);
    _format->setObjectName(QStringLiteral("ExportFormat"));
    for (const FormatEntry& entry : FORMAT_ENTRIES)
        _format->addItem(QString::fromUtf8(entry.title));

    _resolution = new QComboBox(this);
    _resolution->setObjectName(QStringLiteral("ExportResolution"));
    _resolution->setEditable(true);
    _resolution->setInsertPolicy(QComboBox::NoInsert);
    for (const char* dpi : RESOLUTIONS)
        _resolution->addItem(QString::fromLatin1(dpi));
    _resolution->setCurrentIndex(DEFAULT_RESOLUTION);
    _resolution->setValidator(
        new QIntValidator(static_cast<int>(MIN_DPI), static_cast<int>(MAX_DPI), _resolution));
    auto* resolutionRow = new QHBoxLayout;
    resolutionRow->addWidget(_resolution, 1);
    resolutionRow->addWidget(new QLabel(QStringLiteral("dpi"), this));

    _condition = new QComboBox(this);
    _condition->setObjectName(QStringLiteral("ExportCondition"));
    for (const OutputCondition& condition : OutputConditions())
        _condition->addItem(QString::fromUtf8(condition.info.data(), qsizetype(condition.info.size())),
                            QString::fromUtf8(condition.name.data(), qsizetype(condition.name.size())));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    _exportButton = buttons->button(QDialogButtonBox::Ok);
    _exportButton->setText(QStringLiteral("Export..."));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Format:"), _format);
    form->addRow(QStringLiteral("Resolution:"), resolutionRow);
    form->addRow(QStringLiteral("Printing condition:"), _condition);
    form->addRow(buttons);

    connect(_format, &QComboBox::currentIndexChanged, this, &ExportDialog::updateFields);
    connect(_resolution, &QComboBox::currentTextChanged, this, &ExportDialog::updateFields);
    updateFields();
}

std::optional<ExportChoice> ExportDialog::choice() const
{
    const FormatEntry& entry = FORMAT_ENTRIES[static_cast<std::size_t>(std::max(_format->currentIndex(), 0))];
    const bool bitmap = IsBitmap(entry.format);
    if (bitmap && !_resolution->lineEdit()->hasAcceptableInput()) return std::nullopt;

    ExportChoice choice;
    choice.format = FindFormat(entry.format);
    if (bitmap) choice.options.dpi = _resolution->currentText().toInt();
    choice.options.outputCondition = _condition->currentData().toString().toStdString();
    choice.options.plainPdf = entry.plainPdf;
    return choice;
}

void ExportDialog::updateFields()
{
    const FormatEntry& entry = FORMAT_ENTRIES[static_cast<std::size_t>(std::max(_format->currentIndex(), 0))];
    _resolution->setEnabled(IsBitmap(entry.format));
    _condition->setEnabled(entry.format == "pdf" && !entry.plainPdf);
    _exportButton->setEnabled(choice().has_value());
}

} // namespace quillmark
