#include "guard/readability.h"

#include "ReportText.h"
#include "TestSupport.h"
#include "model/assembly.h"
#include "model/bar_geometry.h"
#include "model/ink.h"
#include "render/draw_main.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillmark;
using namespace quillmark::test;

namespace {

constexpr Rgb GREY_128{128, 128, 128};
constexpr Rgb GREY_127{127, 127, 127};

// The model as the window draws it, checked.
ReadabilityReport Check(const ModelSetup& setup)
{
    CodeModel model = MakeModel(setup);
    ApplyFieldRules(model);
    ApplyPartOrder(model);
    return CheckReadability(CodeAsTyped(model));
}

TEST(ReadabilityTest, CodesReadAndBreakTheirRules)
{
    struct Case {
        const char* name;
        ModelSetup setup;
        const char* line;
        const char* rules;
    };
    // Black parts at 100 %, 10 mm high, no adjustment, 10 mm margins unless a row says otherwise. A part
    // of k bars carries 2^k - 1 to 2^(k+1) - 2, and parts in one ink read as one number, the left part
    // shifted by the right part's bars: 1234 has 10 bars, 100 has 6, 200 has 7, 56 has 5.
    const Case cases[] = {
        {"1", {.parts = {"1"}}, "Cannot be read as one code: a single bar", "too-few-bars"},
        {"2", {.parts = {"2"}}, "Cannot be read as one code: a single bar", "too-few-bars"},
        {"3 is two narrow bars", {.parts = {"3"}}, "Reads as 3", "too-few-bars one-width"},
        {"4 is narrow and wide", {.parts = {"4"}}, "Reads as 4", "too-few-bars"},
        {"6 is two wide bars", {.parts = {"6"}}, "Reads as 6", "too-few-bars one-width"},
        {"7", {.parts = {"7"}}, "Reads as 7", "one-width"},
        {"8", {.parts = {"8"}}, "Reads as 8", ""},
        {"1234", {.parts = {"1234"}}, "Reads as 1234", ""},
        {"65534", {.parts = {"65534"}}, "Reads as 65534", "one-width"},
        // Parts in one ink read as one number that nobody typed.
        {"16 bars in one colour",
         {.parts = {"1234", "100"}},
         "Reads as 79076",
         "same-inks"}, // 1234 * 2^6 + 100
        {"17 bars in one colour",
         {.parts = {"1234", "200"}},
         "Cannot be read as one code: 17 bars",
         "too-many-bars same-inks"},
        {"five parts in one colour",
         {.parts = {"100", "200", "300", "400", "500"}},
         "Cannot be read as one code: 37 bars",
         "too-many-bars same-inks"},
        {"1234 and 56 in black", {.parts = {"1234", "56"}}, "Reads as 39544", "same-inks"},
        {"red on white", {.parts = {"1234"}, .colours = {RED}}, "Reads as 1234", "red-light-contrast"},
        {"quiet zone 5 mm", {.parts = {"1234"}, .marginText = "5"}, "Reads as 1234", "quiet-zone"},
        {"height 5 mm", {.parts = {"1234"}, .heightText = "5"}, "Reads as 1234", "bar-height"},
        {"mag 50, BWA -100",
         {.parts = {"1234"}, .magText = "50", .guardBarText = "-100"},
         "Reads as 1234",
         "narrow-bar wide-bar space"},
        {"greys 128 and 127",
         {.parts = {"1234", "56"}, .colours = {GREY_128, GREY_127}},
         "Reads as 39544",
         "same-inks"}, // 1234 * 2^5 + 56
        {"two inks",
         {.parts = {"1234", "56"}, .colours = {BLACK, BLUE}},
         "Reads as 1234, 56 (one code per ink)",
         ""},
        // A reader of black takes part 2's bars for paper: 12.5 mm of white between parts 1 and 3.
        {"one ink around another",
         {.parts = {"1234", "56", "1234"}, .colours = {BLACK, BLUE, BLACK}},
         "Cannot be read as one code: 20 bars (parts 1 and 3)",
         "too-many-bars space same-inks"},
        // At a change of ink a reader of every ink sees the space and the colour-change gap as one: 3 mm at
        // 200 %, 1.5 mm at 100 %.
        {"3 and 4 in two inks at 200 %",
         {.parts = {"3", "4"}, .colours = {BLACK, BLUE}, .magText = "200"},
         "Reads as 3, 4 (one code per ink)",
         "too-few-bars too-few-bars one-width narrow-bar wide-bar space"},
        {"3 and 4 in two inks",
         {.parts = {"3", "4"}, .colours = {BLACK, BLUE}},
         "Reads as 3, 4 (one code per ink)",
         "too-few-bars too-few-bars one-width"},
        // Nothing to decode fails, whatever the parts that hold no bars.
        {"no parts", {}, "Cannot be read as one code: no bars", "too-few-bars"},
        {"0", {.parts = {"0"}}, "Cannot be read as one code: no bars", "too-few-bars"},
        {"0, 0 and 0", {.parts = {"0", "0", "0"}}, "Cannot be read as one code: no bars", "too-few-bars"},
        // A part without bars prints nothing: no ink rule and no reading of its own.
        {"1234 and a red 0", {.parts = {"1234", "0"}, .colours = {BLACK, RED}}, "Reads as 1234", ""},
        {"1234 and a blue 0", {.parts = {"1234", "0"}, .colours = {BLACK, BLUE}}, "Reads as 1234", ""},
        // Bars of one width are classed as designed, whatever the magnification: three wide bars are 14 at
        // 50 %, three narrow ones 7 at 300 %.
        {"14 at 50 %", {.parts = {"14"}, .magText = "50"}, "Reads as 14", "one-width wide-bar space"},
        {"7 at 300 %", {.parts = {"7"}, .magText = "300"}, "Reads as 7", "one-width narrow-bar space"},
        {"3 and 4 in two inks at 250 %",
         {.parts = {"3", "4"}, .colours = {BLACK, BLUE}, .magText = "250"},
         "Reads as 3, 4 (one code per ink)",
         "too-few-bars too-few-bars one-width narrow-bar wide-bar space"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadabilityReport report = Check(c.setup);
        EXPECT_EQ(ReadingLine(report), c.line);
        EXPECT_EQ(Rules(report), c.rules) << Messages(report);
        EXPECT_EQ(report.passes(), std::string(c.rules).empty());
    }
}

TEST(ReadabilityTest, MessagesGiveTheMeasureAndTheLimit)
{
    const std::string narrow = Messages(Check({.parts = {"1234"}, .magText = "50", .guardBarText = "-100"}));
    // 0.25 mm modules less 0.1 mm: bars of 0.15 and 0.65 mm, spaces of 0.6 mm.
    EXPECT_NE(narrow.find("Narrow bars are 0.15 mm wide: readers accept 0.41 to 0.71 mm."), std::string::npos)
        << narrow;
    EXPECT_NE(narrow.find("Wide bars are 0.65 mm wide: readers accept 1.30 to 2.54 mm."), std::string::npos);
    EXPECT_NE(narrow.find("Spaces are 0.60 mm wide: readers accept 0.89 to 2.54 mm."), std::string::npos);

    // The right quiet zone is measured from the last bar to the end of the code's box.
    const std::string margin =
        Messages(Check({.parts = {"1234", "56"}, .colours = {BLACK, RED}, .marginText = "5"}));
    EXPECT_NE(margin.find("The quiet zone is 5.00 mm on the left and 5.00 mm on the right"),
              std::string::npos)
        << margin;
    EXPECT_NE(margin.find("The colour of part 2 has too little contrast in red light (0.00"),
              std::string::npos);

    // Bars of one width may be taken for the other value of as many bars.
    EXPECT_NE(
        Messages(Check({.parts = {"14"}, .magText = "50"}))
            .find("The code is all wide bars (14): a reader cannot tell it from 7, the same bars all narrow"),
        std::string::npos);
    EXPECT_NE(
        Messages(Check({.parts = {"7"}}))
            .find("The code is all narrow bars (7): a reader cannot tell it from 14, the same bars all wide"),
        std::string::npos);

    const std::string sameInk = Messages(Check({.parts = {"1234", "56"}}));
    EXPECT_NE(
        sameInk.find("Parts 1 and 2 print with the same inks: a reader takes them for one code (39544), "
                     "not for the numbers typed."),
        std::string::npos)
        << sameInk;

    const std::string colourChange =
        Messages(Check({.parts = {"3", "4"}, .colours = {BLACK, BLUE}, .magText = "200"}));
    EXPECT_NE(colourChange.find("A reader of every ink sees 3.00 mm of white between parts 1 and 2: readers "
                                "accept spaces of 0.89 to 2.54 mm"),
              std::string::npos)
        << colourChange;
    const std::string around =
        Messages(Check({.parts = {"1234", "56", "1234"}, .colours = {BLACK, BLUE, BLACK}}));
    EXPECT_NE(
        around.find("A reader of the ink of parts 1 and 3 sees 12.50 mm of white between parts 1 and 3"),
        std::string::npos)
        << around;

    EXPECT_EQ(Messages(Check({.parts = {"0"}})),
              "The code has no bars: there is nothing for a reader to decode.\n");

    const std::string joined =
        Messages(Check({.parts = {"65534", "65534"}, .colours = {GREY_128, GREY_127}}));
    EXPECT_NE(joined.find("The code is all wide bars (2147483646): "), std::string::npos) << joined;
    EXPECT_NE(joined.find("The code has 30 bars: a one-track reader decodes at most 16"), std::string::npos);
    EXPECT_NE(joined.find("Parts 1 and 2 look different on screen but print with the same inks"),
              std::string::npos);
}

TEST(ReadabilityTest, QuietZonesAreMeasuredOnTheDrawnLayout)
{
    // Margins of 6 mm pass on both sides, with and without a colour-change gap and a bar width adjustment.
    for (const ModelSetup& setup :
         {ModelSetup{.parts = {"1234"}, .marginText = "6"},
          ModelSetup{.parts = {"1234", "56", "7"}, .colours = {BLACK, BLUE, BLACK}, .marginText = "6"},
          ModelSetup{.parts = {"1234"}, .guardBarText = "-100", .marginText = "6"},
          ModelSetup{.parts = {"1234"}, .guardBarText = "250", .marginText = "6"}}) {
        const ReadabilityReport report = Check(setup);
        for (const Finding& finding : report.findings)
            EXPECT_NE(finding.rule, Rule::QuietZone) << finding.message;
    }
}

TEST(ReadabilityTest, EveryInkIsReadOnItsOwn)
{
    const ReadabilityReport report =
        Check({.parts = {"1234", "56", "789"}, .colours = {BLACK, BLUE, Rgb{255, 255, 0}}});
    ASSERT_EQ(report.inks.size(), 3u);
    EXPECT_EQ(report.inks[0].reading.value, 1234u);
    EXPECT_EQ(report.inks[1].reading.value, 56u);
    EXPECT_EQ(report.inks[2].reading.value, 789u);
    EXPECT_EQ(report.inks[2].parts, std::vector<int>{2});
    // A reader of every ink sees 10 + 5 + 9 bars.
    EXPECT_EQ(report.whole.outcome, ReadOutcome::TooManyBars);
    EXPECT_EQ(report.whole.barCount(), 24);
    EXPECT_EQ(Rules(report), "red-light-contrast"); // yellow
}

TEST(ReadabilityTest, InksDrawnInOneScreenColourAreReadApart)
{
    // (5, 0, 0) prints with other inks than black, so a colour-change gap parts them, but on screen both are
    // the same pixel.
    ASSERT_NE(InkOf(Rgb{5, 0, 0}), InkOf(BLACK));
    ASSERT_EQ(Pixel::FromRgb(Rgb{5, 0, 0}), Pixel::FromRgb(BLACK));
    const ReadabilityReport report = Check({.parts = {"3", "3"}, .colours = {BLACK, Rgb{5, 0, 0}}});
    ASSERT_EQ(report.inks.size(), 2u);
    EXPECT_EQ(report.inks[0].reading.value, 3u);
    EXPECT_EQ(report.inks[1].reading.value, 3u);
    EXPECT_EQ(report.whole.value, 15u);
}

TEST(ReadabilityTest, RedLightContrastFollowsThePrintedInks)
{
    struct Case {
        Rgb colour;
        double contrast;
    };
    // Cyan and black absorb red light; magenta, yellow and the paper reflect it.
    const Case cases[] = {
        {BLACK, 1},
        {BLUE, 1},                // cyan and magenta
        {GREEN, 1},               // cyan and yellow
        {RED, 0},                 // magenta and yellow
        {Rgb{255, 255, 0}, 0},    // yellow
        {Rgb{255, 165, 0}, 0},    // orange: magenta 35 %, yellow 100 %
        {Rgb{200, 0, 0}, 0.22},   // black 22 %
        {GREY_128, 0.5},          // black 50 %
        {Rgb{0, 128, 128}, 0.75}, // cyan 50 %, black 50 %
        {WHITE, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RedLightContrast(InkOf(c.colour)), c.contrast, 1e-6)
            << int(c.colour.red) << "," << int(c.colour.green) << "," << int(c.colour.blue);
}

// The check takes any layout and picture: one drawn at another scale reads the same.
TEST(ReadabilityTest, ReadsAtAnyScale)
{
    CodeModel model = MakeModel({.parts = {"1234", "56"}, .colours = {BLACK, BLUE}});
    for (double scale : {1.0, 2.5, 5.0, 10.0}) {
        const Rendering rendering = DrawMain(CodeAsTyped(model), scale);
        const ReadabilityReport report =
            CheckReadability(CodeAsTyped(model), rendering.geometry, *rendering.picture);
        EXPECT_EQ(ReadingLine(report), "Reads as 1234, 56 (one code per ink)") << scale;
        EXPECT_TRUE(report.passes()) << scale;
    }
}

} // namespace
