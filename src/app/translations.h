#pragma once

#include <QLocale>
#include <QStringList>

namespace quillmark {

// The languages the program speaks besides English, its own: German, French, Italian and Spanish.
QStringList TranslatedLanguages();

// Makes the program speak the language of `locale`: its own texts, kept in its resources, and those of Qt's
// dialogs and buttons, from the system's Qt translations. A language the program was not translated into
// leaves it in English, Qt's dialogs included. A second call replaces the first's translations; windows
// made before it keep their texts.
void UseLanguageOf(const QLocale& locale);

} // namespace quillmark
