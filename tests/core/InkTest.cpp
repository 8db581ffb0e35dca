// A part's ink: its screen colour's, exact process percentages, or a spot ink; how inks compare, and how they
// are kept in a document's settings.

#include "model/ink.h"

#include "TestSupport.h"
#include "formats/document_read.h"
#include "formats/settings.h"
#include "model/bar_geometry.h"
#include "model/code.h"
#include "model/code_model.h"

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// Builds a process ink: the exact percentages with an empty spot name, in the field order kind,
// percentages, name.
PartInk Process(CmykPercent cmyk)
{
    return {InkKind::Process, cmyk, {}};
}

// Builds a spot ink named `name`, with `alternate` in the same percentage field that Process
// fills.
PartInk Spot(std::string name, CmykPercent alternate)
{
    return {InkKind::Spot, alternate, std::move(name)};
}

} // namespace

TEST(InkTest, PartsOfOneSpotInkAreOneInkWhateverTheirAlternates)
{
    struct Case {
        const char* why;
        PartInk first;
        PartInk second;
        bool sameInk;
    };
    // Spot inks compare by name alone, as the first row shows with two different alternates, and a
    // spot never equals a process ink with the same numbers. Process inks compare their
    // percentages exactly, so 99.5 against 100 is another ink. The default PartInk of the fifth
    // row stands for the part's screen red, which works out to 0 100 100 0 and so equals the
    // process ink beside it.
    const Case cases[] = {
        {"one spot name", Spot("Brand Red", {0, 90, 85, 0}), Spot("Brand Red", {0, 100, 100, 0}), true},
        {"two spot names", Spot("Brand Red", {0, 90, 85, 0}), Spot("Brand Blue", {0, 90, 85, 0}), false},
        {"a spot and its alternate", Spot("Brand Red", {0, 90, 85, 0}), Process({0, 90, 85, 0}), false},
        {"equal percentages", Process({0, 100, 100, 0}), Process({0, 100, 100, 0}), true},
        {"a process ink and the screen's red", Process({0, 100, 100, 0}), {}, true}, // red: 0 100 100 0
        {"a hair apart", Process({0, 100, 100, 0}), Process({0, 99.5f, 100, 0}), false},
    };
    for (const Case& c : cases) {
        // Both parts are screen red, so only the inks set next decide whether the two parts
        // differ.
        CodeModel model = MakeModel({.parts = {"12", "34"}, .colours = {{{255, 0, 0}, {255, 0, 0}}}});
        model.inks = {c.first, c.second};
        const Code code = CheckCode(model);
        EXPECT_EQ(code.parts[0].ink == code.parts[1].ink, c.sameInk) << c.why;
        // A change of ink between parts widens the box by the colour-change gap.
        const BarGeometry geometry = LayOutBars(code);
        EXPECT_EQ(geometry.parts[1].colourChangeBefore, !c.sameInk) << c.why;
    }
}

TEST(InkTest, SettingsKeepEveryInkExactly)
{
    // Index 4 is a part with no digits. Index 3 keeps its default ink and so writes no ink line,
    // which is why the expected text goes from ink3 straight to ink5.
    CodeModel model = MakeModel({.parts = {"12", "34", "56"}});
    model.inks[0] = Process({0, 100, 100, 0});
    model.inks[1] = Spot("PANTONE 485 C", {0, 95, 100, 0});
    model.inks[2] = Spot("Brand Red", {2.5f, 90.25f, 85, 0.125f});
    model.inks[4] = Process({100, 0, 0, 0}); // an empty part keeps its ink too
    // Deriving each screen colour from its ink keeps the two consistent, so the model read back
    // can be compared whole below.
    for (std::size_t k : {0u, 1u, 2u, 4u})
        model.colours[k] = ScreenColourOf(model.inks[k].cmyk);

    // Ink lines are numbered from 1, so inks[2] is ink3. A spot line gives its four percentages
    // before the name, and the percentages appear as NumberToText writes them, such as 90.25 and
    // 0.125.
    const std::string lines = PrefsOut(CodeAsTyped(model));
    EXPECT_NE(lines.find("\r%%qlmk Saved\r%%qlmk ink1 process 0 100 100 0\r%%qlmk ink2 spot 0 95 100 0 PANTONE 485 C"
                         "\r%%qlmk ink3 spot 2.5 90.25 85 0.125 Brand Red\r%%qlmk ink5 process 100 0 0 0"),
              std::string::npos)
        << lines;
    const DocumentRead read = ReadSettings(lines);
    ASSERT_TRUE(read.model);
    EXPECT_EQ(*read.model, model);
    // An empty change list means reading kept every value exactly as it was written.
    EXPECT_TRUE(read.changes.empty());

    // Screen colours only: the 26 lines and nothing more, as every document was written before.
    EXPECT_TRUE(PrefsOut(CodeAsTyped(MakeModel({.parts = {"12"}}))).ends_with("\r%%qlmk Saved"));
}

TEST(InkTest, InkLinesThisVersionCannotReadAreReported)
{
    const std::string lines = PrefsOut(CodeAsTyped(MakeModel({.parts = {"12"}})));
    // Each line is wrong in one way: a spot with no name, three percentages, a trailing word, 200
    // beyond a percentage, an unknown kind, and a name with a bracket that SpotNameProblem
    // refuses.
    for (const char* line : {"ink1 spot 0 0 0 100", "ink1 process 0 100 100", "ink1 process 0 100 100 0 x",
                             "ink1 process 0 100 200 0", "ink1 glitter 1 2 3 4", "ink1 spot 0 0 0 100 (bad)"}) {
        const DocumentRead read = ReadSettings(lines + "\r%%qlmk " + line);
        // A bad ink line costs only that ink: the document still opens, part 1 falls back to the
        // default ink, and exactly one change names the part.
        ASSERT_TRUE(read.model) << line;
        EXPECT_EQ(read.model->inks[0], PartInk{}) << line;
        ASSERT_EQ(read.changes.size(), 1u) << line;
        EXPECT_NE(read.changes[0].find("Part 1's ink"), std::string::npos) << read.changes[0];
    }
}

TEST(InkTest, SpotNames)
{
    EXPECT_EQ(SpotNameProblem("Brand Red"), "");
    EXPECT_EQ(SpotNameProblem(std::string(SPOT_NAME_MAX, 'x')), "");
    // An empty name, one character too many, a bracket, a backslash, a blank at either end, a
    // carriage return and a non-ASCII byte are each refused, while an empty result means the name
    // is accepted.
    for (const std::string name : {std::string(), std::string(SPOT_NAME_MAX + 1, 'x'), std::string("a(b"),
                                   std::string("back\\slash"), std::string(" lead"), std::string("trail "),
                                   std::string("line\rend"), std::string("caf\xc3\xa9")})
        EXPECT_NE(SpotNameProblem(name), "") << name;
}

TEST(InkTest, ScreenColourOfPercentages)
{
    EXPECT_EQ(ScreenColourOf({0, 0, 0, 0}), WHITE);
    EXPECT_EQ(ScreenColourOf({0, 0, 0, 100}), BLACK);
    EXPECT_EQ(ScreenColourOf({0, 100, 100, 0}), (Rgb{255, 0, 0}));
    // Black at 50 % halves each channel, so 255 × 0.5 = 127.5 rounds to 128, and full cyan takes
    // red to 0.
    EXPECT_EQ(ScreenColourOf({100, 0, 0, 50}), (Rgb{0, 128, 128}));
}
