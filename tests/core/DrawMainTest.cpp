/*
 * Tests DrawMain, which turns a code model into a Picture at a given pixels-per-point scale,
 * together with its unrounded geometry and its display sizes in millimetres. It also tests the
 * Picture class that DrawMain draws into. Each test builds a model with StartUp, sets dimension
 * texts, and renders through CodeAsTyped. It then reduces the picture's row to runs of one colour,
 * written as letter, left edge and width, so expected bars read as short strings. The cases cover
 * edge truncation, bar width adjustment, gaps where the printed colour changes, empty input, scale
 * limits and fillColumns clipping.
 */
#include "render/draw_main.h"

#include "TestSupport.h"
#include "model/code_model.h"
#include "model/dimensions.h"
#include "model/picture.h"
#include "model/units.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quillmark;
using quillmark::test::CodeAsTyped;

namespace {

constexpr Rgb RED{255, 0, 0};
constexpr Rgb GREEN{0, 255, 0};
constexpr Rgb BLUE{0, 0, 255};
constexpr Rgb MAGENTA{255, 0, 255};

char ColourLetter(Pixel pixel)
{
    // Each colour is compared as a pixel built with Pixel::FromRgb, so any pixel outside these
    // five, such as a grey, gives '?'.
    constexpr std::array<std::pair<Rgb, char>, 5> LETTERS{
        {{BLACK, 'K'}, {RED, 'R'}, {GREEN, 'G'}, {BLUE, 'B'}, {MAGENTA, 'M'}}};
    for (auto [colour, letter] : LETTERS)
        if (Pixel::FromRgb(colour) == pixel) return letter;
    return '?';
}

// One run of equal non-white pixels: its letter, its first column and its column count.
struct BarRun {
    char colour;
    int left;
    int width;
};

// The runs of non-white columns, left to right.
std::vector<BarRun> Runs(const Picture& picture)
{
    std::vector<BarRun> runs;
    const auto row = picture.row();
    // Each pass extends end across pixels equal to the one at x, then jumps x to end, so each run,
    // white ones included, is visited once. A row of white, black, black, white gives K1+2.
    for (std::size_t x = 0; x < row.size();) {
        std::size_t end = x + 1;
        while (end < row.size() && row[end] == row[x])
            ++end;
        if (row[x] != WHITE_PIXEL)
            runs.push_back({ColourLetter(row[x]), static_cast<int>(x), static_cast<int>(end - x)});
        x = end;
    }
    return runs;
}

// The runs as colour letter, left edge, "+", width: "K28+1 R38+1".
std::string Bars(const Picture& picture)
{
    std::string text;
    for (const BarRun& run : Runs(picture)) {
        if (!text.empty()) text += ' ';
        // run.colour is a char, and a char plus a std::string yields a string, so the letter leads
        // each entry.
        text += run.colour + std::to_string(run.left) + "+" + std::to_string(run.width);
    }
    return text;
}

struct Fields {
    CodeModel model;
};

// The start-up state with the given parts and colours.
Fields StartUp(const std::array<std::string, PART_COUNT>& parts,
               const std::array<Rgb, PART_COUNT>& colours = {})
{
    Fields code;
    // SetInitialState runs first and the parts and colours overwrite its values. The
    // magnification, height, bar adjustment and margin texts therefore keep their start-up values
    // unless a test sets them. The default colours value-initialise every entry, and the cases
    // show such entries drawn as K.
    SetInitialState(code.model);
    code.model.parts = parts;
    code.model.colours = colours;
    return code;
}

} // namespace

