#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace quillmark {

namespace {

// Where qt_add_translations puts the compiled translations in the program's resources.
constexpr auto OWN_TRANSLATIONS = ":/i18n";

// The translators installed now, the program's and Qt's.
std::unique_ptr<QTranslator> own;
std::unique_ptr<QTranslator> qts;

void Uninstall(std::unique_ptr<QTranslator>& translator)
{
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

QStringList TranslatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("es")};
}

void UseLanguageOf(const QLocale& locale)
{
    Uninstall(own);
    Uninstall(qts);
    auto program = std::make_unique<QTranslator>();
    // The locale's languages in the order the user prefers them: "de_AT" finds quillmark_de.
    if (!program->load(locale, QStringLiteral("quillmark"), QStringLiteral("_"),
                       QString::fromLatin1(OWN_TRANSLATIONS)))
        return;
    QCoreApplication::installTranslator(program.get());
    own = std::move(program);

    // Qt's own words (the buttons and file dialogs' texts) in the same language, when the system has them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qts = std::move(qt);
    }
}

} // namespace quillmark
