/*
 * Gathers the export choice in a dialog of three fields, without writing anything. A table of five
 * format rows drives the format list: each row gives the key kept in the settings, the id passed
 * to FindFormat and whether the PDF is a plain one. updateFields runs on every change of format or
 * typed resolution; it enables the resolution only for bitmaps and the printing condition only for
 * PDF/X, and it greys out Export while choice() has no value. restore() and remember() carry the
 * format key, an acceptable resolution and the condition's name across sessions through QSettings.
 */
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
#include <QSettings>

#include <array>

namespace quillmark {

namespace {

// One row of the format list; its position in FORMAT_ENTRIES is the row of the format combo box.
struct FormatEntry {
    const char* key; // as the settings keep the choice
    const char* title;
    std::string_view format; // the id in the table of output formats
    // Tells the two rows that share the "pdf" id apart: true is the plain PDF, false is PDF/X, the
    // only one that takes a printing condition.
    bool plainPdf;
};

// PDF/X first: it is what a printer asks for.
constexpr std::array<FormatEntry, 5> FORMAT_ENTRIES{{
    {"pdfx", QT_TRANSLATE_NOOP("quillmark::ExportDialog", "PDF/X-1a (print, CMYK)"), "pdf", false},
    {"pdf", QT_TRANSLATE_NOOP("quillmark::ExportDialog", "PDF (CMYK)"), "pdf", true},
    {"svg", QT_TRANSLATE_NOOP("quillmark::ExportDialog", "SVG (screen colours)"), "svg", false},
    {"png", QT_TRANSLATE_NOOP("quillmark::ExportDialog", "PNG (screen colours)"), "png", false},
    {"tiff", QT_TRANSLATE_NOOP("quillmark::ExportDialog", "TIFF (CMYK)"), "tiff", false},
}};

// The resolutions offered; the field is editable, so any whole number the validator accepts may
// also be typed.
constexpr std::array<const char*, 4> RESOLUTIONS{"300", "600", "1200", "2400"};
constexpr int DEFAULT_RESOLUTION = 2; // 1200 dpi, as OutputOptions has it

// Only these formats take a resolution: choice() sets dpi, and updateFields enables the field, for
// them alone.
bool IsBitmap(std::string_view format)
{
    return format == "png" || format == "tiff";
}

const QString FORMAT_KEY = QStringLiteral("export/format");
const QString RESOLUTION_KEY = QStringLiteral("export/resolution");
const QString CONDITION_KEY = QStringLiteral("export/condition");

} // namespace

// Builds the fields in form order, connects them, then calls updateFields once so that the enabled
// state and the Export button match the opening choice.
ExportDialog::ExportDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Export"));

    _format = new QComboBox(this);
    _format->setObjectName(QStringLiteral("ExportFormat"));
    for (const FormatEntry& entry : FORMAT_ENTRIES)
        _format->addItem(tr(entry.title));

    _resolution = new QComboBox(this);
    _resolution->setObjectName(QStringLiteral("ExportResolution"));
    // NoInsert keeps typed values out of the list: the field holds any number in range, but the
    // list always keeps its four rows.
    _resolution->setEditable(true);
    _resolution->setInsertPolicy(QComboBox::NoInsert);
    for (const char* dpi : RESOLUTIONS)
        _resolution->addItem(QString::fromLatin1(dpi));
    // Set before the validator is attached; index 2 of RESOLUTIONS shows "1200".
    _resolution->setCurrentIndex(DEFAULT_RESOLUTION);
    _resolution->setValidator(
        new QIntValidator(static_cast<int>(MIN_DPI), static_cast<int>(MAX_DPI), _resolution));
    auto* resolutionRow = new QHBoxLayout;
    resolutionRow->addWidget(_resolution, 1);
    resolutionRow->addWidget(new QLabel(tr("dpi"), this));
    // Export is greyed out while the resolution is refused; the line under it says why.
    _resolutionProblem = new QLabel(tr("A resolution is a whole number of dpi from %1 to %2.")
                                        .arg(static_cast<int>(MIN_DPI))
                                        .arg(static_cast<int>(MAX_DPI)),
                                    this);
    _resolutionProblem->setObjectName(QStringLiteral("ExportResolutionProblem"));
    _resolutionProblem->setWordWrap(true);
    QPalette problemColours = _resolutionProblem->palette();
    problemColours.setColor(QPalette::WindowText, QColor(170, 0, 0));
    _resolutionProblem->setPalette(problemColours);

