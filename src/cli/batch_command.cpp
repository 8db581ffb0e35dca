// quillmark-cli batch: one document per row of a CSV file, read as a stream.

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/csv_reader.h"
#include "cli/file_output.h"
#include "cli/many_documents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace quillmark::cli {

namespace {

// A record longer than this is a bad row: no row of settings comes near it, and the reader holds at most
// this much of any row.
constexpr std::size_t MAX_ROW_BYTES = 1u << 20;
// More fields than the header names are only counted, beyond this many.
constexpr std::size_t MAX_FIELDS = 64;

// Used only in the text of UsageError messages, for an unknown header name or a missing header.
// ColumnNamed also accepts the "color" spelling, which this text leaves out.
constexpr std::string_view KNOWN_COLUMNS =
    "part1 to part5, colour1 to colour5, mag, height, bwa, margin, name, type";

// Each header cell maps to one kind. ModelOfRow applies a Type column before the others, whatever
// its position.
enum class ColumnKind { Type, Part, Colour, Dimension, Name };

// The kind and index together identify a column, so ReadHeader compares both to find a name given
// twice. Name and Type always carry index 0.
struct Column {
    ColumnKind kind = ColumnKind::Part;
    int index = 0; // the part (0-based) or the dimension
};

// Only spaces and tabs are stripped, from both ends. A cell of nothing but blanks becomes empty,
// and the row code treats that as an empty cell. The result views the argument's own characters.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Lower-cases first, so "Part1" and "COLOUR2" match. The numbered lambda accepts the stem followed
// by exactly one digit from 1 to PART_COUNT, and gives a 0-based index. For example, "part3" gives
// 2, while "part0" and "part12" give -1.
std::optional<Column> ColumnNamed(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto numbered = [&lower](std::string_view stem) -> int {
        if (lower.size() != stem.size() + 1 || !lower.starts_with(stem)) return -1;
        const char digit = lower.back();
        return digit >= '1' && digit <= '0' + PART_COUNT ? digit - '1' : -1;
    };
    if (const int k = numbered("part"); k >= 0) return Column{ColumnKind::Part, k};
    // Both spellings yield the same Colour column. A header with "color2" and "colour2" is
    // therefore named twice.
    for (std::string_view stem : {"colour", "color"})
        if (const int k = numbered(stem); k >= 0) return Column{ColumnKind::Colour, k};
    // A dimension column's index is its position in DIMENSION_TABLE, which ColumnName and
    // ModelOfRow index back into.
    for (std::size_t d = 0; d < DIMENSION_TABLE.size(); ++d)
        if (lower == DIMENSION_TABLE[d].key) return Column{ColumnKind::Dimension, static_cast<int>(d)};
    if (lower == "name") return Column{ColumnKind::Name, 0};
    if (lower == "type") return Column{ColumnKind::Type, 0};
    return std::nullopt;
}

// The canonical name used in messages: always the "colour" spelling and a 1-based number. For
// example, Colour with index 1 gives "colour2".
std::string ColumnName(Column column)
{
    switch (column.kind) {
    case ColumnKind::Part:
        return "part" + std::to_string(column.index + 1);
    case ColumnKind::Colour:
        return "colour" + std::to_string(column.index + 1);
    case ColumnKind::Dimension:
        return std::string(DIMENSION_TABLE[static_cast<std::size_t>(column.index)].key);
    case ColumnKind::Name:
        return "name";
    case ColumnKind::Type:
        return "type";
    }
    // Reached only for a value outside the enum's five kinds.
    return {};
}

// The columns the header names, or a UsageError: a header is required, and a name the program does not know
// (a misspelt "colur2") would otherwise be dropped without a word.
std::vector<Column> ReadHeader(const CsvRecord& header, const std::string& source)
{
    // A header the reader already flagged is refused whole, rather than trusted for some columns.
    if (!header.problem.empty()) throw UsageError(source + ": the header row is " + header.problem);
    std::vector<Column> columns;
    // fieldCount counts every field, but the reader stores at most MAX_FIELDS. An index past the
    // stored fields therefore means the header is wider than that limit.
    for (std::size_t i = 0; i < header.fieldCount; ++i) {
        if (i >= header.fields.size())
            throw UsageError(source + ": the header names more than " + std::to_string(MAX_FIELDS) +
                             " columns");
        // Trimmed, so " part1 " in a hand-written header still matches.
        const std::string_view name = Trimmed(header.fields[i]);
        const std::optional<Column> column = ColumnNamed(name);
        if (!column)
            throw UsageError(source + ": the first row must name the columns, and " + Quote(name) +
                             " is not one (known: " + std::string(KNOWN_COLUMNS) + ")");
        // The header is at most MAX_FIELDS wide, so comparing with each earlier column stays
        // cheap.
        for (const Column& other : columns)
            if (other.kind == column->kind && other.index == column->index)
                throw UsageError(source + ": the column " + ColumnName(*column) + " is named twice");
        columns.push_back(*column);
    }
    return columns;
}

std::string Origin(const CsvRecord& record)
{
    std::string origin = "row " + std::to_string(record.row);
    if (record.line != record.row) origin += " (line " + std::to_string(record.line) + ")";
    return origin;
}

// The model of one row: the base settings, then each cell that is not empty (a part column's empty cell is
// an absent part). Reports what is refused; false when the row makes no document.
bool ModelOfRow(const CsvRecord& record, const std::vector<Column>& columns, const std::string& origin,
                Reporter& reporter, CodeModel& model, std::string_view& name)
{
    // A row the reader flagged is reported and skipped without touching the model.
    if (!record.problem.empty()) {
        reporter.problem(origin, record.problem);
        return false;
    }
    // Every row must be exactly as wide as the header. For example, 3 cells under 4 columns
    // reports "3 fields, but the header names 4 columns", with "field" singular for one.
    if (record.fieldCount != columns.size()) {
        reporter.problem(origin, std::to_string(record.fieldCount) +
                                     (record.fieldCount == 1 ? " field" : " fields") +
                                     ", but the header names " + std::to_string(columns.size()) + " columns");
        return false;
    }
    // The type first, whatever its column: it decides the range of the parts.
    std::vector<std::size_t> order(columns.size());
    // Start from header order, with 0, 1, 2 and so on.
    for (std::size_t i = 0; i < columns.size(); ++i)
        order[i] = i;
    // Moves the Type column to the front while keeping the others in header order, so later
    // messages follow the header. ReadHeader lets at most one Type column through.
    std::stable_partition(order.begin(), order.end(),
                          [&columns](std::size_t i) { return columns[i].kind == ColumnKind::Type; });
    for (const std::size_t i : order) {
        const Column column = columns[i];
        const std::string_view cell = Trimmed(record.fields[i]);
        // A default ValueCheck has no error and no warning. Name cells and skipped empty cells
        // therefore fall through the checks below.
        ValueCheck check;
        switch (column.kind) {
        case ColumnKind::Type:
            // An empty type cell keeps the type from --type or the template.
            if (!cell.empty()) check = SetType(model, cell);
            break;
        case ColumnKind::Part:
            // Set even when empty, so an empty part cell removes a part that the options or
            // template gave.
            check = SetPart(model, column.index, cell);
            break;
        case ColumnKind::Colour:
            // An empty colour or dimension cell keeps the base model's value.
            if (!cell.empty()) check = SetColour(model, column.index, cell);
            break;
        case ColumnKind::Dimension:
            if (!cell.empty())
                check = SetDimension(model, DIMENSIONS[static_cast<std::size_t>(column.index)], cell);
            break;
        case ColumnKind::Name:
            // This views the record's field text. It must be used before the next call to
            // reader.next(record) overwrites the record.
            name = cell;
            break;
        }
        // The first refused cell ends the row. Warnings are reported and the row goes on.
        if (!check.error.empty()) {
            reporter.problem(origin, ColumnName(column) + ' ' + Quote(cell) + ": " + check.error);
            return false;
        }
        if (!check.warning.empty())
            reporter.warning(origin, ColumnName(column) + ' ' + Quote(cell) + ": " + check.warning);
    }
    // Checked only after every cell is applied, because it concerns the parts together rather than
    // one cell.
    if (const std::string problem = PartsProblem(model); !problem.empty()) {
        reporter.problem(origin, problem);
        return false;
    }
    return true;
}

} // namespace

