#pragma once

#include "model/code.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The settings comment: 26 lines of CR "%%qlmk " value in every document's header comments, holding the
// parts, their colours (red, green, blue of each), the four dimension texts, the version and "Saved".
namespace quillmark {

inline constexpr std::string_view SETTINGS_SEPARATOR = "\r%%qlmk ";
inline constexpr int SETTINGS_LINE_COUNT = 26;

// Where each value stands among the settings lines, counted from 0.
inline constexpr std::size_t FIRST_PART_LINE = 0;
inline constexpr std::size_t FIRST_COLOUR_LINE = FIRST_PART_LINE + PART_COUNT; // red, green, blue of each part
inline constexpr std::size_t FIRST_DIMENSION_LINE = FIRST_COLOUR_LINE + 3 * PART_COUNT; // the table's order
static_assert(FIRST_DIMENSION_LINE + DIMENSION_COUNT + 2 == SETTINGS_LINE_COUNT);      // version, "Saved"

// The values of the settings lines of `document`, line 1 first: each runs up to the next separator, the last
// to the end of the document. A document cut off within its settings holds fewer than SETTINGS_LINE_COUNT.
std::vector<std::string_view> SettingsValues(std::string_view document);

// What the 26 lines cannot say follows them, one line a setting, each a key, a space and its value: "type
// two-track" for a code of any type but parts. A reader of the 26 lines does not read them; a reader skips a
// key it does not know, which a later version may add.
inline constexpr std::string_view TYPE_KEY = "type";
// "ink2 process 0 100 100 0", "ink3 spot 0 90 85 0 Brand Red": a part whose ink is not its screen colour's.
inline constexpr std::string_view INK_KEY = "ink";

// The extra lines of `values` (SettingsValues of a document): each key with its value.
struct ExtraSetting {
    std::string_view key;
    std::string_view value;
};
std::vector<ExtraSetting> ExtraSettings(std::span<const std::string_view> values);

// The 26 lines of `code`, each starting with the separator, no line end after the last, then the extra lines
// its settings need.
std::string PrefsOut(const Code& code);

} // namespace quillmark
