#include "cli/csv_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillmark::cli {

namespace {

constexpr std::size_t BUFFER_BYTES = 1 << 16;

} // namespace

CsvReader::CsvReader(int fd, std::size_t maxRecordBytes, std::size_t maxFields, const std::atomic<bool>* stop)
    : _fd(fd), _stop(stop), _maxRecordBytes(maxRecordBytes), _maxFields(maxFields), _buffer(BUFFER_BYTES)
{}

bool CsvReader::fill()
{
    if (_eof) return false;
    _position = 0;
    _end = 0;
    for (;;) {
        const ssize_t got = ::read(_fd, _buffer.data(), _buffer.size());
        if (got < 0 && errno == EINTR && !(_stop && *_stop)) continue;
        if (got < 0 && errno == EINTR) {
            _eof = true;
            return false;
        }
        if (got <= 0) {
            if (got < 0) _readError = errno;
            _eof = true;
            return false;
        }
        _end = static_cast<std::size_t>(got);
        _bytesRead += _end;
        return true;
    }
}

void CsvReader::detectSeparator()
{
    // The first line as far as the buffer holds it, quotes skipped.
    bool quoted = false;
    bool comma = false;
    bool semicolon = false;
    for (std::size_t i = _position; i < _end; ++i) {
        const char c = _buffer[i];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        comma |= c == ',';
        semicolon |= c == ';';
    }
    if (semicolon && !comma) _separator = ';';
}

bool CsvReader::next(CsvRecord& record)
{
    if (!_started) {
        _started = true;
        if (!fill()) return false;
        // A byte order mark split over two reads is not worth the code: the first read holds three bytes.
        if (_end >= 3 && std::memcmp(_buffer.data(), "\xEF\xBB\xBF", 3) == 0) _position = 3;
        detectSeparator();
    }
    if (_position >= _end && !fill()) return false;

    record.fieldCount = 0;
    record.problem.clear();
    record.row = ++_row;
    record.line = _line;
    std::size_t recordBytes = 0;
    bool tooLong = false;

    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterQuoted };
    State state = State::FieldStart;
    std::string* field = nullptr;
    auto startField = [&] {
        ++record.fieldCount;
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
        if (record.problem.empty()) record.problem = problem;
    };
    startField();

    for (;;) {
        if (_position >= _end && !fill()) {
            if (_readError != 0) fail("the file could not be read to its end");
            if (state == State::Quoted) fail("a quoted field is not closed before the end of the file");
            return true;
        }
        const char c = _buffer[_position++];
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
