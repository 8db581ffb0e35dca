/*
 * Turns the names the command line is given into file names and formats, and remembers the names
 * one run has handed out. ResolveOutputName matches a name's suffix to a known format or adds a
 * suffix. NamePattern parses a --name pattern once into literal and placeholder pieces, and
 * expands it for each row. NameValueProblem and OutputPathProblem refuse values that are no plain
 * file name. NamesGiven is an open-addressing table holding two 64-bit hashes of each name and the
 * first row that took it.
 */
#include "cli/output_names.h"

#include "cli/arguments.h"
#include "model/assembly.h"
#include "output/formats.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace quillmark::cli {

namespace {

// The suffix of the file name in `path` ("tif" of "art/code.tif"), empty when it has none.
std::string_view SuffixOf(std::string_view path)
{
    // A dot that starts the file name or ends the path gives no suffix: "art/code.tif" gives
    // "tif", while "art/.eps" and "code." give none.
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    const bool hasSuffix = dot != std::string_view::npos &&
                           (slash == std::string_view::npos ? dot > 0 : dot > slash + 1) &&
                           dot + 1 < path.size();
    return hasSuffix ? path.substr(dot + 1) : std::string_view();
}

// The last part of a path: the name of the file in its folder.
std::string_view FileNameOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    // "art/" gives an empty last part, which IsFolderName treats as a folder.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool IsFolderName(std::string_view name)
{
    // Empty counts as a folder's name, because a path ending in "/" leaves an empty last part.
    return name.empty() || name == "." || name == "..";
}

// Two unrelated 64-bit hashes of one text: the standard library's, and FNV-1a with a final mix.
std::uint64_t SecondHash(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    // The final mix spreads every bit into the low ones, which take() uses to choose a slot.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdu;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53u;
    hash ^= hash >> 33;
    return hash;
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
        // The separator goes only between entries, so one format gives ".eps" alone.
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
        // A name that ends in some other suffix keeps it and gets the format's own as well: with
        // --format tif, "a.png" becomes "a.png.tif".
        if (FindFormat(suffix) != fixed) name += '.' + std::string(fixed->file.suffix);
    } else if (suffix.empty()) {
        // No suffix and no --format: "code" becomes "code.eps".
        out.format = &FormatNamed("eps");
        name += '.' + std::string(out.format->file.suffix);
    } else {
        out.format = FindFormat(suffix);
        // An unknown suffix leaves the format null and sets the problem; the name is still
        // returned, for messages.
        if (!out.format)
            out.problem = Quote(name) + ": unknown suffix " + Quote("." + suffix) +
                          " (known: " + KnownSuffixes() + "; --format adds one)";
    }
    out.name = std::move(name);
    return out;
}

NamePattern::NamePattern(std::string_view pattern)
{
    // Literal text joins the last piece when that one is literal, so text and escaped braces next
    // to each other make one piece.
    auto literal = [this]() -> std::string& {
        if (_pieces.empty() || _pieces.back().field != Field::Literal) _pieces.push_back({});
        return _pieces.back().text;
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A doubled brace is one literal brace: "{{" gives "{". This is tested before a lone "}"
        // is refused, so "}}" passes.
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
        // The key runs to the next "}". A "{" inside it becomes part of the key, which then
        // matches no placeholder.
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos)
            throw UsageError("--name " + Quote(pattern) + ": a \"{\" is not closed (\"{{\" is one)");
        const std::string_view key = pattern.substr(i + 1, close - i - 1);
        Piece piece;
        // Only {part1} to the part count match; {part0} falls through to the unknown placeholders.
        // The stored index counts from 0, so {part3} keeps 2.
        if (key.size() == 5 && key.starts_with("part") && key[4] >= '1' && key[4] <= '0' + PART_COUNT) {
            piece.field = Field::Part;
            piece.part = key[4] - '1';
        } else if (const auto row = std::ranges::find(DIMENSION_TABLE, key, &DimensionRow::key);
                   row != DIMENSION_TABLE.end()) {
            piece.field = Field::Dimension;
            piece.dimension = row->dimension;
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
        // The loop's ++i then moves past the closing brace.
        i = close;
    }
    // The pattern names files inside --out; a "/" or a name of a folder would write elsewhere.
    if (_pieces.empty()) throw UsageError("--name needs a pattern, such as {part1}.eps");
    // Only literal text is checked here; the values of placeholders are checked in expand().
    for (const Piece& piece : _pieces)
        if (piece.field == Field::Literal && piece.text.find('/') != std::string::npos)
            throw UsageError("--name " + Quote(pattern) +
                             ": a file name holds no \"/\" (--out chooses the folder)");
    // Only a single literal piece can be a folder's name before expansion, such as ".." (an empty
    // pattern was refused above).
    if (_pieces.size() == 1 && _pieces.front().field == Field::Literal && IsFolderName(_pieces.front().text))
        throw UsageError("--name " + Quote(pattern) + " is the name of a folder, not of a file");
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
            // The index was limited to the part count when the pattern was parsed.
            out += model.parts[static_cast<std::size_t>(piece.part)];
            break;
        case Field::Dimension:
            out += DimensionText(model, piece.dimension);
            break;
        case Field::Name:
            // An empty name column fails the row rather than leaving that piece out of the name.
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
    // Placeholders can yield nothing or a dot: "{part1}" with an empty first part gives "", which
    // is refused.
    if (IsFolderName(out)) {
        problem = out.empty() ? "the file name is empty" : "the name " + Quote(out) + " is not a file name";
        return false;
    }
    return true;
}