int RunBatch(std::span<const std::string> words)
{
    CodeOptions code;
    OutputSettings output;
    ManyFiles files;
    std::vector<OptionSpec> specs;
    AddCodeOptions(specs, code);
    AddOutputOptions(specs, output);
    AddManyFilesOptions(specs, files);
    // What remains after the options must be exactly one path.
    const std::vector<std::string> rest = ParseOptions(words, specs, "batch");
    if (rest.size() != 1)
        throw UsageError(
            "batch takes one CSV file (\"-\" for standard input); see quillmark-cli batch --help");
    const std::string& path = rest.front();

    // A single time, taken once, stamps every document of the run.
    output.options.when = DocumentTime();
    // Built and checked once, then copied into each row's job.
    const BaseModel base = ModelFromOptions(code);
    PrintWarnings(base.warnings);
    DocumentNamer namer(files, output.format, [](std::uint64_t row) { return "row " + std::to_string(row); });

    const bool standardInput = path == "-";
    // "-" reads standard input. O_CLOEXEC keeps the descriptor out of any child process.
    const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw UsageError(Quote(path) + ": " + SystemReason(errno));
    // Closes the file on every way out, including a thrown UsageError, but never closes standard
    // input.
    struct Closer {
        int fd;
        ~Closer()
        {
            if (fd != STDIN_FILENO) ::close(fd);
        }
    } closer{fd};
    // Zero-initialised. If fstat fails, st_mode is 0, so neither the directory check nor S_ISREG
    // later fires.
    struct stat info {};
    // On POSIX systems, open with O_RDONLY succeeds on a directory and only a later read fails.
    // The case is therefore refused here with a clear message.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
        throw UsageError(Quote(path) + ": " + SystemReason(EISDIR));

    const std::string source = standardInput ? "standard input" : path;
    // The reader is handed the interrupt flag, so a long read can stop when it is set.
    CsvReader reader(fd, MAX_ROW_BYTES, MAX_FIELDS, &g_interrupted);
    CsvRecord record;
    bool any = false;
    // Skips blank rows before the header. any is false when the input ends first.
    while ((any = reader.next(record)) && record.blank()) {
    }
    // Tested before the missing-header check, so a failed read is not reported as an empty file.
    if (reader.readError() != 0) throw UsageError(Quote(source) + ": " + SystemReason(reader.readError()));
    if (!any)
        throw UsageError(source + ": no header row; the first row must name the columns (" +
                         std::string(KNOWN_COLUMNS) + ")");
    const std::vector<Column> columns = ReadHeader(record, source);
    // A --name pattern that uses {name} needs a name column. This is refused before any row is
    // read.
    if (namer.usesName() &&
        std::ranges::none_of(columns, [](const Column& column) { return column.kind == ColumnKind::Name; }))
        throw UsageError(source + ": --name uses {name}, and there is no name column");

    // The reporter is told whether standard error is a terminal.
    Reporter reporter(source, ::isatty(STDERR_FILENO) == 1);
    // Only a regular file has a size to report as the total. A pipe leaves the total unset.
    if (S_ISREG(info.st_mode)) reporter.setTotal(static_cast<std::uint64_t>(info.st_size));
    // RunMany's result is the command's exit status.
    return RunMany(files, output, reporter, [&](JobRunner& runner) {
        std::string problem;
        for (;;) {
            if (reader.needsRead()) runner.flush(); // the rows so far need not wait for a slow input
            // The interrupt flag is read before each row, so no new row is submitted once it is
            // set.
            if (g_interrupted || !reader.next(record)) break;
            // Progress is updated for blank rows too, before they are skipped.
            reporter.setRead(reader.bytesConsumed(), record.row);
            if (record.blank()) continue;
            Job job;
            job.origin = Origin(record);
            // Each job starts from its own copy of the base model, so one row's cells never leak
            // into the next.
            job.model = base.model;
            std::string_view name;
            // ModelOfRow has already reported why the row makes no document.
            if (!ModelOfRow(record, columns, job.origin, reporter, job.model, name)) continue;
            // A row the namer refuses is reported and skipped. The rows after it still run.
            if (!namer.name({&job.model, name, record.row}, job, problem)) {
                reporter.problem(job.origin, problem);
                continue;
            }
            runner.submit(std::move(job));
        }
        // A read error after the header is reported rather than thrown, so the documents already
        // submitted still finish.
        if (reader.readError() != 0) reporter.problem("reading", SystemReason(reader.readError()));
    });
}

} // namespace quillmark::cli
