#pragma once

#include "cli/command_options.h"
#include "cli/file_output.h"
#include "cli/json_writer.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

// What the commands that read files (inspect, check) share: one report per item, as text or as one JSON
// array, each item that could not be read named on standard error.
namespace quillmark::cli {

// Prints `items` and returns the exit status: EXIT_DONE when every item is readable and passes. An Item has
// a `problem` text, empty when it could be read.
template <typename Item, typename Passes, typename PrintText, typename WriteJson>
int PrintReports(const std::vector<Item>& items, bool asJson, Passes passes, PrintText printText,
                 WriteJson writeJson)
{
    bool allPass = true;
    JsonWriter json;
    if (asJson) json.beginArray();
    for (const Item& item : items) {
        const bool readable = item.problem.empty();
        allPass &= readable && passes(item);
        if (asJson)
            writeJson(json, item);
        else if (readable)
            printText(item);
        if (!readable) {
            std::fflush(stdout);
            std::fprintf(stderr, "quillmark-cli: %s\n", item.problem.c_str());
        }
    }
    if (asJson) {
        json.endArray();
        std::fputs(json.text().c_str(), stdout);
    }
    if (std::fflush(stdout) != 0) {
        std::fprintf(stderr, "quillmark-cli: standard output: %s\n", SystemReason(errno).c_str());
        return EXIT_FAILED;
    }
    return allPass ? EXIT_DONE : EXIT_FAILED;
}

} // namespace quillmark::cli
