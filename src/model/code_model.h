#pragma once

#include "model/code_type.h"
#include "model/colour.h"
#include "model/ink.h"

#include <array>
#include <string>

// What the user edits: the parts of one Pharmacode, their print colours and the four dimension texts.
namespace quillmark {

// The texts are held exactly as the fields show them: an empty part is absent, a dimension text is read as
// a number each time it is used. A default-constructed model is all empty (as read from a document without
// settings); SetInitialState gives the start-up values.
struct CodeModel {
    std::array<std::string, PART_COUNT> parts;
    std::array<Rgb, PART_COUNT> colours{};
    std::array<PartInk, PART_COUNT> inks{};
    std::string magText;      // magnification, percent
    std::string heightText;   // bar height, millimetres
    std::string guardBarText; // bar width adjustment, micrometres
    std::string marginText;   // quiet zone on each side, millimetres
    CodeType type = CodeType::Parts;

    friend bool operator==(const CodeModel&, const CodeModel&) = default;
};

} // namespace quillmark
