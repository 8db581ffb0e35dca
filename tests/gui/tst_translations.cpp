// The program in German, French, Italian and Spanish: the translations are complete, the window and Qt's own
// dialogs speak the language chosen, every text the core makes is translated with its numbers, and no
// translated text overflows its control in the window of fixed design.

#include "TestSupport.h"
#include "app/app.h"
#include "app/translations.h"
#include "documents/core_texts.h"
#include "guard/readability.h"
#include "model/ink.h"
#include "model/pharmacode.h"
#include "output/open.h"
#include "ui/about_window.h"
#include "ui/alert_window.h"
#include "ui/export_dialog.h"
#include "ui/help_window.h"
#include "ui/ink_dialog.h"
#include "ui/main_window.h"
#include "ui/maker.h"
#include "ui/menu.h"
#include "ui/readability_line.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <memory>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// A text as its control shows it: without the marks of its shortcut letter.
QString Shown(const QString& text)
{
    QString shown;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k] == QLatin1Char('&') && k + 1 < text.size()) ++k;
        shown += text[k];
    }
    return shown;
}

// The room a push button leaves its text, within the frame and margins the style draws.
QRect TextRoom(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// The main window as the program builds it, with its menu bar, in the language installed when it is made.
struct Window {
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    Menu* menu = new Menu(window.get(), {});

    Window()
    {
        window->setMenuBar(menu);
        window->show();
    }
};

// What a reader says in the line under the code, as the core words it: the longest of each kind.
const char* const READING_LINES[] = {
    "Reads as 131070",
    "Reads as 64570080",
    "Reads as 65534, 65534 (one code per ink)",
    "Cannot be read as one code: no bars",
    "Cannot be read as one code: a single bar",
    "Cannot be read as one code: 17 bars",
    "Cannot be read as one code: a single bar (part 5)",
};

// The reading lines in English and in the language installed; a code that reads has the range of print gain
// it holds after its value.
QList<std::pair<QString, QString>> ReadingLines()
{
    QList<std::pair<QString, QString>> lines;
    const QString widest = QStringLiteral("\u2212100"), gain = QStringLiteral("+140");
    for (const char* line : READING_LINES) {
        const QString english = QString::fromLatin1(line);
        const QString text = CoreText(std::string_view(line));
        lines.append({english, text});
        if (!english.startsWith(QLatin1String("Reads as"))) continue;
        const QString dot = QStringLiteral(" \u00b7 ");
        lines.append({english + dot + QStringLiteral("holds at no print gain"),
                      text + dot + ReadabilityLine::tr("holds at no print gain")});
        lines.append({english + dot + QStringLiteral("holds from %1 to %2 \u00b5m").arg(widest, gain),
                      text + dot + ReadabilityLine::tr("holds from %1 to %2 \u00b5m").arg(widest, gain)});
    }
    return lines;
}

// What the alert over the window says of typing and of a change of code type, in the language installed.
QStringList AlertMessages()
{
    QStringList messages;
    for (CodeType type : {CodeType::Parts, CodeType::OneValue, CodeType::TwoTrack})
        for (EntryError error : {EntryError::NumbersOnly, EntryError::TooLarge, EntryError::TooLong})
            messages << CoreText(EntryMessage(error, type));
    for (const CodeTypeRow& row : CODE_TYPES) {
        const QString noun = CoreText(row.noun);
        messages << MainWindow::tr("A %1 runs from %2 to %3: %4 is too small, and part 1 is now empty.")
                        .arg(noun)
                        .arg(row.low)
                        .arg(row.high)
                        .arg(row.low - 1);
        const QString runs = MainWindow::tr(", which runs from %1 to %2").arg(row.low).arg(row.high);
        messages << MainWindow::tr("%1 does not fit a %2%3: part 1 is now empty.")
                        .arg(QStringLiteral("99999999"), noun, runs);
        messages << MainWindow::tr("A %1 holds one number, in part 1: parts 2 to 5 are now empty.").arg(noun);
    }
    messages << MainWindow::tr("%1 characters is the MAX!").arg(DIMENSION_MAX_LENGTH);
    return messages;
}

// Codes that break every rule of the readability check between them.
std::vector<CodeModel> FaultyCodes()
{
    std::vector<CodeModel> models;
    auto add = [&models](ModelSetup setup, CodeType type = CodeType::Parts) {
        CodeModel model = MakeModel(setup);
        model.type = type;
        models.push_back(model);
    };
    add({.parts = {"1"}}); // a single bar
    add({.parts = {"3"}, .magText = "50", .heightText = "3", .marginText = "1"});
    add({.parts = {"7", "15"}}); // one ink, all narrow
    add({.parts = {"14", "65534"}, .colours = {Rgb{255, 255, 0}, Rgb{255, 0, 0}}, .guardBarText = "250"});
    add({.parts = {"12", "34", "56"}, .colours = {BLUE, RED, BLUE}, .magText = "500", .heightText = "100"});
    add({.parts = {"65534", "65534", "65534"}, .colours = {RED, GREEN, BLUE}});
    add({.parts = {"4"}, .heightText = "5", .marginText = "1"}, CodeType::TwoTrack);
    add({.parts = {"64570080"}, .magText = "50"}, CodeType::TwoTrack);
    add({.parts = {"3"}}, CodeType::OneValue);
    add({.parts = {"131070"}, .colours = {Rgb{255, 200, 0}}}, CodeType::OneValue);
    return models;
}

// Every text the core makes for the user from those codes and from broken documents and ink names.
std::vector<std::string> CoreMessages()
{
    std::vector<std::string> messages;
    for (const CodeModel& model : FaultyCodes()) {
        const ReadabilityReport report = CheckReadability(CodeAsTyped(model));
        messages.push_back(ReadingLine(report));
        messages.push_back(ReadingText(report.whole));
        for (const Finding& finding : report.findings)
            messages.push_back(finding.message);
    }
    const std::string document = SaveDocument(ModelSetup{.parts = {"1234"}});
    for (const std::string& bytes : {std::string("just text"), document.substr(0, document.size() - 40),
                                     document.substr(0, document.size() / 2)})
        messages.push_back(ReadAnyDocument(bytes).problem);
    for (const std::string& name :
         {std::string(), std::string("Red (A)"), std::string(" Red"), std::string(200, 'R')})
        messages.push_back(SpotNameProblem(name));
    messages.push_back(PercentagesProblem({-1, 0, 0, 0}));
    for (const CodeTypeRow& row : CODE_TYPES) {
        messages.push_back(std::string(row.title));
        messages.push_back(std::string(row.noun));
    }
    return messages;
}

// English words that no translated sentence keeps.
const QRegularExpression ENGLISH(QStringLiteral("\\b(the|reader|readers|bar|bars|part|parts|and|has|is|are|"
                                                "ink|inks|from|one|wide|narrow|not)\\b"));

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

public:
    explicit TestTranslations(App& app) : _app(app) {}

private slots:
    void cleanup() { UseLanguageOf(QLocale(QLocale::English)); }

    // lupdate run over the sources into a copy of the translations finds every text translated.
    void everyTextIsTranslated()
    {
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        QStringList tsFiles;
        for (const QString& language : TranslatedLanguages()) {
            const QString name = QStringLiteral("quillmark_%1.ts").arg(language);
            QVERIFY(QFile::copy(QStringLiteral(QUILLMARK_SOURCE_DIR "/translations/") + name,
                                copy.filePath(name)));
            tsFiles << copy.filePath(name);
        }
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(QUILLMARK_LUPDATE),
                      QStringList{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                                  QStringLiteral("none"), QStringLiteral(QUILLMARK_SOURCE_DIR "/src"),
                                  QStringLiteral("-ts")} +
                          tsFiles);
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
        for (const QString& path : tsFiles) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray ts = file.readAll();
            QVERIFY2(ts.count("<message") > 100, qPrintable(path));
            QVERIFY2(!ts.contains("type=\"unfinished\""),
                     qPrintable(path + QStringLiteral(": unfinished texts")));
        }
    }

    void languageOfLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de_DE"
                                << "de";
        QTest::newRow("Swiss German") << "de_CH"
                                      << "de";
        QTest::newRow("Canadian French") << "fr_CA"
                                         << "fr";
        QTest::newRow("Italian") << "it_IT"
                                 << "it";
        QTest::newRow("Mexican Spanish") << "es_MX"
                                         << "es";
        QTest::newRow("British English") << "en_GB"
                                         << "en";
        QTest::newRow("Dutch") << "nl_NL"
                               << "en";
        QTest::newRow("C") << "C"
                           << "en";
    }

    void languageOfLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(LanguageOf(QLocale(locale)), language);
    }

    void windowSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("menuTitles");
        QTest::addColumn<QString>("draw");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("cancel"); // Qt's own word, from Qt's translations
        QTest::addColumn<QString>("manual"); // the title of the page of Help > Quillmark Help
        const QStringList german{"Datei", "Bearbeiten", "Formate", "Code", "Hilfe"};
        QTest::newRow("de") << "de" << german << "Zeichnen"
                            << "Höhe:"
                            << "Abbrechen"
                            << "Quillmark-Hilfe";
        QTest::newRow("fr") << "fr" << QStringList{"Fichier", "Édition", "Formats", "Code", "Aide"}
                            << "Dessiner"
                            << "Hauteur\u00a0:"
                            << "Annuler"
                            << "Aide de Quillmark";
        QTest::newRow("it") << "it" << QStringList{"File", "Modifica", "Formati", "Codice", "Aiuto"}
                            << "Disegna"
                            << "Altezza:"
                            << "Annulla"
                            << "Guida di Quillmark";
        QTest::newRow("es") << "es" << QStringList{"Archivo", "Editar", "Formatos", "Código", "Ayuda"}
                            << "Dibujar"
                            << "Altura:"
                            << "Cancelar"
                            << "Ayuda de Quillmark";
        // Austrian German finds the German texts; a language without translations keeps the English ones.
        QTest::newRow("de_AT") << "de_AT" << german << "Zeichnen"
                               << "Höhe:"
                               << "Abbrechen"
                               << "Quillmark-Hilfe";
        QTest::newRow("nl") << "nl" << QStringList{"File", "Edit", "Formats", "Code", "Help"} << "Draw"
                            << "Height:"
                            << "Cancel"
                            << "Quillmark Help";
    }

    void windowSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, menuTitles);
        QFETCH(QString, draw);
        QFETCH(QString, height);
        QFETCH(QString, cancel);
        QFETCH(QString, manual);
        UseLanguageOf(QLocale(language));
        Window shown;
        QStringList titles;
        for (const QAction* title : shown.menu->actions())
            titles << Shown(title->text());
        QCOMPARE(titles, menuTitles);
        QCOMPARE(shown.window->findChild<QPushButton*>(QStringLiteral("DrawButton"))->text(), draw);
        QCOMPARE(shown.window->findChild<QLabel*>(QStringLiteral("HeightTitle"))->text(), height);
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(Shown(buttons.button(QDialogButtonBox::Cancel)->text()), cancel);
        HelpWindow help;
        QCOMPARE(help.browser()->documentTitle(), manual);
        QVERIFY(!help.browser()->toPlainText().isEmpty());
    }

    void mnemonicsAreUnique_data() { nothingOverflows_data(); }

    // Alt and a letter opens one menu, and a letter within a menu chooses one item, in every language.
    void mnemonicsAreUnique()
    {
        QFETCH(QString, language);
        UseLanguageOf(QLocale(language));
        Window shown;
        QList<QList<QAction*>> rows{shown.menu->actions()};
        for (const QAction* title : shown.menu->actions())
            rows << title->menu()->actions();
        for (const QList<QAction*>& row : rows) {
            QHash<QChar, QString> taken;
            for (const QAction* action : row) {
                const QString text = action->text();
                const qsizetype mark = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
                if (mark < 0) continue;
                const QChar letter = text[mark + 1].toLower();
                QVERIFY2(!taken.contains(letter),
                         qPrintable(taken.value(letter) + QStringLiteral(" / ") + text));
                taken.insert(letter, text);
            }
        }
    }

    // The window made at start speaks the language of the system's locale (LANG=de_DE.UTF-8 gives German).
    void startsInTheSystemsLanguage()
    {
        const QString language = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
        const QString edit = Shown(_app.menu()->actions().at(1)->text());
        if (language == QLatin1String("de"))
            QCOMPARE(edit, QStringLiteral("Bearbeiten"));
        else if (!TranslatedLanguages().contains(language))
            QCOMPARE(edit, QStringLiteral("Edit"));
        else
            QVERIFY(edit != QLatin1String("Edit"));
    }

    void coreTextsAreTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : TranslatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // Every message the core makes comes out in the language, the numbers and names in it kept.
    void coreTextsAreTranslated()
    {
        QFETCH(QString, language);
        UseLanguageOf(QLocale(language));
        int checked = 0;
        for (const std::string& english : CoreMessages()) {
            if (english.empty()) continue;
            const QString source = QString::fromStdString(english);
            const QString translated = CoreText(english);
            QVERIFY2(!ENGLISH.match(translated).hasMatch(),
                     qPrintable(QStringLiteral("%1\n  -> %2").arg(source, translated)));
            static const QRegularExpression NUMBER(QStringLiteral("\\d+"));
            for (const QRegularExpressionMatch& number : NUMBER.globalMatch(source))
                QVERIFY2(translated.contains(number.captured()),
                         qPrintable(QStringLiteral("%1\n  -> %2").arg(source, translated)));
            ++checked;
        }
        QVERIFY(checked > 40);
    }

    void coreTextsKeepTheirPieces_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("translated");
        QTest::newRow("de max") << "de"
                                << "131070 is the MAX!"
                                << "131070 ist das Maximum!";
        QTest::newRow("de nested")
            << "de"
            << "The code of parts 1, 2 and 3 has only 2 bars: readers' guides ask for at least 3."
            << "Der Code der Teile 1, 2 und 3 hat nur 2 Balken: Die Leitfäden für Lesegeräte verlangen "
               "mindestens 3.";
        QTest::newRow("fr reading") << "fr"
                                    << "Reads as 12, 34 (one code per ink)"
                                    << "Lu\u00a0: 12, 34 (un code par encre)";
        QTest::newRow("it quiet zone") << "it"
                                       << "The quiet zone is 1.00 mm on the left and 2.00 mm on the right: "
                                          "readers need at least 2.5 mm on each side."
                                       << "La zona di rispetto è di 1,00 mm a sinistra e 2,00 mm a destra: "
                                          "i lettori richiedono almeno 2,5 mm per lato.";
        QTest::newRow("es document") << "es"
                                     << "Part 3 was not a number from 0 to 65534 and now reads 12."
                                     << "Parte 3: no era un número de 0 a 65534; ahora el campo contiene 12.";
        // A piece that holds a place marker is not filled in again.
        QTest::newRow("de marker") << "de"
                                   << "%2 is the MAX!"
                                   << "%2 ist das Maximum!";
        QTest::newRow("en") << "en"
                            << "131070 is the MAX!"
                            << "131070 is the MAX!";
        QTest::newRow("unknown") << "de"
                                 << "A text the core will make one day 12"
                                 << "A text the core will make one day 12";
    }

    void coreTextsKeepTheirPieces()
    {
        QFETCH(QString, language);
        QFETCH(QString, english);
        QFETCH(QString, translated);
        UseLanguageOf(QLocale(language));
        QCOMPARE(CoreText(english), translated);
    }

    // The numbers the window writes itself take the language's decimal point too, as the core's do: the
    // grade's aperture and ratios.
    void theGradeTakesTheLanguagesDecimalPoint()
    {
        UseLanguageOf(QLocale(QLocale::German));
        Window shown;
        shown.window->setModel(MakeModel({.parts = {"1234"}}));
        QVERIFY(shown.window->DrawTheCode());
        const QString tip = shown.window->findChild<QToolButton*>(QStringLiteral("ScanGrade"))->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("0,25 mm")) && tip.contains(QStringLiteral("1,00")) &&
                     !tip.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))),
                 qPrintable(tip));
    }

    void nothingOverflows_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : TranslatedLanguages() + QStringList{QStringLiteral("en")})
            QTest::newRow(qPrintable(language)) << language;
    }

    // Each label, button, menu title and message fits its control, measured with the control's own font.
    void nothingOverflows()
    {
        QFETCH(QString, language);
        UseLanguageOf(QLocale(language));
        Window shown;
        QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
        int measured = 0;
        for (const QLabel* label : shown.window->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->wordWrap() || !label->isVisible()) continue;
            const int width = label->fontMetrics().horizontalAdvance(Shown(label->text()));
            QVERIFY2(width <= label->contentsRect().width(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3 > %4")
                                    .arg(label->objectName(), label->text())
                                    .arg(width)
                                    .arg(label->contentsRect().width())));
            ++measured;
        }
        for (const QPushButton* button : shown.window->findChildren<QPushButton*>()) {
            const int width = button->fontMetrics().horizontalAdvance(Shown(button->text()));
            QVERIFY2(width <= TextRoom(*button).width(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3 > %4")
                                    .arg(button->objectName(), button->text())
                                    .arg(width)
                                    .arg(TextRoom(*button).width())));
            ++measured;
        }
        QVERIFY(measured >= 11); // ten labels and Draw

        // The titles of the menu bar stand in one row within the window, none pushed into an overflow menu.
        const QList<QAction*> titles = shown.menu->actions();
        for (QAction* title : titles) {
            const QRect place = shown.menu->actionGeometry(title);
            QVERIFY2(place.isValid() && place.right() < shown.menu->width() &&
                         place.top() == shown.menu->actionGeometry(titles.first()).top(),
                     qPrintable(title->text()));
            const QMenu* menu = title->menu();
            QVERIFY(menu->sizeHint().width() <= shown.window->screen()->availableGeometry().width());
        }

        // The line under the code says what a reader decodes; a line that runs past it in English too is cut
        // short with an ellipsis, and its whole text is the line's tool tip.
        const QLabel* reading = shown.window->findChild<QLabel*>(QStringLiteral("ReadingText"));
        QVERIFY(reading);
        const QFontMetrics metrics = reading->fontMetrics();
        // The room it has beside both the warning sign and the grade letter, each 4 pixels from the text.
        const auto* sign = shown.window->findChild<QToolButton*>(QStringLiteral("ReadabilityWarning"));
        const auto* grade = shown.window->findChild<QToolButton*>(QStringLiteral("ScanGrade"));
        QVERIFY(sign && grade && sign->isHidden() && grade->isHidden());
        const int room = reading->contentsRect().width() - (sign->width() + 4) - (grade->width() + 4);
        for (const auto& [english, text] : ReadingLines()) {
            if (metrics.horizontalAdvance(english) > room) continue;
            QVERIFY2(metrics.horizontalAdvance(text) <= room,
                     qPrintable(QStringLiteral("\"%1\": %2 > %3")
                                    .arg(text)
                                    .arg(metrics.horizontalAdvance(text))
                                    .arg(room)));
        }

        // The alert's messages, wrapped within its text field.
        AlertWindow alert(shown.window.get());
        alert.show();
        const QLabel* field = alert.findChild<QLabel*>(QStringLiteral("ErrorTextField"));
        QVERIFY(field);
        for (const QString& message : AlertMessages()) {
            const QRect room = field->contentsRect();
            const QRect used = field->fontMetrics().boundingRect(room, Qt::TextWordWrap, message);
            QVERIFY2(used.width() <= room.width() && used.height() <= room.height(), qPrintable(message));
        }
        const QPushButton* close = alert.findChild<QPushButton*>(QStringLiteral("PushButton1"));
        QVERIFY(close->fontMetrics().horizontalAdvance(close->text()) <= TextRoom(*close).width());

        // The dialogs lay their texts out and grow with them: they still fit the screen.
        const QSize screen = shown.window->screen()->availableGeometry().size();
        ExportDialog exportDialog(shown.window.get());
        InkDialog inkDialog(PartInk{}, Rgb{0, 0, 0}, MainWindow::tr("Ink:   Part %1").arg(5),
                            shown.window.get());
        for (const QDialog* dialog : std::initializer_list<const QDialog*>{&exportDialog, &inkDialog})
            QVERIFY2(dialog->sizeHint().width() <= screen.width() &&
                         dialog->sizeHint().height() <= screen.height(),
                     qPrintable(dialog->windowTitle()));

        // The About window's version and both contact texts, in their fixed fields.
        AboutWindow about;
        const QLabel* version = about.findChild<QLabel*>(QStringLiteral("VersionText"));
        QVERIFY(version->fontMetrics().horizontalAdvance(version->text()) <= version->contentsRect().width());
        const QLabel* contact = about.findChild<QLabel*>(QStringLiteral("ContactField"));
        for (const QString& text : {FirstContactText(), SecondContactText()}) {
            const QRect room = contact->contentsRect();
            const QRect used = contact->fontMetrics().boundingRect(room, Qt::TextWordWrap, text);
            QVERIFY2(used.width() <= room.width() && used.height() <= room.height(), qPrintable(text));
            // Each line of the text keeps to its own line: none is wrapped.
            for (const QString& line : text.split(QLatin1Char('\n')))
                QVERIFY2(contact->fontMetrics().horizontalAdvance(line) <= room.width(), qPrintable(line));
        }
    }

private:
    App& _app;
};

int main(int argc, char** argv)
{
    App app(argc, argv, QStringList{}); // no template folders
    TestTranslations test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
