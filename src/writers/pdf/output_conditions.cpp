/*
 * Holds the fixed table of PDF/X output conditions and looks them up. OutputConditions hands out
 * the whole table, and FindOutputCondition returns a pointer into it. That pointer stays valid for
 * the program's lifetime because the table is a namespace-scope constant.
 */
#include "writers/pdf/output_conditions.h"

#include "model/numbers.h"

#include <array>

namespace quillmark {

namespace {

// The identifiers as the ICC registry (registry.color.org, CMYK characterization data) lists them.
constexpr std::array<OutputCondition, 6> CONDITIONS{{
    {"FOGRA39", "FOGRA39",
     "Offset printing, ISO 12647-2:2004/Amd 1, paper types 1 and 2 (gloss or matt coated, 115 g/m2)",
     "Coated FOGRA39 (ISO 12647-2:2004)"},
    {"FOGRA51", "FOGRA51", "Offset printing, ISO 12647-2:2013, paper type 1 (premium coated), M1",
     "PSO Coated v3 (FOGRA51)"},
    {"FOGRA52", "FOGRA52", "Offset printing, ISO 12647-2:2013, paper type 5 (wood-free uncoated), M1",
     "PSO Uncoated v3 (FOGRA52)"},
    {"GRACoL2013", "CGATS21-2-CRPC6",
     "Commercial offset printing on grade 1 premium coated paper, CGATS 21-2 CRPC6",
     "GRACoL 2013 (CGATS21-2 CRPC6)"},
    {"SWOP", "CGATS TR 001", "Publication offset printing on grade 5 coated paper, CGATS TR 001 (SWOP)",
     "U.S. Web Coated (SWOP)"},
    {"JapanColor2001Coated", "JC200103", "Sheet-fed offset printing on coated paper, Japan Color 2001",
     "Japan Color 2001 Coated"},
}};
// A compile-time check that the first entry is the default, since OutputConditions promises
// callers the default comes first.
static_assert(CONDITIONS[0].name == DEFAULT_OUTPUT_CONDITION);

} // namespace

std::span<const OutputCondition> OutputConditions()
{
    return CONDITIONS;
}

const OutputCondition* FindOutputCondition(std::string_view name)
{
    // A linear search in table order: the first entry whose name or identifier matches under
    // SameName wins, and no match gives null.
    for (const OutputCondition& condition : CONDITIONS)
        if (SameName(name, condition.name) || SameName(name, condition.identifier)) return &condition;
    return nullptr;
}

} // namespace quillmark
