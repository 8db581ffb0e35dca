#pragma once

#include <cstdint>

// The values every routine of the program shares: the unit constants and the limits and steps of the
// dimensions. SetInitialState fills them from the tables in dimensions.h; the caller owns one instance and
// hands it, read-only, to the routines that need it. What a drawing produces is returned by the drawing.
namespace quillmark {

struct Globals {
    // Unit constants, computed in double and stored as float.
    float PPM = 0;       // points per micrometre
    float theModule = 0; // the narrow bar at 100 %, 0.5 mm, in points
    float theConA = 0;   // millimetres per point
    float theConZ = 0;   // points per millimetre
    double theIS = 0;    // pixels per point of the rendering behind the screen and the printout

    std::int32_t MagLow = 0, MagHigh = 0, MagStep = 0;
    std::int32_t HeightLow = 0, HeightHigh = 0, HeightStep = 0;
    std::int32_t BWALow = 0, BWAHigh = 0, BWAStep = 0;
    std::int32_t MarginLow = 0, MarginHigh = 0, MarginStep = 0;
};

} // namespace quillmark
