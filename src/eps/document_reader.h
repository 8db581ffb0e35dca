#pragma once

#include "model/code_model.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading a document back: what Open and the Formats menu do with the bytes of a file.
namespace quillmark {

// No document the program writes comes near this. The largest code the limits allow (five parts of 65534 in
// five colours at 500 %, 100 mm high, 30 mm margins, the widest bars) has a preview of about 2,850 x 284
// pixels, 2.4 MB of RGB, and a PostScript text of a few kilobytes: the bound leaves a margin of six times.
inline constexpr std::size_t MAX_DOCUMENT_BYTES = 16u << 20;

// What a reader of any format answers for bytes that hold no document, or too many to be one.
inline constexpr std::string_view NOT_A_DOCUMENT = "The file is not a Quillmark document.";
inline constexpr std::string_view TOO_LARGE_FOR_A_DOCUMENT =
    "The file is too large to be a Quillmark document.";

struct DocumentRead {
    std::optional<CodeModel> model;   // set when the bytes are a Quillmark document
    std::string problem;              // otherwise why not, in words for the user
    std::vector<std::string> changes; // what reading changed in the model's texts, one sentence each
};

// Checks that `bytes` are a whole DOS EPS document whose PostScript section carries Quillmark settings, and
// returns the model they hold: the texts as they stand (missing ones empty, missing colours black), except
// that each part is held to the entry rule (ValidPart) and every text made to fit its field (FitPart,
// FitDimension), which `changes` reports. Dimensions outside their limits are left to the field rules of the
// next drawing.
DocumentRead ReadDocument(std::string_view bytes);

// The model that the settings comment in `comment` holds, as ReadDocument returns it: each part held to the
// entry rule and every text made to fit its field, with `changes` saying so. Whatever follows the line of
// the last value is no part of it. The reading of any format that carries the settings comment.
DocumentRead ReadSettings(std::string_view comment);

// Whether the first bytes of a document's PostScript section (see ReadDosEpsHeader) are those of a Quillmark
// document: the EPS opening line and the settings comment within them. Lets the template scan recognise a
// document from a few hundred bytes.
bool LooksLikeDocument(std::string_view postscriptStart);

// How many bytes of the PostScript section LooksLikeDocument needs at most.
inline constexpr std::size_t DOCUMENT_SIGNATURE_BYTES = 1024;

} // namespace quillmark
