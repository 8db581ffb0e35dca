#pragma once

#include "model/code_model.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What every reader of a file that carries the settings comment answers: the document's model, or why there
// is none.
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

// The model the settings comment of `document` holds. Checks nothing: a missing value is the empty text or
// black, a colour is cut toward zero and held to 0..255.
CodeModel PrefsIn(std::string_view document);

// The model that the settings comment in `comment` holds, as ReadDocument returns it: each part held to the
// entry rule and every text made to fit its field, with `changes` saying so. Whatever follows the line of
// the last value is no part of it. The reading of any format that carries the settings comment.
DocumentRead ReadSettings(std::string_view comment);

} // namespace quillmark
