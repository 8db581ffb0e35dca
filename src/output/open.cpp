/*
 * Picks the reader by IsPdf on the bytes; anything else goes to ReadDocument.
 */
#include "output/open.h"

#include "writers/pdf/pdf.h"

namespace quillmark {

DocumentRead ReadAnyDocument(std::string_view bytes)
{
    return IsPdf(bytes) ? ReadPdfDocument(bytes) : ReadDocument(bytes);
}

} // namespace quillmark
