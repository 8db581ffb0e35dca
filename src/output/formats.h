#pragma once

#include "writers/pdf/output_conditions.h"
#include "model/file_type.h"

#include <ctime>
#include <span>
#include <string>
#include <string_view>

// Every kind of file the program writes, each named by its file type and written from a drawn code. A new
// format is a writer beside the others and one row of the table in formats.cpp.
namespace quillmark {

struct CodeModel;
struct DrawnCode;

struct OutputOptions {
    std::tm when{};                                        // the time written into the file
    double dpi = 1200;                                     // pixels per inch of a bitmap
    std::string outputCondition{DEFAULT_OUTPUT_CONDITION}; // the registered condition of a PDF/X file
    bool plainPdf = false;                                 // a PDF without the PDF/X keys
};

struct OutputFormat {
    std::string_view id; // "eps"
    FileType file;
    bool needsRendering; // the document's preview is drawn from the rendering; the others from the layout
    std::string (*write)(const DrawnCode& code, const OutputOptions& options);
};

std::span<const OutputFormat> OutputFormats();

// The format whose suffix (without the dot, any case) or id is `name`; null when none is.
const OutputFormat* FindFormat(std::string_view name);

// The one call from a model to a file of `format`: the field rules, the layout, and the rendering only for a
// format that needs one. The same bytes as `format.write` of the model drawn by DrawCode.
std::string WriteOutput(const OutputFormat& format, const CodeModel& model, const OutputOptions& options);

} // namespace quillmark
