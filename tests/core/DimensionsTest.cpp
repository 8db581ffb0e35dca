/*
 * Tests how the four dimension texts (magnification, height, bwa and margin) are set up, read,
 * rounded, clamped, stepped and fitted, and how ApplyFieldRules cuts them and the parts. Most
 * tests are tables of cases looped over, with the dimension or the case text added to each failure
 * message. Every number comparison reads the text the same way: empty text or text that is not a
 * number counts as 0. Each test builds its own CodeModel, so no state is shared between tests.
 */
#include "model/dimensions.h"

#include "model/code_model.h"
#include "model/units.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillmark;

namespace {

// Gives a name to add to failure messages. The final return is only reached by a value outside the
// four enumerators, and it gives every path a return value.
const char* NameOf(Dimension dimension)
{
    switch (dimension) {
    case Dimension::Mag:
        return "mag";
    case Dimension::Height:
        return "height";
    case Dimension::GuardBar:
        return "bwa";
    case Dimension::Margin:
        return "margin";
    }
    return "?";
}

} // namespace

// SetInitialState must overwrite every field. The parts and colours are set to other values first,
// so the comparison with a default-built model plus the four dimension texts shows they were
// reset, with colour 2 becoming BLACK.
TEST(DimensionsTest, InitialState)
{
    CodeModel model;
    model.parts = {"1", "2", "3", "4", "5"};
    model.colours.fill(WHITE);
    SetInitialState(model);

    CodeModel expected;
    expected.magText = "100";
    expected.heightText = "10";
    expected.guardBarText = "0";
    expected.marginText = "10";
    EXPECT_EQ(model, expected);
    EXPECT_EQ(model.colours[2], BLACK);

    // Exact equality pins the constants to their formulas. MODULE_PT is 500 micrometres worked out
    // in double and then narrowed to float: 0.002834645 × 500 = 1.4173225, and a millimetre of
    // 2.834645 points is twice that.
    EXPECT_EQ(RENDER_SCALE, 5.0);
    EXPECT_EQ(POINTS_PER_MICROMETRE, 0.002834645f);
    EXPECT_EQ(MODULE_PT, static_cast<float>(0.002834645 * 500));
    EXPECT_FLOAT_EQ(MODULE_PT, 1.4173225f);
    EXPECT_FLOAT_EQ(MM_PER_POINT, 0.3527779f);
    EXPECT_FLOAT_EQ(POINTS_PER_MM, 2.834645f);
    EXPECT_FLOAT_EQ(POINTS_PER_MM, 2 * MODULE_PT); // a millimetre is two modules
}

TEST(DimensionsTest, LimitsAndSteps)
{
    struct Case {
        Dimension dimension;
        DimensionLimits limits;
    };
    const Case cases[] = {
        {Dimension::Mag, {50, 500, 5}},
        {Dimension::Height, {5, 100, 5}},
        {Dimension::GuardBar, {-100, 250, 5}},
        {Dimension::Margin, {5, 30, 1}},
    };
    for (const auto& c : cases) {
        // Each dimension's low, high and step are checked one by one, so a failure names the
        // member that changed.
        const DimensionLimits limits = LimitsOf(c.dimension);
        EXPECT_EQ(limits.low, c.limits.low) << NameOf(c.dimension);
        EXPECT_EQ(limits.high, c.limits.high) << NameOf(c.dimension);
        EXPECT_EQ(limits.step, c.limits.step) << NameOf(c.dimension);
    }
}

TEST(DimensionsTest, DimensionTextNamesTheField)
{
    CodeModel model;
    DimensionText(model, Dimension::Mag) = "m";
    DimensionText(model, Dimension::Height) = "h";
    DimensionText(model, Dimension::GuardBar) = "g";
    DimensionText(model, Dimension::Margin) = "q";
    EXPECT_EQ(model.magText, "m");
    EXPECT_EQ(model.heightText, "h");
    EXPECT_EQ(model.guardBarText, "g");
    EXPECT_EQ(model.marginText, "q");
    const CodeModel& view = model;
    // The const overload must return a reference to the model's own member, not to a copy, so the
    // two addresses must match.
    EXPECT_EQ(&DimensionText(view, Dimension::Margin), &model.marginText);
}

// LowerLimit is true when the number is at or above the limit and UpperLimit when it is at or
// below it. Neither rounds first: "4.9" is below 5 and "500.5" is above 500, even though rounding
// would put both on their limit.
TEST(DimensionsTest, LimitsCompareTheNumberUnrounded)
{
    struct Case {
        const char* text;
        int limit;
        bool notBelow;
        bool notAbove;
    };
    const Case cases[] = {
        {"", 5, false, true},   // the empty text counts as 0
        {"abc", 0, true, true}, // so does a text that is not a number
        {"abc", 30, false, true},       {"4.9", 5, false, true},     {"5", 5, true, true},
        {"500", 500, true, true},       {"500.5", 500, true, false}, {"-100", -100, true, true},
        {"-100.01", -100, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LowerLimit(c.text, c.limit), c.notBelow) << '"' << c.text << "\" " << c.limit;
        EXPECT_EQ(UpperLimit(c.text, c.limit), c.notAbove) << '"' << c.text << "\" " << c.limit;
    }
}

