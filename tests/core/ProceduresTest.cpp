/*
 * Checks the PostScript pieces of the EPS writer. CmykText renders an ink as four numbers, which
 * are read back through Numbers. subCMYK and BoxBlock are fixed texts ending in CR, pinned line by
 * line. When gs is installed, two tests run the CMYKColor definition: one lifts out its fallback
 * procedure to check the colour and stack use, and the other checks that the interpreter's own
 * operator is used.
 */
#include "writers/eps/procedures.h"

#include "TestSupport.h"
#include "formats/ink_text.h"
#include "model/code_model.h"
#include "model/numbers.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// Splits the text on whitespace and reads each word with TextToNumber; it is used both on CmykText
// output and on the lines gs prints.
std::vector<double> Numbers(std::string_view text)
{
    std::vector<double> numbers;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;)
        numbers.push_back(TextToNumber(word));
    return numbers;
}

} // namespace

// The cases fit K = 1 − max/255, with each other ink being its complement less K, rounded to
// hundredths. For example, 51,102,153 gives K = 0.4, C = 0.8−0.4, M = 0.6−0.4 and Y = 0.4−0.4.
TEST(ProceduresTest, CmykTextPutsTheGreyInBlack)
{
    struct Case {
        Rgb colour;
        std::array<double, 4> cmyk;
        const char* why;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0, 1}, "black is black ink only"},
        {{255, 255, 255}, {0, 0, 0, 0}, "white prints nothing"},
        {{255, 0, 0}, {0, 1, 1, 0}, "red is magenta and yellow"},
        {{0, 0, 255}, {1, 1, 0, 0}, "blue is cyan and magenta"},
        {{0, 255, 0}, {1, 0, 1, 0}, "green is cyan and yellow"},
        {{127, 127, 127}, {0, 0, 0, 0.5}, "49.8 % rounds to 50 %"},
        {{128, 128, 128}, {0, 0, 0, 0.5}, "50.2 % rounds to 50 %"},
        {{255, 128, 0}, {0, 0.5, 1, 0}, "orange"},
        {{51, 102, 153}, {0.4, 0.2, 0, 0.4}, "the grey under a colour goes to black"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string text = CmykText(InkOf(c.colour));
        const std::vector<double> cmyk = Numbers(text);
        ASSERT_EQ(cmyk.size(), 4u) << text;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(cmyk[i], c.cmyk[i], 1e-6) << text;
    }
}

TEST(ProceduresTest, CmykTextOfWholeValues)
{
    // Whole values print without a decimal point, and 0.5 prints without trailing zeros.
    EXPECT_EQ(CmykText(InkOf(Rgb{0, 0, 0})), "0 0 0 1");
    EXPECT_EQ(CmykText(InkOf(Rgb{255, 0, 0})), "0 1 1 0");
    EXPECT_EQ(CmykText(InkOf(Rgb{128, 128, 128})), "0 0 0 0.5");
}

TEST(ProceduresTest, FixedTextsAreCarriageReturnLines)
{
    struct Case {
        std::string text;
        std::size_t lines;
    };
    const Case cases[] = {{subCMYK(), 13}, {BoxBlock(), 25}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.text.find('\n'), std::string::npos);
        ASSERT_TRUE(c.text.ends_with('\r'));
        // Lines are separated by CR alone, so the count drops the empty piece after the final CR.
        EXPECT_EQ(Lines(c.text).size() - 1, c.lines);
    }
}

TEST(ProceduresTest, CMYKColorUsesSetcmykcolorWhereItExists)
{
    // Where the interpreter knows setcmykcolor, CMYKColor becomes that operator; otherwise it
    // becomes the procedure between " }{" and " } ifelse", which the gs tests run.
    const std::vector<std::string> lines = Lines(subCMYK());
    EXPECT_EQ(lines[0], "/CMYKColor");
    EXPECT_EQ(lines[1], " /setcmykcolor where {");
    EXPECT_EQ(lines[2], "  /setcmykcolor get");
    EXPECT_EQ(lines[3], " }{");
    EXPECT_EQ(lines[4], "  {");
    EXPECT_EQ(lines[10], "  } bind");
    EXPECT_EQ(lines[11], " } ifelse");
    EXPECT_EQ(lines[12], "def");
}

