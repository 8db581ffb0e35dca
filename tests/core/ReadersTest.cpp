// Saved documents read by the programs that read them in practice: Ghostscript draws the PostScript,
// tiffinfo reads the preview, epstool takes the DOS EPS file apart.
#include "TestSupport.h"
#include "writers/eps/procedures.h"
#include "guard/readability.h"
#include "model/bar_geometry.h"
#include "model/numbers.h"
#include "model/pharmacode.h"
#include "writers/eps/dos_eps.h"
#include "render/draw_main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// Ghostscript's resolution: ten device pixels per point.
constexpr int DPI = 720;
// Every point length in these tests is multiplied by this before it is compared with raster
// positions: 720 / 72 = 10, so a bar at 12.3 pt is expected at pixel 123.
constexpr double PIXELS_PER_POINT = DPI / 72.0;

// Channel values 0 to 255 as read from the raster. The exact equality ends a run in BarsOnRow,
// while SameInk is the tolerant comparison.
struct Cmyk {
    int c = 0, m = 0, y = 0, k = 0;
    friend bool operator==(const Cmyk&, const Cmyk&) = default;
};

// A raster of 8-bit CMYK from Ghostscript's pamcmyk32 device.
struct CmykRaster {
    int width = 0;
    int height = 0;
    // Four bytes per pixel, rows top to bottom, in the C, M, Y, K order that at reads; ReadPam
    // makes sure there are exactly width x height x 4.
    std::string samples;

    // The index is 4 x (y x width + x), so (3, 2) in a raster 10 wide starts at byte 92; there is
    // no bounds check, and callers keep x below width and y below height.
    Cmyk at(int x, int y) const
    {
        const std::size_t i =
            4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
        auto sample = [this](std::size_t j) {
            // Goes through unsigned char so that samples above 127 are not read as negative.
            return static_cast<int>(static_cast<unsigned char>(samples[j]));
        };
        return {sample(i), sample(i + 1), sample(i + 2), sample(i + 3)};
    }
};

// Parses a PAM header between "P7\n" and "ENDHDR\n" and returns none unless DEPTH is 4, MAXVAL is
// 255 and the sample bytes fill the stated size. A TUPLTYPE value is read and ignored.
std::optional<CmykRaster> ReadPam(const std::string& file)
{
    const std::size_t end = file.find("ENDHDR\n");
    if (!file.starts_with("P7\n") || end == std::string::npos) return std::nullopt;
    CmykRaster raster;
    // Skips the three-byte "P7\n" and stops before ENDHDR, so the loop sees only key and value
    // tokens.
    std::istringstream header(file.substr(3, end - 3));
    for (std::string key; header >> key;) {
        if (key == "WIDTH")
            header >> raster.width;
        else if (key == "HEIGHT")
            header >> raster.height;
        else if (key == "DEPTH" || key == "MAXVAL" || key == "TUPLTYPE") {
            std::string value;
            header >> value;
            if ((key == "DEPTH" && value != "4") || (key == "MAXVAL" && value != "255")) return std::nullopt;
        } else
            std::getline(header, key); // a comment
    }
    // Seven is the length of "ENDHDR\n", so samples start at the first byte after the header.
    raster.samples = file.substr(end + 7);
    // If WIDTH or HEIGHT never appears it stays 0, and only empty sample data then passes.
    if (raster.samples.size() !=
        4 * static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height))
        return std::nullopt;
    return raster;
}

// Doubles, so nominal bars keep fractional pixel positions while drawn bars have whole ones.
struct DeviceBar {
    double left = 0; // device pixels
    double width = 0;
    Cmyk ink;
};

