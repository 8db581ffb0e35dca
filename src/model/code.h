#pragma once

#include "model/code_model.h"
#include "model/ink.h"

#include <cstdint>
#include <string>
#include <vector>

// A code as the field rules leave it, every number read once: what the layout, the renderings, the writers
// and the readability check take. CheckCode is the one way from the fields' texts to it, so nothing below
// it reads a text as a number.
namespace quillmark {

struct CodePart {
    int field = 0;          // 0-based: which of the five parts
    std::int32_t value = 0; // 0 to 65534; 0 draws no bars
    std::string pattern;    // "N" narrow, "W" wide, leftmost bar first
    Rgb colour;             // as the user picked it, for the screen
    Ink ink;                // what it prints with
};

struct Code {
    CodeModel fields;            // the texts as drawn, for the settings lines, titles and file names
    std::vector<CodePart> parts; // the parts that hold text, in part order
    double magnificationPercent = 0;
    double heightMm = 0;
    double adjustmentMicrometres = 0; // the bar width adjustment
    double marginMm = 0;              // the quiet zone on each side
};

// Applies the field rules and the part order to `model` and reads its numbers.
Code CheckCode(CodeModel model);

} // namespace quillmark
