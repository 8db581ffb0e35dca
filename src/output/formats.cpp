#include "output/formats.h"

#include "eps/ps_standard.h"
#include "output/make.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quillmark {

namespace {

std::string WriteEps(const DrawnCode& code, const OutputOptions& options)
{
    return DocumentBytes(code, options.when);
}

const std::array<OutputFormat, 1> FORMATS{{
    {"eps", EPS_FILE, &WriteEps},
}};

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::span<const OutputFormat> OutputFormats()
{
    return FORMATS;
}

const OutputFormat* FindFormat(std::string_view name)
{
    for (const OutputFormat& format : FORMATS)
        if (SameName(name, format.id) || SameName(name, format.file.suffix)) return &format;
    return nullptr;
}

} // namespace quillmark
