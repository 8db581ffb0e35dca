#pragma once

#include "model/code_type.h"

#include <cstdint>
#include <string>
#include <string_view>

// The Pharmacode rule and the check that keeps a part's text a number the rule can carry.
//
// Numbering the bars from the right from 0, bar i is worth 2^i when narrow and 2^(i+1) when wide; the
// value of a code is the sum. Every whole number from 1 to 131070 has exactly one pattern of 1 to 16 bars.
namespace quillmark {

inline constexpr int PART_MAX = RowOf(CodeType::Parts).high; // 65534: fifteen wide bars

// The bar pattern of the number in `text`: "N" narrow, "W" wide, leftmost bar first. Empty for 0, for the
// empty text and for anything that is not a positive number; numbers above 131070 give sixteen bars that do
// not carry them.
std::string PharmacodePattern(std::string_view text);

// The bar pattern of `value`: empty for 0 and below; values above 131070 give sixteen bars that do not carry
// them.
std::string PharmacodePattern(std::int32_t value);

// The two-track pattern of `value`: "L" a bar on the lower track, "U" on the upper track, "F" a full bar,
// leftmost first; the digits 1, 2 and 3 of the value in bijective base 3. Empty for 0 and below.
std::string TwoTrackPattern(std::int32_t value);

// The pattern of `value` in a code of `type`.
std::string PatternOf(CodeType type, std::int32_t value);

bool InputFilter1(std::string_view text); // only the digits 0 to 9 (true for the empty text)
bool InputFilter2(std::string_view text, CodeType type = CodeType::Parts); // not above the type's largest

enum class EntryError { None, NumbersOnly, TooLarge, TooLong };

// The message the alert window shows for an entry error in a code of `type` ("" for None).
std::string EntryMessage(EntryError error, CodeType type = CodeType::Parts);

struct EntryCheck {
    EntryError error = EntryError::None;
    std::string text; // what the field must hold after the check
};

// The longest text a part field holds: the largest part with three leading zeros.
inline constexpr std::size_t PART_MAX_LENGTH = 8;

// The check run when the user changes a part field from `before` to `after`. A text that breaks the rule
// (a non-digit anywhere, or a number above the largest of `type`) or is longer than the field holds is
// refused as a whole: the field goes back to `before`, and the first rule broken is reported. Should
// `before` break the rule too, its last characters are dropped until it keeps it, and it is made to fit
// (FitPart). The smallest value of a type is not checked here, where the user may still be typing it.
EntryCheck CheckEntry(std::string_view before, std::string_view after, CodeType type = CodeType::Parts);

// The longest start of `text` that keeps the rule of `type` (the empty text keeps it).
std::string ValidPart(std::string_view text, CodeType type = CodeType::Parts);

// A text that keeps the rule, made to fit a part field: an overlong one loses its leading zeros, which leaves
// the same number in at most five digits.
std::string FitPart(std::string_view text);

} // namespace quillmark
