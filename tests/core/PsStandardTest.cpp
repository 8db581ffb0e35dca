/*
 * Checks the EPS writer's DOS EPS documents, which carry a TIFF preview and a PostScript section.
 * Definitions parses the one-word "/name value def" lines into a map, and Value looks names up in
 * it for numeric checks. Count tallies the repeat loops and colour-change steps, one loop per
 * part. Other tests check the header comments, the whole-point bounding box, the date text, CR
 * line ends and the section offsets. They also check that settings read back to the model, that
 * oversized previews are refused, and that output matches golden files once its volatile lines are
 * masked.
 */
#include "writers/eps/ps_standard.h"

#include "TestSupport.h"
#include "writers/eps/postscript.h"
#include "formats/document_read.h"
#include "formats/settings.h"
#include "model/numbers.h"
#include "model/version.h"
#include "writers/eps/dos_eps.h"
#include "writers/eps/preview_tiff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// The values of the "/name value def" lines of a program.
std::map<std::string, std::string> Definitions(std::string_view postscript)
{
    std::map<std::string, std::string> definitions;
    for (const std::string& line : Lines(postscript)) {
        // Keeps only lines of the form "/name value def" whose value is one word, splitting the
        // name from the value at the first space. "/theGap 2.834645 def" gives theGap with
        // 2.834645, while the colour-change line has a several-word value and is skipped, so it
        // never replaces the origin's value. emplace keeps the first of any duplicate names.
        if (!line.starts_with('/') || !line.ends_with(" def")) continue;
        const std::size_t space = line.find(' ');
        // The value runs from after the first space to just before the four characters of " def".
        const std::string value = line.substr(space + 1, line.size() - 4 - space - 1);
        if (value.find(' ') == std::string::npos) definitions.emplace(line.substr(1, space - 1), value);
    }
    return definitions;
}

double Value(const std::map<std::string, std::string>& definitions, const std::string& name)
{
    const auto found = definitions.find(name);
    // A missing name fails the test and yields NaN, so the caller's comparison also fails instead
    // of reading past the map.
    EXPECT_NE(found, definitions.end()) << name;
    return found == definitions.end() ? NAN : TextToNumber(found->second);
}

std::size_t Count(std::string_view text, std::string_view what)
{
    std::size_t count = 0;
    // Searching again from at+1 counts overlapping matches too.
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// This step shifts the origin right by one narrow bar and stands between two parts of different
// ink, so counting it counts the colour changes.
constexpr std::string_view COLOUR_CHANGE = "/theOriginX theOriginX theNarrowPlus add def\r\r";

} // namespace