std::string NameValueProblem(std::string_view value)
{
    if (value == "." || value == "..") return "the name " + Quote(value) + " is not a file name";
    for (const char c : value) {
        if (c == '/') return "the name " + Quote(value) + " holds a \"/\"";
        // Only bytes below 0x20 are refused, so bytes of UTF-8 text pass.
        if (static_cast<unsigned char>(c) < 0x20)
            return "the name " + Quote(value) + " holds a control character";
    }
    return {};
}

std::string OutputPathProblem(std::string_view path, bool isFolder)
{
    // "art" is fine unless it is an existing folder. "art/" and "art/.." are refused, with
    // "art/code.eps" or "art/../code.eps" given as the example.
    if (!isFolder && !IsFolderName(FileNameOf(path))) return {};
    const std::string inside = std::string(path) + (path.ends_with('/') ? "" : "/") + "code.eps";
    return "the name of a folder, not of a file (such as " + Quote(inside) + ")";
}

std::uint64_t NamesGiven::take(std::string_view name, std::uint64_t row)
{
    // The table grows before it would pass three quarters full, and the first call grows it from
    // empty. 1024 slots hold 768 names: at a count of 768, 769 × 4 > 1024 × 3 triggers the
    // doubling.
    if ((_count + 1) * 4 > _slots.size() * 3) grow();
    const std::uint64_t high = std::hash<std::string_view>{}(name);
    const std::uint64_t low = SecondHash(name);
    const std::size_t mask = _slots.size() - 1;
    // Linear probing from the low hash. The loop always meets a free slot, because the table is
    // never full.
    for (std::size_t i = static_cast<std::size_t>(low) & mask;; i = (i + 1) & mask) {
        Slot& slot = _slots[i];
        // Row 0 marks a free slot, so rows must count from 1.
        if (slot.row == 0) {
            slot = {high, low, row};
            ++_count;
            return 0;
        }
        // Two names with both hashes equal count as the same name; the first row is returned and
        // kept.
        if (slot.high == high && slot.low == low) return slot.row;
    }
}

void NamesGiven::grow()
{
    // The size doubles, to at least 1024, and stays a power of two, so the mask picks a slot.
    std::vector<Slot> old =
        std::exchange(_slots, std::vector<Slot>(std::max<std::size_t>(1024, _slots.size() * 2)));
    const std::size_t mask = _slots.size() - 1;
    for (const Slot& slot : old) {
        // Old entries are all distinct, so they are placed again without comparing hashes.
        if (slot.row == 0) continue;
        std::size_t i = static_cast<std::size_t>(slot.low) & mask;
        while (_slots[i].row != 0)
            i = (i + 1) & mask;
        _slots[i] = slot;
    }
}

} // namespace quillmark::cli
