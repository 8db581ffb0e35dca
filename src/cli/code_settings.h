#pragma once

#include "writers/eps/document_reader.h"
#include "output/code_words.h"
#include "model/code_model.h"
#include "model/dimensions.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The settings of a code as the command line gives them: values checked by the window's rules, on top of a
// template's settings or the start-up values.
namespace quillmark::cli {

// The options every command that makes codes takes: --template, --type, --part, --mag, --height, --bwa,
// --margin.
struct CodeOptions {
    std::string templatePath;
    std::optional<std::string> type;
    std::vector<std::string> parts; // "567" or "567:#ff0000", part 1 first
    std::array<std::optional<std::string>, DIMENSIONS.size()> dimensions;
};

struct BaseModel {
    CodeModel model;
    std::vector<std::string> warnings;
};

// The document in the file at `path`, read as Open reads it: a DOS EPS document or a PDF Quillmark exported.
// The bytes are kept for what else they tell; a problem names the file.
struct DocumentAt {
    std::string bytes;
    DocumentRead read;
};
DocumentAt ReadDocumentAt(const std::string& path);

// The document at `path` as a template gives it to make and as inspect shows it: read as Open reads it, then
// held to the field rules as every drawing holds it (a dimension within its limits, a text that is no number
// read as its number). `warnings` says what either changed, one sentence each.
struct DocumentCode {
    DocumentAt document; // document.read.model is the model as drawn
    std::vector<std::string> warnings;
};
DocumentCode ReadDocumentCode(const std::string& path);

// The model the options describe: the template's settings (or the start-up values), the given parts and
// colours in place of its parts, then the given dimensions. Throws UsageError for a value the window would
// refuse or a template it cannot open; does not ask for part 1, which seq and batch fill in.
BaseModel ModelFromOptions(const CodeOptions& options);

} // namespace quillmark::cli
