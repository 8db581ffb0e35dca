// quillmark-cli: the documents of the window from the command line, for one code or for thousands.

#include "cli/arguments.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "model/version.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

using namespace quillmark::cli;

namespace {

// One command-line command: its name, a one-line summary for the main help, a function that runs
// it on the words after its name and returns the exit status, and a function returning its help
// text.
struct Command {
    std::string_view name;
    std::string_view summary;
    int (*run)(std::span<const std::string> words);
    std::string (*help)();
};

// Every command, in the order the help lists them. A new command is a row here, its Run and Help
// functions, and its lines in the manual page and the completion.
const Command COMMANDS[] = {
    {"make", "one document from options", &RunMake, &MakeHelp},
    {"batch", "one document per row of a CSV file", &RunBatch, &BatchHelp},
    {"seq", "a document for each number from FIRST to LAST", &RunSeq, &SeqHelp},
    {"inspect", "the settings of saved documents, as text or JSON", &RunInspect, &InspectHelp},
    {"check", "what a reader decodes from a code, and the readability rules it breaks", &RunCheck,
     &CheckHelp},
};

// Lists the commands in COMMANDS order, each name padded to ten columns before its summary.
std::string MainHelp()
{
    std::string help =
        "Usage: quillmark-cli COMMAND [OPTIONS]\n"
        "\n"
        "Makes Pharmacode documents (DOS EPS with a TIFF preview and a CMYK PostScript program),\n"
        "byte for byte those the window saves.\n"
        "\n"
        "Commands:\n";
    for (const Command& command : COMMANDS) {
        help += "  ";
        help += command.name;
        // 10 - size is unsigned. Every name in COMMANDS is at most seven characters, so at least
        // three spaces are added.
        help.append(10 - command.name.size(), ' ');
        help += command.summary;
        help += '\n';
    }
    help += "\n"
            "quillmark-cli COMMAND --help describes a command; quillmark-cli --version prints the version.\n"
            "\n"
            "Exit status: 0 every document written (every file read), 1 some not, 2 a command line or a CSV\n"
            "header that cannot be used, 130 interrupted.\n";
    return help;
}

// A linear search over COMMANDS; returns nullptr for a name not in the table.
const Command* FindCommand(std::string_view name)
{
    for (const Command& command : COMMANDS)
        if (command.name == name) return &command;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    // With no words at all, the help goes to standard error with the usage status, because help
    // was not asked for.
    if (words.empty()) {
        std::fputs(MainHelp().c_str(), stderr);
        return EXIT_USAGE;
    }
    const std::string& first = words.front();
    if (first == "--help" || first == "-h" || first == "help") {
        // Only the form "help COMMAND" looks at the second word. An unknown name there, or a word
        // after --help or -h, falls through to the main help, which still exits with EXIT_DONE.
        if (words.size() > 1 && first == "help") {
            if (const Command* command = FindCommand(words[1])) {
                std::fputs(command->help().c_str(), stdout);
                return EXIT_DONE;
            }
        }
        std::fputs(MainHelp().c_str(), stdout);
        return EXIT_DONE;
    }
    if (first == "--version") {
        std::printf("quillmark-cli %s\n", std::string(quillmark::VERSION).c_str());
        return EXIT_DONE;
    }
    // Anything that is not a help word, --version or a command name is reported as an unknown
    // command, including an option placed before the command.
    const Command* command = FindCommand(first);
    if (!command) {
        std::fprintf(stderr, "quillmark-cli: unknown command \"%s\"; see quillmark-cli --help\n",
                     first.c_str());
        return EXIT_USAGE;
    }
    // The command's name is left out of the words handed to its run function.
    const std::span<const std::string> rest(words.begin() + 1, words.end());
    // When AsksForHelp finds a help request in the remaining words, the command's help goes to
    // standard output and the command is not run.
    if (AsksForHelp(rest)) {
        std::fputs(command->help().c_str(), stdout);
        return EXIT_DONE;
    }

    // UsageError is caught ahead of std::exception, so it keeps EXIT_USAGE. Every other
    // std::exception from a command ends the run with EXIT_FAILED, and both messages carry the
    // "quillmark-cli: " prefix.
    try {
        return command->run(rest);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "quillmark-cli: %s\n", error.what());
        return EXIT_USAGE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillmark-cli: %s\n", error.what());
        return EXIT_FAILED;
    }
}
