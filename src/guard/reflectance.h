#pragma once

#include "model/ink.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How much light a printed bar and the paper between bars send back to a reader: the model behind the
// simulated scan grade. One table of densities and one function; a user who has measured their own inks
// and board replaces any of them by name.
namespace quillmark {

// The light a reader scans with: the red of most line readers' LEDs (660 nm), or white.
enum class Light { Red, White };

std::string_view LightName(Light light); // "red", "white"
std::optional<Light> LightNamed(std::string_view name);

// An ink's solid density against the paper, log10(paper / ink), in the three bands of a densitometer.
struct BandDensities {
    double red;
    double green;
    double blue;
};

// A reflectance the user measured, 0 to 1, for one light: "paper", a process ink ("cyan", "magenta",
// "yellow", "black", as a solid) or a spot ink by its name.
struct MeasuredReflectance {
    std::string name;
    Light light;
    double reflectance;
};

struct ReflectanceModel {
    double paper;       // the substrate, as a reflectance 0 to 1, under either light
    BandDensities cyan; // the process inks' solids
    BandDensities magenta;
    BandDensities yellow;
    BandDensities black;
    std::vector<MeasuredReflectance> measured; // replaces what the table gives, by name and light
};

// Offset on coated board, as printers aim for it.
//
// Paper: the white of paper type 1 of ISO 12647-2 (L* 95), a luminance factor Y of ((95 + 16) / 116)^3 =
// 0.88; folding boxboard with a coated top comes close to it.
//
// Solids in their own band (cyan in red, magenta in green, yellow in blue, black in all three): the solid ink
// density aims printers work to on coated stock (the GRACoL and SWOP aims, Status T): cyan 1.40, magenta
// 1.45, yellow 1.00, black 1.70.
//
// Solids in the other bands: the inks' unwanted absorptions, which the greyness and hue-error figures of
// process inks are worked out from: cyan about 0.50 in green and 0.20 in blue, magenta 0.65 in blue and
// almost nothing in red, yellow 0.08 in green. At the 660 nm of a red LED, further into the red than a
// densitometer's red band, magenta and yellow are lower still: 0.06 and 0.02. These are typical figures,
// not one measurement: replace them with your own.
inline const ReflectanceModel DEFAULT_REFLECTANCES{
    .paper = 0.88,
    .cyan = {.red = 1.40, .green = 0.50, .blue = 0.20},
    .magenta = {.red = 0.06, .green = 1.45, .blue = 0.65},
    .yellow = {.red = 0.02, .green = 0.08, .blue = 1.00},
    .black = {.red = 1.70, .green = 1.70, .blue = 1.70},
    .measured = {},
};

// The reflectance, 0 to 1, of the paper under `light`.
double PaperReflectance(Light light, const ReflectanceModel& model = DEFAULT_REFLECTANCES);

// The reflectance, 0 to 1, of a bar printed in `ink` under `light`.
//
// A tint covers its share of the paper and leaves the rest (Murray-Davies); the dots of the four process
// inks fall on each other at random, so their factors multiply. A spot ink is its alternate's process inks,
// unless it was measured. Under white light a broad sensor sees the mean of the three bands.
double BarReflectance(const Ink& ink, Light light, const ReflectanceModel& model = DEFAULT_REFLECTANCES);

// Whether a measurement of `name` replaces an entry of the table (the paper or a process ink's solid),
// which every code uses; any other name is a spot ink's, used only by a code printed in that ink.
bool IsTableEntry(std::string_view name);

// Reads "NAME=PERCENT" (a reflectance of 0 to 100 %) into a measurement under `light`; the problem, or empty.
std::string AddMeasuredReflectance(ReflectanceModel& model, std::string_view text, Light light);

} // namespace quillmark
