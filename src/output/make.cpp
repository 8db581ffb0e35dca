/*
 * Builds a DrawnCode at two depths: LayOutCode checks the model and lays out its bars, while
 * DrawCode also renders at RENDER_SCALE and makes the screen picture from that rendering;
 * DocumentBytes and MakeDocument write the EPS document from a drawn code.
 */
#include "output/make.h"

#include "writers/eps/ps_standard.h"
#include "model/assembly.h"
#include "model/units.h"

namespace quillmark {

DrawnCode DrawCode(const CodeModel& model, double screenPixelsPerPoint)
{
    DrawnCode code;
    code.code = CheckCode(model);
    code.geometry = LayOutBars(code.code);
    code.rendering = DrawMain(code.code, RENDER_SCALE);
    code.screen = ScreenCodeOf(code.rendering, screenPixelsPerPoint);
    return code;
}

DrawnCode LayOutCode(const CodeModel& model)
{
    DrawnCode code;
    code.code = CheckCode(model);
    code.geometry = LayOutBars(code.code);
    return code;
}

std::string DocumentBytes(const DrawnCode& code, const std::tm& when)
{
    // A code without a screen picture still gets a document, with a zero-by-zero preview.
    static const Picture NO_PREVIEW(0, 0);
    const Picture& preview = code.screen.theSurfacePic ? *code.screen.theSurfacePic : NO_PREVIEW;
    return WriteDosEps(code.code, code.geometry, preview, when);
}

Document MakeDocument(const CodeModel& model, const std::tm& when)
{
    Document document;
    document.code = DrawCode(model);
    document.bytes = DocumentBytes(document.code, when);
    return document;
}

} // namespace quillmark
