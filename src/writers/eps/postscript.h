#pragma once

#include <ctime>
#include <string>

// The PostScript program of a document: header comments with the settings, the definitions of the lengths,
// the fixed procedures and one loop per part that draws its bars in the part's CMYK ink.
namespace quillmark {

struct BarGeometry;
struct Code;

// "%%CreationDate: (date) (time)" for the given local time.
std::string DateIt(const std::tm& when);

// The program for `code` laid out as `geometry`; lines end in a carriage return, the last is "%%EOF".
std::string PostScriptProgram(const Code& code, const BarGeometry& geometry, const std::tm& when);

} // namespace quillmark
