/*
 * Translates the English texts the core makes into the user's language by matching each against
 * the fixed list of forms below. On first use the list is split once into plain forms, looked up
 * by exact text, and filled forms, each turned into an anchored pattern with one capture per %n.
 * Translate tries an exact plain match first, then each filled form in list order. With the first
 * form that matches, each capture is translated again one level deeper, and the captures are put
 * into the form's translation. Decimal numbers inside a text get the language's decimal point, and
 * a text no form matches is returned as it came.
 */
#include "documents/core_texts.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <array>

namespace quillmark {

namespace {

// Every lookup passes this context, so it finds the entries only because it is the same string the
// FORMS entries are marked with.
constexpr const char* CONTEXT = "quillmark::CoreTexts";

// Every form of text the core makes, %1, %2 ... standing for what it fills in. A filled-in piece is looked
// up again, so that "The code of parts 1 and 2" finds "The code of parts %1", then "%1 and %2".
// The first form that matches a whole text wins: a more particular form stands before a more general one.
constexpr std::array FORMS{
    // Typing a part.
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Numbers Only Please!"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "8 digits is the MAX!"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "%1 is the MAX!"),

    // The code types, as the Code menu and the messages name them.
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Pharmacode in &Parts"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Pharmacode, &One Value"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "&Two-Track Pharmacode"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Pharmacode in parts"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "one-value Pharmacode"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "two-track Pharmacode"),

    // The dimensions: their titles, units and names.
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Mag Factor:"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Height:"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "BWA:"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Margin:"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "mm"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "mic"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "The magnification"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "The bar height"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "The bar width adjustment"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "The margin"),

    // What a reader makes of the code.
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Reads as %1 (one code per ink)"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Reads as %1"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Cannot be read as one code: no bars"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Cannot be read as one code: a single bar"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Cannot be read as one code: %1 bars"),

    // The readability warnings.
    QT_TRANSLATE_NOOP("quillmark::CoreTexts",
                      "The code has no bars: there is nothing for a reader to decode."),
    QT_TRANSLATE_NOOP(
        "quillmark::CoreTexts",
        "%1 is a single bar, which no reader decodes: readers' guides ask for at least %2 bars."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "%1 is a single bar, which no reader decodes: %2."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "a two-track code has %1 to %2 bars"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "a code of one value has %1 to %2 bars"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "%1 has only %2 bars: readers' guides ask for at least %3."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts",
                      "%1 has %2 bars: a two-track reader decodes at most %3 (values up to %4)."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts",
                      "%1 has %2 bars: a one-track reader decodes at most %3 (values up to %4)."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts",
                      "%1 is all narrow bars%2: a reader cannot tell %3, and readers' "
                      "guides rule such values out."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "%1 is all wide bars%2: a reader cannot tell %3, and readers' "
                                              "guides rule such values out."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "narrow from wide"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "it from %1, the same bars all wide"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "it from %1, the same bars all narrow"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts",
                      "The quiet zone is %1: readers need at least %2 mm on each side."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "%1 mm on the left"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "%1 mm on the right"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "%1 are %2 mm wide: readers accept %3 to %4 mm."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Narrow bars"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Wide bars"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Spaces"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Bars"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts",
                      "The bars are %1 mm high: readers need at least %2 mm (8 mm is standard)."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts",
                      "The tracks are %1 mm high: a two-track reader needs at least %2 "
                      "mm on each (%3 mm for the code is standard)."),
    QT_TRANSLATE_NOOP(
        "quillmark::CoreTexts",
        "The colour of part %1 has too little contrast in red light (%2, readers need %3): most "
        "readers light the code in red, and red, orange and yellow bars look like the paper to "
        "them."),
    QT_TRANSLATE_NOOP(
        "quillmark::CoreTexts",
        "The colour of parts %1 has too little contrast in red light (%2, readers need %3): most "
        "readers light the code in red, and red, orange and yellow bars look like the paper to "
        "them."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts",
                      "Parts %1 look different on screen but print with the same inks: "
                      "a reader takes them for one code."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts",
                      "Parts %1 print with the same inks: a reader takes them for one "
                      "code%2, not for the numbers typed."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts",
                      "%1 sees %2 mm of white between parts %3: readers accept spaces of %4 to "
                      "%5 mm, so it may read them as two codes."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "A reader of every ink"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "A reader of part %1's ink"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "A reader of the ink of parts %1"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "A reader"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "The code"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Part %1's code"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "The code of parts %1"),

    // Why a document was not opened, and what was changed in one that was.
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "The file is empty."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "The file is not a Quillmark document."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "The file is too large to be a Quillmark document."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "The document is incomplete: %1"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "the file is shorter than its header says."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "its PostScript program is cut off."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "the PDF is cut off."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts",
                      "The code type %1 is not one this version knows, and the code is read as %2."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts",
                      "Part %1's ink \"%2\" is not one this version reads, and it prints "
                      "with its screen colour."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "%1 was longer than its field allows and is now empty."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "%1 was longer than its field allows and now reads %2."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "%1 was not a number from 0 to %2 and is now empty."),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "%1 was not a number from 0 to %2 and now reads %3."),

