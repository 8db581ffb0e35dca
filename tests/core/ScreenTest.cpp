#include "render/screen.h"
#include "output/make.h"

#include "model/code_model.h"
#include "model/dimensions.h"
#include "model/units.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

using namespace quillmark;

namespace {

struct Fields {
    CodeModel model;
};

Fields StartUp(const std::array<std::string, PART_COUNT>& parts)
{
    Fields code;
    SetInitialState(code.model);
    code.model.parts = parts;
    return code;
}

// The screen's drawing of `model`'s texts as they stand, at `density` device pixels per point.
ScreenCode RenderScreenCode(const CodeModel& model, double density = 1)
{
    return ScreenCodeOf(DrawMain(test::CodeAsTyped(model), RENDER_SCALE), density);
}

// Where the right-hand and the lower corner marks start: the code's size truncated after its offset.
int RightMarkX(const ScreenCode& screen)
{
    return static_cast<int>(CODE_LEFT + screen.widthPt);
}
int LowerMarkY(const ScreenCode& screen)
{
    return static_cast<int>(CODE_TOP + screen.heightPt);
}

} // namespace

TEST(ScreenTest, Frame)
{
    struct Case {
        const char* why;
        std::array<std::string, PART_COUNT> parts;
        int surfaceWidth;
        int surfaceHeight;
        float widthPt;
        int rightMarkX;
        const char* widthLabel;
    };
    const Case cases[] = {
        {"3: reduced from the 311 x 141 rendering", {"3"}, 62, 28, 62.362f, 92, "22.00"},
        {"no part: the quiet zones only", {}, 56, 28, 56.693f, 86, "20.00"},
        {"3 and 4 in one colour", {"3", "4"}, 73, 28, 73.701f, 103, "26.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Fields code = StartUp(c.parts);
        const ScreenCode screen = RenderScreenCode(code.model);
        ASSERT_TRUE(screen.theSurfacePic);
        EXPECT_EQ(screen.theSurfacePic->width(), c.surfaceWidth);
        EXPECT_EQ(screen.theSurfacePic->height(), c.surfaceHeight);
        EXPECT_NEAR(screen.widthPt, c.widthPt, 0.001);
        EXPECT_NEAR(screen.heightPt, 28.346f, 0.001);
        EXPECT_EQ(RightMarkX(screen), c.rightMarkX);
        EXPECT_EQ(LowerMarkY(screen), 48);
        EXPECT_EQ(screen.widthLabel, c.widthLabel);
        EXPECT_EQ(screen.heightLabel, "10.00");
    }
}

TEST(ScreenTest, SurfaceHoldsTheReducedCode)
{
    Fields code = StartUp({"3"});
    code.model.colours[0] = {255, 0, 0};
    const ScreenCode screen = RenderScreenCode(code.model);
    ASSERT_TRUE(screen.theSurfacePic);
    const Picture& surface = *screen.theSurfacePic;
    // The bars of 7 source pixels fall across two screen pixels each. Screen pixel 28 is 34 / 311 white:
    // red stays full, green and blue are 3 of 31.
    EXPECT_EQ(surface.pixel(27, 0), WHITE_PIXEL);
    EXPECT_EQ(surface.pixel(28, 0).value, 31 << 10 | 3 << 5 | 3);
    EXPECT_EQ(surface.pixel(29, 27).value, 31 << 10 | 15 << 5 | 15);
    EXPECT_EQ(surface.pixel(30, 0), WHITE_PIXEL);
}

TEST(ScreenTest, NothingToDraw)
{
    // As after opening a document without settings: no code, a cross of marks at the corner, labels .00.
    const ScreenCode screen = RenderScreenCode(CodeModel{});
    EXPECT_FALSE(screen.theSurfacePic);
    EXPECT_EQ(screen.widthPt, 0.0f);
    EXPECT_EQ(screen.heightPt, 0.0f);
    EXPECT_EQ(RightMarkX(screen), CODE_LEFT);
    EXPECT_EQ(LowerMarkY(screen), CODE_TOP);
    EXPECT_EQ(screen.widthLabel, ".00");
    EXPECT_EQ(screen.heightLabel, ".00");
}

TEST(ScreenTest, DrawingAppliesThePartOrder)
{
    Fields code = StartUp({"", "", "5"});
    const DrawnCode empty = DrawCode(code.model);
    EXPECT_EQ(empty.model().parts, (std::array<std::string, PART_COUNT>{}));
    ASSERT_TRUE(empty.screen.theSurfacePic);
    EXPECT_EQ(empty.screen.theSurfacePic->width(), 56);
    for (const Pixel pixel : empty.screen.theSurfacePic->row())
        ASSERT_EQ(pixel, WHITE_PIXEL);

    code.model.parts = {"3", "", "5", "6", "7"};
    EXPECT_EQ(DrawCode(code.model).model().parts, (std::array<std::string, PART_COUNT>{"3"}));
}

TEST(ScreenTest, DrawingAtTheScreensDensity)
{
    struct Case {
        double density;
        int width; // the code's 311.81 x 141.73 pixels at 5 per point, times density / 5, truncated
        int height;
        double used;
    };
    const Case cases[] = {
        {1, 62, 28, 1},     {2, 124, 56, 2},  {1.5, 93, 42, 1.5},
        {0.5, 31, 14, 0.5}, {8, 311, 141, 5}, // finer than the rendering: the rendering itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.density);
        Fields code = StartUp({"3"});
        const ScreenCode drawing = RenderScreenCode(code.model, c.density);
        EXPECT_EQ(drawing.pixelsPerPoint, c.used);
        ASSERT_TRUE(drawing.screenPic);
        EXPECT_EQ(drawing.screenPic->width(), c.width);
        EXPECT_EQ(drawing.screenPic->height(), c.height);
        // The frame and the document's preview are those of any screen.
        EXPECT_EQ(drawing.widthLabel, "22.00");
        EXPECT_NEAR(drawing.widthPt, 62.362f, 0.001);
        ASSERT_TRUE(drawing.theSurfacePic);
        EXPECT_EQ(drawing.theSurfacePic->width(), 62);
        EXPECT_EQ(drawing.theSurfacePic->height(), 28);
    }
}

TEST(ScreenTest, DoubleDensityGivesEachBarColumnsOfItsOwnColour)
{
    Fields code = StartUp({"3"});
    code.model.colours[0] = {255, 0, 0};
    const Pixel red = Pixel::FromRgb({255, 0, 0});
    const ScreenCode drawing = RenderScreenCode(code.model, 2);
    ASSERT_TRUE(drawing.screenPic && drawing.theSurfacePic);
    const Picture& screen = *drawing.screenPic;
    // The bars lie at 141-148 and 162-169 of the 311 rendered pixels; a screen pixel covers 311 / 124 of
    // them, so each bar has two screen pixels all its own, where one point per pixel has none. Pixel 59
    // holds a hundredth of a red pixel and stays white.
    for (int x : {57, 58, 65, 66})
        EXPECT_EQ(screen.pixel(x, 0), red) << x;
    for (int x : {56, 64, 67}) {
        EXPECT_NE(screen.pixel(x, 0), red) << x;
        EXPECT_NE(screen.pixel(x, 0), WHITE_PIXEL) << x;
    }
    for (int x : {55, 59, 63, 68})
        EXPECT_EQ(screen.pixel(x, 0), WHITE_PIXEL) << x;
    for (int x : {28, 29})
        EXPECT_NE(drawing.theSurfacePic->pixel(x, 0), red) << x;
}

TEST(ScreenTest, DrawingRefusesADensityThatIsNoNumber)
{
    for (double density : {0.0, -2.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        Fields code = StartUp({"3"});
        EXPECT_THROW(RenderScreenCode(code.model, density), std::invalid_argument) << density;
    }
}

TEST(ScreenTest, DrawingWithNothingToDraw)
{
    const ScreenCode drawing = RenderScreenCode(CodeModel{}, 2);
    EXPECT_FALSE(drawing.screenPic);
    EXPECT_EQ(drawing.widthLabel, ".00");
}

TEST(ScreenTest, FormatHundredths)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {22.0000007, "22.00"}, {10.0000003, "10.00"}, {0, ".00"},      {0.5, ".50"},
        {0.994, ".99"},        {0.996, "1.00"},       {26.5, "26.50"}, {1234.567, "1234.57"},
        {100, "100.00"},       {-0.25, "-.25"},       {-0.001, ".00"}, {-12.345678, "-12.35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatHundredths(c.value), c.text);
    }
}