// The bars as the dimension formulas place them: each part from its left edge on, one narrow bar more
// between parts that print with different inks.
std::vector<DeviceBar> NominalBars(const CodeModel& model)
{
    const double module = MODULE_PT;
    // magText is a percentage: "150" gives 1.5.
    const double mag = TextToNumber(model.magText) / 100;
    // The bar width adjustment, given in micrometres, is converted to points, added to every bar
    // and taken from every gap. The pitch stays fixed: narrow plus gap is 3 modules and wide plus
    // gap is 5 modules, times mag.
    const double bwa = TextToNumber(model.guardBarText) * POINTS_PER_MICROMETRE;
    const double narrow = module * mag + bwa;
    const double wide = module * mag * 3 + bwa;
    const double gap = module * mag * 2 - bwa;

    std::vector<DeviceBar> bars;
    // The left quiet zone, marginText counted in pairs of modules, is where the first bar starts.
    double x = TextToNumber(model.marginText) * 2 * module;
    std::optional<Cmyk> previous;
    // The parts stop at the first empty one or at PART_COUNT, whichever comes first.
    for (std::size_t part = 0; part < PART_COUNT && !model.parts[part].empty(); ++part) {
        const Rgb colour = model.colours[part];
        // The ink, as 8-bit device values, from the whole percentages the program rounds each channel to.
        auto percent = [](int channel) { return std::round(channel / 2.55); };
        const double r = percent(colour.red), g = percent(colour.green), b = percent(colour.blue);
        const double most = std::max({r, g, b});
        auto device = [](double inkPercent) { return static_cast<int>(std::lround(inkPercent * 2.55)); };
        // C, M and Y are what each channel lacks from the strongest one, and K is what the
        // strongest lacks from 100. For {0, 128, 255} the percentages are 0, 50 and 100, giving C
        // 255, M lround(127.5) = 128, Y 0 and K 0.
        const Cmyk ink{device(most - r), device(most - g), device(most - b), device(100 - most)};
        // Only a change of ink adds the extra narrow space. Grey 127 and 128 both round to 50%, so
        // the greys-that-print-alike parts sit one gap apart.
        if (previous && *previous != ink) x += narrow;
        previous = ink;

        for (char c : PharmacodePattern(model.parts[part])) {
            // Each 'W' in the pattern is a wide bar; any other letter is narrow.
            const double width = c == 'W' ? wide : narrow;
            bars.push_back({x * PIXELS_PER_POINT, width * PIXELS_PER_POINT, ink});
            x += width + gap;
        }
    }
    return bars;
}

bool Inked(const Cmyk& p)
{
    // Unpainted paper reads 0 in every channel, so any nonzero channel counts as ink.
    return p.c > 0 || p.m > 0 || p.y > 0 || p.k > 0;
}

// Scans one row left to right and turns each maximal run of one exact ink into a bar. Touching
// bars of different inks therefore come out as two, and a pixel of any other value ends the run.
std::vector<DeviceBar> BarsOnRow(const CmykRaster& raster, int y)
{
    std::vector<DeviceBar> bars;
    for (int x = 0; x < raster.width;) {
        if (!Inked(raster.at(x, y))) {
            ++x;
            continue;
        }
        const int left = x;
        const Cmyk ink = raster.at(x, y);
        while (x < raster.width && raster.at(x, y) == ink)
            ++x;
        bars.push_back({static_cast<double>(left), static_cast<double>(x - left), ink});
    }
    return bars;
}

bool SameInk(const Cmyk& a, const Cmyk& b)
{
    // Accepts a difference of up to 1 in each channel, so a device value of 127 matches an
    // expected 128.
    return std::abs(a.c - b.c) <= 1 && std::abs(a.m - b.m) <= 1 && std::abs(a.y - b.y) <= 1 &&
           std::abs(a.k - b.k) <= 1;
}

struct DocumentCase {
    const char* name;
    ModelSetup setup;
};

// Every test saves and checks each of these. The five-parts colours put two pairs of neighbouring
// parts on one ink, so only the two changes of ink add space.
const DocumentCase DOCUMENTS[] = {
    {"code-1234", {.parts = {"1234"}}},
    {"three-colours",
     {.parts = {"12", "345", "6789"},
      .colours = {BLACK, RED, BLUE},
      .magText = "150",
      .guardBarText = "-20"}},
    {"five-parts",
     {.parts = {"1", "65534", "0", "4097", "300"},
      .colours = {BLACK, BLACK, {0, 128, 255}, {0, 128, 255}, RED},
      .heightText = "15",
      .guardBarText = "25",
      .marginText = "6"}},
    {"thinnest-bars",
     {.parts = {"65534", "21845"}, .colours = {GREEN, BLACK}, .magText = "50", .guardBarText = "-100"}},
    {"widest-bars",
     {.parts = {"999", "7"},
      .colours = {{{128, 128, 128}, BLACK}},
      .magText = "500",
      .heightText = "5",
      .guardBarText = "250"}},
    {"greys-that-print-alike",
     {.parts = {"3", "3", "3"}, .colours = {{{128, 128, 128}, {127, 127, 127}, {128, 128, 128}}}}},
};

class ReadersTest : public testing::Test {
protected:
    // What Save keeps of the made document: its model and geometry, its preview size and bytes,
    // and where it was written.
    struct Saved {
        CodeModel model;
        BarGeometry geometry;
        int previewWidth = 0;
        int previewHeight = 0;
        std::string document;
        std::filesystem::path path;
    };

