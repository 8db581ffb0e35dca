/*
 * Tests ReadDocument, which turns saved document bytes back into a CodeModel or refuses them with
 * a problem text, and also LooksLikeDocument. A document is a DOS EPS file whose PostScript
 * section holds settings lines, one value per field, each following SETTINGS_SEPARATOR. The
 * helpers take the PostScript of one saved good document, edit or remove settings lines in it, and
 * wrap the result in a fresh DOS EPS header. FieldOf maps a settings line number to the field it
 * fills, so each test can compare every field of a read model line by line against the good
 * document. Problems end with a full stop, and edits made on load are listed in changes.
 */
#include "writers/eps/document_reader.h"

#include "TestSupport.h"
#include "formats/settings.h"
#include "writers/eps/dos_eps.h"

#include <gtest/gtest.h>

#include <random>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// The problem every input not recognised as a document must start with.
constexpr std::string_view NOT_A_DOCUMENT_TEXT = "The file is not a Quillmark document.";

// The document is saved once and kept in a function-local static. The helpers copy its PostScript
// before editing it, so every test sees the same bytes.
const std::string& GoodDocument()
{
    static const std::string document = SaveDocument(ModelSetup{
        .parts = {"1234", "56"}, .colours = {BLACK, {200, 10, 30}}, .magText = "150", .guardBarText = "-20"});
    return document;
}

// A DOS EPS file around `postscript`, with a small preview.
std::string Wrap(std::string_view postscript)
{
    // The preview is 208 zero bytes. The header gets the two numbers the preview size is made
    // from, and as its third argument the length of everything after the header.
    const std::string tiff(196 + 12, '\0');
    return myEPSTIFFHeader(196, 12, static_cast<std::int32_t>(tiff.size() + postscript.size())) + tiff +
           std::string(postscript);
}

// The good document with settings line `line` (from 1) holding `value`.
std::string WithSetting(int line, std::string_view value)
{
    std::string postscript(PostScriptOf(GoodDocument()));
    // Each find lands on a separator and skips past it, so after `line` passes `at` is the start
    // of that line's value. The value runs to the next separator, and only it is replaced.
    std::size_t at = 0;
    for (int n = 0; n < line; ++n)
        at = postscript.find(SETTINGS_SEPARATOR, at) + SETTINGS_SEPARATOR.size();
    const std::size_t end = postscript.find(SETTINGS_SEPARATOR, at);
    postscript.replace(at, end - at, value);
    return Wrap(postscript);
}

// The good document with only its first `count` settings lines, still ending as a document ends.
std::string WithSettingsLines(int count)
{
    std::string postscript(PostScriptOf(GoodDocument()));
    // Each pass finds the next separator, so after count + 1 passes `from` sits on the separator
    // that starts line count + 1. `to` then moves on to the separator of the last settings line
    // and from there to the '\r' that ends it. Erasing from `from` to `to` removes lines count + 1
    // to the last while keeping that '\r', so the program still ends as a document ends.
    std::size_t from = 0;
    for (int n = 0; n <= count; ++n)
        from = postscript.find(SETTINGS_SEPARATOR, from + 1);
    std::size_t to = from;
    for (int n = count + 1; n < SETTINGS_LINE_COUNT; ++n)
        to = postscript.find(SETTINGS_SEPARATOR, to + 1);
    to = postscript.find('\r', to + 1);
    postscript.erase(from, to - from);
    return Wrap(postscript);
}

// The text of the field settings line `line` (from 1) fills: a part, a colour component or a dimension.
constexpr int LAST_FIELD_LINE = 24;
std::string FieldOf(const CodeModel& model, int line)
{
    if (line <= PART_COUNT) return model.parts[static_cast<std::size_t>(line - 1)];
    if (line <= PART_COUNT + 3 * PART_COUNT) {
        const Rgb colour = model.colours[static_cast<std::size_t>(line - PART_COUNT - 1) / 3];
        const std::uint8_t components[] = {colour.red, colour.green, colour.blue};
        return std::to_string(components[(line - PART_COUNT - 1) % 3]);
    }
    const std::string* dimensions[] = {&model.magText, &model.heightText, &model.guardBarText,
                                       &model.marginText};
    return *dimensions[line - PART_COUNT - 3 * PART_COUNT - 1];
}

std::string RandomBytes(std::size_t size)
{
    // A fixed seed gives the same bytes on every run. Each 32-bit draw is cut to a char.
    std::mt19937 random(1234);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

} // namespace

