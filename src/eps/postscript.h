#pragma once

#include <ctime>
#include <string>

// The PostScript program of a document: header comments with the settings, the definitions of the lengths,
// the fixed procedures and one loop per part that draws its bars in the part's CMYK ink.
namespace quillmark {

struct BarGeometry;
struct CodeModel;

// "%%CreationDate: (date) (time)" for the given local time.
std::string DateIt(const std::tm& when);

// The program for `model` laid out as `geometry`; lines end in a carriage return, the last is "%%EOF".
std::string PostScriptProgram(const CodeModel& model, const BarGeometry& geometry, const std::tm& when);

} // namespace quillmark