TEST(DrawMainTest, BarsAndSizes)
{
    struct Case {
        const char* why;
        std::array<std::string, PART_COUNT> parts;
        std::array<Rgb, PART_COUNT> colours{};
        double scale = 1;
        const char* mag = "100";
        const char* guardBar = "0";
        int width;
        int height;
        const char* bars;
        double boxWidening = 1; // widened width / plain width, both in millimetres
    };
    // A module of 1.4173 pt is 0.5 mm. At scale 1 the left quiet zone of 28.35 pt puts the first
    // bar at 28, and the 10 mm height of 28.35 pt truncates to 28. At scale 5 both give 141.
    // boxWidening divides millimetre widths, so one gap of one module turns 26 mm into 26.5.
    const Case cases[] = {
        {.why = "3 at the screen rendering scale: 44 modules of 1.4173 pt x 5",
         .parts = {"3"},
         .scale = 5,
         .width = 311,
         .height = 141,
         .bars = "K141+7 K162+7"},
        {.why = "3 at one pixel per point", .parts = {"3"}, .width = 62, .height = 28, .bars = "K28+1 K32+1"},
        {.why = "edges truncated on their own: 141.73 + 3.54 + 7.09 gives 152, not 141 + 3 + 7",
         .parts = {"3"},
         .scale = 5,
         .mag = "50",
         .width = 297,
         .height = 141,
         .bars = "K141+3 K152+3"},
        {.why = "an adjustment of 100 um widens the bars and keeps their pitch",
         .parts = {"3"},
         .scale = 5,
         .guardBar = "100",
         .width = 313,
         .height = 141,
         .bars = "K141+8 K162+8"},
        {.why = "an adjustment of -100 um narrows them",
         .parts = {"3"},
         .scale = 5,
         .guardBar = "-100",
         .width = 310,
         .height = 141,
         .bars = "K141+5 K162+5"},
        {.why = "a red part after a black one gets a gap of one narrow bar",
         .parts = {"3", "4"},
         .colours = {BLACK, RED},
         .width = 75,
         .height = 28,
         .bars = "K28+1 K32+1 R38+1 R42+4",
         .boxWidening = 26.5 / 26},
        {.why = "parts of one colour run on with the ordinary gap",
         .parts = {"3", "4"},
         .width = 73,
         .height = 28,
         .bars = "K28+1 K32+1 K36+1 K41+4"},
        {.why = "(1, 0, 0) prints with black's ink alone: one code, no gap",
         .parts = {"3", "4"},
         .colours = {BLACK, {1, 0, 0}},
         .width = 73,
         .height = 28,
         .bars = "K28+1 K32+1 K36+1 K41+4"},
        {.why = "greys a step apart on screen print alike: one code of three parts",
         .parts = {"3", "3", "3"},
         .colours = {{{128, 128, 128}, {127, 127, 127}, {128, 128, 128}}},
         .width = 79,
         .height = 28,
         .bars = "?28+1 ?32+1 ?36+1 ?41+1 ?45+1 ?49+1"},
        {.why = "(3, 0, 0) rounds to 1 % and prints with magenta and yellow: a gap",
         .parts = {"3", "4"},
         .colours = {BLACK, {3, 0, 0}},
         .width = 75,
         .height = 28,
         .bars = "K28+1 K32+1 K38+1 K42+4",
         .boxWidening = 26.5 / 26},
        {.why = "a red 0 between black parts draws nothing but changes the colour twice",
         .parts = {"3", "0", "5"},
         .colours = {BLACK, RED, BLACK},
         .width = 76,
         .height = 28,
         .bars = "K28+1 K32+1 K39+4 K46+1",
         .boxWidening = 27.0 / 26},
        {.why = "a red 0 in part 1 sets the colour in effect, so black part 2 gets a gap",
         .parts = {"0", "3"},
         .colours = {RED, BLACK},
         .width = 63,
         .height = 28,
         .bars = "K29+1 K34+1",
         .boxWidening = 22.5 / 22},
        {.why = "empty part 1: the colour in effect stays black, a red part 2 widens the left quiet zone",
         .parts = {"", "5"},
         .colours = {BLACK, RED},
         .width = 66,
         .height = 28,
         .bars = "R29+4 R36+1",
         .boxWidening = 23.5 / 23},
        {.why = "empty part 1 and black part 2: no gap",
         .parts = {"", "5"},
         .width = 65,
         .height = 28,
         .bars = "K28+4 K35+1"},
        {.why = "no part: the two quiet zones", .parts = {}, .width = 56, .height = 28, .bars = ""},
        {.why = "no part at the screen rendering scale",
         .parts = {},
         .scale = 5,
         .width = 283,
         .height = 141,
         .bars = ""},
    };
    // Each case starts from a fresh StartUp model, so no text set for one case reaches the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Fields code = StartUp(c.parts, c.colours);
        code.model.magText = c.mag;
        code.model.guardBarText = c.guardBar;
        const Rendering pictureDrawn = DrawMain(CodeAsTyped(code.model), c.scale);
        const std::optional<Picture>& picture = pictureDrawn.picture;
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), c.width);
        EXPECT_EQ(picture->height(), c.height);
        EXPECT_EQ(Bars(*picture), c.bars);
        EXPECT_NEAR(pictureDrawn.geometry.boxWidening, c.boxWidening, 1e-6);
    }
}

