/*
 * Converts the editable CodeModel into the checked Code and back, and derives a Code's number,
 * file name and spot inks. CheckCode works on its own copy of the model, applies the field rules
 * and then the part order, and moves the texts into the Code, reading each number once. FieldsOf
 * copies the texts back. The remaining functions read only the present parts, in part order.
 */
#include "model/code.h"

#include "model/assembly.h"
#include "model/code_model.h"
#include "model/dimensions.h"
#include "model/numbers.h"
#include "model/pharmacode.h"

#include <algorithm>

namespace quillmark {

Code CheckCode(CodeModel model)
{
    ApplyFieldRules(model);
    ApplyPartOrder(model);

    Code code;
    code.type = model.type;
    for (int k = 0; k < PART_COUNT; ++k) {
        const auto index = static_cast<std::size_t>(k);
        std::string& text = model.parts[index];
        // Empty parts are skipped, so code.parts holds only present parts, and each one's field
        // records the slot it came from.
        if (text.empty()) continue;
        const std::int32_t value = TruncToInt32(TextToNumber(text));
        code.parts.push_back({.field = k,
                              .value = value,
                              .text = std::move(text),
                              .pattern = PatternOf(model.type, value),
                              .ink = InkOf(model.inks[index], model.colours[index])});
    }
    code.colours = model.colours;
    code.inks = model.inks;
    for (std::size_t k = 0; k < DIMENSION_TABLE.size(); ++k) {
        const DimensionRow& row = DIMENSION_TABLE[k];
        // Each row's member pointers pair a model text with its Code number, so the texts land in
        // dimensionTexts in table order.
        std::string& text = model.*row.text;
        code.*row.value = TextToNumber(text);
        code.dimensionTexts[k] = std::move(text);
    }
    return code;
}

CodeModel FieldsOf(const Code& code)
{
    CodeModel model;
    model.type = code.type;
    for (const CodePart& part : code.parts)
        model.parts[static_cast<std::size_t>(part.field)] = part.text;
    model.colours = code.colours;
    model.inks = code.inks;
    for (std::size_t k = 0; k < DIMENSION_TABLE.size(); ++k)
        model.*DIMENSION_TABLE[k].text = code.dimensionTexts[k];
    return model;
}

std::string_view Code::partText(int field) const
{
    for (const CodePart& part : parts)
        if (part.field == field) return part.text;
    return {};
}

std::vector<Ink> SpotInks(const Code& code)
{
    std::vector<Ink> spots;
    for (const CodePart& part : code.parts) {
        Ink ink = code.ink(part.field);
        if (!ink.isSpot()) continue;
        // Inks are matched on their spot alone, so a later part with the same spot but another
        // alternate adds nothing.
        const bool known = std::any_of(spots.begin(), spots.end(),
                                       [&ink](const Ink& spot) { return spot.spot == ink.spot; });
        if (!known) spots.push_back(std::move(ink));
    }
    return spots;
}

std::string CodeNumber(const Code& code)
{
    std::string number;
    for (const CodePart& part : code.parts) {
        if (!number.empty()) number += '-';
        number += part.text;
    }
    return number;
}

std::string ProposedFileName(const Code& code, std::string_view suffix)
{
    return "QlMk," + CodeNumber(code) + '.' + std::string(suffix);
}

} // namespace quillmark
