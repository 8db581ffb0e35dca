/*
 * Parses one command's words against a table of OptionSpec. Each word is either an option, matched
 * by long name or by letter and passed to its apply callback, or a leftover word returned in
 * order. A value comes attached ("--mag=150", "-o150") or from the next word. A bad option throws
 * UsageError pointing to the command's help, and Quote escapes control characters in any user text
 * a message shows.
 */
#include "cli/arguments.h"

#include <charconv>
#include <optional>

namespace quillmark::cli {

namespace {

const OptionSpec* FindOption(std::span<const OptionSpec> options, std::string_view name, char letter)
{
    // The first match wins. An empty name and letter 0 never match, so "--=5" (empty name, no
    // letter) is reported as an unknown option.
    for (const OptionSpec& option : options)
        if ((!name.empty() && option.name == name) || (letter != 0 && option.letter == letter))
            return &option;
    return nullptr;
}

} // namespace

std::vector<std::string> ParseOptions(std::span<const std::string> words, std::span<const OptionSpec> options,
                                      std::string_view command)
{
    std::vector<std::string> rest;
    const std::string seeHelp = "; see quillmark-cli " + std::string(command) + " --help";
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A lone "-" is a word (standard input or output); so is every word after "--".
        if (word == "--") {
            // Words after "--" are taken as they are, even "-x" or "--mag".
            rest.insert(rest.end(), words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
            break;
        }
        if (word.size() < 2 || word[0] != '-') {
            rest.push_back(word);
            continue;
        }

        std::string_view name;
        char letter = 0;
        std::optional<std::string_view> attached; // the value in "--mag=150" or "-oFILE"
        if (word[1] == '-') {
            name = std::string_view(word).substr(2);
            if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
                attached = name.substr(equals + 1);
                name = name.substr(0, equals);
            }
        } else {
            // A negative number is a word, not an option: "seq -- 5 -3" is not needed for "--bwa -20".
            if (word[1] >= '0' && word[1] <= '9') {
                rest.push_back(word);
                continue;
            }
            letter = word[1];
            // Short flags cannot be bundled. "-vx" gives "x" as an attached value, and a flag then
            // fails with "takes no value".
            if (word.size() > 2) attached = std::string_view(word).substr(2);
        }

        const OptionSpec* option = FindOption(options, name, letter);
        if (!option)
            throw UsageError("unknown option " + Quote(word) + " for " + std::string(command) + seeHelp);
        // The message uses the long name whenever the option has one, even if the letter was
        // typed: "-m" for mag shows "--mag".
        const std::string shown =
            option->name.empty() ? std::string{'-', letter} : "--" + std::string(option->name);
        if (!option->takesValue) {
            if (attached) throw UsageError(shown + " takes no value" + seeHelp);
            option->apply({});
            continue;
        }
        if (attached) {
            option->apply(*attached);
        } else if (i + 1 < words.size()) {
            // The next word is taken even if it starts with "-", so "--bwa -20" gives "-20". The
            // ++i keeps it from being read again as an option.
            option->apply(words[++i]);
        } else {
            throw UsageError(shown + " needs a value" + seeHelp);
        }
    }
    return rest;
}

bool AsksForHelp(std::span<const std::string> words)
{
    for (const std::string& word : words) {
        if (word == "--") return false;
        if (word == "--help" || word == "-h") return true;
    }
    return false;
}

long long ParseWholeNumber(std::string_view text, long long low, long long high, std::string_view what)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    // from_chars rejects a leading '+' or space. ptr != end rejects trailing text such as "15x",
    // and values that overflow long long set ec.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end || value < low || value > high)
        throw UsageError(std::string(what) + ' ' + Quote(text) + " is not a whole number from " +
                         std::to_string(low) + " to " + std::to_string(high));
    return value;
}

std::string Quote(std::string_view text)
{
    // A control character would break the message's line, or the terminal: it is shown as an escape.
    static constexpr char HEX[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            quoted += "\\x";
            quoted += HEX[byte >> 4];
            quoted += HEX[byte & 15];
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

} // namespace quillmark::cli