TEST(DrawMainTest, SharedValues)
{
    Fields code = StartUp({"3"});
    const Rendering at5 = DrawMain(CodeAsTyped(code.model), 5);
    ASSERT_TRUE(at5.picture);
    // geometry keeps the unrounded size in pixels, while the Picture's own width is truncated:
    // 311.81 becomes 311.
    EXPECT_NEAR(at5.geometry.width, 311.81, 0.005);
    EXPECT_NEAR(at5.geometry.height, 141.73, 0.005);
    EXPECT_EQ(at5.geometry.boxWidening, 1.0f);
    // Display sizes are in millimetres: 44 modules of 0.5 mm give 22 mm.
    EXPECT_NEAR(at5.theCodeWidthDisplay, 22.00, 1e-5);
    EXPECT_NEAR(at5.theCodeHeightDisplay, 10.00, 1e-5);

    // With a colour change, the code's width is the widened width of the picture.
    code.model.parts[1] = "4";
    code.model.colours[1] = RED;
    const Rendering at1 = DrawMain(CodeAsTyped(code.model), 1);
    ASSERT_TRUE(at1.picture);
    // 26.5 mm is 75.12 pt, so the geometry width includes the widening.
    EXPECT_NEAR(at1.geometry.width, 75.12, 0.005);
    EXPECT_NEAR(at1.geometry.height, 28.35, 0.005);
    EXPECT_NEAR(at1.theCodeWidthDisplay, 26.50, 1e-5);
    EXPECT_NEAR(at1.theCodeHeightDisplay, 10.00, 1e-5);
}

TEST(DrawMainTest, FiveColoursAtMostMagnification)
{
    // Four gaps of 7.09 pt outgrow the right quiet zone of 14.17 pt: the picture is widened to hold them.
    Fields code = StartUp({"65534", "65534", "65534", "65534", "65534"}, {BLACK, RED, GREEN, BLUE, MAGENTA});
    code.model.magText = "500";
    code.model.marginText = "5";
    const Rendering pictureDrawn = DrawMain(CodeAsTyped(code.model), 1);
    const std::optional<Picture>& picture = pictureDrawn.picture;
    ASSERT_TRUE(picture);

    // 1905 modules: 373 x 5 for the bars, 20 for the quiet zones, 4 x 5 for the gaps.
    EXPECT_EQ(picture->width(), 2699);
    EXPECT_NEAR(pictureDrawn.geometry.boxWidening, 1905.0 / 1885, 1e-6);

    const std::vector<BarRun> runs = Runs(*picture);
    ASSERT_EQ(runs.size(), 75u);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        // Each part gives 15 runs, so run i takes the colour letter of part i / 15.
        EXPECT_EQ(runs[i].colour, "KRGBM"[i / 15]);
        EXPECT_EQ(runs[i].width, 21);
    }
    EXPECT_EQ(runs.back().left, 2664);
    // The plain 1885 units come to 2671 px, but the last bar ends at 2664 + 21 = 2685, so it lies
    // beyond the plain width.
    EXPECT_GT(runs.back().left + runs.back().width, 2671); // beyond the plain width of 1885 modules

    // The largest picture the limits allow: 2005 modules (120 of them quiet zones) by 100 mm, at 5x.
    code.model.heightText = "100";
    code.model.marginText = "30";
    const Rendering largestDrawn = DrawMain(CodeAsTyped(code.model), 5);
    const std::optional<Picture>& largest = largestDrawn.picture;
    ASSERT_TRUE(largest);
    // 2005 units × 1.4173 pt × 5 is 14208.7, which truncates to 14208. 100 mm is 283.46 pt, which
    // gives 1417 at scale 5.
    EXPECT_EQ(largest->width(), 14208);
    EXPECT_EQ(largest->height(), 1417);
    EXPECT_EQ(Runs(*largest).size(), 75u);
}