    // The model and geometry are copied before the bytes are moved out. The preview size stays 0
    // when there is no surface picture, and the file is named after the case, so each test writes
    // the same names again.
    Saved Save(const DocumentCase& c)
    {
        Saved saved;
        Document made = MakeDocument(MakeModel(c.setup), FixedTime());
        saved.model = made.code.model();
        saved.geometry = made.code.geometry;
        if (made.code.screen.theSurfacePic) {
            saved.previewWidth = made.code.screen.theSurfacePic->width();
            saved.previewHeight = made.code.screen.theSurfacePic->height();
        }
        saved.document = std::move(made.bytes);
        saved.path = _dir / (std::string(c.name) + ".eps");
        WriteFile(saved.path, saved.document);
        return saved;
    }

    // The document as Ghostscript draws it at DPI, in 8-bit CMYK; none (with a test failure) when it cannot.
    // Ghostscript paints every pixel a shape touches, as PostScript asks, which widens a bar by up to two
    // pixels; with the fill adjustment at 0 it paints the pixels whose centres the bar covers, so that each
    // edge lands within half a pixel.
    std::optional<CmykRaster> Print(const Saved& saved)
    {
        std::filesystem::path pam = saved.path;
        // The raster goes beside the document, under the same name with .pam.
        pam.replace_extension(".pam");
        // -dEPSCrop sizes the page to the bounding box, so the raster is the code alone. The -c
        // code runs before -f reads the document, so the fill adjustment already applies when it
        // is drawn.
        const CommandResult gs = RunCommand(
            "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=pamcmyk32 -r" + std::to_string(DPI) +
            " -sOutputFile=" + Quoted(pam) + " -c '0 0 .setfilladjust2' -f " + Quoted(saved.path));
        EXPECT_EQ(gs.status, 0) << gs.output;
        if (gs.status != 0) return std::nullopt;
        return ReadPam(ReadFile(pam));
    }

    TempDir _dir;
};

} // namespace

TEST_F(ReadersTest, GhostscriptDrawsEveryBarWhereItBelongs)
{
    if (!HaveProgram("gs")) GTEST_SKIP() << "Ghostscript (gs) is not installed";

    for (const DocumentCase& c : DOCUMENTS) {
        SCOPED_TRACE(c.name);
        const Saved saved = Save(c);
        const std::optional<CmykRaster> raster = Print(saved);
        ASSERT_TRUE(raster);

        // The page is the code: its width with both quiet zones by its height.
        const double heightPt = TextToNumber(saved.model.heightText) * 2 * MODULE_PT;
        // The page height is heightText in pairs of modules, allowed 1 pixel either way.
        EXPECT_NEAR(raster->height, heightPt * PIXELS_PER_POINT, 1);
        const std::vector<DeviceBar> nominal = NominalBars(saved.model);
        ASSERT_FALSE(nominal.empty());
        const double marginPx = TextToNumber(saved.model.marginText) * 2 * MODULE_PT * PIXELS_PER_POINT;
        // The expected width runs to the right edge of the last nominal bar plus the right quiet
        // zone, allowed 1.5 pixels.
        EXPECT_NEAR(raster->width, nominal.back().left + nominal.back().width + marginPx, 1.5);

        // Top, middle and bottom rows; each must show every bar, so bars run the full height.
        for (int y : {0, raster->height / 2, raster->height - 1}) {
            SCOPED_TRACE("row " + std::to_string(y));
            const std::vector<DeviceBar> drawn = BarsOnRow(*raster, y);
            // The counts must agree before bars are compared by index.
            ASSERT_EQ(drawn.size(), nominal.size());
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                SCOPED_TRACE("bar " + std::to_string(i + 1));
                EXPECT_NEAR(drawn[i].left, nominal[i].left, 1);
                EXPECT_NEAR(drawn[i].width, nominal[i].width, 1);
                EXPECT_TRUE(SameInk(drawn[i].ink, nominal[i].ink))
                    << drawn[i].ink.c << " " << drawn[i].ink.m << " " << drawn[i].ink.y << " "
                    << drawn[i].ink.k;
            }
        }
    }
}