    // The kinds of file the dialogs offer.
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Quillmark documents"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "PDF documents"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "SVG images"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "PNG images"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "TIFF images"),

    // A spot ink's name and percentages.
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "a spot ink needs a name"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "a spot ink's name has at most %1 characters"),
    QT_TRANSLATE_NOOP(
        "quillmark::CoreTexts",
        "a spot ink's name holds letters, digits, spaces and punctuation other than ( ) and \\"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "a spot ink's name neither starts nor ends with a space"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "each ink is a percentage from 0 to 100"),

    // The pieces that name parts, last: they would match many a whole message.
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "%1 (%2)"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "Part %1"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "part %1"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "parts %1"),
    QT_TRANSLATE_NOOP("quillmark::CoreTexts", "%1 and %2"),
};

// A form with its pieces: a pattern that matches a text of the form, and which %n each capture fills.
struct Form {
    // The untranslated form, pointing into FORMS, used as the key for QCoreApplication::translate.
    const char* english;
    // Anchored with ^ and $, so only a whole text matches, and each %n becomes a greedy (.*).
    QRegularExpression pattern;
    // The n of each capture in order of appearance; a form may place %2 before %1, and this list
    // tells which piece each capture fills.
    QList<int> places;
};

// Only one digit after the %, so places run from %0 to %9 and "%10" reads as %1 followed by "0".
const QRegularExpression PLACE(QStringLiteral("%(\\d)"));

// Builds the pattern by copying the escaped literal text between placeholders and putting a
// capture where each placeholder stood. For "%1 and %2" this gives a pattern for "(.*) and (.*)"
// with places [1, 2]. The captures are greedy, so in "1 and 2 and 3" the first one takes "1 and 2"
// and the second takes "3".
Form FormOf(const char* english)
{
    const QString text = QString::fromUtf8(english);
    QString pattern = QStringLiteral("^");
    QList<int> places;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& place : PLACE.globalMatch(text)) {
        // The literal text since the last placeholder, escaped so characters such as "(" or "."
        // match themselves.
        pattern += QRegularExpression::escape(text.mid(from, place.capturedStart() - from));
        pattern += QStringLiteral("(.*)");
        // The digit alone, the n of this placeholder.
        places << place.captured(1).toInt();
        from = place.capturedEnd();
    }
    // The text after the last placeholder, then the end anchor, so trailing words must match too.
    pattern += QRegularExpression::escape(text.mid(from)) + QLatin1Char('$');
    return {english, QRegularExpression(pattern), places};
}

// The forms split by whether they hold a placeholder, built once by AllForms.
struct Forms {
    QHash<QString, const char*> plain; // the forms with nothing filled in
    // Kept in FORMS order, which is the order Translate tries them in, so that order decides which
    // form wins.
    QList<Form> filled;
};

// Builds the split on the first call through a function-local static, which C++ initialises once
// even with concurrent callers, and returns the same object afterwards.
const Forms& AllForms()
{
    static const Forms forms = [] {
        Forms all;
        for (const char* english : FORMS) {
            const QString text = QString::fromUtf8(english);
            // A form is filled if it holds any % followed by a digit, and plain otherwise.
            if (PLACE.match(text).hasMatch())
                all.filled << FormOf(english);
            else
                all.plain.insert(text, english);
        }
        return all;
    }();
    return forms;
}

