#pragma once

#include "model/code_model.h"
#include "model/dimensions.h"
#include "model/units.h"
#include "ui/alert_window.h"
#include "ui/main_window.h"
#include "ui/model_history.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <memory>

// A main window in its start-up state, and short ways to reach its controls by their names.
namespace quillmark::uitest {

// The whole file, or nothing when it cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline CodeModel InitialModel()
{
    CodeModel model;
    SetInitialState(model);
    return model;
}

// Every field and colour changed from the start-up state: five parts in five colours, each dimension off its
// default.
inline CodeModel FivePartsInFiveColours()
{
    CodeModel model = InitialModel();
    model.parts = {"3", "1234", "65534", "0", "017"};
    model.colours = {Rgb{255, 0, 0}, Rgb{0, 128, 0}, Rgb{0, 0, 255}, Rgb{12, 34, 56}, Rgb{250, 200, 10}};
    model.magText = "150";
    model.heightText = "20";
    model.guardBarText = "-15";
    model.marginText = "12";
    return model;
}

// Dialogs that must not be reached: each one fails the test that reaches it.
inline Prompts UnexpectedPrompts()
{
    Prompts prompts;
    prompts.pickColour = [](const QColor& initial, const QString&) {
        QTest::qFail("unexpected colour picker", __FILE__, __LINE__);
        return initial;
    };
    prompts.chooseInk = [](const PartInk&, Rgb, const QString&) -> std::optional<PartInk> {
        QTest::qFail("unexpected ink dialog", __FILE__, __LINE__);
        return std::nullopt;
    };
    prompts.saveFileName = [](const QString&) {
        QTest::qFail("unexpected save dialog", __FILE__, __LINE__);
        return QString();
    };
    prompts.openFileName = [] {
        QTest::qFail("unexpected open dialog", __FILE__, __LINE__);
        return QString();
    };
    prompts.confirmPrint = [](QPrinter&) {
        QTest::qFail("unexpected printer dialog", __FILE__, __LINE__);
        return false;
    };
    prompts.chooseExport = []() -> std::optional<ExportChoice> {
        QTest::qFail("unexpected export dialog", __FILE__, __LINE__);
        return std::nullopt;
    };
    prompts.exportFileName = [](const QString&, const FileType&) {
        QTest::qFail("unexpected export file dialog", __FILE__, __LINE__);
        return QString();
    };
    return prompts;
}

struct WindowFixture {
    std::unique_ptr<MainWindow> window;

    WindowFixture()
    {
        window = std::make_unique<MainWindow>();
        window->setModel(InitialModel());
        window->history()->clear();
        window->setPrompts(UnexpectedPrompts());
    }
    // Hidden first, as the application hides it: the focus leaves the window while it is whole, so that a
    // menu bar set on it never reacts to a half-destroyed window.
    ~WindowFixture()
    {
        if (window) window->hide();
    }
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    template <typename T = QWidget>
    T* child(const QString& name) const
    {
        return window->findChild<T*>(name);
    }
    QLineEdit* field(const QString& name) const { return child<QLineEdit>(name); }
    QLineEdit* part(int k) const { return field(QStringLiteral("DataEntry%1").arg(k)); }

    bool showActive()
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    // The alert's message, closing it; empty when no alert is open.
    QString takeAlert() const
    {
        AlertWindow* alert = window->alertWindow();
        if (!alert || !alert->isVisible()) return {};
        const QString message = alert->message();
        alert->close();
        QCoreApplication::processEvents();
        return message;
    }

    // Types `text` into part k and presses Return, as a user fills a part and draws.
    void typeAndDraw(int k, const QString& text) const
    {
        QLineEdit* entry = part(k);
        entry->setFocus();
        entry->selectAll();
        QTest::keyClicks(entry, text);
        QTest::keyClick(entry, Qt::Key_Return);
    }
};

} // namespace quillmark::uitest
