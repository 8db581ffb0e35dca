// What the dialogs remember from one use to the next, in the user's settings (here a settings file of the
// test's own): the folder of the last file opened, saved or exported, and the Export dialog's choice. And the
// reason the Export dialog gives for a resolution it refuses.

#include "ui_test_support.h"

#include "ui/export_dialog.h"
#include "ui/prompts.h"
#include "writers/pdf/output_conditions.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace quillmark;
using namespace quillmark::uitest;

// QtTest runs these slots in declaration order. init runs before every test function and every
// data row, so no test sees a folder or export choice kept by another.
class TestRemember : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void theLastFolderIsRemembered();
    void aFolderGoneIsForgotten();
    void fileDialogsStartInTheLastFolder_data();
    void fileDialogsStartInTheLastFolder();
    void exportDialogKeepsItsChoice_data();
    void exportDialogKeepsItsChoice();
    void aChoiceNoLongerOfferedIsLeftAtItsDefault();
    void aRefusedResolutionSaysWhy_data();
    void aRefusedResolutionSaysWhy();

private:
    // Holds the test's settings files for the whole run. initTestCase points the user-scope
    // settings here, and the folder is removed with the test object at the end.
    QTemporaryDir _settingsDir;
    // Scratch folder where tests create the folders whose paths get remembered; a path under it
    // that was never created is a folder that does not exist.
    QTemporaryDir _files;
};

namespace {

// Looks a combo box up by object name and returns null if the dialog has none by that name.
// Callers dereference the result straight away, so the names used must match the dialog's.
QComboBox* Combo(ExportDialog& dialog, const char* name)
{
    return dialog.findChild<QComboBox*>(QString::fromLatin1(name));
}

// The start folder and proposed name of the next file dialog, which is then cancelled.
struct SeenDialog {
    // Absolute path of the folder the dialog was showing when it was cancelled.
    QString folder;
    // Name part of the first selected file, or empty when nothing was selected.
    QString fileName;
};

// A zero-delay timer fires from inside the modal dialog's event loop, after the prompt call has
// started blocking. If no QFileDialog is the active modal widget yet, the lambda queues itself
// again for the next pass. seen is captured by reference, so it must outlive the dialog; callers
// keep it on their stack across the prompt call.
void CancelNextFileDialog(SeenDialog& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return CancelNextFileDialog(seen); // not open yet
        seen.folder = dialog->directory().absolutePath();
        const QStringList selected = dialog->selectedFiles();
        seen.fileName = selected.isEmpty() ? QString() : QFileInfo(selected.first()).fileName();
        // Rejecting makes the prompt return an empty string, which the test reads as the dialog
        // being cancelled.
        dialog->reject();
    });
}

} // namespace

