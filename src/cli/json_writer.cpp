/*
 * Builds indented JSON text in one string as calls arrive, with no tree kept in memory. A stack
 * holds one flag per open object or array, recording whether that container has a member yet.
 * beforeValue uses the flag to place the comma, the newline and two spaces per open level. key
 * sets a flag so that the member's value follows on the same line after ": ". Callers must pair
 * each begin with its end and follow each key with exactly one value or container. Strings pass
 * through AppendString, which escapes them and checks their UTF-8.
 */
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>

namespace quillmark::cli {

namespace {

// The length of the UTF-8 sequence starting at `at`, or 0 when it is not a well-formed one (overlong forms,
// surrogates and values above U+10FFFF included).
std::size_t Utf8Length(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    // C0 and C1 would start overlong two-byte forms, and F5 to FF would go past U+10FFFF. Stray
    // continuation bytes 80 to BF also land in the else branch and are rejected.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 the second byte must be at least A0, which rejects overlong three-byte forms.
        // After ED it must be at most 9F, which keeps out the surrogates U+D800 to U+DFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 the second byte must be at least 90, which rejects overlong four-byte forms.
        // After F4 it must be at most 8F, which caps the value at U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed.
    if (at + length > text.size()) return 0;
    // Only the second byte has the narrower range; the others are any continuation byte.
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    return length;
}

void AppendString(std::string& out, std::string_view text)
{
    static constexpr char HEX[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8Length(text, i);
            if (length == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += HEX[c >> 4];
                out += HEX[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

} // namespace

void JsonWriter::beforeValue()
{
    // The value of a key goes straight after ": ", with no comma or newline.
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    // A value at the top level has no container, so no separator or indent comes before it.
    if (!_hasMember.empty()) {
        if (_hasMember.back()) _out += ',';
        _hasMember.back() = true;
        _out += '\n';
        // The indent is two spaces per open level, so a member of an object inside an array gets
        // four spaces.
        _out.append(2 * _hasMember.size(), ' ');
    }
}

void JsonWriter::close(char bracket)
{
    // An empty container closes right after its opening bracket as {} or [], with no newline
    // between them.
    const bool any = _hasMember.back();
    _hasMember.pop_back();
    if (any) {
        _out += '\n';
        _out.append(2 * _hasMember.size(), ' ');
    }
    _out += bracket;
    // Closing the outermost container ends the line.
    if (_hasMember.empty()) _out += '\n';
}

void JsonWriter::beginObject()
{
    beforeValue();
    _out += '{';
    _hasMember.push_back(false);
}

void JsonWriter::endObject()
{
    close('}');
}

void JsonWriter::beginArray()
{
    beforeValue();
    _out += '[';
    _hasMember.push_back(false);
}

void JsonWriter::endArray()
{
    close(']');
}

void JsonWriter::key(std::string_view name)
{
    beforeValue();
    AppendString(_out, name);
    _out += ": ";
    _afterKey = true;
}

void JsonWriter::value(std::string_view text)
{
    beforeValue();
    AppendString(_out, text);
}

void JsonWriter::value(double number)
{
    beforeValue();
    // JSON has no NaN or Infinity, so those values become null.
    if (!std::isfinite(number)) {
        _out += "null";
        return;
    }
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    _out.append(buffer, ec == std::errc{} ? end : buffer);
}

void JsonWriter::value(bool flag)
{
    beforeValue();
    _out += flag ? "true" : "false";
}

} // namespace quillmark::cli
