// Any bytes handed to Open: the reader (of documents or of PDFs) either refuses them or returns a model whose
// parts keep the entry rule and whose texts all fit their fields.
#include "writers/eps/document_reader.h"
#include "formats/document_read.h"
#include "model/dimensions.h"
#include "model/pharmacode.h"
#include "output/open.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    (void)quillmark::PrefsIn(bytes);

    const auto read = quillmark::ReadAnyDocument(bytes);
    if (read.model.has_value() != read.problem.empty()) std::abort(); // exactly one of a model and a problem
    if (read.model) {
        for (const auto& part : read.model->parts)
            if (quillmark::ValidPart(part, read.model->type) != part || part.size() > quillmark::PART_MAX_LENGTH)
                std::abort();
        for (const auto dimension : quillmark::DIMENSIONS)
            if (quillmark::DimensionText(*read.model, dimension).size() > quillmark::DIMENSION_MAX_LENGTH)
                std::abort();
    }
    return 0;
}
