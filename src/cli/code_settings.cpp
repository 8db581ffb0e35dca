/*
 * Turns saved documents and command-line options into the code model that the commands draw from.
 * ReadDocumentAt reads a whole file within MAX_DOCUMENT_BYTES and parses it. ReadDocumentCode then
 * holds the result to the field rules and puts each change into words. ModelFromOptions starts
 * from the start-up values or a template's model, then applies --type, the parts with their
 * colours and the dimensions, in that order. It throws UsageError on the first refused value and
 * collects warnings for the rest.
 */
#include "cli/code_settings.h"

#include "cli/arguments.h"
#include "cli/file_output.h"
#include "model/assembly.h"
#include "model/dimensions.h"
#include "model/numbers.h"
#include "model/units.h"
#include "output/open.h"


namespace quillmark::cli {

DocumentAt ReadDocumentAt(const std::string& path)
{
    DocumentAt document;
    FileRead file = ReadWholeFile(path, MAX_DOCUMENT_BYTES);
    // A problem from reading the file is passed on unchanged, and no bytes are kept.
    if (!file.problem.empty()) {
        document.read.problem = std::move(file.problem);
        return document;
    }
    document.read = ReadAnyDocument(file.bytes);
    // A parse problem is prefixed with the quoted path. The bytes are kept even then.
    if (!document.read.model) document.read.problem = Quote(path) + ": " + document.read.problem;
    document.bytes = std::move(file.bytes);
    return document;
}

DocumentCode ReadDocumentCode(const std::string& path)
{
    DocumentCode code{ReadDocumentAt(path), {}};
    std::optional<CodeModel>& model = code.document.read.model;
    if (!model) return code;
    code.warnings = code.document.read.changes;
    // A copy taken before the rules run, so each dimension can be compared with what the document
    // said.
    const CodeModel before = *model;
    ApplyFieldRules(*model);
    for (Dimension dimension : DIMENSIONS) {
        const std::string& was = DimensionText(before, dimension);
        const std::string& drawn = DimensionText(*model, dimension);
        // Only a dimension the rules changed gets a warning. It says "not a number" for
        // non-numeric text, or names the limits for an out-of-range number.
        if (drawn == was) continue;
        const DimensionLimits limits = LimitsOf(dimension);
        code.warnings.push_back(
            std::string(DIMENSION_TABLE[static_cast<std::size_t>(dimension)].key) + ' ' + Quote(was) + ": " +
            (IsNumberText(was)
                 ? "outside " + std::to_string(limits.low) + " to " + std::to_string(limits.high)
                 : std::string("not a number")) +
            ", " + drawn + " is used");
    }
    return code;
}

BaseModel ModelFromOptions(const CodeOptions& options)
{
    BaseModel base;
    SetInitialState(base.model);
    // A template replaces the start-up values entirely. A template that cannot be read is a usage
    // error.
    if (!options.templatePath.empty()) {
        DocumentCode code = ReadDocumentCode(options.templatePath);
        DocumentRead& read = code.document.read;
        if (!read.model) throw UsageError("template " + read.problem);
        for (const std::string& warning : code.warnings)
            base.warnings.push_back("template " + Quote(options.templatePath) + ": " + warning);
        base.model = std::move(*read.model);
    }

    // The type is applied before the parts, so SetPart judges each part against the new type.
    if (options.type) {
        if (const ValueCheck check = SetType(base.model, *options.type); !check.error.empty())
            throw UsageError("--type " + Quote(*options.type) + ": " + check.error);
        // Skipped when --part is given, since the given parts clear every part below anyway. For
        // example, a template with three parts and a one-number type drops parts 2 and 3, with one
        // warning each.
        if (!HasParts(base.model.type) && options.parts.empty()) {
            // A template's parts after the first have no place in a code of one number.
            for (std::size_t k = 1; k < PART_COUNT; ++k) {
                if (base.model.parts[k].empty()) continue;
                base.warnings.push_back("--type " + *options.type + ": part " + std::to_string(k + 1) + " (" +
                                        base.model.parts[k] + ") is left out: a " +
                                        std::string(RowOf(base.model.type).noun) + " holds one number");
                base.model.parts[k].clear();
            }
        }
    }

    if (options.parts.size() > PART_COUNT)
        throw UsageError("a code has at most " + std::to_string(PART_COUNT) + " parts");
    // Any --part clears all of the template's parts. A single --part therefore leaves a code of
    // one part.
    if (!options.parts.empty()) {
        for (std::string& part : base.model.parts)
            part.clear();
    }
    for (std::size_t k = 0; k < options.parts.size(); ++k) {
        const std::string_view given = options.parts[k];
        // "567:#ff0000" splits at the first colon. Without a colon, npos makes the whole text the
        // number and no colour is set.
        const std::size_t colon = given.find(':');
        const std::string_view number = given.substr(0, colon);
        const int part = static_cast<int>(k);
        if (const ValueCheck check = SetPart(base.model, part, number); !check.error.empty())
            throw UsageError("--part " + Quote(number) + ": " + check.error);
        if (colon != std::string_view::npos) {
            const std::string_view colour = given.substr(colon + 1);
            if (const ValueCheck check = SetColour(base.model, part, colour); !check.error.empty())
                throw UsageError("--part " + Quote(given) + ": " + Quote(colour) + " is " + check.error);
        }
    }

    // Dimensions come last and override the template's. A warning here does not stop the command.
    for (Dimension dimension : DIMENSIONS) {
        const auto index = static_cast<std::size_t>(dimension);
        const std::optional<std::string>& text = options.dimensions[index];
        if (!text) continue;
        const std::string name = "--" + std::string(DIMENSION_TABLE[index].key);
        const ValueCheck check = SetDimension(base.model, dimension, *text);
        if (!check.error.empty()) throw UsageError(name + ' ' + Quote(*text) + ": " + check.error);
        if (!check.warning.empty()) base.warnings.push_back(name + ' ' + Quote(*text) + ": " + check.warning);
    }
    return base;
}

} // namespace quillmark::cli
