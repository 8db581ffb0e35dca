// The two-track code in every output, each read back by a reader of its own against the one layout of the
// bars: Ghostscript draws the document and the PDF, libpng and libtiff decode the PNG and TIFF exports, and
// the screen's pictures and the document's preview are looked at pixel by pixel. A bar on the lower track
// must be inked below the middle of the code only, a bar on the upper track above it only.
#include "RasterSupport.h"
#include "TestSupport.h"
#include "formats/bitmap.h"
#include "model/bar_geometry.h"
#include "model/picture.h"
#include "output/formats.h"
#include "output/make.h"
#include "render/reduce.h"
#include "writers/eps/bar_program.h"
#include "writers/eps/dos_eps.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// The values: the smallest two (two bars on the lower track; lower then upper), three bars, the largest
// (sixteen full bars) and one from the middle with bars on every track.
constexpr const char* VALUES[] = {"4", "5", "13", "64570080", "2718281"};

// Two magnifications, each with a bar width adjustment that thins and one that widens the bars, and heights
// whose middle falls between pixels.
struct Dimensions {
    const char* mag;
    const char* bwa;
    const char* height;
};
constexpr Dimensions DIMENSIONS_TABLE[] = {
    {"100", "-100", "10"},
    {"100", "150", "7.3"},
    {"200", "-50", "12.7"},
    {"200", "250", "10"},
};

struct TwoTrackCase {
    std::string name;
    CodeModel model;
};

CodeModel TwoTrackModel(const char* value, const Dimensions& d)
{
    CodeModel model =
        MakeModel({.parts = {value}, .magText = d.mag, .heightText = d.height, .guardBarText = d.bwa});
    model.type = CodeType::TwoTrack;
    return model;
}

std::vector<TwoTrackCase> Cases()
{
    std::vector<TwoTrackCase> cases;
    for (const Dimensions& d : DIMENSIONS_TABLE)
        for (const char* value : VALUES)
            cases.push_back(
                {std::string(value) + " at " + d.mag + " %, bwa " + d.bwa + ", height " + d.height,
                 TwoTrackModel(value, d)});
    return cases;
}

// Every pixel that is not white is ink, or with `halfDark` only those darker than mid-grey, as a renderer
// that smooths the edges leaves them.
InkRaster InkOfPng(const RgbRaster& png, bool halfDark = false)
{
    InkRaster raster{png.width, png.height, {}};
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) {
            const std::uint32_t c = png.at(x, y);
            const int sum = int(c >> 16) + int(c >> 8 & 255) + int(c & 255);
            raster.ink.push_back(halfDark ? sum < 3 * 128 : c != 0xFFFFFF);
        }
    return raster;
}

// A CMYK TIFF decoded by libtiff: any ink in a pixel inks it.
std::optional<InkRaster> ReadCmykTiff(const std::filesystem::path& path)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    if (!tiff) return std::nullopt;
    std::uint32_t width = 0, height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    std::optional<InkRaster> raster = InkRaster{static_cast<int>(width), static_cast<int>(height), {}};
    std::vector<std::uint8_t> row(static_cast<std::size_t>(TIFFScanlineSize(tiff)));
    for (std::uint32_t y = 0; y < height && raster; ++y) {
        if (TIFFReadScanline(tiff, row.data(), y) < 0 || row.size() < 4 * std::size_t{width}) {
            raster.reset();
            break;
        }
        for (std::uint32_t x = 0; x < width; ++x)
            raster->ink.push_back(row[4 * x] || row[4 * x + 1] || row[4 * x + 2] || row[4 * x + 3]);
    }
    TIFFClose(tiff);
    return raster;
}

