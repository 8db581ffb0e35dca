#pragma once

#include "writers/eps/document_reader.h"

#include <string_view>

// What Open reads: a document, or a PDF that Quillmark exported, told apart by their first bytes.
namespace quillmark {

// ReadPdfDocument for bytes that start as a PDF, ReadDocument for anything else.
DocumentRead ReadAnyDocument(std::string_view bytes);

} // namespace quillmark