TEST(DrawMainTest, NothingToDraw)
{
    struct Case {
        const char* why;
        const char* mag;
        const char* height;
        const char* guardBar;
        const char* margin;
        double heightMm; // theCodeHeightDisplay: the bar height is measured all the same
    };
    const Case cases[] = {
        {"all dimension texts empty, as after opening a document without settings", "", "", "", "", 0},
        {"no margin and no bars", "100", "10", "0", "0", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Fields code = StartUp({});
        code.model.magText = c.mag;
        code.model.heightText = c.height;
        code.model.guardBarText = c.guardBar;
        code.model.marginText = c.margin;
        const Rendering rendering = DrawMain(CodeAsTyped(code.model), 5);
        EXPECT_FALSE(rendering.picture);
        EXPECT_EQ(rendering.geometry.boxWidening, 0.0f);
        EXPECT_EQ(rendering.theCodeWidthDisplay, 0.0);
        EXPECT_EQ(rendering.geometry.width, 0.0);
        // The height is still read from its text, so it is 10 mm in the second case and 0 when the
        // text is empty.
        EXPECT_NEAR(rendering.theCodeHeightDisplay, c.heightMm, 1e-5);
    }
}

// Two calls on one model give the same bars, width and widening, so drawing carries nothing from
// one call into the next.
TEST(DrawMainTest, SameResultTwice)
{
    Fields code = StartUp({"1234", "7"}, {BLACK, RED});
    const Rendering firstDrawn = DrawMain(CodeAsTyped(code.model), 5);
    const std::optional<Picture>& first = firstDrawn.picture;
    const Rendering secondDrawn = DrawMain(CodeAsTyped(code.model), 5);
    const std::optional<Picture>& second = secondDrawn.picture;
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Bars(*first), Bars(*second));
    EXPECT_EQ(firstDrawn.geometry.width, secondDrawn.geometry.width);
    EXPECT_EQ(firstDrawn.geometry.boxWidening, secondDrawn.geometry.boxWidening);
}

TEST(DrawMainTest, RejectsWhatNoPictureHolds)
{
    Fields code = StartUp({"3"});
    // A finite, positive scale of 1e5 throws std::invalid_argument just as zero, negative, NaN and
    // infinite scales do.
    for (double scale : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity(), 1e5}) {
        SCOPED_TRACE(scale);
        EXPECT_THROW(DrawMain(CodeAsTyped(code.model), scale), std::invalid_argument);
    }
    // A height text of 1000000 throws even at the accepted scale of 5.
    code.model.heightText = "1000000";
    EXPECT_THROW(DrawMain(CodeAsTyped(code.model), 5), std::invalid_argument);
}

