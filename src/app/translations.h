#pragma once

#include <QLocale>
#include <QStringList>

namespace quillmark {

// The languages the program speaks besides English, its own: German, French, Italian and Spanish.
QStringList TranslatedLanguages();

// The language the program speaks to a user of `locale`: "de", "fr", "it", "es" or "en", the first of the
// user's languages that it knows.
QString LanguageOf(const QLocale& locale);

// Makes the program speak the language of `locale`: its own texts, kept in its resources, and those of Qt's
// dialogs and buttons, from the system's Qt translations. A language the program was not translated into
// leaves it in English, Qt's dialogs included. A second call replaces the first's translations; windows
// made before it keep their texts.
void UseLanguageOf(const QLocale& locale);

} // namespace quillmark
