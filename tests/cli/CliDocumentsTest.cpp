// quillmark-cli's documents are those of the one road from a model to a document, byte for byte: make,
// batch and seq at a fixed SOURCE_DATE_EPOCH against MakeDocument at the same time.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// FixedTime() in UTC, handed to the program as SOURCE_DATE_EPOCH.
const std::string AT_FIXED_TIME = "TZ=UTC SOURCE_DATE_EPOCH=1709802303 ";

// The same settings are stated three ways: as command-line options, as a CSV row, and as the
// ModelSetup whose saved document the CLI output must match byte for byte.
struct Case {
    const char* name;
    std::string options; // for make and seq
    std::string csvRow;  // the same settings as a row under CSV_HEADER
    ModelSetup setup;
};

// The column order every csvRow follows; the last column, name, is the file name batch gives that
// row's document.
const std::string CSV_HEADER =
    "part1,part2,part3,part4,part5,colour1,colour2,colour3,colour4,colour5,mag,height,"
    "bwa,margin,name";

// The golden documents' settings, and values the window brings within the limits.
const Case CASES[] = {
    {"one part", "--part 1234", "1234,,,,,,,,,,,,,,one", {.parts = {"1234"}}},
    {"three parts in three colours",
     "--part 12 --part 345:#ff0000 --part 6789:0,0,255 --mag 150 --bwa -20",
     "12,345,6789,,,,#ff0000,\"0,0,255\",,,150,,-20,,three",
     {.parts = {"12", "345", "6789"},
      .colours = {BLACK, RED, BLUE},
      .magText = "150",
      .guardBarText = "-20"}},
    {"five parts",
     "--part 1 --part 65534 --part 0:#0080ff --part 4097:#0080ff --part 300:#ff0000 --height 15 --bwa 25 "
     "--margin 6",
     "1,65534,0,4097,300,,,#0080ff,#0080FF,\"255, 0, 0\",,15,25,6,five",
     {.parts = {"1", "65534", "0", "4097", "300"},
      .colours = {BLACK, BLACK, {0, 128, 255}, {0, 128, 255}, RED},
      .heightText = "15",
      .guardBarText = "25",
      .marginText = "6"}},
    {"out of limits and fractions",
     "--part 007 --mag 1000 --height 2 --bwa 12.5 --margin 7.25",
     "007,,,,,,,,,,1000,2,12.5,7.25,limits",
     {.parts = {"007"}, .magText = "1000", .heightText = "2", .guardBarText = "12.5", .marginText = "7.25"}},
};

// Puts the environment assignments before the program, so the command runs with TZ and
// SOURCE_DATE_EPOCH fixed and the dates it writes are those the expected documents carry.
std::string Cli(const std::string& arguments)
{
    return AT_FIXED_TIME + QUILLMARK_CLI + " " + arguments;
}

} // namespace

TEST(CliDocumentsTest, MakeWritesTheDocumentOfTheCore)
{
    const TempDir dir;
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        const auto path = dir / (std::string(c.name) + ".eps");
        const CommandResult run = RunCommand(Cli("make " + c.options + " -o " + Quoted(path)));
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(ReadFile(path) == SaveDocument(c.setup));
    }
}

TEST(CliDocumentsTest, BatchRowsWriteTheDocumentsOfTheCore)
{
    const TempDir dir;
    // Header and rows end in CRLF.
    std::string csv = CSV_HEADER + "\r\n";
    for (const Case& c : CASES) {
        csv += c.csvRow + "\r\n";
    }
    WriteFile(dir / "codes.csv", csv);
    const CommandResult run =
        RunCommand(Cli("batch " + Quoted(dir / "codes.csv") + " --out " + Quoted(dir / "out") + " --jobs 3"));
    ASSERT_EQ(run.status, 0) << run.output;
    // In CASES order, each the last field of that case's csvRow.
    const std::string names[] = {"one", "three", "five", "limits"};
    for (std::size_t k = 0; k < std::size(CASES); ++k) {
        SCOPED_TRACE(CASES[k].name);
        EXPECT_TRUE(ReadFile(dir / "out" / (names[k] + ".eps")) == SaveDocument(CASES[k].setup));
    }
}

TEST(CliDocumentsTest, SeqWritesTheDocumentsOfTheCore)
{
    const TempDir dir;
    // The second part steps through 65532, 65533 and 65534 while the first part stays 9, with the
    // colours and magnification kept for every document.
    const CommandResult run = RunCommand(Cli(
        "seq 65532 65534 --vary 2 --part 9:#00ff00 --part 0:#0000ff --mag 75 --out " + Quoted(dir / "out")));
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* second : {"65532", "65533", "65534"}) {
        SCOPED_TRACE(second);
        const ModelSetup setup{.parts = {"9", second}, .colours = {GREEN, BLUE}, .magText = "75"};
        // The expected file name is "QlMk," followed by the parts joined by a hyphen.
        EXPECT_TRUE(ReadFile(dir / "out" / ("QlMk,9-" + std::string(second) + ".eps")) ==
                    SaveDocument(setup));
    }
}
