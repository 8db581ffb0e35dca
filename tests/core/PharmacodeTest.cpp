/*
 * Checks the pharmacode model. PharmacodePattern turns typed digits into a string of N and W bars.
 * The local Decode reads a pattern back by its weight rule alone, so each value from 1 to PART_MAX
 * is shown to round-trip with the fewest bars and to have a pattern of its own. The other tests
 * pin the entry rules: the two input filters, the error messages, CheckEntry's choice to keep or
 * refuse an edit, and the ValidPart and FitPart repairs that its fallback text matches.
 */
#include "model/pharmacode.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace quillmark;

namespace {

// Reads a pattern back by the rule alone: bar i from the right is worth 2^i narrow, 2^(i+1) wide.
// -1 for a letter that is not a bar.
long Decode(const std::string& pattern)
{
    // For "WNW", read from the right: W at place 1 adds 2, N at place 2 adds 2 and W at place 4
    // adds 8, giving 12 as the table expects.
    long value = 0;
    long place = 1;
    for (auto bar = pattern.rbegin(); bar != pattern.rend(); ++bar, place *= 2) {
        if (*bar == 'N')
            value += place;
        else if (*bar == 'W')
            value += 2 * place;
        else
            return -1;
    }
    return value;
}

} // namespace

// Empty, zero, negative and non-numeric texts all give the empty pattern, and a fraction is cut to
// its whole part.
TEST(PharmacodeTest, PatternExamples)
{
    struct Case {
        const char* text;
        const char* pattern;
    };
    // Thirteen W hold at most 2·(2^13−1)=16382 and fourteen N at least 2^14−1=16383, so these two
    // rows straddle a step in length.
    const Case cases[] = {
        {"0", ""},
        {"", ""},
        {"00", ""},
        {"1", "N"},
        {"2", "W"},
        {"3", "NN"},
        {"4", "NW"},
        {"5", "WN"},
        {"6", "WW"},
        {"7", "NNN"},
        {"12", "WNW"},
        {"100", "WNNWNW"},
        {"1234", "NNWWNWNNWW"},
        {"16382", "WWWWWWWWWWWWW"}, // the largest value of thirteen bars
        {"16383", "NNNNNNNNNNNNNN"},
        {"65534", "WWWWWWWWWWWWWWW"},
        {"000123", "WWWWNN"}, // leading zeros do not count
        {"12.9", "WNW"},      // the number is truncated
        {"-5", ""},
        {"abc", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PharmacodePattern(c.text), c.pattern) << '"' << c.text << '"';
}

TEST(PharmacodeTest, EveryPartValueDecodesBackWithTheFewestBars)
{
    // Its final size shows that no two values share a pattern.
    std::set<std::string> patterns;
    int countOfLength[16] = {};
    // The checks below can all pass together only when PART_MAX is 2+4+…+2^15 = 65534.
    for (int n = 1; n <= PART_MAX; ++n) {
        const std::string pattern = PharmacodePattern(std::to_string(n));
        ASSERT_EQ(Decode(pattern), n) << pattern;
        // k bars carry no less than 2^k - 1, so a shorter pattern cannot carry n.
        const auto length = pattern.size();
        ASSERT_GE(length, 1u);
        ASSERT_LE(length, 15u);
        // k−1 bars carry at most 2^k−2, which is below this floor. For example, n=6 gives "WW" and
        // 3 ≤ 6, while one bar tops out at 2.
        ASSERT_LE((1L << length) - 1, n) << pattern;
        ++countOfLength[length];
        patterns.insert(pattern);
    }
    EXPECT_EQ(patterns.size(), static_cast<std::size_t>(PART_MAX));
    // Each of the 2^k patterns of k bars is some value's pattern.
    for (int length = 1; length <= 15; ++length)
        EXPECT_EQ(countOfLength[length], 1 << length) << length;
}

// By Decode's rule 131071 needs seventeen bars, since sixteen W reach only 131070, yet only a
// sixteen-letter pattern of N and W is required here.
TEST(PharmacodeTest, NumbersAboveTheLargestGiveSixteenBars)
{
    // The last text is beyond any 64-bit integer.
    for (const char* text : {"131071", "200000", "99999999999", "9999999999999999999999999"}) {
        const std::string pattern = PharmacodePattern(text);
        EXPECT_EQ(pattern.size(), 16u) << text;
        EXPECT_EQ(pattern.find_first_not_of("NW"), std::string::npos) << text;
    }
}

// In these cases InputFilter1 passes only all-digit texts, the empty one included. InputFilter2
// fails only when the leading digits exceed 65534; leading zeros do not count, so "0065534", "12a"
// and "-1" pass.
TEST(PharmacodeTest, Filters)
{
    struct Case {
        const char* text;
        bool digitsOnly;
        bool notTooLarge;
    };
    const Case cases[] = {
        {"", true, true},       {"0", true, true},        {"65534", true, true},
        {"65535", true, false}, {"0065534", true, true},  {"99999999999999999999", true, false},
        {"12a", false, true},   {"1.5", false, true},     {"-1", false, true},
        {" 1", false, true},    {"70000x", false, false}, {"\xC2\xB2", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InputFilter1(c.text), c.digitsOnly) << '"' << c.text << '"';
        EXPECT_EQ(InputFilter2(c.text), c.notTooLarge) << '"' << c.text << '"';
    }
}

TEST(PharmacodeTest, EntryMessages)
{
    EXPECT_EQ(EntryMessage(EntryError::None), "");
    EXPECT_EQ(EntryMessage(EntryError::NumbersOnly), "Numbers Only Please!");
    EXPECT_EQ(EntryMessage(EntryError::TooLarge), "65534 is the MAX!");
    EXPECT_EQ(EntryMessage(EntryError::TooLong), "8 digits is the MAX!");
}

// When an edit is refused, the earlier text comes back cut to its longest valid start and, if it
// is over eight characters, stripped of leading zeros, so "0000000000007" falls back to "7".
// NumbersOnly outranks TooLarge, which outranks TooLong.
TEST(PharmacodeTest, CheckEntryKeepsOrRefusesTheWholeChange)
{
    struct Case {
        const char* before;
        const char* after;
        EntryError error;
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"1", "12", EntryError::None, "12", "a digit typed at the end"},
        {"", "", EntryError::None, "", "the empty text"},
        {"123", "", EntryError::None, "", "the field cleared"},
        {"6553", "65534", EntryError::None, "65534", "the maximum itself"},
        {"123", "000123", EntryError::None, "000123", "leading zeros are kept as typed"},
        {"12", "12a", EntryError::NumbersOnly, "12", "a letter typed at the end"},
        {"6553", "65535", EntryError::TooLarge, "6553", "one above the maximum"},
        {"5", "51x2", EntryError::NumbersOnly, "5", "a paste holding a letter is refused as a whole"},
        {"7000", "70000", EntryError::TooLarge, "7000", "a zero typed in the middle"},
        {"6000", "67000", EntryError::TooLarge, "6000",
         "a digit typed in the middle, not the last one, is at fault"},
        {"1", "1.", EntryError::NumbersOnly, "1", "the point of 1.5"},
        {"", "1.5", EntryError::NumbersOnly, "", "1.5 pasted at once"},
        {"", "99999a", EntryError::NumbersOnly, "", "both rules broken: the letter is reported"},
        {"12a", "12ab", EntryError::NumbersOnly, "12", "a broken text before is cut to its valid start"},
        {"70000", "700001", EntryError::TooLarge, "7000", "a too large text before is cut too"},
        {"00065534", "00065534", EntryError::None, "00065534", "as long as a part may be"},
        {"0006553", "00065534", EntryError::None, "00065534", "the eighth digit typed"},
        {"00006553", "000065534", EntryError::TooLong, "00006553", "a ninth digit typed"},
        {"7", "7000000000000", EntryError::TooLarge, "7", "too large and too long: too large is reported"},
        {"7", "0000000000007", EntryError::TooLong, "7", "a paste of leading zeros is refused as a whole"},
        {"0000000000007", "00000000000071", EntryError::TooLong, "7",
         "a too long text before is made to fit"},
    };
    for (const auto& c : cases) {
        const EntryCheck check = CheckEntry(c.before, c.after);
        EXPECT_EQ(check.error, c.error) << c.why;
        EXPECT_EQ(check.text, c.text) << c.why;
    }
}

