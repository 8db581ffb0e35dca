#pragma once

#include <span>
#include <string>
#include <string_view>

// The commands of quillmark-cli. Each takes the words after its name and returns the exit status.
namespace quillmark::cli {

int RunMake(std::span<const std::string> words);
int RunBatch(std::span<const std::string> words);
int RunSeq(std::span<const std::string> words);
int RunInspect(std::span<const std::string> words);
int RunCheck(std::span<const std::string> words);

// Each command's --help.
std::string MakeHelp();
std::string BatchHelp();
std::string SeqHelp();
std::string InspectHelp();
std::string CheckHelp();

} // namespace quillmark::cli
