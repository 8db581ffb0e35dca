/*
 * Checks the number text used across the program, in code that does not depend on the locale.
 * TextToNumber reads only a plain leading decimal and clamps at the double range. NumberToText
 * writes at most nine significant digits and never an exponent. The TruncToInt and NarrowToFloat
 * helpers clamp instead of overflowing, and NaN becomes zero. Round trips through the two text
 * functions run over about a million float bit patterns, DecimalText is held to printf on random
 * doubles, and a last test installs a comma-point global locale to show none of them use it.
 */
#include "model/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ios>
#include <limits>
#include <locale>
#include <string>

using namespace quillmark;

namespace {

constexpr double DOUBLE_MAX = std::numeric_limits<double>::max();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

} // namespace

TEST(NumbersTest, TextToNumberReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double number;
    };
    // The reader skips leading blanks, takes an optional sign, then digits with at most one point,
    // and stops at anything else. So there is no exponent ("1e5" is 1), no hexadecimal ("0x10"
    // stops after the 0) and no "inf" or "nan", and a sign with no digit after it gives 0.
    const Case cases[] = {
        {"", 0},       {"abc", 0},       {"12abc", 12},  {"-7.5", -7.5},  {".5", 0.5},
        {"-.5", -0.5}, {"5.", 5},        {" 12", 12},    {"\t 3", 3},     {"+3", 3},
        {"1e5", 1},    {"1.5e5", 1.5},   {"1.2.3", 1.2}, {"000123", 123}, {"0x10", 0},
        {"-", 0},      {".", 0},         {"-.", 0},      {"- 5", 0},      {"--5", 0},
        {"12 34", 12}, {"65535", 65535}, {"inf", 0},     {"nan", 0},      {"-0", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(NumbersTest, TextToNumberSaturatesInsteadOfOverflowing)
{
    const std::string nines300(300, '9');
    EXPECT_TRUE(std::isfinite(TextToNumber(nines300)));
    // 300 nines is about 1e300, inside the double range, so it must come back large and finite
    // rather than as infinity.
    EXPECT_GT(TextToNumber(nines300), 9.99e299);

    const std::string digits400 = "1" + std::string(399, '0');
    // A 1 followed by 399 zeros is 1e399, beyond the largest double of about 1.8e308, so it clamps
    // to DOUBLE_MAX; its negative form clamps to -DOUBLE_MAX.
    EXPECT_EQ(TextToNumber(digits400), DOUBLE_MAX);
    EXPECT_EQ(TextToNumber("-" + digits400 + ".5"), -DOUBLE_MAX);

    // A digit 401 places after the point underflows; it may read as zero or a tiny positive value,
    // but never as a negative one.
    const double tiny = TextToNumber("0." + std::string(400, '0') + "1");
    EXPECT_GE(tiny, 0.0);
    EXPECT_LT(tiny, 1e-300);
}

TEST(NumbersTest, TruncationSaturatesAndMapsNaNToZero)
{
    constexpr auto MIN32 = std::numeric_limits<std::int32_t>::min();
    constexpr auto MAX32 = std::numeric_limits<std::int32_t>::max();
    struct Case {
        double value;
        std::int32_t expected;
    };
    // Truncation is toward zero and clamps to the int32 range. 2147483647.9 truncates to MAX32,
    // and 2147483648.0 is one past it and also gives MAX32. Infinities clamp, and NaN gives 0.
    const Case cases[] = {
        {0, 0},
        {2.9, 2},
        {-2.9, -2},
        {2147483647.0, MAX32},
        {2147483647.9, MAX32},
        {2147483648.0, MAX32},
        {-2147483648.0, MIN32},
        {-2147483648.9, MIN32},
        {1e300, MAX32},
        {-1e300, MIN32},
        {INFINITE, MAX32},
        {-INFINITE, MIN32},
        {NOT_A_NUMBER, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncToInt32(c.value), c.expected) << c.value;

    // "-99999999999" reads as about -1e11, far below MIN32, so reading then truncating clamps as
    // well.
    EXPECT_EQ(TruncToInt32(TextToNumber("-99999999999")), MIN32);

    constexpr auto MIN64 = std::numeric_limits<std::int64_t>::min();
    constexpr auto MAX64 = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(TruncToInt64(-2.9), -2);
    // 2^53 is exactly representable and converts without loss. 0x1p63 is one past MAX64 and
    // clamps, while -0x1p63 is MIN64 exactly.
    EXPECT_EQ(TruncToInt64(9007199254740992.0), 9007199254740992);
    EXPECT_EQ(TruncToInt64(0x1p63), MAX64);
    EXPECT_EQ(TruncToInt64(-0x1p63), MIN64);
    EXPECT_EQ(TruncToInt64(1e19), MAX64);
    EXPECT_EQ(TruncToInt64(-1e19), MIN64);
    EXPECT_EQ(TruncToInt64(NOT_A_NUMBER), 0);
    EXPECT_EQ(TruncToInt64(TextToNumber(std::string(400, '9'))), MAX64);
}

TEST(NumbersTest, NumberToTextWritesPlainDecimal)
{
    struct Case {
        double value;
        const char* text;
    };
    // Nine significant digits are written. Larger magnitudes get trailing zeros rather than an
    // exponent, and small ones get leading zeros after the point. Negative zero and NaN both come
    // out as "0".
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {105, "105"},
        {-100, "-100"},
        {1.5, "1.5"},
        {-0.25, "-0.25"},
        {0.1 + 0.2, "0.3"}, // nine digits hide the double's last bits
        {1e9, "1000000000"},
        {123456789012.0, "123456789000"}, // nine significant digits, the rest zeros, not an exponent
        {1e-7, "0.0000001"},
        {-2.5e-7, "-0.00000025"},
        {static_cast<float>(1.4173225), "1.41732252"},
        {28.3464508, "28.3464508"},
        {NOT_A_NUMBER, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberToText(c.value), c.text) << c.value;
}

TEST(NumbersTest, NumberToTextHasNoExponentEvenForExtremes)
{
    // 1e300 is written as a 1 and 300 zeros, 301 characters, because the double's inexact low
    // digits fall beyond the nine-digit limit.
    const std::string huge = NumberToText(1e300);
    EXPECT_EQ(huge.size(), 301u);
    EXPECT_EQ(huge.find_first_not_of('0', 1), std::string::npos) << huge;
    EXPECT_EQ(huge.front(), '1');

    // The largest double, the infinities, a denormal and a tiny negative value must still come out
    // as only sign, digits and point, read back finite, and keep their sign.
    for (double value : {DOUBLE_MAX, -DOUBLE_MAX, INFINITE, -INFINITE, 4.9e-324, -1e-300}) {
        const std::string text = NumberToText(value);
        EXPECT_EQ(text.find_first_not_of("-.0123456789"), std::string::npos) << text;
        EXPECT_TRUE(std::isfinite(TextToNumber(text))) << text;
        EXPECT_EQ(std::signbit(TextToNumber(text)), std::signbit(value)) << text;
    }
}

TEST(NumbersTest, EveryFloatSurvivesTextAndBack)
{
    // A million bit patterns spread over all finite floats, both signs, denormals included.
    for (std::uint64_t bits = 1; bits < 0x1'0000'0000; bits += 4093) {
        // Stepping by 4093 through all 2^32 patterns gives about 1,049,000 values of both signs.
        // Starting at 1 skips +0, and the patterns with an all-ones exponent, the infinities and
        // NaNs, are skipped next.
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(value)) continue;
        const std::string text = NumberToText(value);
        // The text read back must narrow to the same float bit for bit, which shows nine digits
        // are enough for any float.
        ASSERT_EQ(static_cast<float>(TextToNumber(text)), value) << text;
    }
    const float module = static_cast<float>(1.4173225);
    EXPECT_EQ(static_cast<float>(TextToNumber(NumberToText(module))), module);
}

TEST(NumbersTest, NarrowToFloatSaturates)
{
    const float most = std::numeric_limits<float>::max();
    EXPECT_EQ(NarrowToFloat(1e300), most);
    EXPECT_EQ(NarrowToFloat(-1e300), -most);
    EXPECT_EQ(NarrowToFloat(std::numeric_limits<double>::quiet_NaN()), 0.0f);
    EXPECT_EQ(NarrowToFloat(1.4173225), 1.4173225f);
}

TEST(NumbersTest, DecimalTextWritesWhatPrintfWrites)
{
    // printf in the C locale is the reference: the same digits, rounding and exponent form.
    std::uint64_t state = 12345;
    for (int k = 0; k < 20000; ++k) {
        // A linear congruential step keeps the sequence the same from run to run, so a failure
        // repeats.
        state = state * 6364136223846793005u + 1442695040888963407u;
        // Shifting right by two clears the sign bit and the top exponent bit, and the OR sets the
        // next two. The biased exponent therefore lies in 768..1023, giving magnitudes from about
        // 2^-255 up to just under 2, and the sign alternates with k. Many values print as 0.00 or
        // -0.00 in fixed form.
        const double value = std::bit_cast<double>((state >> 2) | 0x3000'0000'0000'0000u) * (k % 2 ? 1 : -1);
        char fixed[400];
        char scientific[64];
        std::snprintf(fixed, sizeof fixed, "%.2f", value);
        std::snprintf(scientific, sizeof scientific, "%.8e", value);
        ASSERT_EQ(DecimalText(value, 2, std::ios_base::fixed), fixed);
        ASSERT_EQ(DecimalText(value, 8, std::ios_base::scientific), scientific);
    }
    // 0.125 is exact in binary, so this is a true tie between 0.12 and 0.13, and it goes to the
    // even digit.
    EXPECT_EQ(DecimalText(0.125, 2, std::ios_base::fixed), "0.12"); // a tie goes to even, as printf rounds
    // DOUBLE_MAX has 309 integer digits; with the point and two decimals that makes 312
    // characters.
    EXPECT_EQ(DecimalText(DOUBLE_MAX, 2, std::ios_base::fixed).size(), 312u);
}

namespace {

// A locale that writes and reads "," as the decimal point, as a program may have set for its user.
struct CommaPoint : std::numpunct<char> {
    // Only the decimal point is overridden; every other numpunct setting is inherited from the
    // classic locale.
    char do_decimal_point() const override { return ','; }
};

} // namespace

TEST(NumbersTest, NumbersKeepTheirPointWhateverTheProgramsLocale)
{
    // std::locale::global returns the locale it replaces, kept here to restore at the end, and the
    // new locale owns the facet. Only EXPECT checks come in between, so a failure still reaches
    // the restore and the comma locale does not reach later tests.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    EXPECT_EQ(NumberToText(1.5), "1.5");
    EXPECT_EQ(TextToNumber("2.25"), 2.25);
    EXPECT_EQ(DecimalText(12.5, 2, std::ios_base::fixed), "12.50");
    EXPECT_EQ(DecimalText(12.5, 8, std::ios_base::scientific), "1.25000000e+01");
    std::locale::global(before);
}
