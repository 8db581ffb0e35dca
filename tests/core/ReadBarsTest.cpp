#include "guard/read_bars.h"

#include "TestSupport.h"
#include "model/assembly.h"
#include "model/bar_geometry.h"
#include "model/ink.h"
#include "model/pharmacode.h"
#include "render/draw_main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace quillmark;
using namespace quillmark::test;

namespace quillmark {
void PrintTo(const Reading& reading, std::ostream* out)
{
    *out << Describe(reading);
}
} // namespace quillmark

namespace {

// What the bars of `geometry` read as DrawMain would paint them in `code`'s colours, worked out from the
// layout's lengths without drawing: the oracle the pictures' readings are checked against.
Reading ReadGeometry(const Code& code, const BarGeometry& geometry, SeenColours seen)
{
    auto sees = [seen](Pixel colour) {
        return colour != WHITE_PIXEL && (seen.empty() || std::find(seen.begin(), seen.end(), colour) != seen.end());
    };
    std::vector<double> widths;
    double end = 0; // the right edge of the last bar seen
    for (const Bar& bar : geometry.bars) {
        if (!(bar.width > 0)) continue;
        if (!sees(Pixel::FromRgb(code.colours[static_cast<std::size_t>(bar.part)]))) continue;
        // Bars that touch or overlap are one bar, as they are in the picture.
        if (!widths.empty() && bar.left <= end) {
            const double right = std::max(end, bar.left + bar.width);
            widths.back() += right - end;
            end = right;
        } else {
            widths.push_back(bar.width);
            end = bar.left + bar.width;
        }
    }
    return ReadWidths(widths, DesignedOneWidthSplit(geometry));
}

constexpr Pixel K = Pixel::FromRgb(BLACK);
constexpr Pixel R = Pixel::FromRgb(RED);
constexpr Pixel B = Pixel::FromRgb(BLUE);

// A row from a picture written as letters: '.' white, 'K' black, 'R' red, 'B' blue.
Picture Row(std::string_view letters)
{
    Picture picture(static_cast<int>(letters.size()), 1);
    for (std::size_t x = 0; x < letters.size(); ++x) {
        const char c = letters[x];
        if (c != '.') picture.fillColumns(static_cast<std::int64_t>(x), 1, c == 'K' ? K : c == 'R' ? R : B);
    }
    return picture;
}

struct Drawn {
    Code code;
    Rendering rendering;

