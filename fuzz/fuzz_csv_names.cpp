// The CSV reader and the file names of batch, on any bytes.
//
// The input is one byte that chooses how the CSV arrives (in pieces of up to that many bytes, with reads
// interrupted now and then), a --name pattern up to a NUL byte, and the CSV file. The reader must give the
// same records whether the file arrives whole or in pieces; every name made from a row's values must be a
// file name inside the folder; and the names a run has given must be told apart exactly.
#include "cli/arguments.h"
#include "cli/code_settings.h"
#include "cli/csv_reader.h"
#include "cli/output_names.h"
#include "output/formats.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace quillmark;
using namespace quillmark::cli;

constexpr std::size_t MAX_RECORD_BYTES = 4096;
constexpr std::size_t MAX_FIELDS = 8;
constexpr std::size_t MAX_RECORDS = 2000;

struct Record {
    std::vector<std::string> fields;
    std::size_t fieldCount = 0;
    std::uint64_t row = 0;
    std::uint64_t line = 0;
    std::string problem;

    bool operator==(const Record&) const = default;
};

// The records of `csv`, read in pieces of at most `piece` bytes (0: as much as the reader asks for).
std::vector<Record> ReadAll(std::string_view csv, std::size_t piece)
{
    std::size_t at = 0;
    unsigned calls = 0;
    CsvReader reader(
        [&](char* buffer, std::size_t size) -> ssize_t {
            if (piece > 0 && ++calls % 7 == 0) {
                errno = EINTR; // retried, as a signal that is not an interrupt of the run
                return -1;
            }
            const std::size_t length =
                std::min({size, csv.size() - at, piece > 0 ? 1 + calls % piece : size});
            std::memcpy(buffer, csv.data() + at, length);
            at += length;
            return static_cast<ssize_t>(length);
        },
        MAX_RECORD_BYTES, MAX_FIELDS);
    std::vector<Record> records;
    CsvRecord record;
    while (records.size() < MAX_RECORDS && reader.next(record)) {
        if (record.fieldCount == 0 || record.fields.size() < std::min(record.fieldCount, MAX_FIELDS) ||
            record.row != records.size() + 1 || (!records.empty() && record.line < records.back().line))
            std::abort();
        const std::size_t kept = std::min(record.fieldCount, MAX_FIELDS);
        for (std::size_t k = 0; k < kept; ++k)
            if (record.fields[k].size() > MAX_RECORD_BYTES) std::abort();
        records.push_back({{record.fields.begin(), record.fields.begin() + static_cast<std::ptrdiff_t>(kept)},
                           record.fieldCount,
                           record.row,
                           record.line,
                           record.problem});
    }
    if (reader.readError() != 0) std::abort();
    return records;
}

// A name inside the --out folder: not empty, no "/", not "." or "..".
void CheckFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t piece = data[0] % 32;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t nul = rest.find('\0');
    const std::string_view patternText =
        nul == std::string_view::npos ? std::string_view() : rest.substr(0, nul);
    const std::string_view csv = nul == std::string_view::npos ? rest : rest.substr(nul + 1);

    const std::vector<Record> whole = ReadAll(csv, 0);
    if (piece > 0 && ReadAll(csv, piece) != whole) std::abort();

    std::optional<NamePattern> pattern;
    try {
        pattern.emplace(patternText);
    } catch (const UsageError&) {
        return 0;
    }
    // Each row's fields as part 1, the magnification and the name, as batch takes them.
    const OutputFormat* fixed = data[0] & 0x20 ? FindFormat("pdf") : nullptr;
    NamesGiven given;
    std::map<std::string, std::uint64_t, std::less<>> taken;
    std::string name;
    std::string problem;
    for (const Record& record : whole) {
        CodeModel model;
        model.parts[0] = "1";
        model.magText = "100";
        const auto field = [&](std::size_t k) {
            return k < record.fields.size() ? std::string_view(record.fields[k]) : std::string_view();
        };
        if (!SetPart(model, 0, field(0)).error.empty()) continue;
        if (!field(1).empty() && !SetDimension(model, Dimension::Mag, field(1)).error.empty()) continue;
        if (!pattern->expand({&model, field(2), record.row}, name, problem)) continue;
        CheckFileName(name);
        const OutputName resolved = ResolveOutputName(name, fixed);
        if (!resolved.problem.empty()) continue;
        CheckFileName(resolved.name);

        const std::uint64_t first = given.take(resolved.name, record.row);
        const auto [at, isNew] = taken.try_emplace(resolved.name, record.row);
        if (first != (isNew ? 0 : at->second)) std::abort();
    }
    return 0;
}
