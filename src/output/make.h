#pragma once

#include "model/bar_geometry.h"
#include "model/code.h"
#include "model/code_model.h"
#include "model/dimensions.h"
#include "render/draw_main.h"
#include "render/screen.h"

#include <ctime>
#include <string>

// The one road from a code model to what is shown and written. Every front end takes it: the window, the
// command line, the tests, the benchmarks and the fuzz targets.
namespace quillmark {

struct DrawnCode {
    Code code;            // as drawn: the field rules and the part order applied, its numbers read
    BarGeometry geometry; // in points
    Rendering rendering;  // (none from LayOutCode) at RENDER_SCALE pixels per point: behind the screen, the
                         // preview, the printout and the readability check, every row of it one row
    ScreenCode screen; // the framed code at one pixel per point, which is also a document's preview

    // The fields' texts as drawn.
    CodeModel model() const { return FieldsOf(code); }
};

// Applies the field rules and the part order to a copy of `model`, lays out its bars and renders what the
// screen shows, for a screen of `screenPixelsPerPoint` device pixels to the point.
DrawnCode DrawCode(const CodeModel& model, double screenPixelsPerPoint = 1);

// The document (DOS EPS with its preview) of a code drawn by DrawCode, saved at `when`.
std::string DocumentBytes(const DrawnCode& code, const std::tm& when);

struct Document {
    DrawnCode code;
    std::string bytes;
};

// The field rules, then the layout in points, without the rendering and the screen's pictures: what every
// output but the screen, the document's preview, the printout and the readability check is written from.
DrawnCode LayOutCode(const CodeModel& model);

// DrawCode, then DocumentBytes: the one call from a model to a document.
Document MakeDocument(const CodeModel& model, const std::tm& when);

} // namespace quillmark