// The one layout of the bars, in points, against what Ghostscript draws from the document at 720 dpi and
// against the rendering behind the screen and the preview at five pixels per point.
TEST_F(ReadersTest, EveryOutputDrawsTheBarsOfTheLayout)
{
    if (!HaveProgram("gs")) GTEST_SKIP() << "Ghostscript (gs) is not installed";

    for (const DocumentCase& c : DOCUMENTS) {
        SCOPED_TRACE(c.name);
        const Saved saved = Save(c);
        // The laid-out bars in points, the one source that both the printed raster and the screen
        // rendering are checked against.
        const std::vector<quillmark::Bar>& layout = saved.geometry.bars;
        const std::optional<CmykRaster> raster = Print(saved);
        ASSERT_TRUE(raster);
        EXPECT_NEAR(raster->width, saved.geometry.width * PIXELS_PER_POINT, 1);

        // Only the middle row of the print is compared here.
        const std::vector<DeviceBar> printed = BarsOnRow(*raster, raster->height / 2);
        ASSERT_EQ(printed.size(), layout.size());
        for (std::size_t i = 0; i < layout.size(); ++i) {
            SCOPED_TRACE("bar " + std::to_string(i + 1));
            EXPECT_NEAR(printed[i].left, layout[i].left * PIXELS_PER_POINT, 1);
            EXPECT_NEAR(printed[i].width, layout[i].width * PIXELS_PER_POINT, 1);
        }

        const Rendering rendering = DrawMain(CodeAsTyped(saved.model), RENDER_SCALE);
        ASSERT_TRUE(rendering.picture);
        EXPECT_NEAR(rendering.picture->width(), saved.geometry.width * RENDER_SCALE, 1);
        std::vector<std::pair<int, int>> runs; // left, width
        const auto row = rendering.picture->row();
        // Run-length scan of the rendered row: every maximal run of one pixel value, kept only
        // when it is not WHITE_PIXEL, paired as left and width.
        for (std::size_t x = 0; x < row.size();) {
            std::size_t end = x + 1;
            while (end < row.size() && row[end] == row[x])
                ++end;
            if (row[x] != WHITE_PIXEL) runs.emplace_back(static_cast<int>(x), static_cast<int>(end - x));
            x = end;
        }
        ASSERT_EQ(runs.size(), layout.size());
        for (std::size_t i = 0; i < layout.size(); ++i) {
            SCOPED_TRACE("rendered bar " + std::to_string(i + 1));
            EXPECT_NEAR(runs[i].first, layout[i].left * RENDER_SCALE, 1);
            EXPECT_NEAR(runs[i].second, layout[i].width * RENDER_SCALE, 1);
        }
    }
}

TEST_F(ReadersTest, TiffinfoReadsThePreview)
{
    if (!HaveProgram("tiffinfo")) GTEST_SKIP() << "tiffinfo (libtiff-tools) is not installed";

    for (const DocumentCase& c : DOCUMENTS) {
        SCOPED_TRACE(c.name);
        const Saved saved = Save(c);
        // The preview section is written to a file of its own, since tiffinfo reads it as a plain
        // TIFF.
        const auto sections = SplitDosEps(saved.document);
        ASSERT_TRUE(sections);
        const std::filesystem::path tiff = _dir / (std::string(c.name) + ".tif");
        WriteFile(tiff, sections->tiff);

        const CommandResult info = RunCommand("tiffinfo -s " + Quoted(tiff));
        ASSERT_EQ(info.status, 0) << info.output;
        const std::string width = std::to_string(saved.previewWidth);
        const std::string height = std::to_string(saved.previewHeight);
        // Three bytes a pixel in one uncompressed strip; a 62 by 28 preview gives 5208.
        const std::string pixelBytes = std::to_string(3 * saved.previewWidth * saved.previewHeight);
        const std::string expected[] = {
            "Subfile Type: (0 = 0x0)",
            "Image Width: " + width + " Image Length: " + height,
            "Resolution: 72, 72 pixels/inch",
            "Bits/Sample: 8",
            "Compression Scheme: None",
            "Photometric Interpretation: RGB color",
            "Samples/Pixel: 3",
            "Rows/Strip: " + height,
            "Planar Configuration: single image plane",
            "1 Strips:",
            "0: [     196,",
            pixelBytes + "]",
        };
        // Each line is found as a substring anywhere in the output, so neither order nor other
        // lines are checked.
        for (const std::string& line : expected)
            EXPECT_NE(info.output.find(line), std::string::npos) << line << "\n" << info.output;
        // Any warning from tiffinfo fails the case, even when every expected line is present.
        EXPECT_EQ(info.output.find("Warning"), std::string::npos) << info.output;
    }
}

