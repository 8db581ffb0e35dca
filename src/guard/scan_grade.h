#pragma once

#include "guard/reflectance.h"

#include <string>
#include <string_view>
#include <vector>

// The grade a verifier would give the code as drawn, by ISO/IEC 15416: the scan reflectance profile of
// the code under one light, seen through a round aperture, and its parameters graded A to F. A drawing has
// no spots or voids, so its defects are zero; every scan line across a track sees the same profile, so the
// ten scan lines of a verifier grade alike and a track's grade is the grade of one.
namespace quillmark {

struct BarGeometry;
struct Code;

struct GradeOptions {
    Light light = Light::Red;
    double apertureMm = 0.25; // a 10 mil aperture, the common choice for bars of this size
    ReflectanceModel reflectances = DEFAULT_REFLECTANCES;
};

// 'A' (4) to 'F' (0), as the standard counts them.
enum class Grade { F = 0, D = 1, C = 2, B = 3, A = 4 };
char GradeLetter(Grade grade);

// The parameters of one scan reflectance profile. Reflectances and contrasts are 0 to 1.
struct ScanParameters {
    double rmin = 0;
    double rmax = 0;
    double symbolContrast = 0;  // Rmax - Rmin
    double edgeContrastMin = 0; // the least difference between a space and the bar beside it
    double modulation = 0;      // edgeContrastMin / symbolContrast
    double defects = 0;         // zero: a drawing has no spots or voids
    double decodability = 0;    // 1 when every element is as wide as designed, 0 at the reader's tolerance
    bool decodes = false;       // the reader decodes the drawn value and accepts every width
    bool visible = false;       // the bars differ from the paper by at least the least edge contrast

    Grade rminGrade = Grade::F;
    Grade symbolContrastGrade = Grade::F;
    Grade edgeContrastGrade = Grade::F;
    Grade modulationGrade = Grade::F;
    Grade defectsGrade = Grade::A;
    Grade decodabilityGrade = Grade::F;
    Grade decodeGrade = Grade::F;
};

// One code a reader reads: the parts of one ink group, or the whole code when it prints in one ink.
struct GroupGrade {
    std::vector<int> parts; // 0-based
    ScanParameters parameters;
    Grade overall = Grade::F;
    std::string limitedBy; // the parameter the grade comes from: "symbol contrast", "decode", ...
};

struct CodeGrade {
    Light light = Light::Red;
    double apertureMm = 0;
    std::vector<GroupGrade> groups; // in the order of the readability check's inks
    Grade overall = Grade::F;       // the lowest group's grade

    const GroupGrade* lowest() const;
};

// Grades `code`, laid out as `geometry` (at any scale). A code of several inks is read per ink, as the
// readability check reads it: a reader of one ink takes the other inks' bars for paper.
CodeGrade GradeCode(const Code& code, const BarGeometry& geometry, const GradeOptions& options = {});

// "Grade A (red light, 0.25 mm aperture)", with the limiting parameter and its value when below A.
std::string GradeSummary(const CodeGrade& grade);

// Each parameter on a line of its own, as the command line prints them.
std::string GradeDetails(const CodeGrade& grade);

} // namespace quillmark
