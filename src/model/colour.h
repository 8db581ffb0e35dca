#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// A part's colour as the user picks it, and how parts are counted and marked.
namespace quillmark {

inline constexpr int PART_COUNT = 5;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb BLACK{0, 0, 0};
inline constexpr Rgb WHITE{255, 255, 255};

// "#rrggbb", in lower case, as the command line and SVG write a colour.
inline std::string HexColour(Rgb colour)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t component : {colour.red, colour.green, colour.blue}) {
        text += DIGITS[component >> 4];
        text += DIGITS[component & 15];
    }
    return text;
}

// Part k (0-based) is marked by the letter 'a' + k in the marked pattern and in the PostScript program.
constexpr char PartLetter(int part)
{
    return static_cast<char>('a' + part);
}

} // namespace quillmark
