#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// Comma-separated values (RFC 4180) read one record at a time from a file descriptor, in memory bounded by
// the longest record allowed, however many records the file holds.
//
// Fields may be quoted ("a ""b"", c" is the field a "b", c), and a quoted field may run over line ends.
// Records end with CRLF, LF or CR. A UTF-8 byte order mark before the first record is skipped. When the first
// line that is not blank holds semicolons and no comma, the semicolon separates the fields (as spreadsheets
// write CSV where the comma is the decimal point). Both are found however the first line arrives: a pipe may
// hand it over a byte at a time.
namespace quillmark::cli {

struct CsvRecord {
    // The fields, whose storage is kept from record to record; only the first `fieldCount` are this record's,
    // and at most `maxFields` are kept (the count goes on).
    std::vector<std::string> fields;
    std::size_t fieldCount = 0;
    std::uint64_t row = 0;  // 1 for the first record
    std::uint64_t line = 0; // the line it starts on, 1 for the first
    std::string problem;    // why the record is not well formed; its fields are then incomplete

    bool blank() const { return fieldCount == 1 && fields[0].empty() && problem.empty(); }
};

class CsvReader {
public:
    // Reads up to `size` bytes into `buffer` as read(2) does: the count, 0 at the end, -1 with errno set.
    using ReadFunction = std::function<ssize_t(char* buffer, std::size_t size)>;

    // Reads from `fd` (not closed by the reader); a record longer than `maxRecordBytes` is reported as a
    // problem and skipped, not kept. A read interrupted by a signal ends the input once `stop` is set.
    CsvReader(int fd, std::size_t maxRecordBytes, std::size_t maxFields,
              const std::atomic<bool>* stop = nullptr);
    // Reads through `read` instead of a file descriptor.
    CsvReader(ReadFunction read, std::size_t maxRecordBytes, std::size_t maxFields,
              const std::atomic<bool>* stop = nullptr);

    // Reads the next record into `record`; false at the end of the input or after a read error.
    bool next(CsvRecord& record);

    // Whether the next record needs a read from the file descriptor first, which may wait on a pipe.
    bool needsRead() const { return _position >= _end; }

    int readError() const { return _readError; } // errno of a failed read, 0 when none
    std::uint64_t bytesConsumed() const { return _bytesRead - (_end - _position); } // up to the last record

private:
    bool fill();
    bool readMore(); // appends one read to the buffer; false at the end of the input
    void startFirstLine();
    void detectSeparator();

    ReadFunction _read;
    const std::atomic<bool>* _stop;
    std::size_t _maxRecordBytes;
    std::size_t _maxFields;
    std::vector<char> _buffer;
    std::size_t _position = 0;
    std::size_t _end = 0;
    bool _eof = false;
    bool _started = false;
    int _readError = 0;
    char _separator = ',';
    std::uint64_t _row = 0;
    std::uint64_t _line = 1;
    std::uint64_t _bytesRead = 0;
};

} // namespace quillmark::cli