TEST(DrawMainTest, TextsFarOutsideTheLimits)
{
    // The field rules keep such texts out of a drawing; should one get through, it gives some picture or
    // std::invalid_argument, and bars of no width draw nothing.
    const char* texts[] = {
        "", "0", "-30", "-1000", "1e9", "99999999999999999999999", "-99999999999999999999999", "0.0001"};
    // All 4096 combinations of the eight texts in four fields are drawn. Each must either throw
    // std::invalid_argument, which is caught, or give a picture no larger than MAX_SIDE on either
    // side. Any other exception escapes the try and fails the test.
    for (const char* mag : texts)
        for (const char* height : texts)
            for (const char* guardBar : texts)
                for (const char* margin : texts) {
                    Fields code = StartUp({"65534", "1", "0", "2"}, {BLACK, RED, GREEN, BLUE});
                    code.model.magText = mag;
                    code.model.heightText = height;
                    code.model.guardBarText = guardBar;
                    code.model.marginText = margin;
                    try {
                        const Rendering pictureDrawn = DrawMain(CodeAsTyped(code.model), 5);
                        const std::optional<Picture>& picture = pictureDrawn.picture;
                        if (picture) {
                            EXPECT_LE(picture->width(), Picture::MAX_SIDE);
                            EXPECT_LE(picture->height(), Picture::MAX_SIDE);
                        }
                    } catch (const std::invalid_argument&) {
                    }
                }

    Fields code = StartUp({"3"});
    code.model.guardBarText = "-1000"; // narrow bars of 1.42 - 2.83 pt
    const Rendering pictureDrawn = DrawMain(CodeAsTyped(code.model), 1);
    const std::optional<Picture>& picture = pictureDrawn.picture;
    ASSERT_TRUE(picture);
    // A picture is still made, but the bars are narrowed to no width, so no column is filled and
    // no run appears.
    EXPECT_EQ(Bars(*picture), "");
}

TEST(PictureTest, StartsWhite)
{
    const Picture picture(3, 2);
    EXPECT_EQ(picture.width(), 3);
    EXPECT_EQ(picture.height(), 2);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(picture.pixel(x, 1), WHITE_PIXEL);
    // Zero and MAX_SIDE are accepted as side lengths, and one step beyond either limit throws.
    EXPECT_EQ(Picture(0, 0).width(), 0);
    EXPECT_EQ(Picture(Picture::MAX_SIDE, 1).width(), Picture::MAX_SIDE);
    EXPECT_THROW(Picture(-1, 1), std::invalid_argument);
    EXPECT_THROW(Picture(1, -1), std::invalid_argument);
    EXPECT_THROW(Picture(Picture::MAX_SIDE + 1, 1), std::invalid_argument);
    EXPECT_THROW(Picture(1, Picture::MAX_SIDE + 1), std::invalid_argument);
}

TEST(PictureTest, FillColumnsClips)
{
    constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t left;
        std::int64_t width;
        const char* bars;
    };
    // fillColumns clips to the 10 columns. {-2, 3} covers columns -2 to 0 and leaves K0+1, while
    // {8, 5} keeps only columns 8 and 9. Zero and negative widths fill nothing. The int64 extremes
    // make left plus width overflow: {9, MAX} still fills column 9, {MIN, MAX} ends at -1, and
    // {MAX, MAX} starts past the picture.
    const Case cases[] = {
        {2, 3, "K2+3"}, {0, 10, "K0+10"}, {-2, 3, "K0+1"}, {-3, 3, ""},        {8, 5, "K8+2"},
        {10, 1, ""},    {3, 0, ""},       {3, -1, ""},     {-5, MAX, "K0+10"}, {9, MAX, "K9+1"},
        {MIN, MAX, ""}, {MIN, 1, ""},     {MAX, MAX, ""},  {MAX, MIN, ""},     {MIN, MIN, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.width));
        Picture picture(10, 1);
        picture.fillColumns(c.left, c.width, Pixel::FromRgb(BLACK));
        EXPECT_EQ(Bars(picture), c.bars);
    }
}
