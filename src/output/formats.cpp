/*
 * Turns a model into the bytes of any output format through one table of five rows, each pairing a
 * file type with its writer. WriteOutput draws the model fully only for a row marked as needing
 * the rendering, the EPS document; every other row is written from LayOutCode's geometry alone.
 * FindFormat walks the table in order, so a name matching two rows takes the first.
 */
#include "output/formats.h"

#include "writers/eps/ps_standard.h"
#include "writers/pdf/pdf.h"
#include "writers/png/png.h"
#include "writers/svg/svg.h"
#include "writers/tiff/tiff.h"
#include "model/numbers.h"
#include "output/make.h"

#include <array>

namespace quillmark {

namespace {

std::string WriteEps(const DrawnCode& code, const OutputOptions& options)
{
    // The preview comes from the screen picture that only DrawCode fills, so this row alone asks
    // for the rendering.
    return DocumentBytes(code, options.when);
}

std::string WritePdf(const DrawnCode& code, const OutputOptions& options)
{
    return PdfBytes(
        code.code, code.geometry,
        {.when = options.when, .outputCondition = options.outputCondition, .plain = options.plainPdf});
}

std::string WriteSvg(const DrawnCode& code, const OutputOptions&)
{
    return SvgBytes(code.code, code.geometry);
}

std::string WritePng(const DrawnCode& code, const OutputOptions& options)
{
    // The bitmap's pixel density comes from options.dpi, 1200 unless set.
    return PngBytes(code.code, code.geometry, options.dpi);
}

std::string WriteTiff(const DrawnCode& code, const OutputOptions& options)
{
    return TiffBytes(code.code, code.geometry, options.dpi);
}

// The document first: it is what Save As writes. The TIFF row is found as "tiff" by its id and as "tif" by
// its suffix.
const std::array<OutputFormat, 5> FORMATS{{
    {"eps", EPS_FILE, true, &WriteEps},
    {"pdf", PDF_FILE, false, &WritePdf},
    {"svg", SVG_FILE, false, &WriteSvg},
    {"png", PNG_FILE, false, &WritePng},
    {"tiff", TIFF_FILE, false, &WriteTiff},
}};

} // namespace

std::span<const OutputFormat> OutputFormats()
{
    return FORMATS;
}

const OutputFormat* FindFormat(std::string_view name)
{
    for (const OutputFormat& format : FORMATS)
        if (SameName(name, format.id) || SameName(name, format.file.suffix)) return &format;
    return nullptr;
}

std::string WriteOutput(const OutputFormat& format, const CodeModel& model, const OutputOptions& options)
{
    return format.write(format.needsRendering ? DrawCode(model) : LayOutCode(model), options);
}

} // namespace quillmark
