/*
 * Reads the command line in two passes. TerminalAnswer scans the raw argv before any QApplication
 * exists and returns the version or help text for main to print. ReadCommandLine later sorts the
 * arguments QApplication leaves into documents and unknown options. Both stop treating words as
 * options after "--".
 */
#include "app/command_line.h"

#include "app/translations.h"
#include "model/version.h"

#include <QTranslator>
#include <QUrl>

#include <string_view>

namespace quillmark {

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction, so USAGE stays English here and serves as
// the lookup key that translate uses below.
constexpr const char* USAGE = QT_TRANSLATE_NOOP(
    "quillmark::CommandLine", "Usage: quillmark [OPTION]... [DOCUMENT]\n"
                              "Makes Pharmacode barcodes as print-ready artwork. Opens DOCUMENT, a DOS EPS\n"
                              "document saved by Quillmark, in the main window.\n"
                              "\n"
                              "  -h, --help     show this help and exit\n"
                              "  -v, --version  show the version and exit\n"
                              "\n"
                              "The options every Qt program takes, such as -style, are taken too.\n");

// The help in the user's language. It is answered before the application starts, with no translation
// installed: the program's own is read from its resources here.
std::string Usage()
{
    const QString language = LanguageOf(QLocale::system());
    QTranslator translator;
    // English and a failed load both return the untranslated text; so does an empty translation,
    // which means the entry is missing.
    if (language == QLatin1String("en") ||
        !translator.load(QStringLiteral("quillmark_") + language, QStringLiteral(":/i18n")))
        return USAGE;
    const QString usage = translator.translate("quillmark::CommandLine", USAGE);
    return usage.isEmpty() ? std::string(USAGE) : usage.toLocal8Bit().toStdString();
}

} // namespace

std::optional<std::string> TerminalAnswer(int argc, const char* const* argv)
{
    // Index 0 is the program name, and the first of --version or --help in order wins.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") break;
        if (argument == "--version" || argument == "-v") return "quillmark " + std::string(VERSION) + "\n";
        if (argument == "--help" || argument == "-h") return Usage();
    }
    return std::nullopt;
}

CommandLine ReadCommandLine(const QStringList& arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.startsWith(QLatin1Char('-'))) {
            line.unknownOptions << argument;
        } else if (argument.startsWith(QLatin1String("file://"))) {
            line.documents << QUrl(argument).toLocalFile();
        } else {
            line.documents << argument;
        }
    }
    return line;
}

} // namespace quillmark
