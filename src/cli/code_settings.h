#pragma once

#include "writers/eps/document_reader.h"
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

// What became of one value: refused (`error`), used as given, or brought within its limits (`warning`).
struct ValueCheck {
    std::string error;
    std::string warning;
};

// "#rrggbb" or "r,g,b" with each of red, green and blue from 0 to 255.
std::optional<Rgb> ParseColour(std::string_view text);

// The part's text after the window's entry check, or the check's message ("65534 is the MAX!").
ValueCheck SetPart(CodeModel& model, int part, std::string_view text);
// A part's colour: a screen colour ("#rrggbb" or "r,g,b"), process inks ("cmyk=0,100,100,0", each a
// percentage) or a spot ink with its alternate ("spot=Brand Red@0,90,85,0"); the screen shows an ink's
// percentages converted.
ValueCheck SetColour(CodeModel& model, int part, std::string_view text);

// Part `part`'s colour as SetColour reads it.
std::string ColourText(const CodeModel& model, int part);

// A dimension's text: refused unless it is a number, brought within the limits with a warning as the window
// brings it when the field loses the focus.
ValueCheck SetDimension(CodeModel& model, Dimension dimension, std::string_view text);

// Why `model` cannot be saved as the window saves it: no part 1, a part after an empty one, or parts that are
// no code of its type. Empty when it can.
std::string PartsProblem(const CodeModel& model);

// The code type named `key` ("parts", "one-value", "two-track"), or why there is none.
ValueCheck SetType(CodeModel& model, std::string_view key);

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