// `form` with each %n replaced by the nth of `pieces`, in one pass: a piece that holds "%1" stays as it is.
QString FillIn(const QString& form, const QList<QString>& pieces)
{
    // Output is built one character at a time. A piece is copied in as it stands and never scanned
    // again, unlike chained QString::arg calls.
    QString text;
    for (qsizetype k = 0; k < form.size(); ++k) {
        const QChar c = form[k];
        // The bounds test keeps a trailing % from reading past the end.
        if (c == QLatin1Char('%') && k + 1 < form.size() && form[k + 1].isDigit()) {
            const int place = form[k + 1].digitValue();
            // A place beyond the number of pieces, or %0, fails this test and is copied through as
            // written. So "%2 and %1" with pieces {"A", "B"} gives "B and A".
            if (place >= 1 && place <= pieces.size()) {
                text += pieces[place - 1];
                // Skips the digit that was consumed with the %.
                ++k;
                continue;
            }
        }
        text += c;
    }
    return text;
}

// Pieces are looked up a few levels deep at most: the core's forms nest no deeper.
constexpr int MAX_DEPTH = 4;

// A number with a fraction, as the core writes it: "2.5", "-0.25".
const QRegularExpression DECIMAL(QStringLiteral("^-?\\d+\\.\\d+$"));

} // namespace

// Replaces every '.' in the string with the translation of "." in this context. With no
// translation, translate returns "." and the number stays as it was.
QString WithDecimalPoint(const QString& number)
{
    // The "decimal point" disambiguation keeps this entry separate from any other "." in the same
    // context.
    return QString(number).replace(QLatin1Char('.'),
                                   QCoreApplication::translate("quillmark::CoreTexts", ".", "decimal point"));
}

namespace {

// depth is 0 for the whole text and one more for each level of captured piece.
QString Translate(const QString& english, int depth)
{
    // Depths 0 to MAX_DEPTH are translated; anything deeper, or an empty text, is returned
    // untouched.
    if (english.isEmpty() || depth > MAX_DEPTH) return english;
    // A filled-in number takes the language's decimal point ("2,5" in German).
    if (depth > 0 && DECIMAL.match(english).hasMatch()) return WithDecimalPoint(english);
    const Forms& forms = AllForms();
    // An exact plain match is tried before any pattern, so "8 digits is the MAX!" is found here
    // and never reaches "%1 is the MAX!", which would also match it.
    if (const auto plain = forms.plain.constFind(english); plain != forms.plain.cend())
        return QCoreApplication::translate(CONTEXT, *plain);
    // The first filled form whose pattern matches the whole text wins.
    for (const Form& form : forms.filled) {
        const QRegularExpressionMatch match = form.pattern.match(english);
        if (!match.hasMatch()) continue;
        // Sized by the largest n the form uses, so each capture has a slot at n−1. Captures land
        // in those slots whatever order the placeholders take in the form.
        QList<QString> pieces(form.places.size() ? *std::max_element(form.places.begin(), form.places.end())
                                                 : 0);
        // Example: "Part 2's code has only 1 bars: readers' guides ask for at least 2." matches
        // the "%1 has only %2 bars" form. Its first capture, "Part 2's code", matches "Part %1's
        // code", whose "2" matches nothing and stays "2".
        for (qsizetype k = 0; k < form.places.size(); ++k)
            pieces[form.places[k] - 1] = Translate(match.captured(int(k) + 1), depth + 1);
        // If the form has no translation, translate returns the English form, and the result is
        // the English text with its pieces translated.
        return FillIn(QCoreApplication::translate(CONTEXT, form.english), pieces);
    }
    // No form matched, for example a bare number or a name the user typed: the text is shown as it
    // is.
    return english;
}

} // namespace

QString CoreText(const QString& english)
{
    // The whole text starts at depth 0, so a top-level text that only looks like a decimal number
    // is not given the language's decimal point.
    return Translate(english, 0);
}

QString CoreText(std::string_view english)
{
    // A string_view need not end in a NUL, so the length is passed explicitly.
    return CoreText(QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size())));
}

} // namespace quillmark
