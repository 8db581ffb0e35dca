#pragma once

#include "formats/document_read.h"
#include "model/file_type.h"

#include <ctime>
#include <string>
#include <string_view>

// The code as a one-page PDF for print: by default PDF/X-1a:2003, the conformance packaging printers accept
// most widely, or a plain PDF of the same page.
//
//   %PDF-1.3, a comment of binary bytes, then the settings comment as in a document (CR "%%qlmk " value,
//   26 lines), ended by LF
//   1  Catalog, with the OutputIntents of a PDF/X file
//   2  Pages
//   3  Page: MediaBox = TrimBox = the code's box in points, as the document's HiResBoundingBox
//   4  Contents, uncompressed: the white box, then each bar as a filled rectangle, every colour a
//      DeviceCMYK fill ("k") with the inks the document's PostScript program uses
//   5  Info: Title (the name a save proposes), Creator, Producer, CreationDate, ModDate, Trapped /False,
//      and in a PDF/X file GTS_PDFXVersion and GTS_PDFXConformance
//   6  the OutputIntent of a PDF/X file: GTS_PDFX, a registered printing condition by name, no profile
//   xref, trailer with /ID, startxref, %%EOF
namespace quillmark {

struct BarGeometry;
struct Code;

inline constexpr FileType PDF_FILE{"PDF documents", "pdf"};

struct PdfOptions {
    std::tm when{};                        // CreationDate and ModDate, local time
    std::string_view outputCondition = ""; // a name FindOutputCondition knows; empty for the default
    bool plain = false;                    // a PDF without the PDF/X keys and the output intent
};

// The PDF of `code` laid out as `geometry` (in points). Throws std::invalid_argument for an unknown output
// condition or a geometry with nothing to draw.
std::string PdfBytes(const Code& code, const BarGeometry& geometry, const PdfOptions& options);

// Reads the settings a PDF written by PdfBytes carries, as ReadSettings reads those of a document; any other
// PDF is not a Quillmark document.
DocumentRead ReadPdfDocument(std::string_view bytes);

// Whether `bytes` start as a PDF file does.
bool IsPdf(std::string_view bytes);

} // namespace quillmark
