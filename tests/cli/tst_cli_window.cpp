// What the window's Save As writes and what quillmark-cli make writes for the same settings: the same name,
// the same bytes but for the time of saving.

#include "ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmark;
using namespace quillmark::uitest;

namespace {

// The document with the value of its creation date line masked: the one line that depends on the moment
// of saving.
QByteArray WithoutCreationDate(QByteArray document)
{
    static const QRegularExpression date(QStringLiteral("\r%%CreationDate: \\([0-9-]+\\) \\([0-9:]+\\)\r"));
    const QString latin = QString::fromLatin1(document);
    const QRegularExpressionMatch match = date.match(latin);
    if (!match.hasMatch()) return {};
    document.replace(match.capturedStart(), match.capturedLength(), "\r%%CreationDate: (masked)\r");
    return document;
}

} // namespace

Q_DECLARE_METATYPE(quillmark::CodeModel)

class TestCliWindow : public QObject {
    Q_OBJECT

private slots:
    void cliWritesWhatSaveAsWrites_data();
    void cliWritesWhatSaveAsWrites();
};

void TestCliWindow::cliWritesWhatSaveAsWrites_data()
{
    QTest::addColumn<CodeModel>("model");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("five parts in five colours")
        << FivePartsInFiveColours()
        << QStringList{"--part",   "3:#ff0000",  "--part", "1234:0,128,0", "--part",   "65534:#0000ff",
                       "--part",   "0:12,34,56", "--part", "017:#fac80a",  "--mag",    "150",
                       "--height", "20",         "--bwa",  "-15",          "--margin", "12"};

    // Typed beyond the limits: the window brings them within when it draws for the save.
    CodeModel beyond = InitialModel();
    beyond.parts[0] = "42";
    beyond.magText = "1000";
    beyond.heightText = "7.5";
    beyond.guardBarText = "-300";
    beyond.marginText = "31";
    QTest::newRow("values beyond the limits")
        << beyond
        << QStringList{"--part", "42", "--mag", "1000", "--height", "7.5", "--bwa", "-300", "--margin", "31"};
}

void TestCliWindow::cliWritesWhatSaveAsWrites()
{
    QFETCH(CodeModel, model);
    QFETCH(QStringList, options);

    QTemporaryDir windowDir;
    QTemporaryDir cliDir;
    QVERIFY(windowDir.isValid() && cliDir.isValid());

    WindowFixture f;
    QVERIFY(f.showActive());
    f.window->setModel(model);
    QString proposed;
    Prompts prompts = UnexpectedPrompts();
    prompts.saveFileName = [&](const QString& name) {
        proposed = name;
        return windowDir.filePath(name);
    };
    f.window->setPrompts(prompts);
    QVERIFY(f.window->saveAs());
    QCOMPARE(f.takeAlert(), QString());

    // Without -o the program takes the name Save As proposes, in the current folder.
    QProcess cli;
    cli.setWorkingDirectory(cliDir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(QUILLMARK_CLI), QStringList{QStringLiteral("make")} + options);
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(QDir(cliDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{proposed});

    const QByteArray fromWindow = WithoutCreationDate(ReadAll(windowDir.filePath(proposed)));
    const QByteArray fromCli = WithoutCreationDate(ReadAll(cliDir.filePath(proposed)));
    QVERIFY(!fromWindow.isEmpty());
    QVERIFY(fromWindow == fromCli);
}

QTEST_MAIN(TestCliWindow)
#include "tst_cli_window.moc"
