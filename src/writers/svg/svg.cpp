#include "writers/svg/svg.h"

#include "model/bar_geometry.h"
#include "model/code.h"
#include "model/numbers.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace quillmark {

namespace {

constexpr double SVG_MM_PER_POINT = 25.4 / 72; // exact, for the size in millimetres

// Millimetres to a tenth of a micrometre, without trailing zeros: the float lengths of the program come back
// to the millimetres typed, "39" rather than "38.9999998".
std::string MillimetreText(double points)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", points * SVG_MM_PER_POINT);
    std::string out = text;
    out.erase(out.find_last_not_of('0') + 1);
    if (out.ends_with('.')) out.pop_back();
    return out + "mm";
}

// Text for an element's content: the three characters XML reserves there as entities.
std::string XmlText(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

} // namespace

std::string SvgBytes(const Code& code, const BarGeometry& geometry)
{
    if (geometry.empty() || geometry.scale != 1)
        throw std::invalid_argument("an SVG image needs a code laid out in points");

    const std::string width = NumberToText(geometry.program.width);
    const std::string height = NumberToText(geometry.program.height);
    std::string out;
    out.reserve(512 + 64 * geometry.bars.size());
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<!-- Screen colours (sRGB): SVG has no CMYK. Print from the Quillmark document or its PDF. -->\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           MillimetreText(geometry.program.width) + "\" height=\"" + MillimetreText(geometry.program.height) +
           "\" viewBox=\"0 0 " + width + ' ' + height + "\" shape-rendering=\"crispEdges\">\n";
    out += "<title>" + XmlText(ProposedFileName(code, SVG_FILE.suffix)) + "</title>\n";
    out += "<rect x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height + "\" fill=\"#ffffff\"/>\n";
    for (const PartRun& run : geometry.parts) {
        out += "<g fill=\"" + HexColour(code.colours[static_cast<std::size_t>(run.part)]) + "\">\n";
        for (std::size_t i = run.firstBar; i < run.firstBar + run.pattern.size(); ++i) {
            const Bar& bar = geometry.bars[i];
            // SVG measures down from the top.
            const double top = geometry.program.height - (bar.bottom + bar.height);
            out += "<rect x=\"" + NumberToText(bar.left) + "\" y=\"" + NumberToText(top) + "\" width=\"" +
                   NumberToText(bar.width) + "\" height=\"" + NumberToText(bar.height) + "\"/>\n";
        }
        out += "</g>\n";
    }
    out += "</svg>\n";
    return out;
}

} // namespace quillmark
