#pragma once

#include "guard/readability.h"

#include <string>

// A readability report as the tests compare it: its rules by name, and its messages one a line.
namespace quillmark::test {

// "too-few-bars one-width"
inline std::string Rules(const ReadabilityReport& report)
{
    std::string names;
    for (const Finding& finding : report.findings) {
        if (!names.empty()) names += ' ';
        names += RuleName(finding.rule);
    }
    return names;
}

inline std::string Messages(const ReadabilityReport& report)
{
    std::string text;
    for (const Finding& finding : report.findings)
        text += finding.message + "\n";
    return text;
}

} // namespace quillmark::test
