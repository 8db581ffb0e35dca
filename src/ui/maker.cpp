/*
 * Supplies the maker's website address and two blocks of contact text, each built fresh on every
 * call with no shared state.
 */
#include "ui/maker.h"

#include <QCoreApplication>

namespace quillmark {

QString MakerWebsite()
{
    // Not passed through translate, so the address is the same in every language.
    return QStringLiteral("https://www.tallowbeck-systems.co.uk/quillmark");
}

QString FirstContactText()
{
    // Translated under the "quillmark::Maker" context; each line of the block ends with a newline
    // except the last.
    return QCoreApplication::translate("quillmark::Maker",
                                       "Tallowbeck Systems Ltd.\n"
                                       "Unit 4, Ropewalk Yard, Kendal, Cumbria, United Kingdom\n"
                                       "Telephone +44 1632 960418\n"
                                       "www.tallowbeck-systems.co.uk");
}

QString SecondContactText()
{
    return QCoreApplication::translate("quillmark::Maker",
                                       "Questions, licences and new templates:\n"
                                       "support@tallowbeck-systems.co.uk\n"
                                       "Choose \"Go to website...\" in the Help menu for updates\n"
                                       "and the Pharmacode guide for packaging designers.");
}

} // namespace quillmark
