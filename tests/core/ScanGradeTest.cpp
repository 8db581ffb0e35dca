#include "guard/print_tolerance.h"
#include "guard/scan_grade.h"

#include "TestSupport.h"
#include "model/assembly.h"
#include "model/bar_geometry.h"
#include "model/ink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace quillmark;
using namespace quillmark::test;

namespace {

constexpr Rgb RED{255, 0, 0};
constexpr Rgb YELLOW{255, 255, 0};
constexpr Rgb CYAN{0, 255, 255};

CodeModel Model(const ModelSetup& setup, CodeType type = CodeType::Parts)
{
    CodeModel model = MakeModel(setup);
    model.type = type;
    ApplyFieldRules(model);
    ApplyPartOrder(model);
    return model;
}

CodeGrade GradeOf(const ModelSetup& setup, const GradeOptions& options = {}, CodeType type = CodeType::Parts)
{
    const Code code = CheckCode(Model(setup, type));
    return GradeCode(code, LayOutBars(code), options);
}

std::optional<GainRange> Tolerance(const ModelSetup& setup, CodeType type = CodeType::Parts)
{
    const Code code = CheckCode(Model(setup, type));
    return PrintGainTolerance(LayOutBars(code), type == CodeType::TwoTrack);
}

// The paper and a black solid under red light, by the default table: 0.88, and 0.88 x 10^-1.7.
const double PAPER = 0.88;
const double BLACK_BAR = 0.88 * std::pow(10.0, -1.7);

TEST(ScanGradeTest, ProfilesGradeAsWorkedOutByHand)
{
    // A black code on white under red light: Rmin is the black solid, Rmax the paper, and a 0.25 mm
    // aperture sees every bar (0.5 mm and more) and space (1 mm) to its full depth.
    const CodeGrade black = GradeOf({.parts = {"1234"}});
    ASSERT_EQ(black.groups.size(), 1u);
    const ScanParameters& p = black.groups[0].parameters;
    EXPECT_NEAR(p.rmin, BLACK_BAR, 1e-9);
    EXPECT_NEAR(p.rmax, PAPER, 1e-9);
    EXPECT_NEAR(p.symbolContrast, PAPER - BLACK_BAR, 1e-9);
    EXPECT_NEAR(p.modulation, 1.0, 1e-9);
    EXPECT_NEAR(p.decodability, 1.0, 1e-3);
    EXPECT_TRUE(p.decodes);
    EXPECT_EQ(p.defects, 0);
    EXPECT_EQ(black.overall, Grade::A);
    EXPECT_EQ(GradeSummary(black), "Grade A (red light, 0.25 mm aperture)");

    // A 1 mm aperture (radius 0.5) centred on a 0.5 mm narrow bar sees the bar over the segment |u| < 0.25
    // of its circle: 2 (u sqrt(r^2 - u^2) + r^2 asin(u / r)) / (pi r^2). The 1.5 mm wide bars still reach
    // the black, and the spaces' middles (1 mm) the paper, so the narrow bars limit the edge contrast.
    const double r = 0.5, u = 0.25;
    const double seen =
        2 * (u * std::sqrt(r * r - u * u) + r * r * std::asin(u / r)) / (std::numbers::pi * r * r);
    const double narrowBar = PAPER - seen * (PAPER - BLACK_BAR);
    const CodeGrade wide = GradeOf({.parts = {"1234"}}, {.light = Light::Red, .apertureMm = 1.0});
    const ScanParameters& q = wide.groups[0].parameters;
    EXPECT_NEAR(q.edgeContrastMin, PAPER - narrowBar, 1e-6);
    EXPECT_NEAR(q.modulation, (PAPER - narrowBar) / (PAPER - BLACK_BAR), 1e-6); // 0.61: grade B
    // Each edge of an isolated bar stands where the aperture sees half of it: widths are as designed.
    EXPECT_NEAR(q.decodability, 1.0, 1e-3);
    EXPECT_EQ(wide.overall, Grade::B);
    EXPECT_EQ(wide.groups[0].limitedBy, "modulation");
}

TEST(ScanGradeTest, InksUnderEachLight)
{
    struct Case {
        const char* name;
        Rgb colour;
        Light light;
        Grade symbolContrast;
        Grade overall;
    };
    // Symbol contrast is paper less bar: red (magenta and yellow) under red light 0.88 (1 - 10^-0.08) =
    // 0.15; under white light the mean of its bands, 0.88 (1 - (0.83 + 0.03 + 0.02) / 3) = 0.62; cyan
    // under white light 0.88 (1 - (0.04 + 0.32 + 0.63) / 3) = 0.59.
    const Case cases[] = {
        {"black, red light", BLACK, Light::Red, Grade::A, Grade::A},
        {"black, white light", BLACK, Light::White, Grade::A, Grade::A},
        {"red, red light", RED, Light::Red, Grade::F, Grade::F},
        {"red, white light", RED, Light::White, Grade::B, Grade::B},
        {"cyan, red light", CYAN, Light::Red, Grade::A, Grade::A},
        {"cyan, white light", CYAN, Light::White, Grade::B, Grade::B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelSetup setup{.parts = {"1234"}};
        setup.colours[0] = c.colour;
        const CodeGrade grade = GradeOf(setup, {.light = c.light});
        ASSERT_EQ(grade.groups.size(), 1u);
        EXPECT_EQ(grade.groups[0].parameters.symbolContrastGrade, c.symbolContrast);
        EXPECT_EQ(grade.overall, c.overall);
    }
}

TEST(ScanGradeTest, YellowUnderRedLightIsInvisible)
{
    ModelSetup setup{.parts = {"1234", "56"}};
    setup.colours[1] = YELLOW;
    const CodeGrade grade = GradeOf(setup);
    ASSERT_EQ(grade.groups.size(), 2u);
    EXPECT_TRUE(grade.groups[0].parameters.visible);
    EXPECT_EQ(grade.groups[0].overall, Grade::A);
    EXPECT_FALSE(grade.groups[1].parameters.visible);
    EXPECT_FALSE(grade.groups[1].parameters.decodes);
    EXPECT_EQ(grade.groups[1].overall, Grade::F);
    EXPECT_EQ(grade.overall, Grade::F);
    EXPECT_EQ(GradeSummary(grade), "Grade F (red light, 0.25 mm aperture): part 2 is invisible in red light");
    // Under white light a yellow bar stands off the paper by a third of its blue band: visible.
    EXPECT_TRUE(GradeOf(setup, {.light = Light::White}).groups[1].parameters.visible);
}

TEST(ScanGradeTest, MeasuredReflectancesReplaceTheTable)
{
    GradeOptions options;
    EXPECT_EQ(AddMeasuredReflectance(options.reflectances, "black=40", Light::Red), "");
    // 0.88 - 0.40 = 0.48: grade C; Rmin 0.40 is within half of Rmax 0.88.
    const CodeGrade grade = GradeOf({.parts = {"1234"}}, options);
    EXPECT_NEAR(grade.groups[0].parameters.rmin, 0.40, 1e-9);
    EXPECT_EQ(grade.overall, Grade::C);
    // A measurement under the other light leaves this one alone.
    EXPECT_EQ(AddMeasuredReflectance(options.reflectances, "black=90", Light::White), "");
    EXPECT_EQ(GradeOf({.parts = {"1234"}}, options).overall, Grade::C);
    // The paper, and a spot ink by its name.
    EXPECT_EQ(AddMeasuredReflectance(options.reflectances, "paper=70", Light::Red), "");
    EXPECT_NEAR(GradeOf({.parts = {"1234"}}, options).groups[0].parameters.rmax, 0.70, 1e-9);

    for (const char* bad : {"black", "=40", "black=", "black=x", "black=101", "black=-1"})
        EXPECT_NE(AddMeasuredReflectance(options.reflectances, bad, Light::Red), "") << bad;
}

TEST(ScanGradeTest, SpotInksAreTheirAlternatesUnlessMeasured)
{
    CodeModel model = Model({.parts = {"1234"}});
    model.inks[0] = PartInk{.kind = InkKind::Spot, .cmyk = {0, 90, 85, 0}, .spotName = "Brand Red"};
    const Code code = CheckCode(model);
    EXPECT_EQ(GradeCode(code, LayOutBars(code)).overall, Grade::F);
    GradeOptions options;
    ASSERT_EQ(AddMeasuredReflectance(options.reflectances, "Brand Red=5", Light::Red), "");
    EXPECT_EQ(GradeCode(code, LayOutBars(code), options).overall, Grade::A);
}

TEST(ScanGradeTest, BarsThinnerThanReadersAcceptDoNotDecode)
{
    // 1234 at 100 % with -100 micrometres: narrow bars of 0.40 mm, under the 0.41 mm readers accept.
    const CodeGrade grade = GradeOf({.parts = {"1234"}, .guardBarText = "-100"});
    EXPECT_FALSE(grade.groups[0].parameters.decodes);
    EXPECT_EQ(grade.overall, Grade::F);
    EXPECT_EQ(grade.groups[0].limitedBy, "decode");
}

TEST(ScanGradeTest, TwoTrackCodesGradeEachTrack)
{
    EXPECT_EQ(GradeOf({.parts = {"1234"}}, {}, CodeType::TwoTrack).overall, Grade::A);
    // 4 is two bars on the lower track only: the upper track is not graded.
    EXPECT_EQ(GradeOf({.parts = {"4"}}, {}, CodeType::TwoTrack).overall, Grade::A);
    EXPECT_EQ(GradeOf({.parts = {"131070"}}, {}, CodeType::OneValue).overall, Grade::A);
}

TEST(PrintToleranceTest, RangesFollowTheLimitsTable)
{
    struct Case {
        const char* name;
        ModelSetup setup;
        CodeType type;
        std::optional<GainRange> range;
        const char* text;
    };
    // One-track at 100 %: narrow 0.5, wide 1.5, space 1.0 mm against 0.4064..0.7112, 1.2954..2.54 and
    // 0.889..2.54 mm; a gain g makes bars g wider and spaces g narrower, and each end may miss its limit by
    // half a micrometre. Narrow bars set the low end (0.4064 - 0.5 = -93.6), spaces the high end
    // (1.0 - 0.889 = +111).
    const Case cases[] = {
        {"1234",
         {.parts = {"1234"}},
         CodeType::Parts,
         GainRange{-94, 111},
         "holds from \u221294 to +111 \u00b5m"},
        // -100 micrometres: narrow 0.40, wide 1.40, space 1.10: from +6.4 (narrow) to +211 (space).
        {"1234, -100",
         {.parts = {"1234"}, .guardBarText = "-100"},
         CodeType::Parts,
         GainRange{6, 211},
         "holds from +6 to +211 \u00b5m"},
        // All narrow: only the narrow bars and the spaces count.
        {"7", {.parts = {"7"}}, CodeType::Parts, GainRange{-94, 111}, "holds from \u221294 to +111 \u00b5m"},
        // 200 %: narrow 1.0, wide 3.0, space 2.0 mm hold only where the press thins the bars: from
        // 2.0 - 2.54 = -540 (space) to 2.54 - 3.0 = -460 (wide).
        {"1234, 200 %",
         {.parts = {"1234"}, .magText = "200"},
         CodeType::Parts,
         GainRange{-540, -460},
         "holds from \u2212540 to \u2212460 \u00b5m"},
        // 300 %: narrow 1.5 mm wants 789 micrometres less, the 3 mm spaces 460 more: no gain does both.
        {"1234, 300 %",
         {.parts = {"1234"}, .magText = "300"},
         CodeType::Parts,
         std::nullopt,
         "holds at no print gain"},
        // Two-track: bars and spaces of 1 mm against 0.68..2.30 mm.
        {"two-track",
         {.parts = {"1234"}},
         CodeType::TwoTrack,
         GainRange{-320, 320},
         "holds from \u2212320 to +320 \u00b5m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<GainRange> range = Tolerance(c.setup, c.type);
        EXPECT_EQ(range, c.range);
        EXPECT_EQ(ToleranceText(range), c.text);
    }
    EXPECT_EQ(Tolerance({}), std::nullopt); // no bars
}

} // namespace