    CodeModel model() const { return FieldsOf(code); }
};

// A model drawn as the window draws it: field rules, part order, then the rendering at RENDER_SCALE.
Drawn Draw(const CodeModel& model)
{
    Code code = CheckCode(model);
    Rendering rendering = DrawMain(code, RENDER_SCALE);
    return {std::move(code), std::move(rendering)};
}

TEST(ReadBarsTest, ClassesWidthsAndReadsFromTheRight)
{
    struct Case {
        std::vector<double> widths;
        const char* pattern;
        std::uint64_t value;
        ReadOutcome outcome;
        bool oneWidth;
    };
    // Bars of one width read narrow up to ten units.
    const Case cases[] = {
        {{2, 6, 2}, "NWN", 1 + 4 + 4, ReadOutcome::Reads, false},
        {{7, 14}, "NW", 2 + 2, ReadOutcome::Reads, false}, // the closest two widths come, 1:2
        {{5, 5, 15, 14, 16}, "NNWWW", 16 + 8 + 8 + 4 + 2, ReadOutcome::Reads, false},
        {{5, 5, 5}, "NNN", 7, ReadOutcome::Reads, true}, // alike, and narrow in millimetres
        {{15, 15}, "WW", 6, ReadOutcome::Reads, true},   // alike, and wide in millimetres
        {{10, 14}, "NW", 4, ReadOutcome::Reads, true},   // closer than 1:1.5 is one width
        {{5}, "N", 1, ReadOutcome::SingleBar, true},
        {{15}, "W", 2, ReadOutcome::SingleBar, true},
        {std::vector<double>(16, 15), "WWWWWWWWWWWWWWWW", 131070, ReadOutcome::Reads, true},
        {std::vector<double>(17, 5), "NNNNNNNNNNNNNNNNN", 131071, ReadOutcome::TooManyBars, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const Reading reading = ReadWidths(c.widths, 10);
        EXPECT_EQ(reading.pattern, c.pattern);
        EXPECT_EQ(reading.value, c.value);
        EXPECT_EQ(reading.outcome, c.outcome);
        EXPECT_EQ(reading.oneWidth, c.oneWidth);
    }

    EXPECT_EQ(ReadWidths({}, 10).outcome, ReadOutcome::NoBars);
    // Sixty-three wide bars are the most whose sum is kept; beyond, the count alone is known.
    EXPECT_EQ(ReadWidths(std::vector<double>(63, 30), 10).value, ~std::uint64_t{0} - 1);
    const Reading tooMany = ReadWidths(std::vector<double>(64, 30), 10);
    EXPECT_EQ(tooMany.barCount(), 64);
    EXPECT_FALSE(tooMany.value);
    EXPECT_EQ(tooMany.outcome, ReadOutcome::TooManyBars);
}

TEST(ReadBarsTest, PictureRunsAreBarsForTheColoursAReaderSees)
{
    // Black NW, then a red W and a blue N; a red run touching a black one.
    const Picture picture = Row("..KK..KKKKKK..RRRRRR..BB..KKRRRRRR..");
    const double oneWidthSplit = 4;

    const Reading whole = ReadPicture(picture, {}, oneWidthSplit);
    EXPECT_EQ(whole.pattern, "NWWNW"); // the touching runs are one wide bar

    const Pixel black[] = {K};
    EXPECT_EQ(ReadPicture(picture, black, oneWidthSplit).pattern, "NWN");
    const Pixel redAndBlue[] = {R, B};
    EXPECT_EQ(ReadPicture(picture, redAndBlue, oneWidthSplit).pattern, "WNW");

    EXPECT_EQ(ReadPicture(Row("......"), {}, oneWidthSplit).outcome, ReadOutcome::NoBars);
    EXPECT_EQ(ReadPicture(Row("KK.KKKKKK"), {}, oneWidthSplit).pattern, "NW"); // bars at both edges
}

// Every part value drawn alone at the default dimensions reads back as itself, from the picture the screen
// is reduced from and from the bar layout the document writes.
TEST(ReadBarsTest, EveryPartReadsAsItsValue)
{
    CodeModel model = MakeModel({.parts = {"1"}});
    int wrong = 0;
    for (int v = 1; v <= PART_MAX && wrong < 5; ++v) {
        model.parts[0] = std::to_string(v);
        const Rendering rendering = DrawMain(CodeAsTyped(model), RENDER_SCALE);
        const Reading fromPicture =
            ReadPicture(*rendering.picture, {}, DesignedOneWidthSplit(rendering.geometry));
        const Reading fromGeometry = ReadGeometry(CodeAsTyped(model), rendering.geometry, {});
        const Reading fromDocument = ReadGeometry(CodeAsTyped(model), LayOutBars(CodeAsTyped(model)), {});
        if (fromPicture.value != std::uint64_t(v) || fromPicture != fromGeometry ||
            fromGeometry != fromDocument) {
            ADD_FAILURE() << v << " reads as " << fromPicture.pattern << " from the picture, "
                          << fromGeometry.pattern << " from the layout, " << fromDocument.pattern
                          << " from the document's layout";
            ++wrong;
        }
        EXPECT_EQ(fromPicture.outcome, v <= 2 ? ReadOutcome::SingleBar : ReadOutcome::Reads) << v;
    }
}

// Random codes of up to five parts in colours of one, two or three inks, at random dimensions within the
// limits: the picture and the layout read alike, and each reader reads the parts it sees, joined.
TEST(ReadBarsTest, RandomCodesReadAsTheirPartsJoined)
{
    // Grey 128 and 127 print with the same inks; near-white is drawn white and no reader sees it.
    const Rgb palette[] = {BLACK, RED, BLUE, Rgb{128, 128, 128}, Rgb{127, 127, 127}, Rgb{250, 250, 250}};
    std::mt19937 random(20240307);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };

    for (int trial = 0; trial < 2000; ++trial) {
        CodeModel model = MakeModel({});
        const int partCount = pick(1, PART_COUNT);
        for (int k = 0; k < partCount; ++k) {
            // Mostly short parts, so that many codes stay within sixteen bars.
            model.parts[k] = std::to_string(pick(0, 3) == 0 ? pick(1, PART_MAX) : pick(1, 200));
            model.colours[k] = palette[pick(0, 5)];
        }
        model.magText = std::to_string(pick(50, 500));
        model.heightText = std::to_string(pick(5, 100));
        model.guardBarText = std::to_string(pick(-100, 250));
        model.marginText = std::to_string(pick(5, 30));
        const Drawn drawn = Draw(model);
        const BarGeometry& geometry = drawn.rendering.geometry;
        const double oneWidthSplit = DesignedOneWidthSplit(geometry);
        SCOPED_TRACE(DecimalAssemble(drawn.model()) + " at " + drawn.model().magText + "% " +
                     drawn.model().guardBarText + " mic");

        // The readers: every colour, and the drawn colours of each ink.
        std::vector<std::vector<Pixel>> readers{{}};
        std::vector<Ink> inks;
        for (const PartRun& run : geometry.parts) {
            const Rgb colour = drawn.model().colours[static_cast<std::size_t>(run.part)];
            auto ink = std::find(inks.begin(), inks.end(), InkOf(colour));
            if (ink == inks.end()) {
                ink = inks.insert(inks.end(), InkOf(colour));
                readers.emplace_back();
            }
            readers[static_cast<std::size_t>(ink - inks.begin()) + 1].push_back(Pixel::FromRgb(colour));
        }

        for (const std::vector<Pixel>& seen : readers) {
            const Reading fromPicture = ReadPicture(*drawn.rendering.picture, seen, oneWidthSplit);
            const Reading fromGeometry = ReadGeometry(drawn.code, geometry, seen);
            ASSERT_EQ(fromPicture, fromGeometry);

            // What the encoder made of the parts this reader sees, joined, and their joined value.
            std::string pattern;
            std::uint64_t value = 0;
            for (const PartRun& run : geometry.parts) {
                const Pixel colour =
                    Pixel::FromRgb(drawn.model().colours[static_cast<std::size_t>(run.part)]);
                if (colour == WHITE_PIXEL ||
                    (!seen.empty() && std::find(seen.begin(), seen.end(), colour) == seen.end()))
                    continue;
                pattern += run.pattern;
                value = (value << run.pattern.size()) + std::stoull(drawn.model().parts[run.part]);
            }
            const bool oneWidth =
                pattern.find('N') == std::string::npos || pattern.find('W') == std::string::npos;
            ASSERT_EQ(fromPicture.oneWidth, oneWidth && !pattern.empty());
            // Bars all alike are classed as the code was designed, whatever the magnification.
            ASSERT_EQ(fromPicture.pattern, pattern);
            if (!pattern.empty() && pattern.size() <= 63) ASSERT_EQ(fromPicture.value, value);
        }
    }
}

} // namespace