// A fractional height, a negative bwa and three colours must all come back exactly, with no
// problem text.
TEST(DocumentReaderTest, AGoodDocumentReadsBackToItsModel)
{
    const CodeModel model = MakeModel({.parts = {"1234", "56", "0"},
                                       .colours = {BLACK, {200, 10, 30}, {0, 0, 255}},
                                       .magText = "150",
                                       .heightText = "12.5",
                                       .guardBarText = "-20",
                                       .marginText = "5"});
    const std::string document = SaveDocument(model);
    const DocumentRead read = ReadDocument(document);
    EXPECT_EQ(read.problem, "");
    ASSERT_TRUE(read.model);
    EXPECT_EQ(*read.model, model);
}

TEST(DocumentReaderTest, RefusesWhatItCannotUse)
{
    const std::string& good = GoodDocument();
    const std::string_view postscript = PostScriptOf(good);
    // The offset where the PostScript section starts, found from its length within the whole file.
    const std::size_t postscriptStart = good.size() - postscript.size();
    const std::string plainEps = "%!PS-Adobe-3.0 EPSF-3.0\r%%BoundingBox: 0 0 10 10\r0 0 moveto\r%%EOF";
    // Cut just before the magnification line, 150 in the good document, and then rewrapped with a
    // fitting header. The header is therefore whole, and only the program is found to be cut off.
    const std::string settingsCut(postscript.substr(0, postscript.find("%%qlmk 150")));
    const std::string notEnded(postscript.substr(0, postscript.size() - 1));

    struct Case {
        const char* why;
        std::string bytes;
        std::string_view problem; // the start of it
    };
    // The DOS EPS binary header is 30 bytes long. A 20-byte cut stops inside it and is not
    // recognised; from 30 bytes on, the file is recognised but incomplete.
    const Case cases[] = {
        {"empty", "", "The file is empty."},
        {"random bytes", RandomBytes(5000), NOT_A_DOCUMENT_TEXT},
        {"a PostScript file, not DOS EPS", std::string(postscript), NOT_A_DOCUMENT_TEXT},
        {"a plain EPS without settings", Wrap(plainEps), NOT_A_DOCUMENT_TEXT},
        {"a PostScript section that is not EPS", Wrap("%!PS-Adobe-3.0\r%%qlmk 1\r%%EOF"),
         NOT_A_DOCUMENT_TEXT},
        {"cut in the header", good.substr(0, 20), NOT_A_DOCUMENT_TEXT},
        {"cut after the header", good.substr(0, 30), "The document is incomplete: "},
        {"cut in the preview", good.substr(0, 1000), "The document is incomplete: "},
        {"cut at the PostScript", good.substr(0, postscriptStart), "The document is incomplete: "},
        {"cut in the PostScript", good.substr(0, postscriptStart + 300), "The document is incomplete: "},
        {"cut before %%EOF", good.substr(0, good.size() - 1), "The document is incomplete: "},
        {"header cut in the settings", Wrap(settingsCut),
         "The document is incomplete: its PostScript program is cut off."},
        {"header cut before %%EOF", Wrap(notEnded),
         "The document is incomplete: its PostScript program is cut off."},
    };
    // A refused input gives no model and no changes, and its problem starts with the expected text
    // and ends with a full stop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const DocumentRead read = ReadDocument(c.bytes);
        EXPECT_FALSE(read.model);
        EXPECT_TRUE(read.problem.starts_with(c.problem)) << read.problem;
        EXPECT_TRUE(read.problem.ends_with('.')) << read.problem;
        EXPECT_TRUE(read.changes.empty());
    }
}

TEST(DocumentReaderTest, LoadsTheSettingsAsTheyStand)
{
    // Dimensions and colours go into the fields as they stand (the drawing clamps the dimensions, PrefsIn
    // holds the colours to 0..255); parts are held to the entry rule, which is reported.
    struct Case {
        const char* why;
        int line;
        std::string value;
        std::string_view field; // what the field of that line then holds
        std::string_view change;
    };
    const Case cases[] = {
        {"part not a number", 2, "5x6", "5", "Part 2 was not a number from 0 to 65534 and now reads 5."},
        {"part too large", 1, "65535", "6553", "Part 1 was not a number from 0 to 65534 and now reads 6553."},
        {"part negative", 3, "-1", "", "Part 3 was not a number from 0 to 65534 and is now empty."},
        {"NUL in a part", 1, std::string("12\0", 3), "12",
         "Part 1 was not a number from 0 to 65534 and now reads 12."},
        {"colour above 255", 6, "256", "255", ""},
        {"colour negative", 10, "-1", "0", ""},
        {"colour a little above 255", 20, "256.5", "255", ""},
        {"colour missing", 8, "", "0", ""},
        {"magnification not a number", 21, "abc", "abc", ""},
        {"magnification with a tail", 21, "100%", "100%", ""},
        {"magnification out of range", 21, "900", "900", ""},
        {"height negative", 22, "-10", "-10", ""},
        {"height empty", 22, "", "", ""},
        {"adjustment below its limit", 23, "-100.5", "-100.5", ""},
        {"adjustment with an exponent", 23, "1e2", "1e2", ""},
        {"NUL in the margin", 24, std::string("10\0", 3), std::string_view("10\0", 3), ""},
        {"non-ASCII in the margin", 24, "10\xC2\xA0", "10\xC2\xA0", ""},
    };
    // Read once, as the reference for every line a case leaves alone.
    const CodeModel good = *ReadDocument(GoodDocument()).model;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const DocumentRead read = ReadDocument(WithSetting(c.line, c.value));
        ASSERT_TRUE(read.model) << read.problem;
        EXPECT_EQ(read.problem, "");
        for (int line = 1; line <= LAST_FIELD_LINE; ++line)
            EXPECT_EQ(FieldOf(*read.model, line), line == c.line ? c.field : FieldOf(good, line)) << line;
        // A case with no change text expects no change at all; otherwise it expects exactly that
        // one message.
        const std::vector<std::string> changes =
            c.change.empty() ? std::vector<std::string>{} : std::vector{std::string(c.change)};
        EXPECT_EQ(read.changes, changes);
    }
}