// Defaults are in points, at 2.834645 per millimetre: narrow is 0.5 mm, wide is three narrow, the
// gap is 1 mm, and the height and origin are 10 mm. Part "3" is NN, which is 0.5+1+0.5 = 2 mm, so
// with two 10 mm margins the code is 22 mm, or 62.36219 points.
TEST(PsStandardTest, DefaultValues)
{
    const std::string document = SaveDocument(ModelSetup{.parts = {"3"}});
    const auto definitions = Definitions(PostScriptOf(document));

    struct Case {
        const char* name;
        double value; // to seven significant digits
    };
    const Case cases[] = {
        {"theBWA", 0},
        {"theNarrowPlus", 1.417322},
        {"theNarrowMinus", -1.417322},
        {"theWidePlus", 4.251967},
        {"theWideMinus", -4.251967},
        {"theGap", 2.834645},
        {"theHeightPlus", 28.34645},
        {"theHeightMinus", -28.34645},
        {"theOriginX", 28.34645},
        {"theOriginY", 0},
        {"theCodeWidthPlus", 62.36219},
        {"theCodeWidthMinus", -62.36219},
        {"theCounta", 0},
        {"theCounte", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is relative for values of 1 and above and absolute below, as fits seven
        // significant digits.
        EXPECT_NEAR(Value(definitions, c.name), c.value, 5e-6 * std::max(1.0, std::abs(c.value)));
    }
}

TEST(PsStandardTest, HeaderComments)
{
    const std::string document = SaveDocument(ModelSetup{.parts = {"3"}});
    const std::vector<std::string> lines = Lines(PostScriptOf(document));
    const auto definitions = Definitions(PostScriptOf(document));

    ASSERT_GE(lines.size(), 40u);
    EXPECT_EQ(lines[0], "%!PS-Adobe-3.0 EPSF-3.0");
    EXPECT_EQ(lines[1], "%%Creator: Quillmark");
    // DSC asks for whole points: the code's 62.36 by 28.35 points rounded up.
    EXPECT_EQ(lines[2], "%%BoundingBox: 0 0 63 29");
    EXPECT_EQ(lines[3], "%%HiResBoundingBox: 0 0 " + definitions.at("theCodeWidthPlus") + " " +
                            definitions.at("theHeightPlus"));
    EXPECT_EQ(lines[4], "%%CreationDate: (2024-03-07) (09:05:03)");
    EXPECT_EQ(lines[5], "%%Version: " + std::string(SetVersion()));
    EXPECT_EQ(lines[6], "%%DocumentProcessColors: Cyan Magenta Yellow Black");
    EXPECT_EQ(lines[7], "%%qlmk 3");
    EXPECT_EQ(lines[32], "%%qlmk Saved");
    EXPECT_EQ(lines[33], "");
    EXPECT_TRUE(lines[34].starts_with("/theBWA "));
    EXPECT_EQ(lines[41], "/theOriginX " + definitions.at("theOriginX") + " def");
    EXPECT_EQ(lines[42], "/theOriginY 0 def");
    EXPECT_EQ(lines[51], "/CMYKColor");
}

TEST(PsStandardTest, BoundingBoxRoundsUp)
{
    struct Case {
        ModelSetup setup;
        const char* box;
    };
    // With no parts, a margin of 5 and a height of 5, the code is 10 by 5 mm, so the ceilings are
    // 29 and 15.
    const Case cases[] = {
        {{.parts = {"3"}}, "%%BoundingBox: 0 0 63 29"},
        {{.heightText = "5", .marginText = "5"}, "%%BoundingBox: 0 0 29 15"}, // 28.35 by 14.17 points
        {{.parts = {"65534"}, .magText = "500", .heightText = "100"}, "%%BoundingBox: 0 0 575 284"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const std::string document = SaveDocument(c.setup);
        const std::string_view postscript = PostScriptOf(document);
        const auto definitions = Definitions(postscript);
        EXPECT_EQ(Lines(postscript)[2], c.box);
        const double width = Value(definitions, "theCodeWidthPlus");
        const double height = Value(definitions, "theHeightPlus");
        // The box is recomputed from the written width and height, so the box and the HiRes box
        // cannot drift apart.
        EXPECT_EQ(Lines(postscript)[2], "%%BoundingBox: 0 0 " +
                                            std::to_string(static_cast<int>(std::ceil(width))) + " " +
                                            std::to_string(static_cast<int>(std::ceil(height))));
    }
}

TEST(PsStandardTest, DateIt)
{
    EXPECT_EQ(DateIt(FixedTime()), "%%CreationDate: (2024-03-07) (09:05:03)");
    std::tm late{};
    // tm_year counts from 1900 and tm_mon from 0, so a month of 11 prints as 12.
    late.tm_year = 1999 - 1900;
    late.tm_mon = 11;
    late.tm_mday = 31;
    late.tm_hour = 23;
    late.tm_min = 59;
    late.tm_sec = 59;
    EXPECT_EQ(DateIt(late), "%%CreationDate: (1999-12-31) (23:59:59)");
}

TEST(PsStandardTest, VersionLineIsTheBuildsVersion)
{
    const std::vector<std::string> lines = Lines(PostScriptOf(SaveDocument(ModelSetup{.parts = {"3"}})));
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[5], "%%Version: " + std::string(SetVersion()));
    // The version has exactly three dot-separated parts.
    EXPECT_EQ(std::count(SetVersion().begin(), SetVersion().end(), '.'), 2) << SetVersion();
}

TEST(PsStandardTest, LinesEndWithCarriageReturnAndTheFileWithEOF)
{
    const std::string document = SaveDocument(ModelSetup{.parts = {"1234", "56"}, .colours = {BLACK, RED}});
    const std::string_view postscript = PostScriptOf(document);
    EXPECT_EQ(postscript.find('\n'), std::string_view::npos);
    // The document ends at %%EOF, with no line end after it.
    EXPECT_TRUE(document.ends_with("\r%%Trailer\r%%EOF"));
}

TEST(PsStandardTest, SectionsAndHeaderAgree)
{
    const Document saved = MakeDocument(MakeModel({.parts = {"1234"}}), FixedTime());
    const std::string& document = saved.bytes;
    ASSERT_TRUE(saved.code.screen.theSurfacePic);
    const Picture& preview = *saved.code.screen.theSurfacePic;

    const auto header = ReadDosEpsHeader(document);
    ASSERT_TRUE(header);
    const std::uint32_t tiffLength = TIFF_HEADER_SIZE + 3u * static_cast<std::uint32_t>(preview.width()) *
                                                            static_cast<std::uint32_t>(preview.height());
    // The DOS EPS header takes 30 bytes, so the TIFF starts at 30. Its length is the TIFF header
    // plus three bytes per preview pixel, and the PostScript follows straight after and runs to
    // the end of the file.
    EXPECT_EQ(header->tiffStart, 30u);
    EXPECT_EQ(header->tiffLength, tiffLength);
    EXPECT_EQ(header->postscriptStart, 30 + tiffLength);
    EXPECT_EQ(header->postscriptStart + header->postscriptLength, document.size());

    const auto sections = SplitDosEps(document);
    ASSERT_TRUE(sections);
    EXPECT_EQ(sections->tiff.substr(0, TIFF_HEADER_SIZE),
              PreviewTiffHeader(static_cast<std::uint16_t>(preview.width()),
                                static_cast<std::uint16_t>(preview.height())));
    EXPECT_EQ(sections->tiff.substr(TIFF_HEADER_SIZE), PixelBytes(preview));
    EXPECT_TRUE(sections->postscript.starts_with("%!PS-Adobe-3.0 EPSF-3.0\r"));
}

TEST(PsStandardTest, OnePartProgramPerPart)
{
    struct Case {
        const char* why;
        ModelSetup setup;
        std::size_t loops;
        std::size_t colourChanges;
    };
    // There is one "} repeat" loop per part, empty parts included. There is one colour change each
    // time a part's ink differs from the one before, so black, red, black gives two, while the 127
    // and 128 greys, both half black, give none.
    const Case cases[] = {
        {"part 1 alone", {.parts = {"1234"}}, 1, 0},
        {"two parts in one colour", {.parts = {"12", "34"}, .colours = {RED, RED}}, 2, 0},
        {"two parts in two colours", {.parts = {"12", "34"}, .colours = {BLACK, RED}}, 2, 1},
        {"two screen colours of one ink",
         {.parts = {"12", "34"}, .colours = {{{127, 127, 127}, {128, 128, 128}}}},
         2,
         0},
        {"back to the first colour", {.parts = {"12", "34", "56"}, .colours = {BLACK, RED, BLACK}}, 3, 2},
        {"five parts, five colours",
         {.parts = {"1", "2", "3", "4", "5"}, .colours = {BLACK, RED, GREEN, BLUE, {255, 128, 0}}},
         5,
         4},
        {"no parts", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string document = SaveDocument(c.setup);
        const std::string_view postscript = PostScriptOf(document);
        EXPECT_EQ(Count(postscript, "\r} repeat\r"), c.loops);
        EXPECT_EQ(Count(postscript, COLOUR_CHANGE), c.colourChanges);
    }
}

TEST(PsStandardTest, ColourChangeStandsBetweenTheParts)
{
    const std::string document = SaveDocument(ModelSetup{.parts = {"3", "4"}, .colours = {BLACK, RED}});
    const std::string_view postscript = PostScriptOf(document);
    const std::size_t partOne = postscript.find("(W) [(N) (N) ] theCounta get eq {");
    const std::size_t change = postscript.find(COLOUR_CHANGE);
    const std::size_t partTwo = postscript.find("2 {\r(W) [(N) (W) ] theCountb get eq {");
    ASSERT_NE(partOne, std::string_view::npos);
    ASSERT_NE(partTwo, std::string_view::npos);
    // The change comes after part one's loop and its blank line, and part two's loop follows it at
    // once.
    EXPECT_LT(partOne, change);
    EXPECT_EQ(postscript.substr(change - std::string_view("} repeat\r\r").size(),
                                std::string_view("} repeat\r\r").size()),
              "} repeat\r\r");
    EXPECT_EQ(change + COLOUR_CHANGE.size(), partTwo);
    EXPECT_NE(postscript.find("0 1 1 0 fillCMYK"), std::string_view::npos);
}

TEST(PsStandardTest, PartWithoutBarsGetsAnEmptyLoop)
{
    const std::string document = SaveDocument(ModelSetup{.parts = {"3", "0", "4"}});
    const std::string_view postscript = PostScriptOf(document);
    // Part "0" has the empty pattern, so its loop repeats 0 times over an empty array.
    EXPECT_NE(postscript.find("\r0 {\r(W) [] theCountb get eq {\r"), std::string_view::npos);
}

TEST(PsStandardTest, NegativeAdjustment)
{
    const std::string document = SaveDocument(ModelSetup{.parts = {"3"}, .guardBarText = "-100"});
    const auto definitions = Definitions(PostScriptOf(document));
    // An adjustment of −100 gives −100 × 0.002834645 = −0.283 points. Narrow and wide bars shrink
    // by that much and the gap grows by the same amount, so a bar plus its gap keeps its width.
    const double bwa = -100 * 0.002834645;
    EXPECT_NEAR(Value(definitions, "theBWA"), bwa, 1e-6);
    EXPECT_NEAR(Value(definitions, "theNarrowPlus"), 1.4173225 + bwa, 1e-6);
    EXPECT_NEAR(Value(definitions, "theWidePlus"), 3 * 1.4173225 + bwa, 1e-6);
    EXPECT_NEAR(Value(definitions, "theGap"), 2 * 1.4173225 - bwa, 1e-6);
    EXPECT_NEAR(Value(definitions, "theNarrowMinus"), -(1.4173225 + bwa), 1e-6);
}

TEST(PsStandardTest, CodeWidthIncludesTheColourChangeGaps)
{
    const Document saved =
        MakeDocument(MakeModel({.parts = {"3", "4"}, .colours = {BLACK, RED}}), FixedTime());
    const auto definitions = Definitions(PostScriptOf(saved.bytes));
    // Measure 12 modules and two quiet zones of 10 mm, then one narrow bar for the change of colour.
    const double plain = 1.4173225 * (12 + 40);
    EXPECT_NEAR(saved.code.geometry.boxWidening, (plain + 1.4173225) / plain, 1e-6);
    EXPECT_NEAR(Value(definitions, "theCodeWidthPlus"), plain + 1.4173225, 1e-4);
}

TEST(PsStandardTest, ReadsBackToItsModel)
{
    struct Case {
        const char* why;
        ModelSetup setup;
    };
    const Case cases[] = {
        {"no parts", {}},
        {"one part", {.parts = {"1234"}}},
        {"five parts", {.parts = {"1", "65534", "0", "000123", "77"}}},
        {"colours",
         {.parts = {"1", "2", "3", "4", "5"}, .colours = {RED, GREEN, BLUE, WHITE, {1, 128, 254}}}},
        {"negative adjustment", {.parts = {"9"}, .guardBarText = "-100"}},
        {"fractional dimension texts",
         {.parts = {"9"},
          .magText = "102.5",
          .heightText = "7.25",
          .guardBarText = "-2.5",
          .marginText = "5.5"}},
        {"empty adjustment", {.parts = {"9"}, .guardBarText = ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CodeModel model = MakeModel(c.setup);
        const Document saved = MakeDocument(model, FixedTime());
        EXPECT_EQ(saved.code.model(), model); // every text already within the field rules
        EXPECT_EQ(PrefsIn(saved.bytes), model);
        // The model must come back both from the whole document and from its PostScript section
        // alone.
        EXPECT_EQ(PrefsIn(PostScriptOf(saved.bytes)), model);
    }
}

// The writer takes the texts as they stand, empty dimensions too: the field rules are the caller's.
TEST(PsStandardTest, WritesEveryTextAsItStands)
{
    const CodeModel model =
        MakeModel({.magText = "", .heightText = "", .guardBarText = "", .marginText = ""});
    const DrawnCode drawn = DrawCode(MakeModel({.parts = {"5"}}));
    // The preview is drawn from another model with one part; the only checks are that the empty
    // texts read back and that the file still ends with %%EOF.
    const std::string document = WriteDosEps(CodeAsTyped(model), LayOutBars(CodeAsTyped(model)),
                                             *drawn.screen.theSurfacePic, FixedTime());
    EXPECT_EQ(PrefsIn(document), model);
    EXPECT_TRUE(document.ends_with("%%EOF"));
}

TEST(PsStandardTest, RefusesAPreviewTooLargeForTheTiff)
{
    const CodeModel model = MakeModel({.parts = {"5"}});
    const BarGeometry geometry = LayOutBars(CodeAsTyped(model));
    // A preview side above 65535 pixels, the most a 16-bit TIFF dimension holds, is refused, while
    // 65535 itself is accepted.
    EXPECT_THROW(WriteDosEps(CodeAsTyped(model), geometry, Picture(65536, 10), FixedTime()),
                 std::invalid_argument);
    EXPECT_THROW(WriteDosEps(CodeAsTyped(model), geometry, Picture(10, 65536), FixedTime()),
                 std::invalid_argument);
    EXPECT_NO_THROW(WriteDosEps(CodeAsTyped(model), geometry, Picture(65535, 1), FixedTime()));
}

// Documents compared byte for byte with files kept beside the tests; the creation date is masked. After a
// deliberate change of the output, QUILLMARK_UPDATE_GOLDEN=1 writes the files anew.
namespace {

// The document with the values of its volatile lines replaced: the creation date, and the version in the
// header comments and the settings.
std::string MaskVolatile(std::string document)
{
    for (const std::string_view key : {"%%CreationDate: ", "%%Version: "}) {
        // Only the first occurrence of each key has its value replaced, up to the next CR.
        const std::size_t start = document.find(key);
        if (start == std::string::npos) continue;
        const std::size_t end = document.find('\r', start);
        document.replace(start + key.size(), end - start - key.size(), "(masked)");
    }
    // The version line in the settings is masked only when it stands alone between two CRs.
    const std::string version = "\r%%qlmk " + std::string(SetVersion()) + "\r";
    const std::size_t settings = document.find(version);
    if (settings != std::string::npos) document.replace(settings, version.size(), "\r%%qlmk (masked)\r");
    return document;
}

} // namespace

TEST(PsStandardTest, GoldenDocuments)
{
    struct Case {
        const char* file;
        ModelSetup setup;
    };
    const Case cases[] = {
        {"code-1234-black.eps", {.parts = {"1234"}}},
        {"three-parts-three-colours.eps",
         {.parts = {"12", "345", "6789"},
          .colours = {BLACK, RED, BLUE},
          .magText = "150",
          .guardBarText = "-20"}},
        {"five-parts.eps",
         {.parts = {"1", "65534", "0", "4097", "300"},
          .colours = {BLACK, BLACK, {0, 128, 255}, {0, 128, 255}, RED},
          .heightText = "15",
          .guardBarText = "25",
          .marginText = "6"}},
    };
    // Any value of the variable, even 0, turns on rewriting, since only its presence is tested.
    const bool update = std::getenv("QUILLMARK_UPDATE_GOLDEN") != nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path path = std::filesystem::path(QUILLMARK_GOLDEN_DIR) / c.file;
        const std::string document = SaveDocument(c.setup);
        if (update) WriteFile(path, document);
        ASSERT_TRUE(std::filesystem::exists(path)) << "run with QUILLMARK_UPDATE_GOLDEN=1 to create it";
        const std::string golden = ReadFile(path);
        // Both sides are masked, so a new version or date does not break the match, and
        // EXPECT_TRUE keeps the failure message to the path instead of printing both documents.
        EXPECT_TRUE(MaskVolatile(golden) == MaskVolatile(document)) << "differs from " << path;
    }
}
