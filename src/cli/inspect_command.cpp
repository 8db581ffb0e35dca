// quillmark-cli inspect: the settings of saved documents, as text or JSON.

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/reports.h"
#include "writers/eps/document_reader.h"
#include "formats/settings.h"
#include "model/assembly.h"
#include "model/numbers.h"
#include "output/make.h"
#include "writers/eps/dos_eps.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace quillmark::cli {

namespace {

// What a document says beyond its settings: when it was saved and by which version.
struct Saved {
    std::string date; // "2024-03-07 09:05:03", empty when the document has none
    std::string version;
};

// Reads the save date and version from a document's bytes. Both stay empty when the bytes do not
// split into DOS EPS sections. The date is looked for as "\r%%CreationDate: (" followed by a
// 22-character tail of the form "YYYY-MM-DD) (HH:MM:SS)": 10 date characters, then ") (", then 8
// time characters, then ")". These become "YYYY-MM-DD HH:MM:SS".
Saved SavedOf(std::string_view bytes)
{
    Saved saved;
    const auto sections = SplitDosEps(bytes);
    // Without a PostScript section there is nothing to search, so the report leaves out the saved
    // and version lines.
    if (!sections) return saved;
    const std::string_view postscript = sections->postscript;
    // The leading \r makes the key match only at the start of a CR-ended line, not inside some
    // other comment.
    constexpr std::string_view KEY = "\r%%CreationDate: (";
    if (const std::size_t at = postscript.find(KEY); at != std::string_view::npos) {
        // "2024-03-07) (09:05:03)"
        const std::string_view rest = postscript.substr(at + KEY.size(), 22);
        // substr stops at the end of the text, so a tail shorter than 22 characters fails the size
        // test. Any other layout leaves the date empty rather than half parsed.
        if (rest.size() == 22 && rest.substr(10, 3) == ") (" && rest.back() == ')')
            saved.date = std::string(rest.substr(0, 10)) + ' ' + std::string(rest.substr(13, 8));
    }
    const std::vector<std::string_view> values = SettingsValues(postscript);
    // The version is the second-to-last settings value. It is taken only when at least
    // SETTINGS_LINE_COUNT - 1 values were found, which keeps index SETTINGS_LINE_COUNT - 2 in
    // range. With fewer values the version stays empty.
    if (values.size() >= SETTINGS_LINE_COUNT - 1) saved.version = values[SETTINGS_LINE_COUNT - 2];
    return saved;
}

// The outcome of reading one path. Either model is set and problem is empty, or model is empty and
// problem says why; the JSON writer picks its layout from model alone.
struct Inspected {
    std::string path;
    std::optional<CodeModel> model; // as drawn, as make --template draws it
    std::string problem;
    std::vector<std::string> warnings;
    Saved saved;
    std::string widthMm; // as the window labels them: "22.00"
    std::string heightMm;
};

// Reads one document. On failure only path and problem are filled, and warnings, saved and the
// sizes stay empty. On success, the reported model and the width and height labels come from
// DrawCode's result rather than from the model as read.
Inspected Inspect(const std::string& path)
{
    Inspected result;
    result.path = path;
    DocumentCode code = ReadDocumentCode(path);
    DocumentAt& document = code.document;
    // Returns before SavedOf and DrawCode, so neither of them ever runs on a document that could
    // not be read.
    if (!document.read.model) {
        result.problem = std::move(document.read.problem);
        return result;
    }
    result.warnings = std::move(code.warnings);
    result.saved = SavedOf(document.bytes);
    const DrawnCode drawn = DrawCode(*document.read.model);
    result.model = drawn.model();
    result.widthMm = drawn.screen.widthLabel;
    result.heightMm = drawn.screen.heightLabel;
    return result;
}

// `word` as one word of a shell command: quoted when it holds anything but letters, digits and ,.:=@#_-.
std::string ShellWord(const std::string& word)
{
    // Each char is passed to isalnum as unsigned char, so bytes above 0x7F are not given to it as
    // negative values. Such bytes count as not plain, which forces quoting.
    const bool plain = std::ranges::all_of(word, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view(",.:=@#_-").find(c) != std::string_view::npos;
    });
    if (plain) return word;
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The make options that give the same code: what a user copies to make it again.
std::string MakeOptions(const CodeModel& model)
{
    std::string options;
    // --type is written only when the type differs from CodeType::Parts.
    if (model.type != CodeType::Parts) options += "--type " + std::string(RowOf(model.type).key) + ' ';
    // The loop stops at the first empty part, so parts after a gap are not listed here. PrintText
    // and WriteJson only skip empty parts.
    for (std::size_t k = 0; k < model.parts.size() && !model.parts[k].empty(); ++k)
        options += "--part " + model.parts[k] + ':' + ShellWord(ColourText(model, static_cast<int>(k))) + ' ';
    for (Dimension dimension : DIMENSIONS)
        options += "--" + std::string(DIMENSION_TABLE[static_cast<std::size_t>(dimension)].key) + ' ' +
                   DimensionText(model, dimension) + ' ';
    // Removes the space left after the last option.
    options.pop_back();
    return options;
}

// Dereferences item.model, so it needs an item whose document was read.
void PrintText(const Inspected& item)
{
    const CodeModel& model = *item.model;
    std::printf("%s\n", item.path.c_str());
    std::printf("  code                  %s\n", DecimalAssemble(model).c_str());
    std::printf("  type                  %s\n", std::string(RowOf(model.type).key).c_str());
    for (std::size_t k = 0; k < model.parts.size(); ++k) {
        if (model.parts[k].empty()) continue;
        // %-7s pads the part number to seven columns, so the colour texts of all parts start in
        // one column.
        std::printf("  part %zu                %-7s %s\n", k + 1, model.parts[k].c_str(),
                    ColourText(model, static_cast<int>(k)).c_str());
    }
    // %% prints a literal percent sign after the value.
    std::printf("  magnification         %s %%\n", model.magText.c_str());
    std::printf("  bar height            %s mm\n", model.heightText.c_str());
    std::printf("  bar width adjustment  %s um\n", model.guardBarText.c_str());
    std::printf("  margin                %s mm\n", model.marginText.c_str());
    std::printf("  size                  %s x %s mm\n", item.widthMm.c_str(), item.heightMm.c_str());
    if (!item.saved.date.empty()) std::printf("  saved                 %s\n", item.saved.date.c_str());
    if (!item.saved.version.empty()) std::printf("  version               %s\n", item.saved.version.c_str());
    std::printf("  make options          %s\n", MakeOptions(model).c_str());
}

// An unread item becomes an object with just "file" and "error". A read one gets the code, type,
// parts, dimensions, sizes and, when present, the save date and version.
void WriteJson(JsonWriter& json, const Inspected& item)
{
    json.beginObject();
    json.key("file");
    json.value(item.path);
    if (!item.model) {
        json.key("error");
        json.value(item.problem);
        json.endObject();
        return;
    }
    const CodeModel& model = *item.model;
    json.key("code");
    json.value(DecimalAssemble(model));
    json.key("type");
    json.value(RowOf(model.type).key);
    json.key("parts");
    json.beginArray();
    for (std::size_t k = 0; k < model.parts.size(); ++k) {
        if (model.parts[k].empty()) continue;
        json.beginObject();
        json.key("part");
        // The 1-based part number, so the first part is 1 as in the text report. It goes through
        // value(double), since the writer has no integer overload.
        json.value(static_cast<double>(k + 1));
        json.key("number");
        // Written as a JSON string rather than a number, so a part such as "007" keeps its leading
        // zeros.
        json.value(model.parts[k]); // a text: "007" keeps its zeros
        json.key("colour");
        json.value(HexColour(model.colours[k]));
        // A colour is always written as hex. "ink" is added only for inks whose kind is not
        // InkKind::Screen.
        if (model.inks[k].kind != InkKind::Screen) {
            json.key("ink");
            json.value(ColourText(model, static_cast<int>(k)));
        }
        json.endObject();
    }
    json.endArray();
    for (Dimension dimension : DIMENSIONS) {
        json.key(DIMENSION_TABLE[static_cast<std::size_t>(dimension)].key);
        // Dimension texts are written back as numbers. A value that is not finite comes out as
        // null, as the JSON writer does for such values.
        json.value(TextToNumber(DimensionText(model, dimension)));
    }
    json.key("widthMm");
    json.value(TextToNumber(item.widthMm));
    json.key("heightMm");
    json.value(TextToNumber(item.heightMm));
    if (!item.saved.date.empty()) {
        json.key("saved");
        json.value(item.saved.date);
    }
    if (!item.saved.version.empty()) {
        json.key("version");
        json.value(item.saved.version);
    }
    json.endObject();
}

} // namespace

int RunInspect(std::span<const std::string> words)
{
    bool asJson = false;
    std::vector<OptionSpec> specs;
    // --json is the only option; its handler ignores its argument and just sets asJson.
    specs.push_back({"json", 0, false, [&asJson](std::string_view) { asJson = true; }});
    const std::vector<std::string> paths = ParseOptions(words, specs, "inspect");
    // UsageError is turned into the usage exit status and message by main.
    if (paths.empty())
        throw UsageError("inspect takes one or more documents; see quillmark-cli inspect --help");

    std::vector<Inspected> items;
    for (const std::string& path : paths) {
        // Warnings go to standard error as each file is read, before any report is printed, so
        // standard output holds only the report.
        items.push_back(Inspect(path));
        // What make --template says of the same document.
        for (const std::string& warning : items.back().warnings)
            std::fprintf(stderr, "quillmark-cli: warning: %s: %s\n", Quote(path).c_str(), warning.c_str());
    }
    return PrintReports(
        items, asJson, [](const Inspected&) { return true; }, &PrintText, &WriteJson);
}

} // namespace quillmark::cli