TEST_F(ReadersTest, EpstoolTakesTheFileApart)
{
    if (!HaveProgram("epstool") || !HaveProgram("gs"))
        GTEST_SKIP() << "epstool or Ghostscript is not installed";

    for (const DocumentCase& c : DOCUMENTS) {
        SCOPED_TRACE(c.name);
        const Saved saved = Save(c);
        const auto sections = SplitDosEps(saved.document);
        ASSERT_TRUE(sections);

        // The document must pass epstool's check and print its PASS line.
        const CommandResult test = RunCommand("epstool --test-eps " + Quoted(saved.path));
        EXPECT_EQ(test.status, 0) << test.output;
        EXPECT_NE(test.output.find("PASS: File appears to be well behaved EPS."), std::string::npos)
            << test.output;

        const std::filesystem::path postscript = _dir / (std::string(c.name) + ".ps");
        const CommandResult extractPostscript =
            RunCommand("epstool --extract-postscript " + Quoted(saved.path) + " " + Quoted(postscript));
        ASSERT_EQ(extractPostscript.status, 0) << extractPostscript.output;
        // The PostScript epstool extracts must be byte for byte the section SplitDosEps finds, and
        // below, likewise for the preview.
        EXPECT_TRUE(ReadFile(postscript) == sections->postscript);

        const std::filesystem::path preview = _dir / (std::string(c.name) + "-preview.tif");
        const CommandResult extractPreview =
            RunCommand("epstool --extract-preview " + Quoted(saved.path) + " " + Quoted(preview));
        ASSERT_EQ(extractPreview.status, 0) << extractPreview.output;
        EXPECT_TRUE(ReadFile(preview) == sections->tiff);
    }
}

// What the document prints, as Ghostscript draws it at 720 dpi, reads as the readability check says: for
// a reader of every ink and for a reader of each ink.
TEST_F(ReadersTest, ThePrintedCodeReadsAsTheCheckSays)
{
    if (!HaveProgram("gs")) GTEST_SKIP() << "Ghostscript (gs) is not installed";

    for (const DocumentCase& c : DOCUMENTS) {
        SCOPED_TRACE(c.name);
        const Saved saved = Save(c);
        const std::optional<CmykRaster> raster = Print(saved);
        ASSERT_TRUE(raster);

        // The printed row as a picture: each ink Ghostscript paints gets a pixel colour of its own.
        std::vector<Cmyk> inks;
        // One row as wide as the raster, painted with ink indexes in place of colours.
        Picture printed(raster->width, 1);
        for (const DeviceBar& bar : BarsOnRow(*raster, raster->height / 2)) {
            // An ink within SameInk of one already seen reuses its index, and a new ink is
            // appended; the pixel value is the index, so each ink has a value of its own.
            auto ink =
                std::find_if(inks.begin(), inks.end(), [&bar](const Cmyk& i) { return SameInk(i, bar.ink); });
            if (ink == inks.end()) ink = inks.insert(inks.end(), bar.ink);
            printed.fillColumns(static_cast<std::int64_t>(bar.left), static_cast<std::int64_t>(bar.width),
                                Pixel{static_cast<std::uint16_t>(ink - inks.begin())});
        }
        // Bars of one width are classed as the check classes them, against the code as designed.
        const double oneWidthSplit =
            DesignedOneWidthSplit(LayOutBars(CodeAsTyped(saved.model), PIXELS_PER_POINT));

        const ReadabilityReport report = CheckReadability(CodeAsTyped(saved.model));
        // The row read with an empty pixel list must read as report.whole does.
        EXPECT_EQ(Describe(ReadPicture(printed, {}, oneWidthSplit)), Describe(report.whole));
        ASSERT_FALSE(report.inks.empty());
        for (const InkReading& reading : report.inks) {
            // The same percentage-to-device conversion as NominalBars, applied to the report's
            // ink.
            auto device = [](float percent) { return static_cast<int>(std::lround(percent * 2.55)); };
            const Cmyk expected{device(reading.ink.cyan), device(reading.ink.magenta),
                                device(reading.ink.yellow), device(reading.ink.black)};
            const auto ink = std::find_if(inks.begin(), inks.end(),
                                          [&expected](const Cmyk& i) { return SameInk(i, expected); });
            // Each ink the report reads must be among the inks painted on the row.
            ASSERT_NE(ink, inks.end());
            // The reader is given only the pixel value of this ink.
            const Pixel seen[] = {Pixel{static_cast<std::uint16_t>(ink - inks.begin())}};
            EXPECT_EQ(Describe(ReadPicture(printed, seen, oneWidthSplit)), Describe(reading.reading));
        }
    }
}
