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
std::unique_ptr<QTranslator> programTranslator;
std::unique_ptr<QTranslator> qtTranslator;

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

QString LanguageOf(const QLocale& locale)
{
    // The user's languages in the order of preference ("de-AT", "de", "en"): the first the program speaks.
    // English is its own language, so a user who puts English before French gets English.
    for (const QString& name : locale.uiLanguages()) {
        const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en") || TranslatedLanguages().contains(language)) return language;
    }
    return QStringLiteral("en");
}

void UseLanguageOf(const QLocale& locale)
{
    Uninstall(programTranslator);
    Uninstall(qtTranslator);
    const QString language = LanguageOf(locale);
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral("quillmark_") + language, QString::fromLatin1(OWN_TRANSLATIONS)))
        return;
    QCoreApplication::installTranslator(program.get());
    programTranslator = std::move(program);

    // Qt's own words (the buttons and file dialogs' texts) in the same language, when the system has them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator = std::move(qt);
    }
}

} // namespace quillmark
