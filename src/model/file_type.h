#pragma once

#include <string>
#include <string_view>

// How a kind of output file is named: what a file dialog's filter and a command line's suffix rule use.
namespace quillmark {

struct FileType {
    std::string_view description; // "Quillmark documents"
    std::string_view suffix;      // without the dot: "eps"

    // "Quillmark documents (*.eps)"
    std::string filter() const { return std::string(description) + " (*." + std::string(suffix) + ')'; }
};

} // namespace quillmark
