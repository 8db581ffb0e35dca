/*
 * Turns the raw field texts of a CodeModel into what the window needs before a code is checked. It
 * joins the part texts into a number and a proposed file name, and it empties parts that the part
 * order disables. It also gives the message for a part text that breaks its type's one-number
 * rule. Only type Parts uses parts 2 to 5.
 */
#include "model/assembly.h"

#include "model/code_model.h"
#include "model/numbers.h"

#include <cassert>

namespace quillmark {

std::string DecimalAssemble(const CodeModel& model)
{
    // Every present part after the first is joined with "-", even when the first is missing.
    std::string number = model.parts[0];
    for (std::size_t k = 1; k < model.parts.size(); ++k) {
        if (!model.parts[k].empty()) number += "-" + model.parts[k];
    }
    return number;
}

std::string ProposedFileName(const CodeModel& model, std::string_view suffix)
{
    return "QlMk," + DecimalAssemble(model) + '.' + std::string(suffix);
}

void ApplyPartOrder(CodeModel& model)
{
    for (std::size_t k = 1; k < model.parts.size(); ++k) {
        // One pass is enough because part k-1 is already cleared when k is reached: parts "1", "",
        // "3", "4", "5" become "1", "", "", "", "".
        if (model.parts[k - 1].empty() || !HasParts(model.type)) model.parts[k].clear();
    }
}

std::string TypeProblem(const CodeModel& model)
{
    if (HasParts(model.type)) return {};
    const CodeTypeRow& row = RowOf(model.type);
    for (int k = 1; k < PART_COUNT; ++k)
        if (!model.parts[static_cast<std::size_t>(k)].empty())
            return "a " + std::string(row.noun) + " holds one number, in part 1";
    const std::string& text = model.parts[0];
    if (text.empty()) return {};
    const double value = TextToNumber(text);
    // Both bounds are inclusive, so for a one-value code 3 passes and 2 gets the message.
    if (value >= row.low && value <= row.high) return {};
    return text + " is not a " + std::string(row.noun) + ", which runs from " + std::to_string(row.low) +
           " to " + std::to_string(row.high);
}

bool PartEnabled(const CodeModel& model, int part)
{
    assert(part >= 0 && part < PART_COUNT);
    if (part == 0) return true;
    return HasParts(model.type) && !model.parts[static_cast<std::size_t>(part - 1)].empty();
}

} // namespace quillmark
