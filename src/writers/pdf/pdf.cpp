#include "writers/pdf/pdf.h"

#include "formats/ink_text.h"
#include "formats/settings.h"
#include "model/bar_geometry.h"
#include "model/code.h"
#include "model/numbers.h"
#include "model/version.h"
#include "writers/pdf/output_conditions.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace quillmark {

namespace {

// PDF 1.3: PDF/X-1a:2003 allows up to 1.4, and nothing here needs more than 1.3.
constexpr std::string_view PDF_HEADER = "%PDF-1.3\n";
// Four bytes above 127 tell file transfer programs that the file is binary (PDF 1.7, 7.5.2).
constexpr std::string_view BINARY_COMMENT = "%\xE2\xE3\xCF\xD3";
constexpr std::string_view PDF_END = "%%EOF";

enum Object : std::size_t { CATALOG = 1, PAGES, PAGE, CONTENTS, INFO, OUTPUT_INTENT };

// A PDF literal string: parentheses and backslashes escaped, anything outside printable ASCII as an octal
// escape, so the file stays text whatever a name holds.
std::string PdfString(std::string_view text)
{
    std::string out = "(";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 32 || byte > 126) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + ')';
}

// "D:YYYYMMDDHHmmSS", local time as the document's CreationDate comment writes it, without a zone.
std::string PdfDate(const std::tm& when)
{
    char text[96];
    std::snprintf(text, sizeof text, "(D:%04d%02d%02d%02d%02d%02d)", when.tm_year + 1900, when.tm_mon + 1,
                  when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
    return text;
}

// A PDF name: every character outside ! to ~, and each of the delimiters and #, as #xx (PDF 1.7, 7.3.5).
std::string PdfName(std::string_view text)
{
    constexpr std::string_view ESCAPED = "#()<>[]{}/%";
    std::string out = "/";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < '!' || byte > '~' || ESCAPED.find(c) != std::string_view::npos) {
            char escape[4];
            std::snprintf(escape, sizeof escape, "#%02X", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

// The page's resources: a Separation colour space /CSn for the n-th spot ink (SpotInks), its alternate the
// tint transform's full tint.
std::string PageResources(const std::vector<Ink>& spots)
{
    std::string out = "<< /ProcSet [/PDF]";
    if (!spots.empty()) {
        out += " /ColorSpace <<";
        for (std::size_t i = 0; i < spots.size(); ++i)
            out += " /CS" + std::to_string(i) + " [/Separation " + PdfName(spots[i].spot) +
                   " /DeviceCMYK << /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [" + CmykText(spots[i]) +
                   "] /N 1 >>]";
        out += " >>";
    }
    return out + " >>";
}

// How the bars of `ink` are painted: in process CMYK, or a spot ink's colour space at full tint.
std::string FillColour(const Ink& ink, const std::vector<Ink>& spots)
{
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (ink.isSpot() && spots[i].spot == ink.spot) return "/CS" + std::to_string(i) + " cs 1 scn\n";
    return CmykText(ink) + " k\n";
}

// The page: the white box, then the bars of each part in the part's inks, each bar a filled rectangle.
std::string PageContents(const Code& code, const BarGeometry& geometry)
{
    const std::vector<Ink> spots = SpotInks(code);
    const std::string height = NumberToText(geometry.program.height);
    std::string out;
    out.reserve(64 + 48 * geometry.bars.size());
    out += "0 0 0 0 k\n0 0 ";
    out += NumberToText(geometry.program.width);
    out += ' ';
    out += height;
    out += " re f\n";
    for (const PartRun& run : geometry.parts) {
        out += FillColour(code.ink(run.part), spots);
        for (std::size_t i = run.firstBar; i < run.firstBar + run.pattern.size(); ++i) {
            const Bar& bar = geometry.bars[i];
            out += NumberToText(bar.left);
            out += ' ';
            out += NumberToText(bar.bottom);
            out += ' ';
            out += NumberToText(bar.width);
            out += ' ';
            out += NumberToText(bar.height);
            out += " re f\n";
        }
    }
    return out;
}

// Sixteen bytes as 32 hex digits, a fingerprint of the file taken eight bytes at a time in two lanes of
// multiply and shift: the same code saved at the same moment gets the same ID, any change to the file gives
// another. The ID need only be unique in practice (PDF 1.7, 14.4), not secret.
std::string FileId(std::string_view bytes)
{
    std::uint64_t a = 0x9E3779B97F4A7C15ull;
    std::uint64_t b = 0xC2B2AE3D27D4EB4Full ^ bytes.size();
    auto mix = [](std::uint64_t lane, std::uint64_t word, std::uint64_t multiplier) {
        lane = (lane ^ word) * multiplier;
        return lane ^ (lane >> 31);
    };
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        a = mix(a, word, 0xFF51AFD7ED558CCDull);
        b = mix(b, word, 0xC4CEB9FE1A85EC53ull);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    a = mix(a, tail, 0xFF51AFD7ED558CCDull);
    b = mix(b, tail ^ a, 0xC4CEB9FE1A85EC53ull);
    char hex[40];
    std::snprintf(hex, sizeof hex, "<%016llX%016llX>", static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b));
    return hex;
}

class PdfFile {
public:
    explicit PdfFile(std::size_t objectCount) : _offsets(objectCount + 1, 0) {}

    std::string& text() { return _out; }

    void object(std::size_t number, std::string_view body)
    {
        _offsets.at(number) = _out.size();
        _out += std::to_string(number) + " 0 obj\n";
        _out += body;
        _out += "\nendobj\n";
    }

    // The cross-reference table (entries of exactly 20 bytes), the trailer and the end.
    void finish(std::size_t root, std::size_t info)
    {
        const std::string id = FileId(_out);
        const std::size_t xref = _out.size();
        _out += "xref\n0 " + std::to_string(_offsets.size()) + "\n0000000000 65535 f \n";
        for (std::size_t i = 1; i < _offsets.size(); ++i) {
            char entry[32];
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", _offsets[i]);
            _out += entry;
        }
        _out += "trailer\n<< /Size " + std::to_string(_offsets.size()) + " /Root " + Reference(root) +
                " /Info " + Reference(info) + " /ID [" + id + ' ' + id + "] >>\nstartxref\n" +
                std::to_string(xref) + '\n' + std::string(PDF_END) + '\n';
    }

    static std::string Reference(std::size_t number) { return std::to_string(number) + " 0 R"; }

private:
    std::string _out;
    std::vector<std::size_t> _offsets; // by object number; 0 is the free head
};

DocumentRead Refuse(std::string_view problem)
{
    DocumentRead read;
    read.problem = problem;
    return read;
}

} // namespace

bool IsPdf(std::string_view bytes)
{
    return bytes.starts_with("%PDF-");
}

std::string PdfBytes(const Code& code, const BarGeometry& geometry, const PdfOptions& options)
{
    if (geometry.empty() || geometry.scale != 1)
        throw std::invalid_argument("a PDF needs a code laid out in points");
    const OutputCondition* condition = FindOutputCondition(
        options.outputCondition.empty() ? DEFAULT_OUTPUT_CONDITION : options.outputCondition);
    if (!options.plain && !condition)
        throw std::invalid_argument("unknown output condition \"" + std::string(options.outputCondition) +
                                    '"');

    const bool pdfx = !options.plain;
    PdfFile pdf(pdfx ? OUTPUT_INTENT : INFO);
    std::string& out = pdf.text();
    out += PDF_HEADER;
    out += BINARY_COMMENT;
    // The settings, as every document carries them, where Open finds them: each line a PDF comment.
    out += PrefsOut(code);
    out += '\n';

    pdf.object(CATALOG, "<< /Type /Catalog /Pages " + PdfFile::Reference(PAGES) +
                            (pdfx ? " /OutputIntents [" + PdfFile::Reference(OUTPUT_INTENT) + ']' : "") +
                            " >>");
    pdf.object(PAGES, "<< /Type /Pages /Kids [" + PdfFile::Reference(PAGE) + "] /Count 1 >>");
    const std::string box =
        "[0 0 " + NumberToText(geometry.program.width) + ' ' + NumberToText(geometry.program.height) + ']';
    pdf.object(PAGE, "<< /Type /Page /Parent " + PdfFile::Reference(PAGES) + " /MediaBox " + box +
                         " /TrimBox " + box + " /Resources " + PageResources(SpotInks(code)) + " /Contents " +
                         PdfFile::Reference(CONTENTS) + " >>");
    const std::string contents = PageContents(code, geometry);
    pdf.object(CONTENTS,
               "<< /Length " + std::to_string(contents.size()) + " >>\nstream\n" + contents + "endstream");

    const std::string date = PdfDate(options.when);
    std::string info = "<< /Title " + PdfString(ProposedFileName(code, PDF_FILE.suffix)) +
                       " /Creator (Quillmark) /Producer " +
                       PdfString("Quillmark " + std::string(SetVersion())) + " /CreationDate " + date +
                       " /ModDate " + date + " /Trapped /False";
    if (pdfx) info += " /GTS_PDFXVersion (PDF/X-1:2003) /GTS_PDFXConformance (PDF/X-1a:2003)";
    pdf.object(INFO, info + " >>");
    if (pdfx)
        pdf.object(OUTPUT_INTENT, "<< /Type /OutputIntent /S /GTS_PDFX /OutputConditionIdentifier " +
                                      PdfString(condition->identifier) + " /OutputCondition " +
                                      PdfString(condition->condition) + " /RegistryName " +
                                      PdfString(OUTPUT_CONDITION_REGISTRY) + " /Info " +
                                      PdfString(condition->info) + " >>");
    pdf.finish(CATALOG, INFO);
    return std::move(out);
}

DocumentRead ReadPdfDocument(std::string_view bytes)
{
    if (!IsPdf(bytes)) return Refuse(NOT_A_DOCUMENT);
    if (bytes.size() > MAX_DOCUMENT_BYTES) return Refuse(TOO_LARGE_FOR_A_DOCUMENT);

    // The settings stand in the comments before the first object; a PDF of any other program has none there.
    const std::string_view head = bytes.substr(0, bytes.find(" obj"));
    const std::size_t start = head.find(SETTINGS_SEPARATOR);
    if (start == std::string_view::npos) return Refuse(NOT_A_DOCUMENT);
    const std::size_t end = head.find('\n', start);
    std::size_t last = bytes.find_last_not_of("\r\n");
    if (end == std::string_view::npos || last == std::string_view::npos ||
        !bytes.substr(0, last + 1).ends_with(PDF_END))
        return Refuse("The document is incomplete: the PDF is cut off.");

    // Read as the settings of a document are read: a PDF opens exactly as the document of the same code
    // would, with the same changes reported.
    return ReadSettings(head.substr(start, end - start));
}

} // namespace quillmark
