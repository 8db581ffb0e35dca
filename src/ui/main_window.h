#pragma once

#include "model/code_model.h"
#include "model/dimensions.h"
#include "output/make.h"
#include "ui/prompts.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QMimeData;
class QPrinter;
class QPushButton;

// The main window, on which the whole job is done: five parts with their colour swatches, the four
// dimensions with their spinner arrows, "Draw", the code area and, below it, what a reader decodes. The
// fields mirror one code model; every command applies the field rules to it, lets the core compute, and
// shows the result.
namespace quillmark {
class AlertWindow;
class ArrowButton;
class CodeCanvas;
class CodeClippings;
class ColourSwatch;
class ModelHistory;
class ReadabilityLine;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    const CodeModel& model() const { return _model; }
    // Takes `model` whole, as a drawing, a document or a step of undo hands it over: shows it in the fields
    // and swatches, enables the parts that follow a part holding text, and emits modelChanged when it
    // differs from the model held. The code area follows at the next drawing.
    void setModel(const CodeModel& model);

    // The code as last drawn, none before the first drawing.
    const DrawnCode* drawnCode() const { return _drawn ? &*_drawn : nullptr; }

    // Part 1 holds text: there is a code to save or print.
    bool hasCodeData() const { return !_model.parts[0].empty(); }

    void setPrompts(Prompts prompts) { _prompts = std::move(prompts); }

    // The moment a save, an export or a copy of the code is stamped with: the local time unless set.
    void setClock(std::function<std::tm()> clock) { _clock = std::move(clock); }

    // Makes the code one of `type` (the Code menu), as one step of undo, and draws it. Part 1 keeps its
    // number when the type carries it and is emptied when it does not; parts 2 to 5 are emptied for a type
    // of one number. The alert says what was emptied.
    void setCodeType(CodeType type);

    // Gives part `part` (0 to 4) `ink`, as one step of undo, and draws the code. An exact ink's part shows the
    // screen colour of its percentages.
    void setPartInk(int part, const PartInk& ink);

    // Asks for the ink of part `part` in the Ink dialog and gives the part the ink chosen.
    void chooseInk(int part);

    // The part the Ink dialog of the Edit menu is for: the one whose field or swatch last had the focus.
    int inkPart() const { return _inkPart; }

    // The changes of the model that Edit > Undo and Redo step through.
    ModelHistory* history() const { return _history; }

    // The code drawn as the fields stand, in the forms a drag or the clipboard hands to other programs;
    // none while part 1 is empty.
    std::unique_ptr<QMimeData> codeMimeData();

    // Reads a document into the fields and redraws, saying in the alert window what reading had to change;
    // says why and changes nothing when the file is not a document that can be read.
    bool loadFile(const QString& path);

    void showAlert(const QString& message);
    AlertWindow* alertWindow() const;

public slots:
    // Draws the fields as they stand. A number in part 1 outside its type's range (one the entry rule lets
    // through while it is typed, such as 2 for a one-value code) is not drawn: part 1 is emptied and the
    // alert names the range. False then, so that a save, an export, a printout or a copy stops there.
    bool DrawTheCode();
    void open();
    bool saveAs();
    bool exportCode();
    void print();
    void copyCode();

signals:
    void alerted(const QString& message);
    void codeDrawn();
    void modelChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void editPart(int part, const QString& text);
    void pickColour(int part);
    void stepDimension(Dimension dimension, StepDirection direction);
    void clampDimension(Dimension dimension);
    void pressArrow(Dimension dimension, StepDirection direction);
    void releaseArrow();
    // Up and Down step a dimension as its arrows do, Page Up and Page Down ten times; false for other keys.
    bool stepByKey(Dimension dimension, const QKeyEvent& key);
    void dragCode();
    // Writes the last drawing as `format` to `path`, or shows why it could not ("saved", "exported").
    bool writeDrawnCode(const OutputFormat& format, OutputOptions options, const QString& path,
                        const QString& doneAs);
    // A change made in the window (typing, a spinner arrow, a clamp, a colour), the one place the model
    // changes: shows it in the fields and swatches and emits modelChanged when it differs from the model
    // held. Which parts are enabled stays as it is until the code is drawn.
    void editModel(const CodeModel& model);
    void showFieldTexts();
    void showEnabledParts();
    void setPartEnabled(int part, bool enabled);
    void showSwatchHelp(int part);
    QLineEdit* dimensionField(Dimension dimension) const;
    std::tm now() const;

    CodeModel _model;
    std::optional<DrawnCode> _drawn;
    Prompts _prompts;
    std::function<std::tm()> _clock;
    std::unique_ptr<QPrinter> _printer; // made on first use: most runs never print
    ModelHistory* _history = nullptr;
    int _inkPart = 0;
    std::unique_ptr<CodeClippings> _clippings; // made on first use

    std::array<QLineEdit*, PART_COUNT> _dataEntry{};
    std::array<ColourSwatch*, PART_COUNT> _swatches{};
    std::array<QLineEdit*, DIMENSIONS.size()> _dimensionFields{};
    QPushButton* _drawButton = nullptr;
    CodeCanvas* _codeCanvas = nullptr;
    ReadabilityLine* _readabilityLine = nullptr;
    QPointer<AlertWindow> _alert;
};

} // namespace quillmark