// The length is not limited, so ten thousand zeros before a 7 survive whole, while "000070000"
// loses its last zero because 70000 exceeds 65534.
TEST(PharmacodeTest, ValidPartIsTheLongestStartThatKeepsTheRule)
{
    struct Case {
        std::string text;
        std::string valid;
    };
    const Case cases[] = {
        {"", ""},
        {"12a", "12"},
        {"a12", ""},
        {"1.5", "1"},
        {"65534", "65534"},
        {"65535", "6553"},
        {"000070000", "00007000"},
        {std::string(10000, '9'), "9999"},
        {std::string(10000, '0') + "7", std::string(10000, '0') + "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidPart(c.text), c.valid) << c.text.substr(0, 20);
}

// Texts of up to eight characters are kept. A longer text loses all of its leading zeros, not just
// enough to fit, so "000065534" becomes "65534" and a text of only zeros leaves "0".
TEST(PharmacodeTest, FitPartDropsLeadingZerosOfAnOverlongText)
{
    struct Case {
        std::string text;
        std::string fitted;
    };
    const Case cases[] = {
        {"", ""},
        {"7", "7"},
        {"00065534", "00065534"}, // as long as a field holds
        {"000065534", "65534"},
        {"000000000", "0"},
        {std::string(10000, '0') + "12", "12"},
        {std::string(10000, '0'), "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitPart(c.text), c.fitted) << c.text.substr(0, 20);
}
