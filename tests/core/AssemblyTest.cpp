/*
 * Checks how a model's typed parts become a bar layout, a decimal number and a part order. Each
 * test builds its models with WithParts, so only the parts differ from a default model and every
 * result depends on the parts alone. The AssembledViews cases each go through LayOutBars,
 * PartLetter and DecimalAssemble together. The other two tests check how an empty part affects the
 * parts after it, through ApplyPartOrder and PartEnabled.
 */
#include "model/assembly.h"

#include "TestSupport.h"
#include "model/bar_geometry.h"
#include "model/code_model.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace quillmark;
using quillmark::test::CodeAsTyped;

namespace {

using Parts = std::array<std::string, PART_COUNT>;

// A brace list shorter than PART_COUNT leaves the remaining parts as empty strings, which these
// tests treat as parts that are not there.
CodeModel WithParts(const Parts& parts)
{
    CodeModel model;
    model.parts = parts;
    return model;
}

} // namespace

TEST(AssemblyTest, AssembledViews)
{
    struct Case {
        Parts parts;
        std::string flagged;
        std::string bars;
        // Total width in layout units, as the cases bear out: narrow bar 1, wide bar 3, each gap
        // 2. For "3","4" (NNNW) that is 1+1+1+3 plus three gaps of 2, giving 12; for five 65534
        // parts it is 75×3 + 74×2 = 373.
        std::int32_t measure;
        std::string number;
        const char* why;
    };
    const std::string max = "65534";
    const std::string maxBars(15, 'W');
    const Case cases[] = {
        {{"3", "4"}, "aNNbNW", "NNNW", 12, "3-4", "two parts: 1 + 1 + 1 + 3 and three gaps"},
        {{}, "", "", 0, "", "no part"},
        {{"1"}, "aN", "N", 1, "1", "one narrow bar"},
        {{"0"}, "a", "", 0, "0", "a present part without bars keeps its letter"},
        {{"0", "1"}, "abN", "N", 1, "0-1", "a bar-less first part"},
        {{"007"}, "aNNN", "NNN", 7, "007", "the number text keeps the zeros as typed"},
        {{max, max},
         "a" + maxBars + "b" + maxBars,
         maxBars + maxBars,
         148,
         "65534-65534",
         "thirty wide bars and 29 gaps"},
        {{max, max, max, max, max},
         "a" + maxBars + "b" + maxBars + "c" + maxBars + "d" + maxBars + "e" + maxBars,
         std::string(75, 'W'),
         373,
         "65534-65534-65534-65534-65534",
         "the longest code: 75 wide bars, 74 gaps"},
        {{"1", "2", "3", "4", "5"}, "aNbWcNNdNWeWN", "NWNNNWWN", 28, "1-2-3-4-5", "all five parts"},
        {{"", "5"}, "bWN", "WN", 6, "-5", "part 1 emptied before the next drawing"},
        {{"1", "", "3"}, "aNcNN", "NNN", 7, "1-3", "only empty parts are skipped"},
    };
    for (const auto& c : cases) {
        const CodeModel model = WithParts(c.parts);
        const BarGeometry geometry = LayOutBars(CodeAsTyped(model));
        std::string flagged;
        std::string bars;
        for (const PartRun& run : geometry.parts) {
            // Each run is prefixed with its part's letter, so a bar-less part still shows ("0"
            // gives "a") and a skipped empty part shows as a missing letter ("1","","3" gives
            // "aNcNN", with no b).
            flagged += PartLetter(run.part) + run.pattern;
            bars += run.pattern;
        }
        EXPECT_EQ(flagged, c.flagged) << c.why;
        EXPECT_EQ(bars, c.bars) << c.why;
        EXPECT_EQ(geometry.measure, c.measure) << c.why;
        // Leading zeros are kept ("007"), an empty middle part is skipped ("1-3"), and an empty
        // first part leaves a leading dash ("-5").
        EXPECT_EQ(DecimalAssemble(model), c.number) << c.why;
    }
}

TEST(AssemblyTest, PartOrderEmptiesEveryPartAfterAnEmptyOne)
{
    struct Case {
        Parts before;
        Parts after;
    };
    const Case cases[] = {
        {{"1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "5"}},
        {{"1", "", "3", "4", "5"}, {"1", "", "", "", ""}},
        {{"", "5", "6"}, {"", "", ""}},
        {{"0", "7"}, {"0", "7"}},
        {{"1", "2", "3", "", "5"}, {"1", "2", "3", "", ""}},
    };
    for (const auto& c : cases) {
        CodeModel model = WithParts(c.before);
        // A colour set on the last part shows that ApplyPartOrder empties part texts but leaves
        // colours where they are.
        model.colours[4] = WHITE;
        // Every part after the first empty one is emptied: "1","","3","4","5" becomes
        // "1","","","","". The text "0" counts as present.
        ApplyPartOrder(model);
        // Only the first three parts are printed, which is enough to tell the cases apart.
        EXPECT_EQ(model.parts, c.after) << c.before[0] << '|' << c.before[1] << '|' << c.before[2];
        EXPECT_EQ(model.colours[4], WHITE); // colours stay with their parts
    }
}

TEST(AssemblyTest, PartEnabledFollowsThePartBefore)
{
    const CodeModel model = WithParts({"", "5", "", "0", ""});
    // A part is enabled when it is the first part or the part before it is not empty. Here part 2
    // follows "" (false), part 3 follows "5" (true), and part 5 follows "0" (true).
    const bool expected[PART_COUNT] = {true, false, true, false, true};
    for (int part = 0; part < PART_COUNT; ++part)
        EXPECT_EQ(PartEnabled(model, part), expected[part]) << part;

    // A default model has every part empty, so only the first part is enabled.
    const CodeModel empty;
    EXPECT_TRUE(PartEnabled(empty, 0));
    EXPECT_FALSE(PartEnabled(empty, 1));
}
