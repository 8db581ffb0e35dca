#include "formats/ink_text.h"

#include "model/ink.h"
#include "model/numbers.h"

namespace quillmark {

namespace {

// A screen colour's fractions are held as floats, as every document has written them ("0.899999976" for
// 90 %); typed percentages are written as typed, "0.9".
std::string Fraction(float percent, bool typed)
{
    return typed ? NumberToText(double{percent} / 100) : NumberToText(static_cast<float>(percent / 100.0));
}

} // namespace

std::string CmykText(const Ink& ink)
{
    return Fraction(ink.cyan, ink.typed) + ' ' + Fraction(ink.magenta, ink.typed) + ' ' +
           Fraction(ink.yellow, ink.typed) + ' ' + Fraction(ink.black, ink.typed);
}

} // namespace quillmark
