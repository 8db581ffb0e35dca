// The page's road into the core: a code given as the command line's words (type, parts with their inks,
// the four dimensions) is checked by the window's rules, drawn, checked for readability and written in every
// format the page offers, with the same bytes as quillmark-cli and the window.
#include "formats/document_read.h"
#include "guard/readability.h"
#include "model/assembly.h"
#include "model/colour.h"
#include "output/code_words.h"
#include "model/dimensions.h"
#include "model/pharmacode.h"
#include "output/formats.h"
#include "output/make.h"
#include "output/open.h"
#include "writers/svg/svg.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

using emscripten::val;

namespace quillmark::web {

namespace {

std::string Text(const val& object, const char* key)
{
    const val value = object[key];
    return value.isUndefined() || value.isNull() ? std::string() : value.as<std::string>();
}

void Problem(val& problems, std::string word, std::string message)
{
    val problem = val::object();
    problem.set("word", std::move(word));
    problem.set("message", std::move(message));
    problems.call<void>("push", problem);
}

struct WordsModel {
    CodeModel model;
    val errors = val::array();
    val warnings = val::array();
};

// The model the words describe, built as quillmark-cli make builds it from its options: the start-up values,
// the type, the parts ("567" or "567:#ff0000", part 1 first), then the dimensions. A refused word is left
// out and named in `errors` with the message the window or the command line gives for it.
WordsModel ModelOfWords(const val& words)
{
    WordsModel result;
    CodeModel& model = result.model;
    SetInitialState(model);
    if (const std::string type = Text(words, "type"); !type.empty())
        if (const ValueCheck check = SetType(model, type); !check.error.empty())
            Problem(result.errors, "type", check.error);

    const val parts = words["parts"];
    const int given = parts.isUndefined() ? 0 : parts["length"].as<int>();
    for (int k = 0; k < given && k < PART_COUNT; ++k) {
        const std::string word = parts[k].as<std::string>();
        const std::size_t colon = word.find(':');
        const std::string number = word.substr(0, colon);
        const std::string name = "part" + std::to_string(k + 1);
        if (const ValueCheck check = SetPart(model, k, number); !check.error.empty())
            Problem(result.errors, name, check.error);
        if (colon == std::string::npos) continue;
        const std::string colour = word.substr(colon + 1);
        if (const ValueCheck check = SetColour(model, k, colour); !check.error.empty())
            Problem(result.errors, name, '"' + colour + "\" is " + check.error);
    }

    for (const DimensionRow& row : DIMENSION_TABLE) {
        const std::string text = Text(words, row.key.data());
        if (text.empty()) continue;
        const ValueCheck check = SetDimension(model, row.dimension, text);
        if (!check.error.empty()) Problem(result.errors, std::string(row.key), check.error);
        if (!check.warning.empty()) Problem(result.warnings, std::string(row.key), check.warning);
    }
    return result;
}

// The words of a model, as ModelOfWords reads them: a part's ink only when it is not the start-up black.
val WordsOf(const CodeModel& model)
{
    val words = val::object();
    words.set("type", std::string(RowOf(model.type).key));
    val parts = val::array();
    for (int k = 0; k < PART_COUNT; ++k) {
        const auto index = static_cast<std::size_t>(k);
        if (model.parts[index].empty()) break;
        const std::string colour = ColourText(model, k);
        parts.call<void>("push", model.parts[index] + (colour == "#000000" ? "" : ":" + colour));
    }
    words.set("parts", parts);
    for (const DimensionRow& row : DIMENSION_TABLE)
        words.set(std::string(row.key), DimensionText(model, row.dimension));
    return words;
}

std::tm LocalTime(double seconds)
{
    const std::time_t when = seconds >= 0 ? static_cast<std::time_t>(seconds) : std::time(nullptr);
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

val Bytes(const std::string& bytes)
{
    // A copy the page keeps, not a view into the module's memory, which the next call may move.
    const val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    return val::global("Uint8Array").new_(view);
}

} // namespace

// The limits of each dimension and the code types, for the page's fields.
val Describe()
{
    val description = val::object();
    val dimensions = val::array();
    for (const DimensionRow& row : DIMENSION_TABLE) {
        val dimension = val::object();
        dimension.set("key", std::string(row.key));
        dimension.set("title", std::string(row.title));
        dimension.set("unit", std::string(row.unit));
        dimension.set("low", row.limits.low);
        dimension.set("high", row.limits.high);
        dimension.set("step", row.limits.step);
        dimension.set("start", std::string(row.defaultText));
        dimensions.call<void>("push", dimension);
    }
    description.set("dimensions", dimensions);
    val types = val::array();
    for (const CodeTypeRow& row : CODE_TYPES) {
        val type = val::object();
        type.set("key", std::string(row.key));
        type.set("noun", std::string(row.noun));
        type.set("low", row.low);
        type.set("high", row.high);
        types.call<void>("push", type);
    }
    description.set("types", types);
    description.set("partCount", PART_COUNT);
    return description;
}

// The check the window runs when a part field changes from `before` to `after`: the text the field keeps
// and the alert's message ("" when the text is taken).
val CheckPart(const std::string& before, const std::string& after, const std::string& typeKey)
{
    const CodeTypeRow* row = FindCodeType(typeKey);
    const CodeType type = row ? row->type : CodeType::Parts;
    const EntryCheck check = CheckEntry(before, after, type);
    val result = val::object();
    result.set("text", check.text);
    result.set("message", EntryMessage(check.error, type));
    return result;
}

// Everything the page shows for the words: the code as the SVG writer draws it with its size labels, the
// readability line and findings, the names Save As proposes, and what was refused or changed.
val Draw(const val& words)
{
    WordsModel built = ModelOfWords(words);
    const DrawnCode drawn = DrawCode(built.model);
    const ReadabilityReport report = CheckReadability(drawn.code, drawn.rendering);

    val result = val::object();
    result.set("errors", built.errors);
    result.set("warnings", built.warnings);
    result.set("words", WordsOf(built.model));
    result.set("problem", PartsProblem(built.model));
    result.set("svg", SvgBytes(drawn.code, drawn.geometry));
    result.set("widthLabel", drawn.screen.widthLabel);
    result.set("heightLabel", drawn.screen.heightLabel);
    result.set("widthPt", drawn.screen.widthPt);
    result.set("heightPt", drawn.screen.heightPt);
    result.set("reading", ReadingLine(report));
    val findings = val::array();
    for (const Finding& finding : report.findings)
        findings.call<void>("push", finding.message);
    result.set("findings", findings);
    val swatches = val::array(); // each part's screen colour, an ink's converted
    for (const Rgb& colour : built.model.colours)
        swatches.call<void>("push", HexColour(colour));
    result.set("swatches", swatches);
    val names = val::object();
    for (const OutputFormat& format : OutputFormats())
        names.set(std::string(format.id), ProposedFileName(built.model, format.file.suffix));
    result.set("names", names);
    return result;
}

// The file of format `id` ("eps", "pdf", "svg", "tiff") for the words, written at `seconds` since 1970 in
// local time (now when negative); `plainPdf` leaves out the PDF/X keys. {bytes} or, for words that make no
// code, {problem}.
val Write(const val& words, const std::string& id, double seconds, bool plainPdf, double dpi)
{
    val result = val::object();
    const WordsModel built = ModelOfWords(words);
    const OutputFormat* format = FindFormat(id);
    std::string problem = format ? PartsProblem(built.model) : "no format " + id;
    if (problem.empty()) {
        OutputOptions options;
        options.when = LocalTime(seconds);
        options.plainPdf = plainPdf;
        if (dpi > 0) options.dpi = dpi;
        try {
            result.set("bytes", Bytes(WriteOutput(*format, built.model, options)));
        } catch (const std::exception& error) {
            problem = error.what();
        }
    }
    result.set("problem", problem);
    return result;
}

// The settings of a document or of a PDF Quillmark exported, as words, or why the bytes hold none.
val Open(const std::string& bytes)
{
    const DocumentRead read = ReadAnyDocument(bytes);
    val result = val::object();
    result.set("problem", read.problem);
    if (read.model) result.set("words", WordsOf(*read.model));
    val changes = val::array();
    for (const std::string& change : read.changes)
        changes.call<void>("push", change);
    result.set("changes", changes);
    return result;
}

} // namespace quillmark::web

EMSCRIPTEN_BINDINGS(quillmark)
{
    emscripten::function("describe", &quillmark::web::Describe);
    emscripten::function("checkPart", &quillmark::web::CheckPart);
    emscripten::function("draw", &quillmark::web::Draw);
    emscripten::function("write", &quillmark::web::Write);
    emscripten::function("open", &quillmark::web::Open);
}
