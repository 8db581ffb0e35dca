#include "ui/main_window.h"

#include "documents/code_clippings.h"
#include "documents/core_texts.h"
#include "guard/readability.h"
#include "guard/scan_grade.h"
#include "model/assembly.h"
#include "model/bar_geometry.h"
#include "model/numbers.h"
#include "model/pharmacode.h"
#include "model/units.h"
#include "ui/alert_window.h"
#include "ui/arrow_button.h"
#include "ui/code_canvas.h"
#include "ui/colour_swatch.h"
#include "ui/edge_layout.h"
#include "ui/fonts.h"
#include "ui/model_history.h"
#include "ui/readability_line.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace quillmark {

namespace {

// The design of 340 x 390, and 20 pixels more for the readability line below the code area.
constexpr QSize DESIGN_SIZE{340, 410};

QString DisabledPartHelp()
{
    return MainWindow::tr("To enable this part, enter some data in the previous part and click 'Draw\".");
}

// Where a dimension's controls stand; their title and unit are the dimension's own (DIMENSION_TABLE).
struct DimensionControls {
    Dimension dimension;
    const char* name; // prefix of the controls' names
    int fieldTop;
    const char* help;
};

// The right-hand column, top to bottom. Titles and units stand 3 pixels below their field's top, the up
// arrow 5 pixels above it and the down arrow 10 below.
constexpr std::array<DimensionControls, DIMENSIONS.size()> DIMENSION_CONTROLS{{
    {Dimension::Mag, "Mag", 41, nullptr},
    {Dimension::Height, "Height", 77, nullptr},
    {Dimension::GuardBar, "GuardBar", 113,
     QT_TRANSLATE_NOOP("quillmark::MainWindow", "'BWA' means Bar Width Adjustment.  Use it to make small "
                                                "changes to the thickness of bars in the code.")},
    {Dimension::Margin, "Margin", 149, nullptr},
}};

constexpr int PartTop(int part)
{
    return 41 + 27 * part;
}

QString PartHelp(int part)
{
    return MainWindow::tr("Data entry, part %1.").arg(part + 1);
}

QString SwatchHelp(int part)
{
    return MainWindow::tr("Click here to select a colour for part %1.").arg(part + 1);
}

// "C 10, M 0, Y 2.5, K 100"
QString PercentagesText(const CmykPercent& cmyk)
{
    return QStringLiteral("C %1, M %2, Y %3, K %4").arg(cmyk[0]).arg(cmyk[1]).arg(cmyk[2]).arg(cmyk[3]);
}

// What a part's swatch says of an exact ink, after the click help; nothing for a screen colour's ink.
QString InkHelp(const PartInk& ink)
{
    switch (ink.kind) {
    case InkKind::Screen:
        return {};
    case InkKind::Process:
        return QLatin1Char('\n') + MainWindow::tr("Process CMYK %1").arg(PercentagesText(ink.cmyk));
    case InkKind::Spot:
        return QLatin1Char('\n') +
               MainWindow::tr("Spot ink %1 (alternate %2)").arg(QString::fromStdString(ink.spotName), PercentagesText(ink.cmyk));
    }
    return {};
}

// What the window's words call a code of `type`, after "a": "one-value Pharmacode".
QString TypeNoun(CodeType type)
{
    return CoreText(RowOf(type).noun);
}

// ", which runs from 3 to 131070"
QString WhichRuns(CodeType type)
{
    return MainWindow::tr(", which runs from %1 to %2").arg(RowOf(type).low).arg(RowOf(type).high);
}

// What a disabled part says in a code of one number: no text in part 1 would enable it.
QString OnePartHelp(CodeType type)
{
    return MainWindow::tr("A %1 holds one number, in part 1.").arg(TypeNoun(type));
}

bool CarriesNumber(CodeType type, const std::string& text)
{
    const double value = TextToNumber(text);
    return value >= RowOf(type).low && value <= RowOf(type).high;
}

// Why part 1 of `code` cannot be drawn, for the alert: its number is outside the range of the code's type.
// Only a number below the smallest gets this far, as the entry rule holds every part below the largest.
QString WhyPartOneRefused(const Code& code)
{
    if (code.parts.empty() || code.parts.front().field != 0) return {};
    const CodePart& first = code.parts.front();
    const CodeTypeRow& row = RowOf(code.type);
    if (first.value >= row.low && first.value <= row.high) return {};
    const QString number = QString::fromStdString(first.text);
    const QString form = first.value < row.low
                             ? MainWindow::tr("A %1 runs from %2 to %3: %4 is too small, and part 1 is now empty.")
                             : MainWindow::tr("A %1 runs from %2 to %3: %4 is too large, and part 1 is now empty.");
    return form.arg(TypeNoun(code.type)).arg(row.low).arg(row.high).arg(number);
}

// What the code area shows, for a screen reader: "Pharmacode 1234, 56 mm by 10 mm".
QString CodeDescription(const DrawnCode& drawn)
{
    const Code& code = drawn.code;
    if (code.parts.empty()) return MainWindow::tr("No code drawn yet.");
    QStringList numbers;
    for (const CodePart& part : code.parts)
        numbers << QString::fromStdString(part.text);
    const QString name = code.type == CodeType::Parts ? MainWindow::tr("Pharmacode") : TypeNoun(code.type);
    // The labels of the drawing, "56.00", said as numbers: "56".
    const auto millimetres = [](const std::string& label) {
        return QLocale().toString(QString::fromStdString(label).toDouble(), 'g', 6);
    };
    return MainWindow::tr("%1 %2, %3 mm by %4 mm")
        .arg(name, numbers.join(QStringLiteral(", ")), millimetres(drawn.screen.widthLabel),
             millimetres(drawn.screen.heightLabel));
}

// What a dimension field says when a typed or pasted text is longer than it holds: it keeps what fits.
QString DimensionTooLong()
{
    return MainWindow::tr("%1 characters is the MAX!").arg(DIMENSION_MAX_LENGTH);
}

QLabel* MakeLabel(const QString& name, const QString& text, Qt::Alignment alignment, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QLineEdit* MakeField(const QString& name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    // White while it takes text; a disabled field keeps the platform's disabled look, so that the parts
    // that cannot be filled yet show it.
    QPalette white = field->palette();
    white.setColor(QPalette::Active, QPalette::Base, Qt::white);
    white.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
    field->setPalette(white);
    return field;
}

// Ends the field's own undo history where the code's history stands, keeping its cursor and selection: its
// undo then takes back typing since the last step of the code's history, and never goes past it.
void ForgetTyping(QLineEdit* field)
{
    if (!field->isUndoAvailable() && !field->isRedoAvailable()) return;
    const int cursor = field->cursorPosition();
    const int start = field->selectionStart();
    const int length = field->selectionLength();
    field->setText(field->text());
    if (start < 0)
        field->setCursorPosition(cursor);
    else if (cursor == start)
        field->setSelection(start + length, -length);
    else
        field->setSelection(start, length);
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(tr("Quillmark"));
    setAcceptDrops(true); // a document dropped on the window opens
    // Undone and redone models are shown, and drawn, as any change of the model is.
    _history = new ModelHistory(
        _model,
        [this](const CodeModel& model) {
            setModel(model);
            DrawTheCode();
        },
        this);
    createControls();
    connect(_history, &ModelHistory::committed, this, [this] {
        for (QLineEdit* field : _dataEntry)
            ForgetTyping(field);
        for (QLineEdit* field : _dimensionFields)
            ForgetTyping(field);
    });
    setPrompts(DialogPrompts(this));
    resize(sizeHint());
}

MainWindow::~MainWindow()
{
    // The menu bar, a child deleted only after this object is, follows the application's focus and asks this
    // window what its items may do. The base class closes the window, and the focus leaves it, when this
    // window is no longer one: the menu bar must not hear of that.
    if (QWidget* bar = menuWidget()) disconnect(qApp, nullptr, bar, nullptr);
}

void MainWindow::createControls()
{
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Window1Content"));
    content->setFont(SystemFont());
    SetWhiteBackground(*content);
    auto* layout = new EdgeLayout(DESIGN_SIZE, content);
    using Anchor = EdgeLayout::Anchor;

    for (int part = 0; part < PART_COUNT; ++part) {
        // The entry rule holds a part to its length (PART_MAX_LENGTH) and refuses a longer paste as a whole:
        // a field that cut the paste to length would keep another number.
        QLineEdit* field = MakeField(QStringLiteral("DataEntry%1").arg(part + 1), content);
        layout->addWidget(field, QRect(51, PartTop(part), 55, 22));
        connect(field, &QLineEdit::textEdited, this,
                [this, part](const QString& text) { editPart(part, text); });
        field->installEventFilter(this);
        field->setAccessibleName(tr("Code part %1").arg(part + 1));
        _dataEntry[part] = field;
        setPartEnabled(part, part == 0);

        auto* swatch = new ColourSwatch(content);
        swatch->setObjectName(QStringLiteral("Canvas%1").arg(part + 1));
        swatch->setToolTip(SwatchHelp(part));
        swatch->setAccessibleName(tr("Colour of part %1").arg(part + 1));
        swatch->setAccessibleDescription(SwatchHelp(part));
        swatch->installEventFilter(this);
        layout->addWidget(swatch, QRect(110, PartTop(part), 22, 22));
        connect(swatch, &ColourSwatch::clicked, this, [this, part] {
            _inkPart = part;
            pickColour(part);
        });
        // The swatch's context menu holds the part's Ink dialog.
        auto* ink = new QAction(tr("Ink..."), swatch);
        ink->setObjectName(QStringLiteral("Ink%1").arg(part + 1));
        swatch->addAction(ink);
        swatch->setContextMenuPolicy(Qt::ActionsContextMenu);
        connect(ink, &QAction::triggered, this, [this, part] { chooseInk(part); });
        _swatches[part] = swatch;
    }

    QLabel* codeTitle = MakeLabel(QStringLiteral("CodeTitle"), tr("Code:"), Qt::AlignLeft, content);
    codeTitle->setBuddy(_dataEntry[0]);
    layout->addWidget(codeTitle, QRect(13, 44, 40, 16));
    layout->addWidget(
        MakeLabel(QStringLiteral("CodeID"), tr("Pharmacode"), Qt::AlignLeft, content),
        QRect(13, 13, 80, 16));

    for (const DimensionControls& row : DIMENSION_CONTROLS) {
        const QString name = QString::fromLatin1(row.name);
        QLineEdit* field = MakeField(name + QStringLiteral("Text"), content);
        if (row.help) field->setToolTip(tr(row.help));
        field->setMaxLength(static_cast<int>(DIMENSION_MAX_LENGTH));
        connect(field, &QLineEdit::inputRejected, this, [this] { showAlert(DimensionTooLong()); });
        layout->addWidget(field, QRect(224, row.fieldTop, 48, 22), Anchor::Right);
        const Dimension dimension = row.dimension;
        connect(field, &QLineEdit::textChanged, this, [this, dimension](const QString& text) {
            CodeModel changed = _model;
            DimensionText(changed, dimension) = text.toStdString();
            editModel(changed);
        });
        field->installEventFilter(this);
        _dimensionFields[static_cast<std::size_t>(dimension)] = field;

        QLabel* title = MakeLabel(name + QStringLiteral("Title"), CoreText(RowOf(row.dimension).title),
                                  Qt::AlignHCenter, content);
        title->setBuddy(field);
        layout->addWidget(title, QRect(134, row.fieldTop + 3, 86, 16), Anchor::Right);
        // "Mag Factor (%)": the title and the unit that stand either side of the field.
        const QString spoken = title->text().remove(QLatin1Char(':')).trimmed();
        field->setAccessibleName(tr("%1 (%2)").arg(spoken, CoreText(RowOf(row.dimension).unit)));
        field->setAccessibleDescription(
            (row.help ? field->toolTip() + QLatin1Char(' ') : QString()) +
            tr("Up and Down step the value, Page Up and Page Down step it ten times."));
        layout->addWidget(MakeLabel(name + QStringLiteral("Scale"),
                                    CoreText(RowOf(row.dimension).unit), Qt::AlignLeft, content),
                          QRect(276, row.fieldTop + 3, 26, 16), Anchor::Right);

        auto* raise = new ArrowButton(ArrowButton::Direction::Up, content);
        raise->setObjectName(name + QStringLiteral("Raise"));
        raise->setAccessibleName(tr("Raise %1").arg(spoken));
        layout->addWidget(raise, QRect(308, row.fieldTop - 5, 16, 16), Anchor::Right);
        auto* lower = new ArrowButton(ArrowButton::Direction::Down, content);
        lower->setObjectName(name + QStringLiteral("Lower"));
        lower->setAccessibleName(tr("Lower %1").arg(spoken));
        layout->addWidget(lower, QRect(308, row.fieldTop + 10, 16, 16), Anchor::Right);
        for (auto [arrow, direction] :
             {std::pair{raise, StepDirection::Up}, std::pair{lower, StepDirection::Down}}) {
            connect(arrow, &ArrowButton::pressed, this,
                    [this, dimension, direction] { pressArrow(dimension, direction); });
            connect(arrow, &ArrowButton::repeated, this,
                    [this, dimension, direction] { stepDimension(dimension, direction); });
            connect(arrow, &ArrowButton::released, this, &MainWindow::releaseArrow);
        }
    }

    _codeCanvas = new CodeCanvas(content);
    _codeCanvas->setObjectName(QStringLiteral("CodeCanvas"));
    _codeCanvas->setToolTip(
        tr("Drag this area to your desktop to produce a 'Picture Clipping' of your barcode."));
    _codeCanvas->setAccessibleName(tr("Code area"));
    _codeCanvas->setAccessibleDescription(tr("No code drawn yet."));
    layout->addWidget(_codeCanvas, QRect(13, 226, 312, 144), Anchor::Stretch);
    connect(_codeCanvas, &CodeCanvas::densityChanged, this, &MainWindow::DrawTheCode);
    connect(_codeCanvas, &CodeCanvas::dragStarted, this, &MainWindow::dragCode);

    _readabilityLine = new ReadabilityLine(content);
    _readabilityLine->setObjectName(QStringLiteral("ReadabilityLine"));
    layout->addWidget(_readabilityLine, QRect(13, 374, 312, 20), Anchor::Below);

    _drawButton = new QPushButton(tr("Draw"), content);
    _drawButton->setObjectName(QStringLiteral("DrawButton"));
    _drawButton->setDefault(true);
    _drawButton->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(_drawButton, QRect(261, 191, 60, 20), Anchor::Right);
    connect(_drawButton, &QPushButton::clicked, this, &MainWindow::DrawTheCode);

    // A main window has no default button of its own: Return in any field presses "Draw". Tab goes in
    // reading order: each part and its swatch, then the dimensions.
    QWidget* previous = nullptr;
    for (int part = 0; part < PART_COUNT; ++part) {
        QLineEdit* field = _dataEntry[part];
        connect(field, &QLineEdit::returnPressed, _drawButton, &QPushButton::click);
        if (previous) setTabOrder(previous, field);
        setTabOrder(field, _swatches[part]);
        previous = _swatches[part];
    }
    for (QLineEdit* field : _dimensionFields) {
        connect(field, &QLineEdit::returnPressed, _drawButton, &QPushButton::click);
        setTabOrder(previous, field);
        previous = field;
    }
    setTabOrder(previous, _readabilityLine->sign()); // the warning sign, while it shows

    setCentralWidget(content);
}

void MainWindow::setModel(const CodeModel& model)
{
    editModel(model);
    showEnabledParts();
}

void MainWindow::editModel(const CodeModel& model)
{
    if (model == _model) return;
    _model = model;
    showFieldTexts();
    emit modelChanged();
}

void MainWindow::showFieldTexts()
{
    for (int part = 0; part < PART_COUNT; ++part) {
        const QString text = QString::fromStdString(_model.parts[part]);
        if (_dataEntry[part]->text() != text) _dataEntry[part]->setText(text);
        _swatches[part]->setColour(ToQColor(_model.colours[part]));
        showSwatchHelp(part);
    }
    for (Dimension dimension : DIMENSIONS) {
        const QString text = QString::fromStdString(DimensionText(_model, dimension));
        if (dimensionField(dimension)->text() != text) dimensionField(dimension)->setText(text);
    }
}

void MainWindow::showEnabledParts()
{
    for (int part = 1; part < PART_COUNT; ++part)
        setPartEnabled(part, PartEnabled(_model, part));
}

void MainWindow::setPartEnabled(int part, bool enabled)
{
    QLineEdit* field = _dataEntry[part];
    field->setEnabled(enabled);
    if (enabled)
        field->setToolTip(PartHelp(part));
    else
        field->setToolTip(HasParts(_model.type) ? DisabledPartHelp() : OnePartHelp(_model.type));
    field->setAccessibleDescription(field->toolTip());
}

void MainWindow::showSwatchHelp(int part)
{
    _swatches[part]->setToolTip(SwatchHelp(part) + InkHelp(_model.inks[part]));
    _swatches[part]->setAccessibleDescription(_swatches[part]->toolTip());
}

void MainWindow::setCodeType(CodeType type)
{
    if (type == _model.type) return;
    const ModelHistory::Group step(*_history);
    CodeModel changed = _model;
    changed.type = type;
    QStringList emptied;
    std::string& first = changed.parts[0];
    if (!first.empty() && !CarriesNumber(type, first)) {
        emptied << tr("%1 does not fit a %2%3: part 1 is now empty.")
                       .arg(QString::fromStdString(first), TypeNoun(type), WhichRuns(type));
        first.clear();
    }
    const bool laterParts =
        std::any_of(changed.parts.begin() + 1, changed.parts.end(), [](const auto& p) { return !p.empty(); });
    if (!HasParts(type) && laterParts)
        emptied << tr("A %1 holds one number, in part 1: parts 2 to 5 are now empty.")
                       .arg(TypeNoun(type));
    ApplyPartOrder(changed);
    setModel(changed);
    DrawTheCode();
    if (!emptied.isEmpty()) showAlert(emptied.join(QLatin1Char(' ')));
}

QLineEdit* MainWindow::dimensionField(Dimension dimension) const
{
    return _dimensionFields[static_cast<std::size_t>(dimension)];
}

void MainWindow::editPart(int part, const QString& text)
{
    QLineEdit* field = _dataEntry[part];
    const std::string before = _model.parts[part];
    const EntryCheck check = CheckEntry(before, text.toStdString(), _model.type);
    if (check.error != EntryError::None) {
        // Back to the text before the edit, with the cursor where the edit began.
        const int editEnd = field->cursorPosition();
        const QString restored = QString::fromStdString(check.text);
        field->setText(restored);
        field->setCursorPosition(
            qBound(0, editEnd - int(text.size() - restored.size()), int(restored.size())));
    }
    CodeModel changed = _model;
    changed.parts[part] = check.text;
    editModel(changed);
    if (check.error != EntryError::None) showAlert(CoreText(EntryMessage(check.error, _model.type)));
}

void MainWindow::pickColour(int part)
{
    const ModelHistory::Group step(*_history);
    ColourSwatch* swatch = _swatches[part];
    const QColor current = swatch->colour();
    const QColor chosen =
        _prompts.pickColour(current, tr("Select a color:   Part %1").arg(part + 1));
    CodeModel changed = _model;
    // A colour picked makes the part print with that colour's inks again.
    if (chosen.isValid()) {
        changed.colours[part] = ToRgb(chosen);
        changed.inks[part] = {};
    }
    editModel(changed);
    swatch->repaint();
    DrawTheCode();
}

void MainWindow::chooseInk(int part)
{
    _inkPart = part;
    const std::optional<PartInk> chosen = _prompts.chooseInk(_model.inks[part], _model.colours[part],
                                                             tr("Ink:   Part %1").arg(part + 1));
    if (chosen) setPartInk(part, *chosen);
}

void MainWindow::setPartInk(int part, const PartInk& ink)
{
    const ModelHistory::Group step(*_history);
    CodeModel changed = _model;
    changed.inks[part] = ink;
    if (ink.kind != InkKind::Screen) changed.colours[part] = ScreenColourOf(ink.cmyk);
    editModel(changed);
    _swatches[part]->repaint();
    DrawTheCode();
}

void MainWindow::stepDimension(Dimension dimension, StepDirection direction)
{
    CodeModel changed = _model;
    DimensionText(changed, dimension) = StepDimension(DimensionText(_model, dimension), dimension, direction);
    editModel(changed);
}

void MainWindow::clampDimension(Dimension dimension)
{
    CodeModel changed = _model;
    DimensionText(changed, dimension) = ClampDimension(DimensionText(_model, dimension), LimitsOf(dimension));
    editModel(changed);
}

void MainWindow::pressArrow(Dimension dimension, StepDirection direction)
{
    // From press to release, however often the arrow repeats, is one step of undo.
    _history->beginGroup();
    stepDimension(dimension, direction);
    // No control keeps the focus; a dimension field that had it is brought within its limits, as it would
    // be by its focus-out even when the window is not the active one.
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
        for (Dimension other : DIMENSIONS)
            if (dimensionField(other) == focused) clampDimension(other);
    }
}

void MainWindow::releaseArrow()
{
    DrawTheCode();
    _history->endGroup();
}

bool MainWindow::stepByKey(Dimension dimension, const QKeyEvent& key)
{
    if (key.modifiers() & ~Qt::KeypadModifier) return false;
    int steps = 1;
    StepDirection direction = StepDirection::Up;
    switch (key.key()) {
    case Qt::Key_Up:
        break;
    case Qt::Key_Down:
        direction = StepDirection::Down;
        break;
    case Qt::Key_PageUp:
        steps = 10;
        break;
    case Qt::Key_PageDown:
        direction = StepDirection::Down;
        steps = 10;
        break;
    default:
        return false;
    }
    // As a press and release of the arrow: one step of undo, drawn at once. The typed value is brought
    // within its limits first, as the arrow's press does with the field it takes the focus from.
    const ModelHistory::Group step(*_history);
    clampDimension(dimension);
    for (int i = 0; i < steps; ++i)
        stepDimension(dimension, direction);
    DrawTheCode();
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto field = std::find(_dataEntry.begin(), _dataEntry.end(), watched);
        if (field != _dataEntry.end()) _inkPart = int(field - _dataEntry.begin());
        const auto swatch = std::find(_swatches.begin(), _swatches.end(), watched);
        if (swatch != _swatches.end()) _inkPart = int(swatch - _swatches.begin());
    }
    if (event->type() == QEvent::KeyPress) {
        for (Dimension dimension : DIMENSIONS)
            if (dimensionField(dimension) == watched && stepByKey(dimension, *static_cast<QKeyEvent*>(event)))
                return true;
    }
    if (event->type() == QEvent::FocusOut) {
        for (Dimension dimension : DIMENSIONS)
            if (dimensionField(dimension) == watched) clampDimension(dimension);
        // What was typed into a field is one step of undo once the field is left.
        _history->commit();
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::DrawTheCode()
{
    // No field text can ask for a code the program cannot draw: dimensions are clamped, parts held to the
    // entry rule and to their type's range, and the fields show what is drawn.
    CodeModel model = _model;
    const QString refused = WhyPartOneRefused(CheckCode(model));
    if (!refused.isEmpty()) model.parts[0].clear();
    _drawn = DrawCode(model, _codeCanvas->devicePixelRatioF());
    setModel(_drawn->model());
    const ScreenCode& screen = _drawn->screen;
    _codeCanvas->showCode(screen, screen.screenPic ? &*screen.screenPic : nullptr, screen.pixelsPerPoint);
    _codeCanvas->setAccessibleDescription(CodeDescription(*_drawn));
    // A window with nothing typed has no code to check; a part typed and drawn is checked even when it
    // draws no bars, which no reader can decode.
    if (_drawn->code.parts.empty())
        _readabilityLine->clear();
    else
    {
        const BarGeometry& geometry = _drawn->rendering.geometry;
        _readabilityLine->showReport(CheckReadability(_drawn->code, _drawn->rendering),
                                     PrintGainTolerance(geometry, _drawn->code.type == CodeType::TwoTrack),
                                     GradeCode(_drawn->code, geometry));
    }
    // Each drawing ends an edit of the fields: what changed since the last one is a step of undo.
    _history->commit();
    emit codeDrawn();
    if (!refused.isEmpty()) showAlert(refused);
    return refused.isEmpty();
}

void MainWindow::showAlert(const QString& message)
{
    if (!_alert) {
        _alert = new AlertWindow(this);
        _alert->setAttribute(Qt::WA_DeleteOnClose);
    }
    _alert->setMessage(message);
    _alert->open();
    emit alerted(message);
}

AlertWindow* MainWindow::alertWindow() const
{
    return _alert;
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A resize by the user redraws; the window's first placement does not.
    if (isVisible() && event->oldSize().isValid() && event->oldSize() != event->size()) DrawTheCode();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

} // namespace quillmark
