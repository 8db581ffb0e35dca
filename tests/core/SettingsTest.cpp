/*
 * Checks the settings block that PrefsOut writes into a document and PrefsIn reads back: a run of
 * values, each led by the separator "\r%%qlmk ", with twenty-six fixed lines first and then
 * optional keyword lines. Models are built with SetInitialState or MakeModel and written through
 * CodeAsTyped. The result of PrefsIn or ReadSettings is then compared with the model.
 * SettingsValues splits raw text the same way PrefsIn sees it, so it is tested alongside.
 */
#include "formats/document_read.h"
#include "formats/settings.h"

#include "TestSupport.h"
#include "model/code_model.h"
#include "model/version.h"

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// A model in its initial state, whose unset settings write as the 100, 10, 0 and 10 that follow
// the colour lines in the expected text below.
CodeModel StartModel()
{
    CodeModel model;
    SetInitialState(model);
    return model;
}

} // namespace

TEST(SettingsTest, PrefsOutWritesTwentySixLines)
{
    CodeModel model = StartModel();
    model.parts[0] = "12";
    model.parts[1] = "345";
    model.colours[1] = {255, 128, 7};

    // Five part lines, then red, green and blue for each of five colours (colour 1 is 255 128 7),
    // four numeric lines, the version and the closing Saved: 5 + 15 + 4 + 1 + 1 = 26. Empty parts
    // still write their separator, so later positions never shift.
    const std::string expected = "\r%%qlmk 12\r%%qlmk 345\r%%qlmk \r%%qlmk \r%%qlmk "
                                 "\r%%qlmk 0\r%%qlmk 0\r%%qlmk 0"
                                 "\r%%qlmk 255\r%%qlmk 128\r%%qlmk 7"
                                 "\r%%qlmk 0\r%%qlmk 0\r%%qlmk 0"
                                 "\r%%qlmk 0\r%%qlmk 0\r%%qlmk 0"
                                 "\r%%qlmk 0\r%%qlmk 0\r%%qlmk 0"
                                 "\r%%qlmk 100\r%%qlmk 10\r%%qlmk 0\r%%qlmk 10"
                                 "\r%%qlmk " +
                                 std::string(SetVersion()) + "\r%%qlmk Saved";
    EXPECT_EQ(PrefsOut(CodeAsTyped(model)), expected);
    EXPECT_EQ(SettingsValues(expected).size(), std::size_t{SETTINGS_LINE_COUNT});
}

