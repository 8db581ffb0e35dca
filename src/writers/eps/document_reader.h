#pragma once

#include "formats/document_read.h"

#include <cstddef>
#include <string_view>

// Reading a document back: what Open and the Formats menu do with the bytes of a file.
namespace quillmark {

// Checks that `bytes` are a whole DOS EPS document whose PostScript section carries Quillmark settings, and
// returns the model they hold: the texts as they stand (missing ones empty, missing colours black), except
// that each part is held to the entry rule (ValidPart) and every text made to fit its field (FitPart,
// FitDimension), which `changes` reports. Dimensions outside their limits are left to the field rules of the
// next drawing.
DocumentRead ReadDocument(std::string_view bytes);

// Whether the first bytes of a document's PostScript section (see ReadDosEpsHeader) are those of a Quillmark
// document: the EPS opening line and the settings comment within them. Lets the template scan recognise a
// document from a few hundred bytes.
bool LooksLikeDocument(std::string_view postscriptStart);

// How many bytes of the PostScript section LooksLikeDocument needs at most.
inline constexpr std::size_t DOCUMENT_SIGNATURE_BYTES = 1024;

} // namespace quillmark