void TestRemember::initTestCase()
{
    // Both temporary folders must exist before settings are redirected into one of them and
    // folders are made in the other.
    QVERIFY(_settingsDir.isValid());
    QVERIFY(_files.isValid());
    // The user's own settings are never read or written by these tests.
    QStandardPaths::setTestModeEnabled(true);
    // With the path, organisation and application name fixed, every default-constructed QSettings
    // in the tests opens the same user-scope store under _settingsDir.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, _settingsDir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("QuillmarkTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_remember"));
    // Qt's own file dialog, which the test can look into.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestRemember::init()
{
    // Each test function and data row starts with no remembered folder and no export choice. The
    // tests that expect defaults depend on this.
    QSettings().clear();
}

void TestRemember::theLastFolderIsRemembered()
{
    QSettings settings;
    QCOMPARE(LastFolder(settings), QString()); // the working folder before the first file
    QVERIFY(QDir(_files.path()).mkpath(QStringLiteral("jobs/carton")));
    const QString carton = _files.filePath(QStringLiteral("jobs/carton"));
    // The file named here is never created, only its folder. RememberFolderOf keeps the folder of
    // a path whose folder exists.
    RememberFolderOf(settings, carton + QStringLiteral("/QlMk,1234.eps"));
    QCOMPARE(LastFolder(settings), carton);
    // Kept for the next run of the program.
    settings.sync();
    // A new QSettings object reads what sync wrote, as the next run of the program would.
    QCOMPARE(LastFolder(QSettings()), carton);
}

void TestRemember::aFolderGoneIsForgotten()
{
    QSettings settings;
    // The folder gone is never created, and a folder that does not exist comes back from
    // LastFolder as empty.
    RememberFolderOf(settings, _files.filePath(QStringLiteral("gone/QlMk,1.eps")));
    QCOMPARE(LastFolder(settings), QString());
}

void TestRemember::fileDialogsStartInTheLastFolder_data()
{
    // The column names which prompt to call; the test function dispatches on its value.
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Open") << QStringLiteral("open");
    QTest::newRow("Save As") << QStringLiteral("save");
    QTest::newRow("Export") << QStringLiteral("export");
}

void TestRemember::fileDialogsStartInTheLastFolder()
{
    QFETCH(QString, dialog);
    QVERIFY(QDir(_files.path()).mkpath(QStringLiteral("last")));
    // absolutePath gives the same form that QFileDialog::directory().absolutePath() reports, so
    // the two compare equal.
    const QString last = QDir(_files.filePath(QStringLiteral("last"))).absolutePath();
    {
        // The inner scope destroys this QSettings, writing its change out, before the prompt reads
        // the settings.
        QSettings settings;
        RememberFolderOf(settings, last + QStringLiteral("/QlMk,12.eps"));
    }
    QWidget parent;
    const Prompts prompts = DialogPrompts(&parent);
    SeenDialog seen;
    // This must be armed before the prompt call, because that call blocks in the dialog's event
    // loop until the timer rejects it.
    CancelNextFileDialog(seen);
    QString chosen;
    if (dialog == QStringLiteral("open"))
        chosen = prompts.openFileName();
    else if (dialog == QStringLiteral("save"))
        chosen = prompts.saveFileName(QStringLiteral("QlMk,1234.eps"));
    else
        chosen = prompts.exportFileName(QStringLiteral("QlMk,1234.pdf"), FindFormat("pdf")->file);
    QCOMPARE(chosen, QString()); // cancelled
    QCOMPARE(seen.folder, last);
    // Save As and Export propose the code's name in that folder.
    if (dialog == QStringLiteral("save")) QCOMPARE(seen.fileName, QStringLiteral("QlMk,1234.eps"));
    if (dialog == QStringLiteral("export")) QCOMPARE(seen.fileName, QStringLiteral("QlMk,1234.pdf"));
    // A cancelled dialog remembers nothing new.
    QCOMPARE(LastFolder(QSettings()), last);
}

void TestRemember::exportDialogKeepsItsChoice_data()
{
    // format and condition are combo indices, and resolution is the text put in the resolution
    // box; the row names give 3 as PNG, 4 as TIFF, 0 as PDF/X and 1 as plain PDF.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<int>("condition");
    QTest::newRow("PNG at a typed 450 dpi") << 3 << QStringLiteral("450") << 0;
    QTest::newRow("TIFF at 2400 dpi") << 4 << QStringLiteral("2400") << 2;
    // The last index is taken from OutputConditions itself, so the row follows the list whatever
    // its length.
    QTest::newRow("PDF/X for the last condition")
        << 0 << QStringLiteral("600") << int(OutputConditions().size()) - 1;
    QTest::newRow("plain PDF") << 1 << QStringLiteral("300") << 1;
}

void TestRemember::exportDialogKeepsItsChoice()
{
    QFETCH(int, format);
    QFETCH(QString, resolution);
    QFETCH(int, condition);
    QSettings settings;
    {
        ExportDialog first;
        // The dialog starts at the first format with 1200 as its resolution.
        first.restore(settings); // nothing kept yet: the defaults
        QCOMPARE(Combo(first, "ExportFormat")->currentIndex(), 0);
        QCOMPARE(Combo(first, "ExportResolution")->currentText(), QStringLiteral("1200"));
        Combo(first, "ExportFormat")->setCurrentIndex(3); // PNG, to type a resolution
        Combo(first, "ExportResolution")->setCurrentText(resolution);
        Combo(first, "ExportCondition")->setCurrentIndex(condition);
        // The format is set last, after the resolution and condition. Every row expects all three
        // back, so switching format must not lose the other two.
        Combo(first, "ExportFormat")->setCurrentIndex(format);
        // remember writes into the same QSettings object that restore then reads, so no sync is
        // needed between them.
        first.remember(settings);
    }
    ExportDialog next;
    next.restore(settings);
    QCOMPARE(Combo(next, "ExportFormat")->currentIndex(), format);
    QCOMPARE(Combo(next, "ExportResolution")->currentText(), resolution);
    QCOMPARE(Combo(next, "ExportCondition")->currentIndex(), condition);
    // What it hands over is what was chosen.
    const std::optional<ExportChoice> choice = next.choice();
    QVERIFY(choice);
    // The condition handed over is compared by name, built from the name's data and size rather
    // than relying on a terminating null.
    QCOMPARE(QString::fromStdString(choice->options.outputCondition),
             QString::fromUtf8(OutputConditions()[std::size_t(condition)].name.data(),
                               qsizetype(OutputConditions()[std::size_t(condition)].name.size())));
    // The dpi is only checked for rows with format index 3 or above, the PNG and TIFF rows here.
    if (format >= 3) QCOMPARE(choice->options.dpi, resolution.toInt());
}

void TestRemember::aChoiceNoLongerOfferedIsLeftAtItsDefault()
{
    QSettings settings;
    // Each kept value names something the dialog does not offer: an unknown format, a resolution
    // above 9600 and a condition name missing from the list.
    settings.setValue(QStringLiteral("export/format"), QStringLiteral("gif"));
    settings.setValue(QStringLiteral("export/resolution"), QStringLiteral("99999"));
    settings.setValue(QStringLiteral("export/condition"), QStringLiteral("no such condition"));
    ExportDialog dialog;
    dialog.restore(settings);
    QCOMPARE(Combo(dialog, "ExportFormat")->currentIndex(), 0);
    QCOMPARE(Combo(dialog, "ExportResolution")->currentText(), QStringLiteral("1200"));
    QCOMPARE(Combo(dialog, "ExportCondition")->currentIndex(), 0);
    // Falling back to the defaults still yields a choice the dialog can hand over.
    QVERIFY(dialog.choice());
}

void TestRemember::aRefusedResolutionSaysWhy_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    // The limits are 200 and 9600, inclusive, as the message below states. 150 and 7 lie below
    // them, and an empty field holds no number.
    QTest::newRow("below the limits") << QStringLiteral("150") << true;
    QTest::newRow("one digit") << QStringLiteral("7") << true;
    QTest::newRow("nothing") << QString() << true;
    QTest::newRow("the lowest") << QStringLiteral("200") << false;
    QTest::newRow("the highest") << QStringLiteral("9600") << false;
}

