/*
 * Lets the user choose a part's ink as a screen colour, process CMYK percentages or a named spot
 * ink, and reports it through ink() and screenColour(). The constructor fills four percentage
 * fields from the opened ink, or, for a screen-colour ink, from the percentages its colour prints
 * with. Every radio button, percentage and name edit runs updateFields, which enables the fields
 * that apply, shows why a spot name is refused, disables OK on such a name and repaints the
 * preview. percentages() gives back the full precision of any opened value the user left as shown.
 */
#include "ui/ink_dialog.h"

#include "documents/core_texts.h"
#include "ui/colour_swatch.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace quillmark {

namespace {

// The process inks, by their object names and, translated, their labels.
constexpr std::array<const char*, 4> INK_NAMES{
    QT_TRANSLATE_NOOP("quillmark::InkDialog", "Cyan"), QT_TRANSLATE_NOOP("quillmark::InkDialog", "Magenta"),
    QT_TRANSLATE_NOOP("quillmark::InkDialog", "Yellow"), QT_TRANSLATE_NOOP("quillmark::InkDialog", "Black")};
// The field's decimals; Shown must round to the same number of places, or an untouched value would
// not compare equal in percentages().
constexpr int PERCENT_DECIMALS = 2;

QDoubleSpinBox* MakePercentField(const QString& name, QWidget* parent)
{
    auto* field = new QDoubleSpinBox(parent);
    field->setObjectName(name);
    field->setRange(0, 100);
    field->setDecimals(PERCENT_DECIMALS);
    field->setSuffix(QStringLiteral(" %"));
    return field;
}

// A percentage as a field of two decimals shows it.
double Shown(float percent)
{
    // 12.3456 becomes round(1234.56) / 100 = 12.35, the value the two-decimal field holds.
    return std::round(double(percent) * 100) / 100;
}

} // namespace

InkDialog::InkDialog(const PartInk& ink, Rgb colour, const QString& title, QWidget* parent)
    : QDialog(parent), _opened(ink), _colour(colour)
{
    setWindowTitle(title);

    _screen = new QRadioButton(tr("Screen colour"), this);
    _screen->setObjectName(QStringLiteral("ScreenInk"));
    _process = new QRadioButton(tr("Process CMYK"), this);
    _process->setObjectName(QStringLiteral("ProcessInk"));
    _spot = new QRadioButton(tr("Spot ink"), this);
    _spot->setObjectName(QStringLiteral("SpotInk"));
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* button : {_screen, _process, _spot})
        kinds->addButton(button);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(_screen);
    kindRow->addWidget(_process);
    kindRow->addWidget(_spot);

    // A part of its screen colour's ink starts from the percentages that colour prints with, so that making
    // them exact begins where the part stands.
    const Ink start = ink.kind == InkKind::Screen ? InkOf(colour) : InkOf(ink, colour);
    // For an exact ink the fields open on its own percentages; a screen-colour ink has none of its
    // own.
    const CmykPercent startPercentages = ink.kind == InkKind::Screen ? start.cmyk() : ink.cmyk;
    auto* form = new QFormLayout;
    for (std::size_t k = 0; k < _percentages.size(); ++k) {
        // The untranslated name serves as the field's object name; tr() of the same text gives its
        // label.
        const QString name = QString::fromLatin1(INK_NAMES[k]);
        _percentages[k] = MakePercentField(name, this);
        _percentages[k]->setValue(Shown(startPercentages[k]));
        form->addRow(tr(INK_NAMES[k]), _percentages[k]);
        connect(_percentages[k], &QDoubleSpinBox::valueChanged, this, &InkDialog::updateFields);
    }
    _spotName = new QLineEdit(QString::fromStdString(ink.spotName), this);
    _spotName->setObjectName(QStringLiteral("SpotName"));
    _spotName->setMaxLength(int(SPOT_NAME_MAX));
    form->addRow(tr("Spot ink name"), _spotName);
    connect(_spotName, &QLineEdit::textChanged, this, &InkDialog::updateFields);

    _nameProblem = new QLabel(this);
    _nameProblem->setObjectName(QStringLiteral("SpotNameProblem"));
    _nameProblem->setWordWrap(true);

    _preview = new ColourSwatch(this);
    _preview->setObjectName(QStringLiteral("InkPreview"));
    _preview->setFixedSize(44, 22);
    form->addRow(tr("Preview"), _preview);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    _okButton = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kindRow);
    layout->addLayout(form);
    layout->addWidget(_nameProblem);
    layout->addWidget(buttons);

    const std::array<QRadioButton*, 3> byKind{_screen, _process, _spot};
    // Indexes by the enum's value, so InkKind must stay in the order Screen, Process, Spot; the
    // button group is connected only afterwards, and updateFields is called by hand.
    byKind[static_cast<std::size_t>(ink.kind)]->setChecked(true);
    connect(kinds, &QButtonGroup::buttonToggled, this, &InkDialog::updateFields);
    updateFields();
}

InkKind InkDialog::kind() const
{
    if (_process->isChecked()) return InkKind::Process;
    if (_spot->isChecked()) return InkKind::Spot;
    // With neither exact kind checked the ink is taken to be the screen colour's.
    return InkKind::Screen;
}

CmykPercent InkDialog::percentages() const
{
    // A percentage the user left as it was shown keeps every digit it was opened with.
    CmykPercent cmyk{};
    for (std::size_t k = 0; k < cmyk.size(); ++k) {
        const double shown = _percentages[k]->value();
        // A screen-colour ink never counts as untouched: its fields were opened from the colour,
        // not from _opened.cmyk. Opened at 33.333 and shown as 33.33, an unchanged field returns
        // 33.333.
        const bool untouched = _opened.kind != InkKind::Screen && Shown(_opened.cmyk[k]) == shown;
        cmyk[k] = untouched ? _opened.cmyk[k] : static_cast<float>(shown);
    }
    return cmyk;
}

PartInk InkDialog::ink() const
{
    switch (kind()) {
    case InkKind::Screen:
        // The default PartInk drops the percentages and the spot name, whatever the fields hold.
        return {};
    case InkKind::Process:
        return {InkKind::Process, percentages(), {}};
    case InkKind::Spot:
        return {InkKind::Spot, percentages(), _spotName->text().toStdString()};
    }
    return {};
}

Rgb InkDialog::screenColour() const
{
    // An exact ink shows the colour its percentages give; a screen-colour ink keeps the colour the
    // dialog was opened with.
    return kind() == InkKind::Screen ? _colour : ScreenColourOf(percentages());
}

void InkDialog::updateFields()
{
    const bool exact = kind() != InkKind::Screen;
    for (QDoubleSpinBox* field : _percentages)
        field->setEnabled(exact);
    const bool spot = kind() == InkKind::Spot;
    _spotName->setEnabled(spot);
    // SpotNameProblem gives an empty text for an acceptable name; any other kind never has a
    // problem, so OK is only ever disabled for a spot ink.
    const std::string problem = spot ? SpotNameProblem(_spotName->text().toStdString()) : std::string();
    _nameProblem->setText(CoreText(problem));
    _okButton->setEnabled(problem.empty());
    _preview->setColour(ToQColor(screenColour()));
}

} // namespace quillmark
