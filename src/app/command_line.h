#pragma once

#include <QStringList>

#include <optional>
#include <string>

// The program's command line: quillmark [--version | --help] [DOCUMENT...]
namespace quillmark {

// What --version or --help prints, found before the application starts so that neither needs a display;
// none when the arguments ask for the window.
std::optional<std::string> TerminalAnswer(int argc, const char* const* argv);

struct CommandLine {
    QStringList documents;      // in the order given
    QStringList unknownOptions; // ignored
};

// Reads the arguments QApplication leaves (the program's name first, Qt's own options taken out). Every
// argument after "--" is a document; a file URL stands for its local path.
CommandLine ReadCommandLine(const QStringList& arguments);

} // namespace quillmark
