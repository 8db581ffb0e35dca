#pragma once

#include <string>
#include <string_view>
#include <vector>

// JSON text written as it is produced, two spaces of indent per level. Strings are escaped as JSON asks,
// and bytes that are not UTF-8 (a file name may hold any) become U+FFFD, so the output always parses.
namespace quillmark::cli {

class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name); // then the member's value
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(double number); // shortest text that reads back as the same double; null when not finite
    void value(bool flag);

    const std::string& text() const { return _out; }

private:
    void beforeValue();
    void close(char bracket);

    std::string _out;
    // For each open object or array: whether it has a member yet.
    std::vector<bool> _hasMember;
    bool _afterKey = false;
};

} // namespace quillmark::cli