// `raster` drawn from `geometry` (in points) at `perPoint` pixels to the point, the box's bottom edge at row
// `baseline`: each bar's four edges are within `tolerance` pixels of the layout's, and each track's middle
// row crosses as many bars as stand on that track.
void ExpectBarsOfTheLayout(const InkRaster& raster, const BarGeometry& geometry, double perPoint,
                           double baseline, double tolerance)
{
    auto rowOf = [&](double points) { return baseline - points * perPoint; };
    auto runsOnRow = [&raster](int y) {
        int runs = 0;
        for (int x = 0; x < raster.width; ++x)
            runs += raster.at(x, y) && (x == 0 || !raster.at(x - 1, y));
        return runs;
    };
    const double half = geometry.height / 2;
    const int lowerMiddle = static_cast<int>(rowOf(half / 2));
    const int upperMiddle = static_cast<int>(rowOf(half + half / 2));
    int onLower = 0, onUpper = 0;
    for (std::size_t i = 0; i < geometry.bars.size(); ++i) {
        SCOPED_TRACE("bar " + std::to_string(i + 1));
        const quillmark::Bar& bar = geometry.bars[i];
        onLower += bar.bottom == 0;
        onUpper += bar.bottom + bar.height == geometry.height;

        // Down the bar's middle column: one run of ink, from its top edge to its bottom edge.
        const int x = static_cast<int>((bar.left + bar.width / 2) * perPoint);
        ASSERT_TRUE(x >= 0 && x < raster.width);
        int top = -1, bottom = -1, runs = 0;
        for (int y = 0; y < raster.height; ++y) {
            if (!raster.at(x, y)) continue;
            if (y == 0 || !raster.at(x, y - 1)) {
                ++runs;
                top = y;
            }
            bottom = y + 1;
        }
        ASSERT_EQ(runs, 1);
        EXPECT_NEAR(top, rowOf(bar.bottom + bar.height), tolerance);
        EXPECT_NEAR(bottom, rowOf(bar.bottom), tolerance);

        // Across the bar's middle row: its left and right edges.
        const int y = static_cast<int>(rowOf(bar.bottom + bar.height / 2));
        int left = x, right = x;
        while (left > 0 && raster.at(left - 1, y))
            --left;
        while (right < raster.width && raster.at(right, y))
            ++right;
        EXPECT_NEAR(left, bar.left * perPoint, tolerance);
        EXPECT_NEAR(right, (bar.left + bar.width) * perPoint, tolerance);
    }
    EXPECT_EQ(runsOnRow(lowerMiddle), onLower) << "the lower track's middle row";
    EXPECT_EQ(runsOnRow(upperMiddle), onUpper) << "the upper track's middle row";
}

std::string Write(const char* format, const CodeModel& model, double dpi = 1200)
{
    return WriteOutput(*FindFormat(format), model, {.when = FixedTime(), .dpi = dpi});
}

class TwoTrackOutputsTest : public testing::Test {
protected:
    // `file` as Ghostscript draws it at DPI in grey, each pixel inked whose centre a shape covers (the
    // fill adjustment at 0), so that each edge lands within half a pixel.
    std::optional<InkRaster> Draw(const std::string& bytes, bool eps)
    {
        const std::filesystem::path file = _dir / (eps ? "code.eps" : "code.pdf");
        const std::filesystem::path pgm = _dir / "code.pgm";
        WriteFile(file, bytes);
        const CommandResult gs =
            RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -r" + std::to_string(DPI) +
                       (eps ? " -dEPSCrop" : " -dPDFSTOPONERROR -dPDFSTOPONWARNING") +
                       " -sOutputFile=" + Quoted(pgm) + " -c '0 0 .setfilladjust2' -f " + Quoted(file));
        EXPECT_EQ(gs.status, 0) << gs.output;
        if (gs.status != 0) return std::nullopt;
        return ReadPgm(ReadFile(pgm));
    }

    static constexpr int DPI = 1200;
    TempDir _dir;
};

// The red channel of each pixel of a picture, rows top first.
using Reds = std::function<int(int x, int y)>;

// A picture of `width` x `height` pixels, one pixel per point or more, reduced from the code's box: at the
// middle of each bar's column, the middle of the upper track is dark exactly where the bar stands on it, and
// so is the middle of the lower track.
void ExpectTracksOnPicture(const Reds& red, int width, int height, const BarGeometry& geometry)
{
    // The picture's sides are truncated, and the box is spread over them.
    const double across = width / geometry.width;
    const int upper = static_cast<int>(height / 4.0);
    const int lower = static_cast<int>(height * 3 / 4.0);
    for (std::size_t i = 0; i < geometry.bars.size(); ++i) {
        SCOPED_TRACE("bar " + std::to_string(i + 1));
        const quillmark::Bar& bar = geometry.bars[i];
        const int x = static_cast<int>((bar.left + bar.width / 2) * across);
        const bool onLower = bar.bottom == 0;
        const bool onUpper = bar.bottom + bar.height == geometry.height;
        if (onLower)
            EXPECT_LT(red(x, lower), 64);
        else
            EXPECT_GT(red(x, lower), 191);
        if (onUpper)
            EXPECT_LT(red(x, upper), 64);
        else
            EXPECT_GT(red(x, upper), 191);
    }
}

void ExpectTracksOnPicture(const Picture& picture, const BarGeometry& geometry)
{
    const Reds red = [&picture](int x, int y) { return int{picture.pixel(x, y).ToRgb().red}; };
    ExpectTracksOnPicture(red, picture.width(), picture.height(), geometry);
}

} // namespace

