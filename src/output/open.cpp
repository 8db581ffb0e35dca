#include "output/open.h"

#include "export/pdf.h"

namespace quillmark {

DocumentRead ReadAnyDocument(std::string_view bytes)
{
    return IsPdf(bytes) ? ReadPdfDocument(bytes) : ReadDocument(bytes);
}

} // namespace quillmark