TEST(DocumentReaderTest, AnOverlongTextIsMadeToFitItsField)
{
    // A field would cut a longer text and keep a different number: the text of the same number is taken
    // instead, and said.
    struct Case {
        const char* why;
        int line;
        std::string value;
        std::string_view field;
        std::string_view change;
    };
    // Eight part characters fit and nine do not. "000000065535" is both too long and too large,
    // and only the out-of-range message is given, with the part cut to "6553".
    const Case cases[] = {
        {"part of 10,000 characters", 1, std::string(9998, '0') + "12", "12",
         "Part 1 was longer than its field allows and now reads 12."},
        {"part of nine zeros", 4, "000000000", "0",
         "Part 4 was longer than its field allows and now reads 0."},
        {"part of eight characters", 1, "00065534", "00065534", ""},
        {"part too long and too large", 1, "000000065535", "6553",
         "Part 1 was not a number from 0 to 65534 and now reads 6553."},
        {"height of 32,765 zeros then 100", 22, std::string(32765, '0') + "100", "100",
         "The bar height was longer than its field allows and now reads 100."},
        {"magnification of 400 nines", 21, std::string(400, '9'), "500",
         "The magnification was longer than its field allows and now reads 500."},
        {"adjustment close to zero", 23, "0.000000000000000000001", "0",
         "The bar width adjustment was longer than its field allows and now reads 0."},
        {"margin with a long fraction", 24, "12.50000000000000000", "12.5",
         "The margin was longer than its field allows and now reads 12.5."},
        {"margin of sixteen characters", 24, "0000000000000012", "0000000000000012", ""},
    };
    const CodeModel good = *ReadDocument(GoodDocument()).model;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const DocumentRead read = ReadDocument(WithSetting(c.line, c.value));
        ASSERT_TRUE(read.model) << read.problem;
        for (int line = 1; line <= LAST_FIELD_LINE; ++line)
            EXPECT_EQ(FieldOf(*read.model, line), line == c.line ? c.field : FieldOf(good, line)) << line;
        const std::vector<std::string> changes =
            c.change.empty() ? std::vector<std::string>{} : std::vector{std::string(c.change)};
        EXPECT_EQ(read.changes, changes);
    }
}

TEST(DocumentReaderTest, EveryChangeIsReportedInTheOrderOfTheFields)
{
    const std::string document = SaveDocument(MakeModel({.parts = {"3", "1234"}}));
    std::string postscript(PostScriptOf(document));
    // Replaces the first match. The patterns include the '\r' on both sides and the separator, so
    // they match a whole settings line.
    auto replace = [&postscript](std::string_view from, const std::string& to) {
        postscript.replace(postscript.find(from), from.size(), to);
    };
    // Part 2 gets a tail, and magnification, 100 in a model without a magText, gets twenty leading
    // zeros. The two changes must be listed part first, in field order.
    replace("\r%%qlmk 1234\r", "\r%%qlmk 1234x\r");
    replace("\r%%qlmk 100\r", "\r%%qlmk " + std::string(20, '0') + "150\r");
    const DocumentRead read = ReadDocument(Wrap(postscript));
    ASSERT_TRUE(read.model) << read.problem;
    const std::vector<std::string> changes{
        "Part 2 was not a number from 0 to 65534 and now reads 1234.",
        "The magnification was longer than its field allows and now reads 150.",
    };
    EXPECT_EQ(read.changes, changes);
}