TEST_F(TwoTrackOutputsTest, TheCasesHoldBarsOnEveryTrack)
{
    std::string letters;
    for (const TwoTrackCase& c : Cases()) {
        const DrawnCode code = LayOutCode(c.model);
        ASSERT_EQ(code.code.type, CodeType::TwoTrack) << c.name;
        ASSERT_EQ(code.code.parts.size(), 1u) << c.name;
        letters += code.code.parts[0].pattern;
    }
    for (char track : {'L', 'U', 'F'})
        EXPECT_NE(letters.find(track), std::string::npos) << track;
}

TEST_F(TwoTrackOutputsTest, GhostscriptDrawsTheDocumentAndThePdfAsLaidOut)
{
    if (!HaveProgram("gs")) GTEST_SKIP() << "Ghostscript (gs) is not installed";
    const double perPoint = DPI / 72.0;
    for (const TwoTrackCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const BarGeometry geometry = LayOutCode(c.model).geometry;
        for (const char* format : {"eps", "pdf"}) {
            SCOPED_TRACE(format);
            const std::optional<InkRaster> raster =
                Draw(Write(format, c.model), format == std::string("eps"));
            ASSERT_TRUE(raster);
            // Ghostscript's page ends at the box's top edge rounded to whole pixels or (the document's
            // bounding box) to whole points; the code stands on the page's bottom edge either way.
            EXPECT_NEAR(raster->width, geometry.program.width * perPoint, perPoint + 1);
            ExpectBarsOfTheLayout(*raster, geometry, perPoint, raster->height, 1);
        }
    }
}

// The SVG export gives each bar as a rectangle measured down from the top; librsvg draws it at 1200 dpi.
TEST_F(TwoTrackOutputsTest, RsvgDrawsTheSvgAsLaidOut)
{
    if (!HaveProgram("rsvg-convert")) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    const double perPoint = DPI / 72.0;
    for (const TwoTrackCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const BarGeometry geometry = LayOutCode(c.model).geometry;
        const std::filesystem::path svg = _dir / "code.svg";
        const std::filesystem::path png = _dir / "code.png";
        WriteFile(svg, Write("svg", c.model));
        const CommandResult rsvg =
            RunCommand("rsvg-convert --dpi-x " + std::to_string(DPI) + " --dpi-y " + std::to_string(DPI) +
                       " -f png -o " + Quoted(png) + ' ' + Quoted(svg));
        ASSERT_EQ(rsvg.status, 0) << rsvg.output;
        const std::optional<RgbRaster> raster = DecodePng(ReadFile(png));
        ASSERT_TRUE(raster);
        ExpectBarsOfTheLayout(InkOfPng(*raster, true), geometry, perPoint, geometry.height * perPoint, 1);
    }
}

// A one-value code of sixteen bars goes through the program of the parts, its pattern array and counter of
// sixteen: every bar spans the code.
TEST_F(TwoTrackOutputsTest, GhostscriptDrawsTheSixteenBarsOfAOneValueCode)
{
    if (!HaveProgram("gs")) GTEST_SKIP() << "Ghostscript (gs) is not installed";
    const double perPoint = DPI / 72.0;
    for (const char* value : {"131070", "65535", "98304"}) {
        SCOPED_TRACE(value);
        CodeModel model = MakeModel({.parts = {value}, .magText = "50", .guardBarText = "-20"});
        model.type = CodeType::OneValue;
        const BarGeometry geometry = LayOutCode(model).geometry;
        ASSERT_EQ(geometry.bars.size(), 16u);
        const std::string document = Write("eps", model);
        EXPECT_NE(PostScriptOf(document).find("16 {\r(W) ["), std::string_view::npos);
        const std::optional<InkRaster> raster = Draw(document, true);
        ASSERT_TRUE(raster);
        ExpectBarsOfTheLayout(*raster, geometry, perPoint, raster->height, 1);
    }
}

// The bitmaps round each edge to the pixel boundary nearest to it, rows counted from the top of the box:
// within half a pixel, read back by libpng and libtiff.
TEST_F(TwoTrackOutputsTest, ThePngAndTiffExportsDrawEveryBarOnItsTrack)
{
    TempDir dir;
    for (const TwoTrackCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const BarGeometry geometry = LayOutCode(c.model).geometry;
        for (double dpi : {MIN_DPI, 300.0, 1200.0, 2400.0}) {
            SCOPED_TRACE(std::to_string(dpi) + " dpi");
            const double perPoint = dpi / 72;
            const std::optional<RgbRaster> png = DecodePng(Write("png", c.model, dpi));
            ASSERT_TRUE(png);
            const std::filesystem::path tif = dir / "code.tif";
            WriteFile(tif, Write("tif", c.model, dpi));
            const std::optional<InkRaster> tiff = ReadCmykTiff(tif);
            ASSERT_TRUE(tiff);
            for (const InkRaster& raster : {InkOfPng(*png), *tiff}) {
                EXPECT_EQ(raster.height, PixelEdge(geometry.program.height, dpi));
                EXPECT_EQ(raster.width, PixelEdge(geometry.program.width, dpi));
                ExpectBarsOfTheLayout(raster, geometry, perPoint, geometry.height * perPoint, 0.5);
            }
        }
    }
}

