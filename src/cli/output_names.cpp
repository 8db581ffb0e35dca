#include "cli/output_names.h"

#include "cli/arguments.h"
#include "model/assembly.h"
#include "output/formats.h"

namespace quillmark::cli {

namespace {

// The suffix of the file name in `path` ("tif" of "art/code.tif"), empty when it has none.
std::string_view SuffixOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    const bool hasSuffix = dot != std::string_view::npos &&
                           (slash == std::string_view::npos ? dot > 0 : dot > slash + 1) &&
                           dot + 1 < path.size();
    return hasSuffix ? path.substr(dot + 1) : std::string_view();
}

} // namespace

const OutputFormat& FormatNamed(std::string_view name)
{
    if (const OutputFormat* format = FindFormat(name)) return *format;
    throw UsageError("unknown format " + Quote(name) + " (known: " + KnownSuffixes() + ")");
}

std::string KnownSuffixes()
{
    std::string known;
    for (const OutputFormat& format : OutputFormats()) {
        if (!known.empty()) known += ", ";
        known += '.';
        known += format.file.suffix;
    }
    return known;
}

OutputName ResolveOutputName(std::string name, const OutputFormat* fixed)
{
    OutputName out;
    const std::string suffix(SuffixOf(name));
    if (fixed) {
        // A name that ends in any suffix of the format (".tif" or ".tiff") keeps it.
        out.format = fixed;
        if (FindFormat(suffix) != fixed) name += '.' + std::string(fixed->file.suffix);
    } else if (suffix.empty()) {
        out.format = &FormatNamed("eps");
        name += '.' + std::string(out.format->file.suffix);
    } else {
        out.format = FindFormat(suffix);
        if (!out.format)
            out.problem = Quote(name) + ": unknown suffix " + Quote("." + suffix) +
                          " (known: " + KnownSuffixes() + "; --format adds one)";
    }
    out.name = std::move(name);
    return out;
}

NamePattern::NamePattern(std::string_view pattern)
{
    auto literal = [this]() -> std::string& {
        if (_pieces.empty() || _pieces.back().field != Field::Literal) _pieces.push_back({});
        return _pieces.back().text;
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            literal() += c;
            ++i;
            continue;
        }
        if (c == '}')
            throw UsageError("--name " + Quote(pattern) + ": a \"}\" without its \"{\" (\"}}\" is one)");
        if (c != '{') {
            literal() += c;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos)
            throw UsageError("--name " + Quote(pattern) + ": a \"{\" is not closed (\"{{\" is one)");
        const std::string_view key = pattern.substr(i + 1, close - i - 1);
        Piece piece;
        if (key.size() == 5 && key.starts_with("part") && key[4] >= '1' && key[4] <= '0' + PART_COUNT) {
            piece.field = Field::Part;
            piece.part = key[4] - '1';
        } else if (key == "mag") {
            piece.field = Field::Mag;
        } else if (key == "height") {
            piece.field = Field::Height;
        } else if (key == "bwa") {
            piece.field = Field::Bwa;
        } else if (key == "margin") {
            piece.field = Field::Margin;
        } else if (key == "name") {
            piece.field = Field::Name;
            _usesName = true;
        } else if (key == "row") {
            piece.field = Field::Row;
        } else if (key == "number") {
            piece.field = Field::Number;
        } else {
            throw UsageError("--name " + Quote(pattern) + ": unknown placeholder {" + std::string(key) +
                             "} (known: " + std::string(NAME_PLACEHOLDERS) + ")");
        }
        _pieces.push_back(std::move(piece));
        i = close;
    }
}

bool NamePattern::expand(const NameValues& values, std::string& out, std::string& problem) const
{
    out.clear();
    const CodeModel& model = *values.model;
    for (const Piece& piece : _pieces) {
        switch (piece.field) {
        case Field::Literal:
            out += piece.text;
            break;
        case Field::Part:
            out += model.parts[static_cast<std::size_t>(piece.part)];
            break;
        case Field::Mag:
            out += model.magText;
            break;
        case Field::Height:
            out += model.heightText;
            break;
        case Field::Bwa:
            out += model.guardBarText;
            break;
        case Field::Margin:
            out += model.marginText;
            break;
        case Field::Name:
            if (values.name.empty()) {
                problem = "the name column is empty, and --name uses {name}";
                return false;
            }
            if (problem = NameValueProblem(values.name); !problem.empty()) return false;
            out += values.name;
            break;
        case Field::Row:
            out += std::to_string(values.row);
            break;
        case Field::Number:
            out += DecimalAssemble(model);
            break;
        }
    }
    if (out.empty() || out.back() == '/') {
        problem = "the file name " + Quote(out) + " is empty";
        return false;
    }
    return true;
}

std::string NameValueProblem(std::string_view value)
{
    if (value == "." || value == "..") return "the name " + Quote(value) + " is not a file name";
    for (const char c : value) {
        if (c == '/') return "the name " + Quote(value) + " holds a \"/\"";
        if (static_cast<unsigned char>(c) < 0x20)
            return "the name " + Quote(value) + " holds a control character";
    }
    return {};
}

} // namespace quillmark::cli
