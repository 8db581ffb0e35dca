// The readability check of the code types that carry one number: a code of one value and the two-track code.
// What the readers decode is checked against the value drawn, for every one-value code and for random
// two-track codes, and the two-track reader against the patterns zint encodes.
#include "guard/read_bars.h"
#include "guard/readability.h"
#include "guard/reader_limits.h"

#include "ReportText.h"
#include "TestSupport.h"
#include "model/bar_geometry.h"
#include "model/pharmacode.h"
#include "output/make.h"
#include "render/draw_main.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace quillmark;
using namespace quillmark::test;

namespace {

constexpr Pixel K = Pixel::FromRgb(BLACK);

// A model of `type` with `value` in part 1 and the dimensions of `setup`.
CodeModel TypedModel(CodeType type, const std::string& value, ModelSetup setup = {})
{
    setup.parts = {value};
    CodeModel model = MakeModel(setup);
    model.type = type;
    return model;
}

// The code of a model's texts as they stand, of `type`: for values the field rules keep out.
Code TypedAsTyped(CodeType type, const std::string& value, ModelSetup setup = {})
{
    return CodeAsTyped(TypedModel(type, value, setup));
}

// A two-track picture of `modules` columns written as letters, one per module of `pixels` columns: '.'
// white, 'L' a bar on the lower half, 'U' on the upper half, 'F' on both. `rows` rows high.
Picture Tracks(std::string_view modules, int pixels = 1, int rows = 8)
{
    Picture picture(static_cast<int>(modules.size()) * pixels, rows);
    for (std::size_t x = 0; x < modules.size(); ++x) {
        const char c = modules[x];
        const std::int64_t left = static_cast<std::int64_t>(x) * pixels;
        if (c == 'U' || c == 'F') picture.fillRect(left, pixels, 0, rows / 2, K);
        if (c == 'L' || c == 'F') picture.fillRect(left, pixels, rows / 2, rows, K);
    }
    return picture;
}

TEST(CodeTypesReadTest, TrackPatternsReadInBijectiveBaseThree)
{
    struct Case {
        std::string pattern;
        ReadOutcome outcome;
        std::uint64_t value;
    };
    const Case cases[] = {
        {"L", ReadOutcome::SingleBar, 1},
        {"U", ReadOutcome::SingleBar, 2},
        {"F", ReadOutcome::SingleBar, 3},
        {"LL", ReadOutcome::Reads, 4}, // the least two-track value
        {"LUF", ReadOutcome::Reads, 18},
        {"FUL", ReadOutcome::Reads, 3 * 9 + 2 * 3 + 1},
        {std::string(16, 'F'), ReadOutcome::Reads, 64570080},       // the largest
        {std::string(17, 'L'), ReadOutcome::TooManyBars, 64570081}, // one more
        {std::string(40, 'F'), ReadOutcome::TooManyBars, 18236498188585393200u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const Reading reading = ReadTrackPattern(c.pattern);
        EXPECT_EQ(reading.outcome, c.outcome);
        EXPECT_EQ(reading.value, c.value);
        EXPECT_EQ(reading.pattern, c.pattern);
    }
    EXPECT_EQ(ReadTrackPattern("").outcome, ReadOutcome::NoBars);
    EXPECT_FALSE(ReadTrackPattern(std::string(41, 'F')).value) << "beyond 64 bits";

    // The reader undoes the encoder, at both ends of the type's range and across it.
    for (std::int32_t value : {4, 5, 12, 13, 39, 40, 1234, 64570079, 64570080})
        EXPECT_EQ(ReadTrackPattern(TwoTrackPattern(value)).value, static_cast<std::uint64_t>(value)) << value;
}

TEST(CodeTypesReadTest, BarsOfTheTwoRowsArePairedByWhereTheyStand)
{
    struct Case {
        const char* picture;
        int pixels;
        const char* pattern;
    };
    const Case cases[] = {
        {"..L.U.F..", 1, "LUF"},
        {"F.F.F", 3, "FFF"},
        {"U.L", 2, "UL"},
        // A bar whose halves are drawn a column apart is still one bar: the rows overlap.
        {"..L.UU", 1, "LU"},
        {"", 1, ""},
        {"......", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const Reading reading = ReadTwoTrackPicture(Tracks(c.picture, c.pixels), {});
        EXPECT_EQ(reading.pattern, c.pattern);
    }

    // Halves that overlap by one column are one full bar; halves side by side with no white between them
    // are not paired by a gap, so they read as one full bar too.
    Picture shifted(12, 8);
    shifted.fillRect(2, 3, 0, 4, K); // upper half of columns 2 to 4
    shifted.fillRect(4, 3, 4, 8, K); // lower half of columns 4 to 6
    shifted.fillRect(9, 2, 4, 8, K); // a lower bar
    EXPECT_EQ(ReadTwoTrackPicture(shifted, {}).pattern, "FL");

    // Runs of two colours that touch are one bar to a reader of every colour.
    Picture twoColours(6, 8);
    twoColours.fillRect(1, 2, 0, 8, K);
    twoColours.fillRect(3, 1, 0, 8, Pixel::FromRgb(BLUE));
    EXPECT_EQ(ReadTwoTrackPicture(twoColours, {}).pattern, "F");
    const Pixel blue[] = {Pixel::FromRgb(BLUE)};
    EXPECT_EQ(ReadTwoTrackPicture(twoColours, blue).pattern, "F");

    // The rows scanned lie within each half, however few rows there are.
    for (int height : {1, 2, 3, 4, 7, 8, 100}) {
        const TrackRows rows = TrackRowsOf(height);
        EXPECT_GE(rows.upper, 0) << height;
        EXPECT_LT(rows.lower, height) << height;
        if (height >= 2) EXPECT_LT(rows.upper, (height + 1) / 2) << height;
        if (height >= 2) EXPECT_GE(rows.lower, height / 2) << height;
    }
    EXPECT_EQ(TrackRowsOf(0).upper, -1);
}

// Every 97th value, and the values of `rule`, go through the whole check; the others only through the
// reader, which is what the check reads them with: drawing and reading take a few microseconds, the whole
// check with its messages many more.
constexpr int WHOLE_CHECK_STRIDE = 97;

// Every code of one value, drawn at the screen's rendering scale, reads as its value, and only the values
// of one bar width break a rule at the default dimensions.
TEST(CodeTypesReadTest, EveryOneValueCodeReadsAsItsValue)
{
    const CodeTypeRow& row = RowOf(CodeType::OneValue);
    int failures = 0;
    int wholeChecks = 0;
    for (std::int32_t value = row.low; value <= row.high && failures < 10; ++value) {
        const Code code = CheckCode(TypedModel(CodeType::OneValue, std::to_string(value)));
        const Rendering rendering = DrawMain(code, RENDER_SCALE);
        const Reading reading =
            ReadPicture(*rendering.picture, {}, DesignedOneWidthSplit(rendering.geometry));
        if (reading.outcome != ReadOutcome::Reads || reading.value != static_cast<std::uint64_t>(value) ||
            reading.pattern != PharmacodePattern(value)) {
            ADD_FAILURE() << value << " reads as " << Describe(reading);
            ++failures;
        }
        const std::string& pattern = reading.pattern;
        const bool oneWidth =
            pattern.find('N') == std::string::npos || pattern.find('W') == std::string::npos;
        if (!oneWidth && value % WHOLE_CHECK_STRIDE != 0) continue;
        ++wholeChecks;
        const ReadabilityReport report = CheckReadability(code, rendering);
        if (ReadingLine(report) != "Reads as " + std::to_string(value) ||
            Rules(report) != (oneWidth ? "one-width" : "")) {
            ADD_FAILURE() << value << ": " << ReadingLine(report) << ", " << Rules(report);
            ++failures;
        }
    }
    EXPECT_GT(wholeChecks, 1300);

    // The headline, from the whole road a model takes to the window.
    for (std::int32_t value : {3, 4, 1234, 65535, 131070}) {
        const DrawnCode drawn = DrawCode(TypedModel(CodeType::OneValue, std::to_string(value)));
        EXPECT_EQ(ReadingLine(CheckReadability(drawn.code, drawn.rendering)),
                  "Reads as " + std::to_string(value));
    }
}

TEST(CodeTypesReadTest, RandomTwoTrackCodesReadAsTheirValues)
{
    const CodeTypeRow& row = RowOf(CodeType::TwoTrack);
    std::mt19937 random(20240307);
    std::uniform_int_distribution<std::int32_t> values(row.low, row.high);
    std::vector<std::int32_t> checked = {row.low, row.low + 1, 12, 13, row.high - 1, row.high};
    while (checked.size() < 100'000)
        checked.push_back(values(random));

    int failures = 0;
    for (std::size_t k = 0; k < checked.size() && failures < 10; ++k) {
        const std::int32_t value = checked[k];
        const Code code = CheckCode(TypedModel(CodeType::TwoTrack, std::to_string(value)));
        const Rendering rendering = DrawMain(code, RENDER_SCALE);
        const Reading reading = ReadTwoTrackPicture(*rendering.picture, {});
        if (reading.outcome != ReadOutcome::Reads || reading.value != static_cast<std::uint64_t>(value) ||
            reading.pattern != TwoTrackPattern(value)) {
            ADD_FAILURE() << value << " reads as " << Describe(reading);
            ++failures;
        }
        if (k % WHOLE_CHECK_STRIDE != 0) continue;
        const ReadabilityReport report = CheckReadability(code, rendering);
        if (ReadingLine(report) != "Reads as " + std::to_string(value) || !report.passes()) {
            ADD_FAILURE() << value << ": " << ReadingLine(report) << ", " << Rules(report);
            ++failures;
        }
    }

    for (std::int32_t value : {4, 18, 1234567, 64570080}) {
        const DrawnCode drawn = DrawCode(TypedModel(CodeType::TwoTrack, std::to_string(value)));
        EXPECT_EQ(ReadingLine(CheckReadability(drawn.code, drawn.rendering)),
                  "Reads as " + std::to_string(value));
    }
}

// The check reads the layout drawn at any scale, the window's small ones too.
TEST(CodeTypesReadTest, TwoTrackCodesReadAtAnyScale)
{
    for (double scale : {1.0, 2.0, 2.5, 5.0, 10.0})
        for (const std::string& magnification : {"50", "100", "200"})
            for (std::int32_t value : {4, 18, 40, 1234567, 64570080}) {
                const Code code = CheckCode(
                    TypedModel(CodeType::TwoTrack, std::to_string(value), {.magText = magnification}));
                const ReadabilityReport report = CheckReadability(code, DrawMain(code, scale));
                EXPECT_EQ(ReadingLine(report), "Reads as " + std::to_string(value))
                    << "scale " << scale << ", " << magnification << " %";
            }
}

TEST(CodeTypesReadTest, CodesOfOneNumberBreakTheirRules)
{
    struct Case {
        const char* name;
        CodeType type;
        std::string value;
        ModelSetup setup;
        const char* line;
        const char* rules;
    };
    // Black at 100 %, 10 mm high, no adjustment, 10 mm margins unless a row says otherwise. Two-track bars
    // and spaces are 1 mm at 100 %, and the tracks 5 mm each at 10 mm.
    const Case cases[] = {
        {"one value 1",
         CodeType::OneValue,
         "1",
         {},
         "Cannot be read as one code: a single bar",
         "too-few-bars"},
        {"one value 3: two bars are enough", CodeType::OneValue, "3", {}, "Reads as 3", "one-width"},
        {"one value 4", CodeType::OneValue, "4", {}, "Reads as 4", ""},
        {"one value 5", CodeType::OneValue, "5", {}, "Reads as 5", ""},
        {"one value 131070", CodeType::OneValue, "131070", {}, "Reads as 131070", "one-width"},
        {"one value 131069", CodeType::OneValue, "131069", {}, "Reads as 131069", ""},
        {"one value 5 mm high",
         CodeType::OneValue,
         "1234",
         {.heightText = "5"},
         "Reads as 1234",
         "bar-height"},
        {"one value at 50 %, -100",
         CodeType::OneValue,
         "1234",
         {.magText = "50", .guardBarText = "-100"},
         "Reads as 1234",
         "narrow-bar wide-bar space"},
        {"one value in red",
         CodeType::OneValue,
         "1234",
         {.colours = {test::RED}},
         "Reads as 1234",
         "red-light-contrast"},
        {"two-track 4", CodeType::TwoTrack, "4", {}, "Reads as 4", ""},
        {"two-track 64570080", CodeType::TwoTrack, "64570080", {}, "Reads as 64570080", ""},
        {"two-track 1",
         CodeType::TwoTrack,
         "1",
         {},
         "Cannot be read as one code: a single bar",
         "too-few-bars"},
        {"two-track 3",
         CodeType::TwoTrack,
         "3",
         {},
         "Cannot be read as one code: a single bar",
         "too-few-bars"},
        {"two-track 64570081",
         CodeType::TwoTrack,
         "64570081",
         {},
         "Cannot be read as one code: 17 bars",
         "too-many-bars"},
        {"two-track 5 mm high",
         CodeType::TwoTrack,
         "1234",
         {.heightText = "5"},
         "Reads as 1234",
         "bar-height"},
        {"two-track 8 mm high", CodeType::TwoTrack, "1234", {.heightText = "8"}, "Reads as 1234", ""},
        {"two-track 7.9 mm high",
         CodeType::TwoTrack,
         "1234",
         {.heightText = "7.9"},
         "Reads as 1234",
         "bar-height"},
        {"two-track margin 5",
         CodeType::TwoTrack,
         "1234",
         {.marginText = "5"},
         "Reads as 1234",
         "quiet-zone"},
        {"two-track margin 6", CodeType::TwoTrack, "1234", {.marginText = "6"}, "Reads as 1234", ""},
        {"two-track at 50 %",
         CodeType::TwoTrack,
         "1234",
         {.magText = "50"},
         "Reads as 1234",
         "bar-width space"},
        {"two-track at 200 %", CodeType::TwoTrack, "1234", {.magText = "200"}, "Reads as 1234", ""},
        {"two-track at 250 %",
         CodeType::TwoTrack,
         "1234",
         {.magText = "250"},
         "Reads as 1234",
         "bar-width space"},
        // The adjustment widens the bars and narrows the spaces within the tolerance at 100 %, not at 80 %.
        {"two-track, +250", CodeType::TwoTrack, "1234", {.guardBarText = "250"}, "Reads as 1234", ""},
        {"two-track at 80 %, +250",
         CodeType::TwoTrack,
         "1234",
         {.magText = "80", .guardBarText = "250"},
         "Reads as 1234",
         "space"},
        {"two-track at 80 %, -150",
         CodeType::TwoTrack,
         "1234",
         {.magText = "80", .guardBarText = "-150"},
         "Reads as 1234",
         "bar-width"},
        {"two-track in red",
         CodeType::TwoTrack,
         "1234",
         {.colours = {test::RED}},
         "Reads as 1234",
         "red-light-contrast"},
        {"two-track in white",
         CodeType::TwoTrack,
         "1234",
         {.colours = {WHITE}},
         "Cannot be read as one code: no bars",
         "red-light-contrast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Code code = TypedAsTyped(c.type, c.value, c.setup);
        const ReadabilityReport report = CheckReadability(code);
        EXPECT_EQ(ReadingLine(report), c.line);
        EXPECT_EQ(Rules(report), c.rules) << Messages(report);
    }
}

TEST(CodeTypesReadTest, TwoTrackMessagesGiveTheMeasureAndTheLimit)
{
    auto messages = [](const ModelSetup& setup, const std::string& value = "1234") {
        return Messages(CheckReadability(TypedAsTyped(CodeType::TwoTrack, value, setup)));
    };
    EXPECT_EQ(
        messages({.heightText = "5"}),
        "The tracks are 2.50 mm high: a two-track reader needs at least 4 mm on each (8 mm for the code is "
        "standard).\n");
    EXPECT_EQ(messages({.magText = "50"}), "Bars are 0.50 mm wide: readers accept 0.68 to 2.30 mm.\n"
                                           "Spaces are 0.50 mm wide: readers accept 0.68 to 2.30 mm.\n");
    EXPECT_EQ(messages({.marginText = "5"}),
              "The quiet zone is 5.00 mm on the left and 5.00 mm on the right: readers need at least 6 mm on "
              "each side.\n");
    EXPECT_EQ(messages({}, "2"),
              "The code is a single bar, which no reader decodes: a two-track code has 2 to 16 "
              "bars.\n");
    EXPECT_EQ(messages({}, "64570081"),
              "The code has 17 bars: a two-track reader decodes at most 16 (values up to 64570080).\n");
    EXPECT_EQ(Messages(CheckReadability(TypedAsTyped(CodeType::OneValue, "2"))),
              "The code is a single bar, which no reader decodes: a code of one value has 2 to 16 bars.\n");
    // The width limits are the guide's module widened by the tolerance on each side.
    EXPECT_DOUBLE_EQ(TWO_TRACK_LIMITS.barMm.low, 0.8 * 0.85);
    EXPECT_DOUBLE_EQ(TWO_TRACK_LIMITS.barMm.high, 2.0 * 1.15);
}

// A code of parts keeps its rules: three bars at the least, and its own messages.
TEST(CodeTypesReadTest, PartsKeepTheirBarCounts)
{
    const ReadabilityReport four = CheckReadability(TypedAsTyped(CodeType::Parts, "4"));
    EXPECT_EQ(Messages(four), "The code has only 2 bars: readers' guides ask for at least 3.\n");
    const ReadabilityReport one = CheckReadability(TypedAsTyped(CodeType::Parts, "1"));
    EXPECT_EQ(
        Messages(one),
        "The code is a single bar, which no reader decodes: readers' guides ask for at least 3 bars.\n");
    EXPECT_EQ(BarCountsOf(CodeType::Parts).low, READER_LIMITS.minBars);
}

// The rows of zint's --dump, one per line: hexadecimal digits of four modules each, leftmost first.
std::vector<std::string> ModuleRows(const std::string& dump)
{
    std::vector<std::string> rows;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        std::string modules;
        for (char c : line) {
            if (c == ' ') continue;
            const int digit = std::stoi(std::string(1, c), nullptr, 16);
            for (int bit = 3; bit >= 0; --bit)
                modules += (digit >> bit & 1) ? '1' : '0';
        }
        rows.push_back(modules);
    }
    return rows;
}

std::string ZintDump(const TempDir& dir, const char* symbology, const std::vector<std::int32_t>& values)
{
    std::string input;
    for (std::int32_t value : values)
        input += std::to_string(value) + "\n";
    WriteFile(dir / "values.txt", input);
    const CommandResult result =
        RunCommand("zint -b " + std::string(symbology) + " --batch --dump -i " + Quoted(dir / "values.txt"));
    EXPECT_EQ(result.status, 0) << result.output;
    return result.output;
}

// The readers decode what another encoder draws: zint's modules, a few pixels each, with white around them.
TEST(CodeTypesReadTest, ReadersDecodeZintsCodes)
{
    if (!HaveProgram("zint")) GTEST_SKIP() << "zint is not installed";
    TempDir dir;
    std::mt19937 random(7);
    constexpr int PIXELS = 3;
    constexpr int QUIET = 10 * PIXELS;

    std::vector<std::int32_t> twoTrack = {4, 5, 6, 12, 13, 64570080};
    std::uniform_int_distribution<std::int32_t> twoTrackValues(4, 64570080);
    while (twoTrack.size() < 2000)
        twoTrack.push_back(twoTrackValues(random));
    const std::vector<std::string> trackRows = ModuleRows(ZintDump(dir, "PHARMA_TWO", twoTrack));
    ASSERT_EQ(trackRows.size(), 2 * twoTrack.size());
    for (std::size_t k = 0; k < twoTrack.size(); ++k) {
        const std::string& upper = trackRows[2 * k];
        const std::string& lower = trackRows[2 * k + 1];
        const int width = static_cast<int>(std::max(upper.size(), lower.size())) * PIXELS + 2 * QUIET;
        Picture picture(width, 40);
        for (std::size_t x = 0; x < upper.size(); ++x)
            if (upper[x] == '1') picture.fillRect(QUIET + static_cast<int>(x) * PIXELS, PIXELS, 0, 20, K);
        for (std::size_t x = 0; x < lower.size(); ++x)
            if (lower[x] == '1') picture.fillRect(QUIET + static_cast<int>(x) * PIXELS, PIXELS, 20, 40, K);
        const Reading reading = ReadTwoTrackPicture(picture, {});
        ASSERT_EQ(reading.value, static_cast<std::uint64_t>(twoTrack[k])) << Describe(reading);
        EXPECT_EQ(reading.pattern, TwoTrackPattern(twoTrack[k]));
    }

    std::vector<std::int32_t> oneTrack = {3, 4, 5, 6, 65535, 131070};
    std::uniform_int_distribution<std::int32_t> oneTrackValues(3, 131070);
    while (oneTrack.size() < 2000)
        oneTrack.push_back(oneTrackValues(random));
    const std::vector<std::string> rows = ModuleRows(ZintDump(dir, "PHARMA", oneTrack));
    ASSERT_EQ(rows.size(), oneTrack.size());
    for (std::size_t k = 0; k < oneTrack.size(); ++k) {
        Picture picture(static_cast<int>(rows[k].size()) * PIXELS + 2 * QUIET, 1);
        for (std::size_t x = 0; x < rows[k].size(); ++x)
            if (rows[k][x] == '1') picture.fillColumns(QUIET + static_cast<int>(x) * PIXELS, PIXELS, K);
        // Narrow bars are one module and wide ones three.
        const Reading reading = ReadPicture(picture, {}, 2 * PIXELS);
        ASSERT_EQ(reading.value, static_cast<std::uint64_t>(oneTrack[k])) << Describe(reading);
    }
}

} // namespace