// The tracks meet: a full bar and the two tracks' bars share their edges, row for row, and only the rows of
// one band differ from those of the next.
TEST_F(TwoTrackOutputsTest, TheBitmapsTracksMeetWithoutGapOrOverlap)
{
    for (const TwoTrackCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const BarGeometry geometry = LayOutCode(c.model).geometry;
        for (double dpi : {MIN_DPI, 317.0, 1200.0}) {
            SCOPED_TRACE(std::to_string(dpi) + " dpi");
            const PixelLayout layout = LayOutPixels(geometry, dpi);
            // The upper track's bottom edge and the lower track's top edge, measured from the top.
            const std::int64_t middle = PixelEdge(geometry.height - geometry.height / 2, dpi);
            for (const PixelRun& run : layout.bars) {
                EXPECT_TRUE(run.top == 0 || run.top == middle) << run.top;
                EXPECT_TRUE(run.bottom == layout.height || run.bottom == middle) << run.bottom;
            }
            const std::vector<PixelBand> bands = PixelBands(layout);
            ASSERT_FALSE(bands.empty());
            EXPECT_EQ(bands.front().top, 0);
            EXPECT_EQ(bands.back().bottom, layout.height);
            for (std::size_t k = 1; k < bands.size(); ++k)
                EXPECT_EQ(bands[k].top, bands[k - 1].bottom);
        }
    }
}

// What the window shows and what the document's preview holds: a reduction of the rendering, with the
// bars on their tracks.
TEST_F(TwoTrackOutputsTest, TheScreenAndThePreviewShowEveryBarOnItsTrack)
{
    TempDir dir;
    for (const TwoTrackCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        for (double density : {1.0, 2.0}) {
            SCOPED_TRACE("screen of " + std::to_string(density) + " pixels per point");
            const DrawnCode code = DrawCode(c.model, density);
            ASSERT_TRUE(code.screen.screenPic && code.screen.theSurfacePic);
            ExpectTracksOnPicture(*code.screen.screenPic, code.geometry);
            ExpectTracksOnPicture(*code.screen.theSurfacePic, code.geometry);
        }

        // The preview read by libtiff, against the layout at one pixel per point.
        const std::string document = Write("eps", c.model);
        const std::optional<DosEpsSections> sections = SplitDosEps(document);
        ASSERT_TRUE(sections);
        const std::filesystem::path path = dir / "preview.tif";
        WriteFile(path, sections->tiff);
        TIFF* tiff = TIFFOpen(path.c_str(), "r");
        ASSERT_TRUE(tiff);
        std::uint32_t width = 0, height = 0;
        TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
        std::vector<std::uint32_t> pixels(std::size_t{width} * height);
        const bool read =
            TIFFReadRGBAImageOriented(tiff, width, height, pixels.data(), ORIENTATION_TOPLEFT, 0);
        TIFFClose(tiff);
        ASSERT_TRUE(read);
        const Reds preview = [&](int x, int y) {
            EXPECT_TRUE(x >= 0 && y >= 0 && std::uint32_t(x) < width && std::uint32_t(y) < height);
            return int{TIFFGetR(pixels[std::size_t(y) * width + std::size_t(x)])};
        };
        ExpectTracksOnPicture(preview, int(width), int(height), LayOutCode(c.model).geometry);
    }
}

// The program of a two-track code draws each bar from the letters of its track; the program of the parts
// is untouched by it.
TEST_F(TwoTrackOutputsTest, TheDocumentsProgramDrawsEachBarOnItsTrack)
{
    EXPECT_EQ(TrackLetters("LUF"), " {\r[(L) (U) (F) ] ");
    EXPECT_EQ(PatternBlock("track1"), " get SetTrack\rnewpath\rtheOriginX theOriginY theBarBottom add moveto "
                                      "TrackBox\r");

    const std::string program(PostScriptOf(Write("eps", TwoTrackModel("2718281", DIMENSIONS_TABLE[0]))));
    EXPECT_NE(program.find("\r/SetTrack\r"), std::string::npos);
    EXPECT_NE(
        program.find(
            "\r14 {\r[(L) (L) (U) (F) (U) (U) (F) (U) (L) (F) (U) (U) (F) (U) ] theCounta get SetTrack\r"),
        std::string::npos)
        << program;
    EXPECT_EQ(program.find("(W) ["), std::string::npos);

    const std::string parts(PostScriptOf(Write("eps", MakeModel({.parts = {"1234"}}))));
    EXPECT_EQ(parts.find("Track"), std::string::npos);
}

