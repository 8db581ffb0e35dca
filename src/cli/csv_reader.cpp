/*
 * Splits the input into records with a byte-by-byte state machine, copying each field into the
 * caller's CsvRecord as its bytes arrive, so only one fixed buffer is held however long a record
 * is. The first call to next reads ahead until the first non-blank line is whole, steps over a
 * byte order mark and chooses the separator from that line. Later calls refill the buffer from its
 * start whenever it is used up, so a record may run over any number of refills. readMore, fill and
 * next share the position, end, end-of-input and line count.
 */
#include "cli/csv_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace quillmark::cli {

namespace {

// The buffer never grows: fill starts it over at offset 0, and a record longer than this is still
// read whole, because its bytes are already copied into the fields.
constexpr std::size_t BUFFER_BYTES = 1 << 16;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

} // namespace

CsvReader::CsvReader(int fd, std::size_t maxRecordBytes, std::size_t maxFields, const std::atomic<bool>* stop)
    : CsvReader([fd](char* buffer, std::size_t size) { return ::read(fd, buffer, size); }, maxRecordBytes,
                maxFields, stop)
{}

CsvReader::CsvReader(ReadFunction read, std::size_t maxRecordBytes, std::size_t maxFields,
                     const std::atomic<bool>* stop)
    : _read(std::move(read)), _stop(stop), _maxRecordBytes(maxRecordBytes), _maxFields(maxFields),
      _buffer(BUFFER_BYTES)
{}

bool CsvReader::readMore()
{
    // Once the end or a failure is seen, no further read is made, even if the descriptor could
    // give more.
    if (_eof) return false;
    for (;;) {
        // A full buffer asks for 0 bytes, which read(2) answers with 0, taken as the end; so this
        // is called only while _end is below the buffer's size.
        const ssize_t got = _read(_buffer.data() + _end, _buffer.size() - _end);
        // An interrupted read is retried unless stop is set; then it ends the input as end of file
        // does, with no read error kept.
        if (got < 0 && errno == EINTR && !(_stop && *_stop)) continue;
        if (got <= 0) {
            if (got < 0 && errno != EINTR) _readError = errno;
            _eof = true;
            return false;
        }
        _end += static_cast<std::size_t>(got);
        _bytesRead += static_cast<std::size_t>(got);
        return true;
    }
}

bool CsvReader::fill()
{
    if (_eof) return false;
    // Discards every buffered byte, so it is called only once _position has reached _end.
    _position = 0;
    _end = 0;
    return readMore();
}

void CsvReader::startFirstLine()
{
    _position = 0;
    _end = 0;
    // Reads on until the first line that is not blank is whole, the buffer full or the input at its end: a
    // pipe hands over what its writer has written, which may end within the byte order mark or the header.
    std::size_t scanned = 0;
    bool quoted = false;
    bool content = false;
    bool whole = false;
    // Stops at a full buffer too, so a first line longer than the buffer is judged only from the
    // part it holds.
    while (!whole && _end < _buffer.size() && readMore()) {
        if (scanned == 0) {
            // Bytes that begin a byte order mark wait for the rest of it; a whole one is no part of the line.
            if (std::memcmp(_buffer.data(), BYTE_ORDER_MARK.data(), std::min(_end, BYTE_ORDER_MARK.size())) ==
                0) {
                // A pipe that hands over only the first two bytes of the mark matches on those two
                // and reads again for the third.
                if (_end < BYTE_ORDER_MARK.size()) continue;
                scanned = BYTE_ORDER_MARK.size();
            }
        }
        for (; scanned < _end && !whole; ++scanned) {
            const char c = _buffer[scanned];
            if (c == '"') quoted = !quoted;
            const bool lineEnd = !quoted && (c == '\n' || c == '\r');
            // Line ends before any content leave whole false, so blank leading lines are read
            // past; a line end inside quotes counts as content.
            whole = lineEnd && content;
            content |= !lineEnd;
        }
    }
    if (_end >= BYTE_ORDER_MARK.size() &&
        std::memcmp(_buffer.data(), BYTE_ORDER_MARK.data(), BYTE_ORDER_MARK.size()) == 0)
        _position = BYTE_ORDER_MARK.size();
    detectSeparator();
}

