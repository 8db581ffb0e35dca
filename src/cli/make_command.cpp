// quillmark-cli make: one document from options.

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/file_output.h"
#include "cli/output_names.h"
#include "model/assembly.h"
#include "output/make.h"
#include "output/safe_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quillmark::cli {

// Parses the words as options only, builds one model, finds where and in which format to write it,
// and returns EXIT_DONE or EXIT_FAILED. Usage mistakes leave as a thrown UsageError, not as a
// status.
int RunMake(std::span<const std::string> words)
{
    CodeOptions code;
    OutputSettings output;
    std::optional<std::string> outputPath;
    std::vector<OptionSpec> specs;
    AddCodeOptions(specs, code);
    AddOutputOptions(specs, output);
    // -o takes a value. An empty value is refused, and "-" is read later as standard output, not
    // as a file name.
    specs.push_back({"output", 'o', true, [&outputPath](std::string_view value) {
                         if (value.empty()) throw UsageError("-o needs a file name");
                         outputPath = std::string(value);
                     }});
    // ParseOptions hands back the words that are not options; make accepts none of them.
    const std::vector<std::string> rest = ParseOptions(words, specs, "make");
    if (!rest.empty())
        throw UsageError("make takes options only, not " + Quote(rest.front()) +
                         "; see quillmark-cli make --help");

    // The document's time is fixed once, before anything is made, so the output carries that
    // moment.
    output.options.when = DocumentTime();
    const BaseModel base = ModelFromOptions(code);
    // The parts are checked before any file is looked at or written, so a bad --part writes
    // nothing.
    if (const std::string problem = PartsProblem(base.model); !problem.empty())
        throw UsageError(problem + " (--part)");
    PrintWarnings(base.warnings);

    // Compares the optional with "-"; with no -o at all this is false, and the name is proposed
    // from the model.
    const bool toStandardOutput = outputPath == "-";
    if (outputPath && !toStandardOutput) {
        // "-o art/" or "-o art" for a folder would write the hidden file "art/.eps" or one beside it.
        struct stat info {};
        // A path that stat cannot find counts as no folder, so only the form of the name decides:
        // "art/" is refused either way, and "art" only when that folder exists.
        const bool isFolder = ::stat(outputPath->c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        if (const std::string problem = OutputPathProblem(*outputPath, isFolder); !problem.empty())
            throw UsageError("-o " + Quote(*outputPath) + ": " + problem);
    }
    OutputName name;
    if (toStandardOutput) {
        // Standard output has no file name to take a suffix from, so the format is --format's, or
        // the document format.
        name.format = output.format ? output.format : &FormatNamed("eps");
    } else {
        const OutputFormat* format = output.format;
        // Without -o the proposed name goes through the same resolution as a given one: with no
        // --format, a name without a suffix becomes a document, so -o code writes "code.eps".
        name = outputPath ? ResolveOutputName(*outputPath, format)
                          : ResolveOutputName(
                                ProposedFileName(base.model, format ? format->file.suffix : "eps"), format);
        if (!name.problem.empty()) throw UsageError(name.problem);
    }
    // Checked only after the name and format are settled, so a wrong --format is still reported
    // first.
    if (toStandardOutput && ::isatty(STDOUT_FILENO))
        throw UsageError("-o - writes the document to standard output, which is a terminal here");
    // An existing file is refused before any work is done. The write below is told to refuse as
    // well, so a file that appears between this check and the write is still not replaced.
    if (!toStandardOutput && !output.replace && NameTaken(name.name)) {
        std::fprintf(stderr, "quillmark-cli: \"%s\" exists (--force replaces it)\n", name.name.c_str());
        return EXIT_FAILED;
    }

    std::string bytes;
    try {
        // Any failure of the writer becomes a message and EXIT_FAILED rather than leaving the
        // command as an exception.
        bytes = WriteOutput(*name.format, base.model, output.options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillmark-cli: the code could not be made: %s\n", error.what());
        return EXIT_FAILED;
    }

    if (toStandardOutput) {
        // A short write and a failing flush are both failures of standard output, reported with
        // errno's reason.
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "quillmark-cli: standard output: %s\n", SystemReason(errno).c_str());
            return EXIT_FAILED;
        }
        return EXIT_DONE;
    }
    // The same --force choice is handed to the write, and to the message that explains a failed
    // one.
    const ExistingFile existing = output.replace ? ExistingFile::Replace : ExistingFile::Refuse;
    const SafeWriteResult written = WriteWholeFile(name.name, bytes, existing);
    if (!written.ok) {
        std::fprintf(stderr, "quillmark-cli: %s\n", NotWritten(name.name, written.error, existing).c_str());
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}

} // namespace quillmark::cli
