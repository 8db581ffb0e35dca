/*
 * Checks how a layout in points is turned into pixel columns. PixelEdge places a single edge, and
 * LayOutPixels places every bar and sizes the image for a resolution. The tests check edge
 * rounding, closeness to the exact layout across the resolution range, and the input LayOutPixels
 * refuses.
 */
#include "formats/bitmap.h"

#include "ExportCases.h"
#include "model/bar_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quillmark;
using namespace quillmark::test;

// At 288 dpi a point is four pixels, so these edges fall exactly on pixel boundaries and centres.
TEST(BitmapTest, AnEdgeGoesWhereThePixelCentresChangeSides)
{
    struct Case {
        double points;
        std::int64_t edge;
        const char* why;
    };
    // An edge lands on the count of pixel centres lying strictly before it. At 0.25 pt per pixel
    // the centres are 0.125, 0.375 and so on, so 0.375 passes only the first centre (1) and 0.376
    // passes two (2).
    const Case cases[] = {
        {0, 0, "the box's left edge"},
        {0.25, 1, "on a pixel boundary"},
        {0.125, 0, "on the centre of column 0: a bar from here takes it, a bar to here does not"},
        {0.375, 1, "on the centre of column 1"},
        {0.374, 1, "just before the centre of column 1"},
        {0.376, 2, "just past the centre of column 1"},
        {0.3, 1, "a fifth of a pixel past a boundary"},
        {0.45, 2, "a fifth of a pixel short of a boundary"},
        {72, 288, "an inch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(PixelEdge(c.points, 288), c.edge);
    }
}

TEST(BitmapTest, EveryEdgeLiesWithinHalfAPixelOfTheLayout)
{
    for (const ExportCase& c : EXPORT_CASES) {
        const DrawnCode code = DrawCode(MakeModel(c.setup));
        for (double dpi : {MIN_DPI, 300.0, 600.0, 1000.0, 1200.0, 2400.0, MAX_DPI}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(dpi) + " dpi");
            // At 300 dpi this is about 4.17 pixels per point.
            const double perPoint = dpi / 72;
            const PixelLayout layout = LayOutPixels(code.geometry, dpi);
            // Every rounded size and edge must lie within half a pixel of the exact value.
            EXPECT_NEAR(static_cast<double>(layout.width), code.geometry.program.width * perPoint, 0.5);
            EXPECT_NEAR(static_cast<double>(layout.height), code.geometry.program.height * perPoint, 0.5);
            ASSERT_EQ(layout.bars.size(), code.geometry.bars.size());
            std::int64_t previousRight = 0;
            for (std::size_t i = 0; i < layout.bars.size(); ++i) {
                const quillmark::Bar& bar = code.geometry.bars[i];
                const PixelRun& run = layout.bars[i];
                EXPECT_NEAR(static_cast<double>(run.left), bar.left * perPoint, 0.5) << "bar " << i + 1;
                EXPECT_NEAR(static_cast<double>(run.right), (bar.left + bar.width) * perPoint, 0.5)
                    << "bar " << i + 1;
                EXPECT_EQ(run.part, bar.part);
                // previousRight starts at 0, so the first bar must not touch the left edge, and
                // each later bar must leave at least one column of space after the bar before it.
                EXPECT_GT(run.left, previousRight) << "bar " << i + 1 << " touches the one before";
                previousRight = run.right;
            }
            // The last bar must also end before the image's right edge.
            EXPECT_LT(previousRight, layout.width);
        }
    }
}

TEST(BitmapTest, RefusesAResolutionOutsideItsLimitsAndACodeWithNothingToDraw)
{
    const DrawnCode code = DrawCode(MakeModel(EXPORT_CASES[3].setup)); // the thinnest bars
    // Rejected resolutions, together with zero, negative, NaN and infinity, must each throw
    // invalid_argument.
    for (double dpi : {199.9, 9600.5, 0.0, -600.0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(dpi);
        EXPECT_THROW(LayOutPixels(code.geometry, dpi), std::invalid_argument);
    }
    // MIN_DPI itself is accepted, so the lower limit is inclusive.
    EXPECT_NO_THROW(LayOutPixels(code.geometry, MIN_DPI));
    // An empty geometry is refused even at a valid resolution.
    EXPECT_THROW(LayOutPixels(BarGeometry{}, 600), std::invalid_argument);
}