void TestRemember::aRefusedResolutionSaysWhy()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    ExportDialog dialog;
    auto* problem = dialog.findChild<QLabel*>(QStringLiteral("ExportResolutionProblem"));
    QVERIFY(problem);
    // isVisibleTo is used because the dialog is never shown; it asks whether the label would show
    // with the dialog.
    QVERIFY(!problem->isVisibleTo(&dialog)); // nothing to say at first
    QPushButton* exportButton = nullptr;
    // The button is found by its text. If several buttons match, the last one found is used.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Export...")) exportButton = button;
    QVERIFY(exportButton);

    Combo(dialog, "ExportFormat")->setCurrentIndex(3); // PNG
    // The field is taken after choosing PNG, the format in which a resolution is typed.
    QLineEdit* field = Combo(dialog, "ExportResolution")->lineEdit();
    // Clearing first makes the keystrokes replace the default 1200 rather than append to it. For
    // the empty row, the cleared field is what gets checked.
    field->clear();
    QTest::keyClicks(field, typed);
    QCOMPARE(exportButton->isEnabled(), !refused);
    QCOMPARE(problem->isVisibleTo(&dialog), refused);
    if (refused) {
        QCOMPARE(problem->text(), QStringLiteral("A resolution is a whole number of dpi from 200 to 9600."));
        // A format without a resolution has nothing refused.
        Combo(dialog, "ExportFormat")->setCurrentIndex(2); // SVG
        QVERIFY(exportButton->isEnabled());
        QVERIFY(!problem->isVisibleTo(&dialog));
    }
}

QTEST_MAIN(TestRemember)
#include "tst_remember.moc"