// Halves go toward positive infinity. For example, 102.5 / 5 = 20.5 gives 21 × 5 = 105, −7.5 / 5 =
// −1.5 gives −5, and −2.5 gives 0, while −12.5 with step 1 gives −12.
TEST(DimensionsTest, RoundItGoesToTheNearestMultiple)
{
    struct Case {
        const char* text;
        int step;
        const char* rounded;
    };
    const Case cases[] = {
        {"102.5", 5, "105"}, {"97.49", 5, "95"}, {"-7.5", 5, "-5"},   {"12.4", 1, "12"}, {"", 5, "0"},
        {"abc", 5, "0"},     {"2.5", 5, "5"},    {"-2.5", 5, "0"},    {"-1", 5, "0"},    {"7", 5, "5"},
        {"8", 5, "10"},      {"12.5", 1, "13"},  {"-12.5", 1, "-12"}, {"500", 5, "500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundIt(c.text, c.step), c.rounded) << '"' << c.text << "\" " << c.step;
}

// Four hundred digits goes past what a double can hold, and three hundred does not. In every case
// the result must still be only a sign and digits, with no exponent or word for infinity, and it
// must keep its length.
TEST(DimensionsTest, RoundItOfAHugeNumberStaysPlainText)
{
    for (const std::string& text :
         {std::string(400, '9'), "-" + std::string(400, '9'), std::string(300, '9')}) {
        const std::string rounded = RoundIt(text, 5);
        EXPECT_EQ(rounded.find_first_not_of("-0123456789"), std::string::npos) << rounded.substr(0, 20);
        EXPECT_GT(rounded.size(), 300u);
    }
}

// The text is replaced only when its number lies outside the limits, and then by the limit's text.
// A text within the limits is left exactly as typed, even off the step or with a tail. Empty text
// reads as 0, so it becomes 5 for the margin but stays empty for bwa.
TEST(DimensionsTest, ClampDimensionReplacesByTheLimitOnly)
{
    struct Case {
        const char* text;
        DimensionLimits limits;
        const char* clamped;
    };
    constexpr DimensionLimits MARGIN{5, 30, 1};
    constexpr DimensionLimits BWA{-100, 250, 5};
    const Case cases[] = {
        {"50", MARGIN, "30"},
        {"2", MARGIN, "5"},
        {"7.3", MARGIN, "7.3"}, // not snapped to the step
        {"", MARGIN, "5"},
        {"30abc", MARGIN, "30abc"},
        {"1000", {50, 500, 5}, "500"},
        {"-1000", BWA, "-100"},
        {"", BWA, ""}, // 0 is within -100 to 250
        {"250.1", BWA, "250"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClampDimension(c.text, c.limits), c.clamped) << '"' << c.text << '"';
}

// A value on a multiple moves one step. A value between multiples goes to the next multiple in
// that direction. Either result is then held to the limits, so "1000" stepped down becomes the
// top, 500. At 4.99, bwa lands on 10 where height lands on 5.
TEST(DimensionsTest, StepGoesToTheNextMultipleWithinTheLimits)
{
    struct Case {
        Dimension dimension;
        std::string text;
        StepDirection direction;
        const char* stepped;
        const char* why;
    };
    constexpr auto UP = StepDirection::Up;
    constexpr auto DOWN = StepDirection::Down;
    const Case cases[] = {
        {Dimension::Height, "10", UP, "15", "one step up"},
        {Dimension::Height, "10", DOWN, "5", "one step down"},
        {Dimension::Height, "7", UP, "10", "a typed value goes to the next multiple up"},
        {Dimension::Height, "7", DOWN, "5", "and to the one below"},
        {Dimension::Mag, "100", UP, "105", "magnification"},
        {Dimension::Mag, "500", UP, "500", "at the top"},
        {Dimension::Mag, "50", DOWN, "50", "at the bottom"},
        {Dimension::Mag, "1000", DOWN, "500", "a typed value above the top"},
        {Dimension::GuardBar, "0", DOWN, "-5", "below zero"},
        {Dimension::GuardBar, "-100", DOWN, "-100", "at the bottom of the adjustment"},
        {Dimension::GuardBar, "4.99", UP, "10", "the adjustment goes up by 0.01 more"},
        {Dimension::Height, "4.99", UP, "5", "than the others"},
        {Dimension::Margin, "10", UP, "11", "step 1"},
        {Dimension::Margin, "10", DOWN, "9", "step 1"},
        {Dimension::Height, "abc", UP, "5", "letters count as 0"},
        {Dimension::Margin, std::string(400, '9'), DOWN, "30", "a huge number"},
        {Dimension::GuardBar, "-" + std::string(400, '9'), UP, "-100", "a huge negative number"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepDimension(c.text, c.dimension, c.direction), c.stepped)
            << NameOf(c.dimension) << ": " << c.why;
}

// Repeated steps feed each result back in. Ten steps of 5 from 100 reach 150. Thirty steps down
// from 0 would reach −150, but the value stops at −100 and stays there.
TEST(DimensionsTest, HeldArrowStepsRepeatedly)
{
    std::string mag = "100";
    for (int i = 0; i < 10; ++i)
        mag = StepDimension(mag, Dimension::Mag, StepDirection::Up);
    EXPECT_EQ(mag, "150");

    std::string bwa = "0";
    for (int i = 0; i < 30; ++i)
        bwa = StepDimension(bwa, Dimension::GuardBar, StepDirection::Down);
    EXPECT_EQ(bwa, "-100");
}

// In one pass the dimensions are clamped and the parts are cut. "12a" keeps its digits, "65535"
// keeps its longest start within 65534, which is "6553", "abc" becomes empty, and leading zeros
// stay.
TEST(DimensionsTest, FieldRulesClampDimensionsAndCutParts)
{
    CodeModel model;
    model.magText = "999999999";
    model.heightText = "";
    model.guardBarText = "7.3";
    model.marginText = "50";
    model.parts = {"12a", "65535", "", "abc", "000123"};

    ApplyFieldRules(model);

    EXPECT_EQ(model.magText, "500");
    EXPECT_EQ(model.heightText, "5");
    EXPECT_EQ(model.guardBarText, "7.3");
    EXPECT_EQ(model.marginText, "30");
    const std::array<std::string, PART_COUNT> parts{"12", "6553", "", "", "000123"};
    EXPECT_EQ(model.parts, parts);
}

// Unlike ClampDimension, the field rules drop a tail after the number, so "12abc" becomes "12". A
// leading space and an off-step fraction are left as they are.
TEST(DimensionsTest, FieldRulesLeaveOnlyTheNumberThatIsDrawn)
{
    CodeModel model;
    SetInitialState(model);
    model.guardBarText = "12abc";
    model.heightText = "";
    model.marginText = "7.3";
    model.magText = " 150";
    ApplyFieldRules(model);
    EXPECT_EQ(model.guardBarText, "12");
    EXPECT_EQ(model.heightText, "5"); // empty reads as 0, below the lowest height
    EXPECT_EQ(model.marginText, "7.3");
    EXPECT_EQ(model.magText, " 150");
}

// A text no longer than DIMENSION_MAX_LENGTH is kept as it stands. A longer one is replaced by a
// short text of the same number: the limit when the number is out of range, "0" when it is not a
// number, and at most nine decimals, so −0.000000123… becomes "-0.000000123".
TEST(DimensionsTest, FitDimensionKeepsTheValueOfAnOverlongText)
{
    const DimensionLimits mag = LimitsOf(Dimension::Mag);
    const DimensionLimits bwa = LimitsOf(Dimension::GuardBar);
    struct Case {
        const char* why;
        std::string text;
        DimensionLimits limits;
        std::string fitted;
    };
    const Case cases[] = {
        {"short", "100", mag, "100"},
        {"as long as a field holds", "0000000000000100", mag, "0000000000000100"},
        {"leading zeros", std::string(32765, '0') + "100", mag, "100"},
        {"a long fraction", "12.50000000000000000", mag, "12.5"},
        {"a tail after the number", "150" + std::string(20, 'x'), mag, "150"},
        {"not a number", std::string(20, 'x'), mag, "0"},
        {"a negative number", "-" + std::string(20, '0') + "20", bwa, "-20"},
        {"a number whose text is too long: the limit", std::string(400, '9'), mag, "500"},
        {"below the limits", "-" + std::string(20, '9'), bwa, "-100"},
        {"close to zero, within the limits", "0.000000000000000000001", bwa, "0"},
        {"nine decimals within the limits", "-0.00000012345678912345", bwa, "-0.000000123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string fitted = FitDimension(c.text, c.limits);
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_LE(fitted.size(), DIMENSION_MAX_LENGTH);
    }
}

// ApplyFieldRules fits overlong texts as well. Ten thousand zeros before 12 become "12", and nine
// zeros become "0", but the eight characters "00065534" fit and stay.
TEST(DimensionsTest, FieldRulesMakeEveryTextFitItsField)
{
    CodeModel model;
    SetInitialState(model);
    model.heightText = std::string(32765, '0') + "100";
    model.guardBarText = "0.000000000000000000001";
    model.parts = {std::string(10000, '0') + "12", "000000000", "00065534", "", ""};
    ApplyFieldRules(model);
    EXPECT_EQ(model.heightText, "100");
    EXPECT_EQ(model.guardBarText, "0");
    const std::array<std::string, PART_COUNT> parts{"12", "0", "00065534", "", ""};
    EXPECT_EQ(model.parts, parts);
}
