#pragma once

#include "model/code_type.h"
#include "model/colour.h"
#include "model/ink.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>


// A code as the field rules leave it, every number read once: what the layout, the renderings, the writers
// and the readability check take. CheckCode is the one way from the fields' texts to it, so nothing below
// it reads a text as a number.
namespace quillmark {

struct CodeModel;

inline constexpr std::size_t DIMENSION_COUNT = 4;

struct CodePart {
    int field = 0;          // 0-based: which of the five parts
    std::int32_t value = 0; // within its type's range; 0 draws no bars
    std::string text;       // as the field shows it, written back in the settings lines and names, never read
    std::string pattern;    // leftmost bar first: "N" narrow, "W" wide; two-track "L" lower, "U" upper,
                            // "F" full
    Ink ink;                // what it prints with
};

struct Code {
    CodeType type = CodeType::Parts;
    std::vector<CodePart> parts;                  // the parts that hold text, in part order
    std::array<Rgb, PART_COUNT> colours{};        // every field's colour as picked, an empty part's too
    std::array<PartInk, PART_COUNT> inks{};       // how every field's ink was chosen, an empty part's too
    double magnificationPercent = 0;
    double heightMm = 0;
    double adjustmentMicrometres = 0; // the bar width adjustment
    double marginMm = 0;              // the quiet zone on each side
    // The dimensions' texts as the fields show them, in the order of the dimension table: written back in
    // the settings lines, never read.
    std::array<std::string, DIMENSION_COUNT> dimensionTexts;

    // The text of part `field`, empty when it holds none.
    std::string_view partText(int field) const;

    // The ink part `field` prints with.
    Ink ink(int field) const
    {
        const auto index = static_cast<std::size_t>(field);
        return InkOf(inks[index], colours[index]);
    }
};

// Applies the field rules and the part order to `model` and reads its numbers.
Code CheckCode(CodeModel model);

// The fields a code was checked from, as the field rules left them: CheckCode(FieldsOf(code)) is `code`.
CodeModel FieldsOf(const Code& code);

// The spot inks the code's parts print with, each once, in part order: parts of one spot ink print on one
// plate whatever their alternates, so the first part's alternate stands for the ink.
std::vector<Ink> SpotInks(const Code& code);

// The parts joined as the code's number is written: "1234-56".
std::string CodeNumber(const Code& code);

// The name a new file of the code is offered under: "QlMk,1234-56.eps".
std::string ProposedFileName(const Code& code, std::string_view suffix);

} // namespace quillmark
