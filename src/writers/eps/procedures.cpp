#include "writers/eps/procedures.h"

namespace quillmark {

namespace {

// Where the interpreter has no setcmykcolor, CMYKColor turns c m y k into red 1 - (c + k), green 1 - (m + k)
// and blue 1 - (y + k), each at least 0, and consumes all four. With k rolled under the three inks, each
// round adds k to the topmost ink, takes the sum from 1, clamps it at 0 and rolls the result under the inks
// still to do: yellow gives blue, magenta green, cyan red, which leaves k r g b for setrgbcolor and pop.
constexpr std::string_view CMYK_COLOR = "/CMYKColor\r"
                                        " /setcmykcolor where {\r"
                                        "  /setcmykcolor get\r"
                                        " }{\r"
                                        "  {\r"
                                        "   4 1 roll\r"
                                        "   3 {\r"
                                        "    3 index add 1 exch sub dup 0 lt { pop 0 } if 3 1 roll\r"
                                        "   } repeat\r"
                                        "   setrgbcolor pop\r"
                                        "  } bind\r"
                                        " } ifelse\r"
                                        "def\r";

constexpr std::string_view BOX_BLOCK = "%%Define the BOX procedures\r"
                                       "/fillCMYK\r"
                                       "{ CMYKColor fill } def\r"
                                       "/WideBox\r"
                                       "{ theWidePlus 0 rlineto\r"
                                       "0 theHeightPlus rlineto\r"
                                       "theWideMinus 0 rlineto\r"
                                       "closepath } def\r"
                                       "/NarrowBox\r"
                                       "{ theNarrowPlus 0 rlineto\r"
                                       "0 theHeightPlus rlineto\r"
                                       "theNarrowMinus 0 rlineto\r"
                                       "closepath } def\r"
                                       "/LightBox\r"
                                       "{ theCodeWidthPlus 0 rlineto\r"
                                       "0 theHeightPlus rlineto\r"
                                       "theCodeWidthMinus 0 rlineto\r"
                                       "closepath } def\r"
                                       "\r"
                                       "%%Begin Program\r"
                                       "\r"
                                       "newpath\r"
                                       "0 0 moveto LightBox\r"
                                       "0 0 0 0 fillCMYK\r"
                                       "\r";

// A two-track code's bars stand on the lower track, the upper one or both: SetTrack takes a bar's letter
// (L, U or F) and sets theBarBottom and theBarHeight to its track, and TrackBox draws a bar of the code's one
// bar width from the current point up by theBarHeight.
constexpr std::string_view TRACK_BLOCK = "%%Define the TRACK procedures\r"
                                         "/SetTrack\r"
                                         "{ dup (U) eq {\r"
                                         "/theBarBottom theLowerHeight def\r"
                                         "/theBarHeight theUpperHeight def\r"
                                         "} {\r"
                                         "/theBarBottom 0 def\r"
                                         "/theBarHeight theHeightPlus def\r"
                                         "} ifelse\r"
                                         "(L) eq { /theBarHeight theLowerHeight def } if\r"
                                         "} def\r"
                                         "/TrackBox\r"
                                         "{ theNarrowPlus 0 rlineto\r"
                                         "0 theBarHeight rlineto\r"
                                         "theNarrowMinus 0 rlineto\r"
                                         "closepath } def\r"
                                         "\r";

// A spot part's bars print on the spot ink's own plate: "c m y k (Name) fillSpot" sets the ink at full
// tint. Interpreters that separate define findcmykcustomcolor and setcustomcolor themselves; elsewhere
// setcustomcolor makes a Separation colour space of the name with the alternate as its tint transform
// (t -> t*c t*m t*y t*k) on level 2 and later, so the separation is kept, and paints the tinted alternate
// with CMYKColor on level 1.
constexpr std::string_view SPOT_BLOCK =
    "%%Define the SPOT procedures\r"
    "/findcmykcustomcolor where { pop } {\r"
    " /findcmykcustomcolor { 5 array astore } def\r"
    "} ifelse\r"
    "/setcustomcolor where { pop } {\r"
    " /setcustomcolor {\r"
    "  /languagelevel where { pop languagelevel 2 ge } { false } ifelse {\r"
    "   exch [ /Separation 2 index 4 get cvn /DeviceCMYK\r"
    "   [ 5 index 0 4 getinterval { 1 index mul exch } /forall load\r"
    "   /pop load ] cvx ] setcolorspace pop setcolor\r"
    "  } {\r"
    "   exch 0 4 getinterval { 1 index mul exch } forall pop CMYKColor\r"
    "  } ifelse\r"
    " } def\r"
    "} ifelse\r"
    "/fillSpot\r"
    "{ findcmykcustomcolor 1 setcustomcolor fill } def\r"
    "\r";

} // namespace

std::string subCMYK()
{
    return std::string(CMYK_COLOR);
}

std::string BoxBlock()
{
    return std::string(BOX_BLOCK);
}

std::string SpotBlock()
{
    return std::string(SPOT_BLOCK);
}

std::string TrackBlock()
{
    return std::string(TRACK_BLOCK);
}

} // namespace quillmark
