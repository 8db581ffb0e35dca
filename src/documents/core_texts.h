#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quillmark {

// A text of the toolkit-free core (an entry message, a readability line or warning, why a document was not
// opened, a code type's or a dimension's name) in the user's language. The core speaks English and knows no
// translations: its texts are matched here against the forms it makes, the numbers and names inside them
// taken over, and any other text is shown as it is.
QString CoreText(std::string_view english);
QString CoreText(const QString& english);

// A number as the program writes it ("0.25"), with the language's decimal point ("0,25" in German).
QString WithDecimalPoint(const QString& number);

} // namespace quillmark
