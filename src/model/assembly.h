#pragma once

#include <string>
#include <string_view>

// The five parts placed side by side as one code.
namespace quillmark {

struct CodeModel;

// The part texts joined by "-", as the fields stand (CodeNumber gives it for a checked code).
std::string DecimalAssemble(const CodeModel& model);

// The name a save or an export proposes for the fields as they stand: "QlMk," then DecimalAssemble, then the
// suffix: "QlMk,12-345.eps". The writers name a checked code with ProposedFileName(const Code&, ...).
std::string ProposedFileName(const CodeModel& model, std::string_view suffix);

// Each part is enabled only while the part before it holds text, and only in the code of parts: the other
// types use part 1 alone. A disabled part is emptied.
void ApplyPartOrder(CodeModel& model);

// Why the parts do not make a code of the model's type, in words for the user ("" when they do): a one-value
// or two-track code holds one number, in part 1, within its type's range. Empty parts are no problem here.
std::string TypeProblem(const CodeModel& model);
bool PartEnabled(const CodeModel& model, int part);

} // namespace quillmark
