// The code types: their encodings, against hand-worked rows and against zint as an independent encoder, and
// the checked value and layout they give.

#include "model/pharmacode.h"

#include "TestSupport.h"
#include "model/bar_geometry.h"
#include "model/code.h"
#include "model/code_model.h"
#include "model/units.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// A row of modules as zint --dump prints it, one bit a module, trailing spaces dropped: "1" bar, "0" space.
using Modules = std::string;

Modules Trimmed(Modules modules)
{
    modules.erase(modules.find_last_not_of('0') + 1);
    return modules;
}

// One-track: a narrow bar is one module, a wide bar three, a space two.
Modules OneTrackModules(const std::string& pattern)
{
    Modules modules;
    for (char bar : pattern)
        modules += (bar == 'W' ? "111" : "1") + std::string("00");
    return Trimmed(modules);
}

// Two-track: every bar and space one module; the upper row holds the bars on the upper track.
Modules TrackModules(const std::string& pattern, bool upper)
{
    Modules modules;
    for (char bar : pattern)
        modules += std::string(bar == 'F' || bar == (upper ? 'U' : 'L') ? "1" : "0") + "0";
    return Trimmed(modules);
}

Modules FromHex(const std::string& line)
{
    Modules modules;
    for (char c : line) {
        if (c == ' ') continue;
        const int nibble = std::stoi(std::string(1, c), nullptr, 16);
        for (int bit = 3; bit >= 0; --bit)
            modules += (nibble >> bit & 1) ? '1' : '0';
    }
    return Trimmed(modules);
}

// zint's rows for each value, `rows` lines a symbol.
std::vector<Modules> ZintRows(const std::string& symbology, const std::vector<std::int32_t>& values)
{
    // A name of its own: ctest runs the tests of this file side by side.
    const std::filesystem::path list = std::filesystem::temp_directory_path() /
                                       ("quillmark-zint-" + symbology + '-' + std::to_string(::getpid()) + ".txt");
    std::string text;
    for (std::int32_t value : values)
        text += std::to_string(value) + '\n';
    WriteFile(list, text);
    const CommandResult result = RunCommand("zint -b " + symbology + " --batch --dump -i " + Quoted(list));
    std::filesystem::remove(list);
    std::vector<Modules> rows;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);)
        rows.push_back(FromHex(line));
    return rows;
}

} // namespace

