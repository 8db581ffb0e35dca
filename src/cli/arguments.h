#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The options of one command, read from its words: "--mag 150", "--mag=150", "-o FILE", flags, and the
// words left over in order ("--" ends the options).
namespace quillmark::cli {

// A command line the command cannot run: the program says why and exits with status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct OptionSpec {
    std::string_view name; // "mag" for --mag
    char letter = 0;       // 'o' for -o, 0 for none
    bool takesValue = true;
    std::function<void(std::string_view value)> apply; // throws UsageError for a value it cannot take
};

// Applies the options in `words` in their order and returns the other words.
std::vector<std::string> ParseOptions(std::span<const std::string> words, std::span<const OptionSpec> options,
                                      std::string_view command);

// Whether `words` ask for help ("--help" or "-h" before any "--").
bool AsksForHelp(std::span<const std::string> words);

// A whole number from `low` to `high`, or a UsageError naming `what`.
long long ParseWholeNumber(std::string_view text, long long low, long long high, std::string_view what);

// `text` in double quotes, as messages show a value the user gave.
std::string Quote(std::string_view text);

} // namespace quillmark::cli
