#include "model/pharmacode.h"

#include "model/numbers.h"

#include <algorithm>
#include <cstdint>

namespace quillmark {

namespace {

// Readers take at most sixteen bars (the reference list of the one-track and the two-track code).
constexpr int MAX_BARS = 16;
static_assert(RowOf(CodeType::OneValue).high == (1 << (MAX_BARS + 1)) - 2, "sixteen wide bars carry it");
static_assert(PART_MAX == (1 << MAX_BARS) - 2, "fifteen wide bars carry the largest part");
static_assert(RowOf(CodeType::TwoTrack).high == 3 * (43046721 - 1) / 2, "sixteen full bars: 3^16 = 43046721");

} // namespace

std::string PharmacodePattern(std::string_view text)
{
    return PharmacodePattern(TruncToInt32(TextToNumber(text)));
}

std::string PharmacodePattern(std::int32_t value)
{
    std::int32_t n = value;

    // k bars carry 2^k - 1 to 2^(k+1) - 2; numbers no count of bars can carry get the most there is.
    int barCount = 0;
    while (barCount < MAX_BARS && n > (std::int32_t{2} << barCount) - 2)
        ++barCount;

    // From the right: a bar whose place value 2^j divides what is left is wide (worth 2^j), otherwise narrow
    // (worth 2^(j-1)).
    std::string pattern(static_cast<std::size_t>(barCount), 'N');
    for (int j = 1; j <= barCount; ++j) {
        const std::int32_t p = std::int32_t{1} << j;
        const auto position = static_cast<std::size_t>(barCount - j);
        if (n % p == 0) {
            pattern[position] = 'W';
            n -= p;
        } else {
            n -= p / 2;
        }
    }
    return pattern;
}

std::string TwoTrackPattern(std::int32_t value)
{
    // Bijective base 3: the last digit is the remainder in 1..3, and what is left is carried on.
    std::string pattern;
    for (std::int32_t n = value; n > 0;) {
        const std::int32_t digit = (n - 1) % 3 + 1;
        pattern.insert(pattern.begin(), "LUF"[digit - 1]);
        n = (n - digit) / 3;
    }
    return pattern;
}

std::string PatternOf(CodeType type, std::int32_t value)
{
    return type == CodeType::TwoTrack ? TwoTrackPattern(value) : PharmacodePattern(value);
}

bool InputFilter1(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsDigit);
}

bool InputFilter2(std::string_view text, CodeType type)
{
    return TextToNumber(text) <= RowOf(type).high;
}

std::string EntryMessage(EntryError error, CodeType type)
{
    switch (error) {
    case EntryError::None:
        return "";
    case EntryError::NumbersOnly:
        return "Numbers Only Please!";
    case EntryError::TooLarge:
        return std::to_string(RowOf(type).high) + " is the MAX!";
    case EntryError::TooLong:
        static_assert(PART_MAX_LENGTH == 8);
        return "8 digits is the MAX!";
    }
    return "";
}

EntryCheck CheckEntry(std::string_view before, std::string_view after, CodeType type)
{
    EntryError error = EntryError::None;
    if (!InputFilter1(after))
        error = EntryError::NumbersOnly;
    else if (!InputFilter2(after, type))
        error = EntryError::TooLarge;
    else if (after.size() > PART_MAX_LENGTH)
        error = EntryError::TooLong;
    if (error == EntryError::None) return {error, std::string(after)};
    return {error, FitPart(ValidPart(before, type))};
}

std::string ValidPart(std::string_view text, CodeType type)
{
    const std::int32_t high = RowOf(type).high;
    // The value of a run of digits only grows as digits are added, so the first digit that takes it past the
    // maximum ends the longest valid start, as does the first character that is not a digit.
    std::int32_t value = 0;
    std::size_t length = 0;
    for (; length < text.size() && IsDigit(text[length]); ++length) {
        value = value * 10 + (text[length] - '0');
        if (value > high) break;
    }
    return std::string(text.substr(0, length));
}

std::string FitPart(std::string_view text)
{
    if (text.size() <= PART_MAX_LENGTH) return std::string(text);
    const std::size_t firstNonZero = text.find_first_not_of('0');
    if (firstNonZero == std::string_view::npos) return "0";
    return std::string(text.substr(firstNonZero));
}

} // namespace quillmark
