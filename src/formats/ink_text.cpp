#include "formats/ink_text.h"

#include "model/ink.h"
#include "model/numbers.h"

namespace quillmark {

namespace {

std::string Fraction(float percent)
{
    return NumberToText(static_cast<float>(percent / 100.0));
}

} // namespace

std::string CmykText(const Ink& ink)
{
    return Fraction(ink.cyan) + ' ' + Fraction(ink.magenta) + ' ' + Fraction(ink.yellow) + ' ' +
           Fraction(ink.black);
}

} // namespace quillmark
