#pragma once

#include "model/code_model.h"
#include "model/dimensions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The names of the files the command line writes, and the output format each name asks for.
namespace quillmark {
struct OutputFormat;
}

namespace quillmark::cli {

// The format whose id or suffix is `name` ("eps"), or a UsageError naming the known ones.
const OutputFormat& FormatNamed(std::string_view name);

// ".eps, .pdf": the suffixes of every known format, for messages.
std::string KnownSuffixes();

struct OutputName {
    std::string name;
    const OutputFormat* format = nullptr;
    std::string problem; // set when the name asks for no known format
};

// With a format given (`fixed`), `name` gets its suffix when it does not end with it. Without one, the
// name's suffix chooses the format, a name without a suffix becomes a document (".eps" added), and any
// other suffix is refused.
OutputName ResolveOutputName(std::string name, const OutputFormat* fixed);

// What a row or a code gives a name pattern.
struct NameValues {
    const CodeModel* model = nullptr;
    std::string_view name; // the CSV's name column, empty when there is none
    std::uint64_t row = 0;
};

// A --name pattern such as "{part1}-{part2}.eps": literal text and placeholders, checked once. Its names are
// names inside the --out folder: never a path, never "." or "..".
class NamePattern {
public:
    // Throws UsageError for an unknown placeholder, an unclosed brace, an empty pattern, a "/" in its text,
    // or a pattern that is "." or "..". "{{" and "}}" are literal braces.
    explicit NamePattern(std::string_view pattern);

    // The file name for `values` into `out` (its storage reused); false with `problem` set when a value
    // cannot be part of a file name, or the name is none.
    bool expand(const NameValues& values, std::string& out, std::string& problem) const;

    bool usesName() const { return _usesName; }

private:
    enum class Field { Literal, Part, Dimension, Name, Row, Number };
    struct Piece {
        Field field = Field::Literal;
        int part = 0;             // for Part
        Dimension dimension = {}; // for Dimension
        std::string text;         // for Literal
    };
    std::vector<Piece> _pieces;
    bool _usesName = false;
};

// The placeholders a pattern may hold, for the help text and messages.
inline constexpr std::string_view NAME_PLACEHOLDERS =
    "{part1} to {part5}, {number}, {mag}, {height}, {bwa}, {margin}, {name}, {row}";

// Why `value` (a name column's text) cannot stand in a file name; empty when it can.
std::string NameValueProblem(std::string_view value);

// Why `path` (make's -o) names no file to write: it ends in "/", ".." or ".", or it is a folder that exists
// (`isFolder`, which the caller looks up). Empty when it names a file.
std::string OutputPathProblem(std::string_view path, bool isFolder);

// The names one run has given, each with the row (or count) that took it first, so that a later row with
// the same name is refused, whichever worker would have written first. A name is held as 128 bits of hash,
// not as its text: a run of a million rows holds a few tens of megabytes.
class NamesGiven {
public:
    // Notes that `row` (from 1) takes `name`. Returns 0 when the name was free, otherwise the row that took
    // it first, which keeps it.
    std::uint64_t take(std::string_view name, std::uint64_t row);

private:
    struct Slot {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        std::uint64_t row = 0; // 0: a free slot
    };
    void grow();

    std::vector<Slot> _slots; // open addressing; the size a power of two
    std::size_t _count = 0;
};

} // namespace quillmark::cli
