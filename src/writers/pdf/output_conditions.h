#pragma once

#include <span>
#include <string_view>

// The printing conditions a PDF/X file can name as its output intent. Each is registered in the ICC's
// characterization data registry, so the file names it and needs no embedded profile.
namespace quillmark {

struct OutputCondition {
    std::string_view name;       // what the user chooses: "FOGRA39"
    std::string_view identifier; // the registry's name, the OutputConditionIdentifier
    std::string_view condition;  // the OutputCondition: the printing process and paper, in words
    std::string_view info;       // the Info: the condition as prepress software usually lists it
};

inline constexpr std::string_view OUTPUT_CONDITION_REGISTRY = "http://www.color.org";
inline constexpr std::string_view DEFAULT_OUTPUT_CONDITION = "FOGRA39";

// The conditions offered, the default first.
std::span<const OutputCondition> OutputConditions();

// The condition whose name or identifier is `name` (any case); null when none is.
const OutputCondition* FindOutputCondition(std::string_view name);

} // namespace quillmark