// Averaging area across the boundary of two bands: a target row that covers rows of both is the mean of
// every source pixel it covers, each weighted by its share, as a plain sum over every pair of source and
// target pixels gives it.
TEST_F(TwoTrackOutputsTest, ReductionAveragesTheRowsAcrossABandBoundary)
{
    std::mt19937 random(11);
    const Pixel colours[] = {WHITE_PIXEL, Pixel::FromRgb(BLACK), Pixel{0x7C00}, Pixel{0x0E3E}};
    for (int round = 0; round < 40; ++round) {
        const int sourceWidth = 1 + static_cast<int>(random() % 60);
        const int sourceHeight = 2 + static_cast<int>(random() % 40);
        Picture source(sourceWidth, sourceHeight);
        for (int k = 0; k < 6; ++k) {
            const int top = static_cast<int>(random() % static_cast<unsigned>(sourceHeight));
            const int bottom =
                top + 1 + static_cast<int>(random() % static_cast<unsigned>(sourceHeight - top));
            const int left = static_cast<int>(random() % static_cast<unsigned>(sourceWidth));
            const int width = 1 + static_cast<int>(random() % 8);
            source.fillRect(left, width, top, bottom, colours[random() % 4]);
        }
        const int width = 1 + static_cast<int>(random() % static_cast<unsigned>(sourceWidth + 5));
        const int height = 1 + static_cast<int>(random() % static_cast<unsigned>(sourceHeight + 5));
        SCOPED_TRACE(std::to_string(sourceWidth) + "x" + std::to_string(sourceHeight) + " to " +
                     std::to_string(width) + "x" + std::to_string(height) + ", " +
                     std::to_string(source.bands().size()) + " bands");
        const Picture target = ReducePicture(source, width, height);
        ASSERT_EQ(target.width(), width);
        ASSERT_EQ(target.height(), height);
        for (int ty = 0; ty < height; ++ty)
            for (int tx = 0; tx < width; ++tx) {
                std::int64_t sums[3] = {};
                for (int sy = 0; sy < sourceHeight; ++sy) {
                    const std::int64_t rows = std::max<std::int64_t>(
                        0, std::min<std::int64_t>((sy + 1) * height, (ty + 1) * sourceHeight) -
                               std::max<std::int64_t>(sy * height, ty * sourceHeight));
                    for (int sx = 0; rows > 0 && sx < sourceWidth; ++sx) {
                        const std::int64_t columns = std::max<std::int64_t>(
                            0, std::min<std::int64_t>((sx + 1) * width, (tx + 1) * sourceWidth) -
                                   std::max<std::int64_t>(sx * width, tx * sourceWidth));
                        const Rgb c = source.pixel(sx, sy).ToRgb();
                        sums[0] += c.red * rows * columns;
                        sums[1] += c.green * rows * columns;
                        sums[2] += c.blue * rows * columns;
                    }
                }
                const std::int64_t count = std::int64_t{sourceWidth} * sourceHeight;
                auto level = [count](std::int64_t sum) {
                    return (sum * 31 * 2 + 255 * count) / (255 * count * 2);
                };
                const Pixel expected{
                    static_cast<std::uint16_t>(level(sums[0]) << 10 | level(sums[1]) << 5 | level(sums[2]))};
                ASSERT_EQ(target.pixel(tx, ty), expected) << "pixel " << tx << ", " << ty;
            }
    }
}

// A band boundary in the middle of a target row, worked by hand.
TEST_F(TwoTrackOutputsTest, ReductionOfTwoBandsByHand)
{
    // Rows 0 and 1 black, rows 2 to 4 white: five rows into two, row 0 covering source rows 0 to 2.5.
    Picture source(2, 5);
    source.fillRect(0, 2, 0, 2, Pixel::FromRgb(BLACK));
    const Picture target = ReducePicture(source, 1, 2);
    // Row 0: 2 of 2.5 rows black, 51 of 255 -> level 6; row 1 all white.
    EXPECT_EQ(target.pixel(0, 0).value, (6 << 10 | 6 << 5 | 6));
    EXPECT_EQ(target.pixel(0, 1), WHITE_PIXEL);
}
