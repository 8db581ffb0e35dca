#include "guard/reflectance.h"

#include "model/numbers.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quillmark {

namespace {

// The share of light a solid of `density` leaves.
double Transmitted(double density)
{
    return std::pow(10.0, -density);
}

// What a tint covering `percent` of the paper leaves of the paper's light, in one band.
double TintFactor(float percent, double density)
{
    const double coverage = std::clamp(double{percent} / 100, 0.0, 1.0);
    return 1 - coverage * (1 - Transmitted(density));
}

// The factor of the four process inks in one band, `band` picking the band's density of each.
template <typename Band>
double ProcessFactor(const Ink& ink, const ReflectanceModel& model, Band band)
{
    return TintFactor(ink.cyan, band(model.cyan)) * TintFactor(ink.magenta, band(model.magenta)) *
           TintFactor(ink.yellow, band(model.yellow)) * TintFactor(ink.black, band(model.black));
}

const MeasuredReflectance* Measured(const ReflectanceModel& model, std::string_view name, Light light)
{
    const auto found = std::find_if(model.measured.rbegin(), model.measured.rend(), [&](const auto& m) {
        return m.light == light && SameName(m.name, name);
    });
    return found != model.measured.rend() ? &*found : nullptr;
}

// A model whose process solids are the ones measured under `light`: a solid's density in the light's band is
// what makes its measured reflectance against the paper's. Under white light the measurement stands for
// all three bands.
ReflectanceModel WithMeasuredSolids(const ReflectanceModel& model, Light light)
{
    ReflectanceModel own = model;
    const double paper = PaperReflectance(light, model);
    const std::pair<const char*, BandDensities*> solids[] = {
        {"cyan", &own.cyan}, {"magenta", &own.magenta}, {"yellow", &own.yellow}, {"black", &own.black}};
    for (const auto& [name, densities] : solids) {
        const MeasuredReflectance* measured = Measured(model, name, light);
        if (!measured || paper <= 0) continue;
        const double density = -std::log10(std::max(measured->reflectance, 1e-6) / paper);
        if (light == Light::Red)
            densities->red = density;
        else
            *densities = {density, density, density};
    }
    return own;
}

} // namespace

std::string_view LightName(Light light)
{
    return light == Light::Red ? "red" : "white";
}

std::optional<Light> LightNamed(std::string_view name)
{
    if (SameName(name, "red")) return Light::Red;
    if (SameName(name, "white")) return Light::White;
    return std::nullopt;
}

double PaperReflectance(Light light, const ReflectanceModel& model)
{
    const MeasuredReflectance* measured = Measured(model, "paper", light);
    return measured ? measured->reflectance : model.paper;
}

double BarReflectance(const Ink& ink, Light light, const ReflectanceModel& model)
{
    if (ink.isSpot())
        if (const MeasuredReflectance* measured = Measured(model, ink.spot, light))
            return measured->reflectance;

    const ReflectanceModel solids = WithMeasuredSolids(model, light);
    const double red = ProcessFactor(ink, solids, [](const BandDensities& d) { return d.red; });
    if (light == Light::Red) return PaperReflectance(light, model) * red;
    const double green = ProcessFactor(ink, solids, [](const BandDensities& d) { return d.green; });
    const double blue = ProcessFactor(ink, solids, [](const BandDensities& d) { return d.blue; });
    return PaperReflectance(light, model) * (red + green + blue) / 3;
}

bool IsTableEntry(std::string_view name)
{
    constexpr std::string_view entries[] = {"paper", "cyan", "magenta", "yellow", "black"};
    return std::any_of(std::begin(entries), std::end(entries),
                       [name](std::string_view entry) { return SameName(entry, name); });
}

std::string AddMeasuredReflectance(ReflectanceModel& model, std::string_view text, Light light)
{
    const std::size_t equals = text.rfind('=');
    if (equals == std::string_view::npos || equals == 0)
        return "A reflectance is NAME=PERCENT, such as black=3 or paper=85.";
    const std::string_view name = text.substr(0, equals);
    const std::string_view number = text.substr(equals + 1);
    const double percent = TextToNumber(number);
    if (number.empty() || !IsNumberText(number) || percent < 0 || percent > 100)
        return "The reflectance of " + std::string(name) + " is a percentage from 0 to 100, not '" +
               std::string(number) + "'.";
    model.measured.push_back({std::string(name), light, percent / 100});
    return {};
}

} // namespace quillmark
