#include "model/assembly.h"

#include "model/code_model.h"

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
        if (model.parts[k - 1].empty() || !HasParts(model.type)) model.parts[k].clear();
    }
}

bool PartEnabled(const CodeModel& model, int part)
{
    assert(part >= 0 && part < PART_COUNT);
    if (part == 0) return true;
    return HasParts(model.type) && !model.parts[static_cast<std::size_t>(part - 1)].empty();
}

} // namespace quillmark