TEST(DocumentReaderTest, ADocumentWithFewerSettingsLinesFillsTheFieldsItHas)
{
    // The counts sit on each side of the part lines ending at 5, the colour lines ending at 20 and
    // the last field line, 24.
    for (int count : {1, 2, 5, 6, 20, 21, 24, 25}) {
        SCOPED_TRACE(count);
        const DocumentRead read = ReadDocument(WithSettingsLines(count));
        ASSERT_TRUE(read.model) << read.problem;
        EXPECT_TRUE(read.changes.empty());
        const CodeModel good = *ReadDocument(GoodDocument()).model;
        // Each value ends with its line, also the last one there is; the lines missing are empty or black.
        for (int line = 1; line <= LAST_FIELD_LINE; ++line) {
            // A missing colour component reads as "0", so a missing colour is black; a missing
            // part or dimension reads as empty.
            const std::string missing = line > PART_COUNT && line <= PART_COUNT + 3 * PART_COUNT ? "0" : "";
            EXPECT_EQ(FieldOf(*read.model, line), line <= count ? FieldOf(good, line) : missing) << line;
        }
    }
}

TEST(DocumentReaderTest, TakesEveryValueTheFieldsCanHold)
{
    struct Case {
        int line;
        std::string_view value;
    };
    // Edges of each field's range and loose number forms such as "-.5", "5." and a fractional
    // colour must load with no change reported.
    const Case cases[] = {
        {1, ""},    {1, "65534"}, {1, "000123"}, {6, "0"},   {6, "255"},   {6, "12.9"},
        {21, "50"}, {21, "500"},  {21, "102.5"}, {22, "5"},  {23, "-100"}, {23, "250"},
        {23, ""},   {23, "-.5"},  {24, "30"},    {24, "5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + std::string(c.value));
        const DocumentRead read = ReadDocument(WithSetting(c.line, c.value));
        EXPECT_TRUE(read.model) << read.problem;
        EXPECT_TRUE(read.changes.empty());
    }
}

TEST(DocumentReaderTest, AHandEditedFractionalColourIsCutTowardZero)
{
    const DocumentRead read = ReadDocument(WithSetting(9, "12.9"));
    ASSERT_TRUE(read.model) << read.problem;
    EXPECT_EQ(read.model->colours[1].red, 12);
}

TEST(DocumentReaderTest, TheLargestDocumentIsFarBelowTheSizeBound)
{
    const Rgb colours[] = {BLACK, {255, 0, 0}, {0, 0, 255}, {0, 128, 0}, {128, 0, 128}};
    const std::string largest =
        SaveDocument(ModelSetup{.parts = {"65534", "65534", "65534", "65534", "65534"},
                                .colours = {colours[0], colours[1], colours[2], colours[3], colours[4]},
                                .magText = "500",
                                .heightText = "100",
                                .guardBarText = "250",
                                .marginText = "30"});
    // Every field holds its longest or largest value, and the document still stays under a quarter
    // of the bound and reads back.
    EXPECT_LT(largest.size(), MAX_DOCUMENT_BYTES / 4);
    EXPECT_TRUE(ReadDocument(largest).model);
}

TEST(DocumentReaderTest, RefusesAFileTooLargeForADocument)
{
    // Spaces alone would be refused as not a document. Expecting the size message shows that the
    // size check wins for a file one byte over the bound.
    const std::string huge(MAX_DOCUMENT_BYTES + 1, ' ');
    const DocumentRead read = ReadDocument(huge);
    EXPECT_FALSE(read.model);
    EXPECT_TRUE(read.problem.starts_with("The file is too large")) << read.problem;
}

TEST(DocumentReaderTest, LooksLikeDocument)
{
    const std::string_view postscript = PostScriptOf(GoodDocument());
    struct Case {
        std::string_view start;
        bool document;
        const char* why;
    };
    // Spaces push the settings line past the first DOCUMENT_SIGNATURE_BYTES bytes, so the
    // signature check must not find it.
    const std::string late =
        "%!PS-Adobe-3.0 EPSF-3.0" + std::string(DOCUMENT_SIGNATURE_BYTES, ' ') + "\r%%qlmk 1";
    const Case cases[] = {
        {postscript, true, "a whole document"},
        {postscript.substr(0, DOCUMENT_SIGNATURE_BYTES), true, "its first bytes"},
        {"%!PS-Adobe-3.0 EPSF-3.0\r%%BoundingBox: 0 0 1 1\r%%EOF", false, "no settings"},
        {"%!PS-Adobe-3.0\r%%qlmk 1\r", false, "not EPS"},
        {late, false, "settings too far in"},
        {"", false, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(LooksLikeDocument(c.start), c.document);
    }
}