TEST(CodeTypesTest, HandWorkedPatterns)
{
    struct Case {
        CodeType type;
        std::int32_t value;
        std::string pattern;
    };
    const Case cases[] = {
        {CodeType::OneValue, 3, "NN"},
        {CodeType::OneValue, 6, "WW"},
        {CodeType::OneValue, 91, "NWWWNN"}, // 91 + 1 = 1011100 in binary: 011100, 0 narrow and 1 wide
        {CodeType::OneValue, 65534, std::string(15, 'W')},
        {CodeType::OneValue, 65535, std::string(16, 'N')},
        {CodeType::OneValue, 131070, std::string(16, 'W')},
        {CodeType::TwoTrack, 4, "LL"},
        {CodeType::TwoTrack, 5, "LU"},
        {CodeType::TwoTrack, 12, "FF"},
        {CodeType::TwoTrack, 13, "LLL"},
        {CodeType::TwoTrack, 100, "FLFL"}, // 3 x 27 + 1 x 9 + 3 x 3 + 1
        {CodeType::TwoTrack, 64570080, std::string(16, 'F')},
        {CodeType::TwoTrack, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PatternOf(c.type, c.value), c.pattern) << RowOf(c.type).key << ' ' << c.value;
}

TEST(CodeTypesTest, OneValueEqualsZintForEveryValue)
{
    if (!HaveProgram("zint")) GTEST_SKIP() << "zint is not installed";
    std::vector<std::int32_t> values;
    for (std::int32_t value = RowOf(CodeType::OneValue).low; value <= RowOf(CodeType::OneValue).high; ++value)
        values.push_back(value);
    const std::vector<Modules> rows = ZintRows("PHARMA", values);
    ASSERT_EQ(rows.size(), values.size());
    int differing = 0;
    for (std::size_t k = 0; k < values.size() && differing < 5; ++k)
        if (OneTrackModules(PharmacodePattern(values[k])) != rows[k]) {
            ADD_FAILURE() << values[k] << ": " << PharmacodePattern(values[k]) << ", zint " << rows[k];
            ++differing;
        }
}

TEST(CodeTypesTest, TwoTrackEqualsZint)
{
    if (!HaveProgram("zint")) GTEST_SKIP() << "zint is not installed";
    std::vector<std::int32_t> values;
    for (std::int32_t value = RowOf(CodeType::TwoTrack).low; value <= 100000; ++value)
        values.push_back(value);
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::int32_t> anyValue(RowOf(CodeType::TwoTrack).low,
                                                         RowOf(CodeType::TwoTrack).high);
    for (int k = 0; k < 100000; ++k)
        values.push_back(anyValue(random));
    values.push_back(RowOf(CodeType::TwoTrack).high);

    const std::vector<Modules> rows = ZintRows("PHARMA_TWO", values);
    ASSERT_EQ(rows.size(), 2 * values.size()); // the upper row, then the lower
    int differing = 0;
    for (std::size_t k = 0; k < values.size() && differing < 5; ++k) {
        const std::string pattern = TwoTrackPattern(values[k]);
        if (TrackModules(pattern, true) != rows[2 * k] || TrackModules(pattern, false) != rows[2 * k + 1]) {
            ADD_FAILURE() << values[k] << ": " << pattern << ", zint " << rows[2 * k] << " / " << rows[2 * k + 1];
            ++differing;
        }
    }
}

TEST(CodeTypesTest, TheFieldRulesKeepPartOneAlone)
{
    CodeModel model = MakeModel({.parts = {"100000", "5", "6"}});
    model.type = CodeType::OneValue;
    const Code code = CheckCode(model);
    ASSERT_EQ(code.parts.size(), 1u);
    EXPECT_EQ(code.parts[0].value, 100000);
    EXPECT_EQ(code.parts[0].pattern.size(), 16u);
    EXPECT_EQ(FieldsOf(code).type, CodeType::OneValue);

    // A value beyond a type's largest keeps its longest start within it, as typing does.
    model.type = CodeType::Parts;
    EXPECT_EQ(CheckCode(model).parts[0].text, "10000");
    model.type = CodeType::TwoTrack;
    model.parts[0] = "645700801";
    EXPECT_EQ(CheckCode(model).parts[0].text, "64570080");
}

TEST(CodeTypesTest, TwoTrackBarsStandOnTheirTracks)
{
    // 57 = 1 x 27 + 2 x 9 + 3 x 3 + 3: a lower bar, an upper one, two full ones. At 100 % a bar and a space
    // are 1 mm each.
    CodeModel model = MakeModel({.parts = {"57"}, .heightText = "8", .marginText = "6"});
    model.type = CodeType::TwoTrack;
    const Code code = CheckCode(model);
    ASSERT_EQ(code.parts[0].pattern, "LUFF");
    const BarGeometry geometry = LayOutBars(code);
    const double mm = POINTS_PER_MM;
    const double h = 8 * mm;
    ASSERT_EQ(geometry.bars.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        const Bar& bar = geometry.bars[k];
        EXPECT_NEAR(bar.left, (6 + 2 * double(k)) * mm, 1e-9) << k;
        EXPECT_NEAR(bar.width, mm, 1e-9) << k;
    }
    EXPECT_NEAR(geometry.bars[0].bottom, 0, 1e-9);
    EXPECT_NEAR(geometry.bars[0].height, h / 2, 1e-9);
    EXPECT_NEAR(geometry.bars[1].bottom, h / 2, 1e-9);
    EXPECT_NEAR(geometry.bars[1].height, h / 2, 1e-9);
    EXPECT_TRUE(geometry.bars[2].spansBox(geometry.height));
    EXPECT_NEAR(geometry.width, (6 + 7 + 6) * mm, 1e-9); // the margins, four bars and three spaces
}