TEST(SettingsTest, PrefsInReadsWhatPrefsOutWrote)
{
    struct Case {
        const char* why;
        ModelSetup setup;
    };
    const Case cases[] = {
        {"no parts", {}},
        {"parts 12 and 345", {.parts = {"12", "345"}}},
        {"five parts", {.parts = {"1", "65534", "0", "000123", "77"}}},
        {"five colours",
         {.parts = {"1", "2", "3", "4", "5"},
          .colours = {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {1, 128, 254}}}}},
        {"negative adjustment", {.parts = {"9"}, .guardBarText = "-100"}},
        {"fractional dimension texts",
         {.parts = {"9"},
          .magText = "102.5",
          .heightText = "7.25",
          .guardBarText = "-2.5",
          .marginText = "5.5"}},
        {"empty dimension texts", {.magText = "", .heightText = "", .guardBarText = "", .marginText = ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CodeModel model = MakeModel(c.setup);
        // The EPS header and %%EOF wrap the lines as a document would; the round trip must return
        // an equal model, fractional and empty texts included.
        EXPECT_EQ(PrefsIn("%!PS-Adobe-3.0 EPSF-3.0" + PrefsOut(CodeAsTyped(model)) + "\r%%EOF"), model);
    }
}

TEST(SettingsTest, PrefsInColours)
{
    struct Case {
        std::string_view text;
        std::uint8_t value;
        const char* why;
    };
    const Case cases[] = {
        {"255", 255, "the top"},     {"0", 0, "the bottom"},      {"12.9", 12, "cut toward zero"},
        {"300", 255, "held to 255"}, {"-5", 0, "held to 0"},      {"", 0, "missing"},
        {"abc", 0, "not a number"},  {"7x", 7, "leading number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string document;
        for (int line = 1; line <= SETTINGS_LINE_COUNT; ++line)
            document += std::string(SETTINGS_SEPARATOR) + (line == 7 ? std::string(c.text) : "x");
        EXPECT_EQ(PrefsIn(document).colours[0].green, c.value);
    }
}

TEST(SettingsTest, PrefsInWithoutSettingsGivesAnEmptyBlackModel)
{
    const CodeModel empty;
    EXPECT_EQ(PrefsIn(""), empty);
    EXPECT_EQ(PrefsIn("%!PS-Adobe-3.0 EPSF-3.0\r%%EOF"), empty);
    // The separator begins with the line end: a settings line is only found after one.
    EXPECT_EQ(PrefsIn("%%qlmk 12\r%%qlmk 34"), (CodeModel{.parts = {"34"}}));
}

TEST(SettingsTest, PrefsInFillsTheLinesItHas)
{
    // Only six lines: parts 0 and 1, three empty parts, then 9 as colour 0's red. Every later
    // field keeps its default, so the texts stay empty.
    const CodeModel read = PrefsIn("head\r%%qlmk 5\r%%qlmk 6\r%%qlmk \r%%qlmk \r%%qlmk \r%%qlmk 9");
    EXPECT_EQ(read.parts[0], "5");
    EXPECT_EQ(read.parts[1], "6");
    EXPECT_EQ(read.colours[0], (Rgb{9, 0, 0}));
    EXPECT_EQ(read.magText, "");
    EXPECT_EQ(read.marginText, "");
}

TEST(SettingsTest, SettingsValuesRunToTheNextSeparator)
{
    // A value runs to the next separator or the end of the text, so a bare \r inside it is kept:
    // the third value is b\rrest.
    const std::vector<std::string_view> values = SettingsValues("x\r%%qlmk a\r%%qlmk \r%%qlmk b\rrest");
    const std::vector<std::string_view> expected = {"a", "", "b\rrest"};
    EXPECT_EQ(values, expected);
    EXPECT_TRUE(SettingsValues("no settings").empty());
}

TEST(SettingsTest, ExtraLinesFollowTheTwentySix)
{
    CodeModel model = MakeModel({.parts = {"4000"}});
    model.type = CodeType::TwoTrack;
    const std::string lines = PrefsOut(CodeAsTyped(model));
    // A two-track code adds a keyword line after Saved; the parts code in the first test writes
    // none.
    EXPECT_TRUE(lines.ends_with("\r%%qlmk Saved\r%%qlmk type two-track")) << lines;
    EXPECT_EQ(PrefsIn(lines), model);
    // In a whole document the last line is followed by the program, which is no part of its value.
    EXPECT_EQ(PrefsIn(SaveDocument(model)).type, CodeType::TwoTrack);

    // A later version's line is skipped; a type this version does not know leaves the code one of parts,
    // and reading the document says so.
    const std::string later = lines + "\r%%qlmk shimmer 7";
    // An unknown keyword line is skipped without touching any field, so the model comes back
    // equal.
    EXPECT_EQ(PrefsIn(later), model);
    std::string unknown = lines;
    unknown.replace(unknown.rfind("two-track"), 9, "three-track");
    // ReadSettings, unlike PrefsIn, also reports what reading changed: here one note that names
    // the unknown type.
    const DocumentRead read = ReadSettings(unknown);
    ASSERT_TRUE(read.model);
    EXPECT_EQ(read.model->type, CodeType::Parts);
    ASSERT_EQ(read.changes.size(), 1u);
    EXPECT_NE(read.changes[0].find("three-track"), std::string::npos);
}
