#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The kinds of Pharmacode the program makes. Parts is the code of up to five parts, each of 0 to 65534 in its
// own ink; the other two types carry one number in part 1, in one ink.
//
// One value: 3 to 131070, two to sixteen bars of the one-track rule (65535 to 131070 take exactly sixteen).
// Two-track: 4 to 64,570,080, the value written in base 3 with the digits 1, 2 and 3, most significant
// first; each digit is a bar on the lower track (1), the upper track (2) or both (3): at most sixteen bars,
// 3 x (3^16 - 1) / 2 = 64,570,080. (BWIPP pharmacode.ps.src and pharmacode2.ps.src; the Zint manual.)
namespace quillmark {

enum class CodeType { Parts, OneValue, TwoTrack };

struct CodeTypeRow {
    CodeType type;
    std::string_view key;   // the command line's --type, the CSV column and the settings line
    std::string_view title; // its item in the Code menu
    std::string_view noun;  // in messages: "a one-value Pharmacode runs from 3 to 131070"
    std::int32_t low;       // the smallest value the type carries
    std::int32_t high;      // the largest
};

inline constexpr std::array<CodeTypeRow, 3> CODE_TYPES{{
    {CodeType::Parts, "parts", "Pharmacode in &Parts", "Pharmacode in parts", 0, 65534},
    {CodeType::OneValue, "one-value", "Pharmacode, &One Value", "one-value Pharmacode", 3, 131070},
    {CodeType::TwoTrack, "two-track", "&Two-Track Pharmacode", "two-track Pharmacode", 4, 64570080},
}};

constexpr const CodeTypeRow& RowOf(CodeType type)
{
    return CODE_TYPES[static_cast<std::size_t>(type)];
}

// The type whose key is `key`, or nullptr.
constexpr const CodeTypeRow* FindCodeType(std::string_view key)
{
    for (const CodeTypeRow& row : CODE_TYPES)
        if (row.key == key) return &row;
    return nullptr;
}

// Whether every part but the first is in use: only in the code of parts.
constexpr bool HasParts(CodeType type)
{
    return type == CodeType::Parts;
}

static_assert(
    [] {
        for (std::size_t k = 0; k < CODE_TYPES.size(); ++k)
            if (static_cast<std::size_t>(CODE_TYPES[k].type) != k) return false;
        return true;
    }(),
    "the table holds the types in their order");

} // namespace quillmark
