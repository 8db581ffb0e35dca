#pragma once

#include "model/ink.h"

#include <QDialog>

#include <array>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The Ink dialog of one part: how the part's ink is chosen (from its screen colour, as process percentages or
// as a named spot ink with its alternate), the four percentages, the spot ink's name and a swatch of what the
// screen shows. It only gathers the choice; the main window puts it into the model.
namespace quillmark {

class ColourSwatch;

class InkDialog : public QDialog {
    Q_OBJECT

public:
    // Opens on `ink`, the ink of a part shown in `colour`. A part of its screen colour's ink starts from that
    // colour's process percentages.
    InkDialog(const PartInk& ink, Rgb colour, const QString& title, QWidget* parent = nullptr);

    // The ink as the fields stand; a screen colour's ink is the default PartInk.
    PartInk ink() const;
    // The colour the screen shows for the ink as the fields stand.
    Rgb screenColour() const;

private:
    InkKind kind() const;
    CmykPercent percentages() const;
    void updateFields();

    PartInk _opened;
    Rgb _colour;
    QRadioButton* _screen;
    QRadioButton* _process;
    QRadioButton* _spot;
    std::array<QDoubleSpinBox*, 4> _percentages{};
    QLineEdit* _spotName;
    QLabel* _nameProblem;
    ColourSwatch* _preview;
    QPushButton* _okButton;
};

} // namespace quillmark
