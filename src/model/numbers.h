#pragma once

#include <cstdint>
#include <ios>
#include <string>
#include <string_view>

// The program's conversions between field texts and numbers. A field text is read as its leading decimal
// number; numbers go back into fields, settings and PostScript as plain decimal text that a PostScript
// interpreter, the settings reader and a person all read the same way.
namespace quillmark {

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether two names are the same, ASCII letters compared without case: "PDF" names the format "pdf".
constexpr bool SameName(std::string_view a, std::string_view b)
{
    constexpr auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (lower(a[k]) != lower(b[k])) return false;
    return true;
}

// The leading decimal number of `text` (optional sign, digits, optional fraction; leading blanks skipped),
// or 0 when the text does not begin with one. Never infinite: a number too large for a double saturates.
double TextToNumber(std::string_view text);

// Whether TextToNumber reads the whole text, so the text says no more and no less than its number. The
// empty text, which reads as 0, counts as a number.
bool IsNumberText(std::string_view text);

// Plain decimal text: "." as point, "-" for negatives, no exponent, whole values without a point, and nine
// significant digits, so that every 32-bit float reads back as the same float.
std::string NumberToText(double value);

// `value` in the notation `std::ios_base::fixed` or `scientific` with `digits` digits after the point, as
// printf's %.*f and %.*e write it ("12.35", "1.23456789e+01") with "." as the point in any locale: the
// one conversion from a double to text that every build of the program has.
std::string DecimalText(double value, int digits, std::ios_base::fmtflags notation);

// A double held as a float, saturating at the largest float: no text, however large its number, makes the
// narrowing undefined.
float NarrowToFloat(double value);

// Truncation toward zero that saturates at the ends of the range and maps NaN to 0.
std::int32_t TruncToInt32(double value);
std::int64_t TruncToInt64(double value);

} // namespace quillmark