    _condition = new QComboBox(this);
    _condition->setObjectName(QStringLiteral("ExportCondition"));
    for (const OutputCondition& condition : OutputConditions())
        _condition->addItem(QString::fromUtf8(condition.info.data(), qsizetype(condition.info.size())),
                            QString::fromUtf8(condition.name.data(), qsizetype(condition.name.size())));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    _exportButton = buttons->button(QDialogButtonBox::Ok);
    _exportButton->setText(tr("Export..."));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(tr("Format:"), _format);
    form->addRow(tr("Resolution:"), resolutionRow);
    form->addRow(QString(), _resolutionProblem);
    form->addRow(tr("Printing condition:"), _condition);
    // Named for screen readers; the resolution's label stands beside a row, not a field, so it is no buddy.
    _format->setAccessibleName(tr("Format"));
    _resolution->setAccessibleName(tr("Resolution in dpi"));
    _condition->setAccessibleName(tr("Printing condition"));
    _resolutionProblem->setAccessibleName(tr("Why the resolution is refused"));
    form->addRow(buttons);

    connect(_format, &QComboBox::currentIndexChanged, this, &ExportDialog::updateFields);
    connect(_resolution, &QComboBox::currentTextChanged, this, &ExportDialog::updateFields);
    updateFields();
}

std::optional<ExportChoice> ExportDialog::choice() const
{
    // currentIndex is -1 only for an empty combo; the max falls back to the first row rather than
    // index the table with -1.
    const FormatEntry& entry = FORMAT_ENTRIES[static_cast<std::size_t>(std::max(_format->currentIndex(), 0))];
    const bool bitmap = IsBitmap(entry.format);
    // A refused resolution matters only for a bitmap: a PDF or SVG choice stays valid whatever the
    // disabled field holds.
    if (bitmap && !_resolution->lineEdit()->hasAcceptableInput()) return std::nullopt;

    ExportChoice choice;
    choice.format = FindFormat(entry.format);
    if (bitmap) choice.options.dpi = _resolution->currentText().toInt();
    // Set for every format, even when the condition field is disabled.
    choice.options.outputCondition = _condition->currentData().toString().toStdString();
    choice.options.plainPdf = entry.plainPdf;
    return choice;
}

void ExportDialog::updateFields()
{
    const FormatEntry& entry = FORMAT_ENTRIES[static_cast<std::size_t>(std::max(_format->currentIndex(), 0))];
    _resolution->setEnabled(IsBitmap(entry.format));
    // Only the PDF/X row has format "pdf" with plainPdf false.
    _condition->setEnabled(entry.format == "pdf" && !entry.plainPdf);
    _exportButton->setEnabled(choice().has_value());
    // choice() fails only on a refused bitmap resolution, so the red line shows exactly when
    // Export is greyed out.
    _resolutionProblem->setVisible(!choice().has_value());
}

void ExportDialog::restore(const QSettings& settings)
{
    const QString format = settings.value(FORMAT_KEY).toString();
    // A stored key that matches no row leaves the format as it stands.
    for (std::size_t row = 0; row < FORMAT_ENTRIES.size(); ++row)
        if (format == QLatin1String(FORMAT_ENTRIES[row].key)) _format->setCurrentIndex(static_cast<int>(row));
    // A resolution outside the limits is not brought back: the dialog opens ready to export.
    const QString dpi = settings.value(RESOLUTION_KEY).toString();
    int position = 0;
    QString checked = dpi;
    // validate takes its text and position by reference, hence the copies; only an Acceptable
    // value is restored, not an intermediate one.
    if (!dpi.isEmpty() && _resolution->validator()->validate(checked, position) == QValidator::Acceptable)
        _resolution->setCurrentText(dpi);
    // findData matches the stored name, not the shown text; -1, for a condition no longer offered,
    // keeps the current one.
    const int condition = _condition->findData(settings.value(CONDITION_KEY).toString());
    if (condition >= 0) _condition->setCurrentIndex(condition);
}

void ExportDialog::remember(QSettings& settings) const
{
    const FormatEntry& entry = FORMAT_ENTRIES[static_cast<std::size_t>(std::max(_format->currentIndex(), 0))];
    settings.setValue(FORMAT_KEY, QString::fromLatin1(entry.key));
    // A refused resolution is not kept, so the settings hold the last acceptable one.
    if (_resolution->lineEdit()->hasAcceptableInput())
        settings.setValue(RESOLUTION_KEY, _resolution->currentText());
    settings.setValue(CONDITION_KEY, _condition->currentData().toString());
}

} // namespace quillmark
