#pragma once

// The units every length of the program is measured in. Drawings and PostScript programs measure in
// points (1/72 inch); the user types millimetres, micrometres and percent.
//
// 72 / 25400 points per micrometre, cut after nine decimals. Every constant is worked out in double from it
// and only the result is held as a float, as documents have always written them, so the float roundings do
// not pile up.
namespace quillmark {

namespace units_detail {
inline constexpr double POINTS_PER_MICROMETRE = 0.002834645;
inline constexpr double MODULE_PT = POINTS_PER_MICROMETRE * 500;
inline constexpr double MM_PER_POINT = (1 / MODULE_PT) / 2;
} // namespace units_detail

inline constexpr float POINTS_PER_MICROMETRE = static_cast<float>(units_detail::POINTS_PER_MICROMETRE);
// The narrow bar at 100 %, 0.5 mm: the module a wide bar (3) and a space (2) are counted in.
inline constexpr float MODULE_PT = static_cast<float>(units_detail::MODULE_PT);
inline constexpr float MM_PER_POINT = static_cast<float>(units_detail::MM_PER_POINT);
inline constexpr float POINTS_PER_MM = static_cast<float>(1 / units_detail::MM_PER_POINT);

// Pixels per point of the rendering behind the screen, the preview, the printout and the readability check.
inline constexpr double RENDER_SCALE = 5.0;

} // namespace quillmark
