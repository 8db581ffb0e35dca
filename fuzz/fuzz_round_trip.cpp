// Any document the reader accepts, drawn and saved again, reads back as the model that was drawn.
#include "writers/eps/document_reader.h"
#include "formats/document_read.h"
#include "output/make.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto read = quillmark::ReadDocument({reinterpret_cast<const char*>(data), size});
    if (!read.model) return 0;

    const std::tm when{};
    const quillmark::Document saved = quillmark::MakeDocument(*read.model, when);
    const auto again = quillmark::ReadDocument(saved.bytes);
    if (!again.model || *again.model != saved.code.model() ||
        quillmark::PrefsIn(saved.bytes) != saved.code.model())
        std::abort();
    return 0;
}