TEST(ProceduresTest, BoxBlockPaintsTheWhiteBackground)
{
    // The block ends by building the LightBox path from the origin and filling it with zero of
    // every ink, which paints the background white.
    const std::vector<std::string> lines = Lines(BoxBlock());
    EXPECT_EQ(lines[0], "%%Define the BOX procedures");
    EXPECT_EQ(lines[2], "{ CMYKColor fill } def");
    EXPECT_EQ(lines[14], "{ theCodeWidthPlus 0 rlineto");
    EXPECT_EQ(lines[19], "%%Begin Program");
    EXPECT_EQ(lines[21], "newpath");
    EXPECT_EQ(lines[22], "0 0 moveto LightBox");
    EXPECT_EQ(lines[23], "0 0 0 0 fillCMYK");
    EXPECT_EQ(lines[24], "");
}

// The fallback runs where an interpreter has no setcmykcolor. Ghostscript has one, so the procedure is taken
// out of the definition and run under a name of its own.
TEST(ProceduresTest, FallbackSetsTheRgbColourAndConsumesItsOperands)
{
    if (!HaveProgram("gs")) GTEST_SKIP() << "Ghostscript (gs) is not installed";

    const std::string definition = subCMYK();
    const std::size_t open = definition.find(" }{\r");
    const std::size_t close = definition.find(" } ifelse\r");
    ASSERT_NE(open, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    // Adding 4 skips " }{\r", so the text up to " } ifelse" is the fallback procedure together
    // with its bind.
    const std::string fallback = definition.substr(open + 4, close - open - 4);

    struct Case {
        const char* cmyk;
        std::array<double, 3> rgb;
        const char* why;
    };
    const Case cases[] = {
        {"0 0 0 1", {0, 0, 0}, "black"},
        {"0 0 0 0", {1, 1, 1}, "white"},
        {"0 1 1 0", {1, 0, 0}, "red stays red, not blue"},
        {"1 1 0 0", {0, 0, 1}, "blue"},
        {"0 0 0 0.5", {0.5, 0.5, 0.5}, "grey"},
        {"0.25 0.5 0 0.25", {0.5, 0.25, 0.75}, "black adds to every ink"},
        {"0.75 0 0 0.5", {0, 0.5, 0.5}, "more ink than white clamps at 0"},
    };

    // Each case prints the stack depth left, then red, green and blue, and clears what a faulty procedure
    // left.
    std::string program = "/Fallback " + fallback + " def\n/Show { 20 string cvs print ( ) print } def\n";
    // "3 -1 roll" lifts red above green and blue, so each case prints one line: the stack depth,
    // then red, green and blue.
    for (const Case& c : cases)
        program += std::string(c.cmyk) +
                   " Fallback count Show currentrgbcolor 3 -1 roll Show exch Show Show (\\n) print clear\n";

    TempDir dir;
    WriteFile(dir / "fallback.ps", program);
    // -q keeps the output to what Show prints, -dNODISPLAY needs no output device, and -dBATCH
    // exits after the file.
    const CommandResult gs = RunCommand("gs -q -dNODISPLAY -dBATCH -dNOPAUSE " + Quoted(dir / "fallback.ps"));
    ASSERT_EQ(gs.status, 0) << gs.output;

    std::istringstream out(gs.output);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string line;
        ASSERT_TRUE(std::getline(out, line)) << gs.output;
        const std::vector<double> values = Numbers(line);
        ASSERT_EQ(values.size(), 4u) << line;
        // A depth of 0 after Fallback means all four operands were consumed.
        EXPECT_EQ(values[0], 0) << "operands left on the stack: " << line;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(values[i + 1], c.rgb[i], 1e-4) << line;
    }
}

TEST(ProceduresTest, CMYKColorIsTheInterpretersOperatorWhereItHasOne)
{
    if (!HaveProgram("gs")) GTEST_SKIP() << "Ghostscript (gs) is not installed";

    const std::string program = subCMYK() + "\n/CMYKColor load type =\n0 1 1 0 CMYKColor currentcmykcolor "
                                            "4 array astore == count =\n";
    TempDir dir;
    WriteFile(dir / "cmyk.ps", program);
    const CommandResult gs = RunCommand("gs -q -dNODISPLAY -dBATCH -dNOPAUSE " + Quoted(dir / "cmyk.ps"));
    ASSERT_EQ(gs.status, 0) << gs.output;
    // With setcmykcolor present, CMYKColor loads as an operator, sets the CMYK colour itself, and
    // leaves nothing on the stack.
    EXPECT_EQ(gs.output, "operatortype\n[0.0 1.0 1.0 0.0]\n0\n");
}