void CsvReader::detectSeparator()
{
    // The first line that is not blank, as far as the buffer holds it, quotes skipped.
    std::size_t i = _position;
    while (i < _end && (_buffer[i] == '\n' || _buffer[i] == '\r'))
        ++i;
    bool quoted = false;
    bool comma = false;
    bool semicolon = false;
    for (; i < _end; ++i) {
        const char c = _buffer[i];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        comma |= c == ',';
        semicolon |= c == ';';
    }
    // A header part1;part2;name gives ';', while a;b,c keeps ',': one comma outside quotes keeps
    // the comma.
    if (semicolon && !comma) _separator = ';';
}

bool CsvReader::next(CsvRecord& record)
{
    if (!_started) {
        _started = true;
        startFirstLine();
    }
    // A file ending in a line end gives false here, not an extra empty record.
    if (_position >= _end && !fill()) return false;

    record.fieldCount = 0;
    record.problem.clear();
    // Rows are counted for every record, blank ones and those with problems included.
    record.row = ++_row;
    record.line = _line;
    std::size_t recordBytes = 0;
    bool tooLong = false;

    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterQuoted };
    State state = State::FieldStart;
    std::string* field = nullptr;
    auto startField = [&] {
        ++record.fieldCount;
        // Beyond maxFields the field is counted but its bytes are dropped; fields kept from
        // earlier records are cleared, not freed.
        if (record.fieldCount <= _maxFields) {
            if (record.fields.size() < record.fieldCount) record.fields.emplace_back();
            field = &record.fields[record.fieldCount - 1];
            field->clear();
        } else {
            field = nullptr;
        }
    };
    auto append = [&](char c) {
        if (field && !tooLong) field->push_back(c);
    };
    auto fail = [&](const char* problem) {
        // Only the first problem is kept; the length limit assigns its message directly and so
        // replaces any earlier one.
        if (record.problem.empty()) record.problem = problem;
    };
    startField();

    for (;;) {
        if (_position >= _end && !fill()) {
            if (_readError != 0) fail("the file could not be read to its end");
            if (state == State::Quoted) fail("a quoted field is not closed before the end of the file");
            // The record read so far is returned even without a line end; the next call then finds
            // nothing and returns false.
            return true;
        }
        const char c = _buffer[_position++];
        // Reading goes on to the record's end after the limit, so the next record starts in step;
        // from here append keeps nothing.
        if (++recordBytes > _maxRecordBytes && !tooLong) {
            tooLong = true;
            record.problem = "longer than " + std::to_string(_maxRecordBytes) + " bytes";
            for (std::size_t k = 0; k < record.fieldCount && k < record.fields.size(); ++k)
                std::string().swap(record.fields[k]); // give the memory back
        }

        if (state == State::Quoted) {
            if (c == '"') {
                state = State::QuoteInQuoted;
            } else {
                if (c == '\n') ++_line;
                append(c);
            }
            continue;
        }
        if (state == State::QuoteInQuoted) {
            // A doubled quote is one literal quote; any other byte closes the field and falls
            // through to be handled as if outside quotes.
            if (c == '"') {
                append('"');
                state = State::Quoted;
                continue;
            }
            state = State::AfterQuoted;
        }

        if (c == _separator) {
            startField();
            state = State::FieldStart;
        } else if (c == '\n' || c == '\r') {
            ++_line;
            if (c == '\r') {
                // CRLF is one line end; a CR alone is one too.
                if (_position >= _end) fill();
                if (_position < _end && _buffer[_position] == '\n') ++_position;
            }
            return true;
        } else if (c == '"') {
            if (state == State::FieldStart) {
                state = State::Quoted;
            } else {
                // A stray quote is kept as text and reported, so the record still has all its
                // fields.
                fail(state == State::AfterQuoted ? "text after a closing quote"
                                                 : "a quote inside a field that does not start with one");
                append(c);
            }
        } else {
            if (state == State::AfterQuoted) fail("text after a closing quote");
            if (state == State::FieldStart) state = State::Unquoted;
            append(c);
        }
    }
}

} // namespace quillmark::cli
