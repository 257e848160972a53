// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reference/HelpText.h"

#include <QCoreApplication>
#include <QKeySequence>

#include "ui/reference/ContactAddress.h"

namespace {

// A paragraph's lines: each paragraph is translated whole, and a
// translation breaks its lines where its language needs.
QStringList Paragraph(const char* lines)
{
    // Each paragraph is translated as one text and only then split at each '\n', so a translator's
    // own line breaks decide how many entries the paragraph gives. A text with no newline gives a
    // single entry.
    return QCoreApplication::translate("HelpText", lines).split(u'\n');
}

// The plan window's keys as this platform has them; a command the platform
// has no key for is left out.
struct PlanKey {
    // Empty where this platform binds no key to the standard command; such entries are dropped
    // from the list.
    QKeySequence keys;
    // Source text only: QT_TRANSLATE_NOOP marks it for extraction, and it is translated when the
    // line is built, in the same "HelpText" context.
    const char* what;
};

QStringList PlanKeyLines()
{
    // Lines follow the order of this array. The standard keys take whatever binding the platform
    // gives, so the list's length can differ between platforms. The explicit key combinations are
    // never empty, so they always appear.
    const PlanKey keys[] = {
        {QKeySequence::HelpContents, QT_TRANSLATE_NOOP("HelpText", "this help")},
        {QKeySequence::New, QT_TRANSLATE_NOOP("HelpText", "a new plan")},
        {QKeySequence::Open, QT_TRANSLATE_NOOP("HelpText", "open a plan")},
        {QKeySequence::Save, QT_TRANSLATE_NOOP("HelpText", "save the plan")},
        {QKeySequence::SaveAs, QT_TRANSLATE_NOOP("HelpText", "save the plan under another name")},
        {QKeySequence::Print, QT_TRANSLATE_NOOP("HelpText", "print the report")},
        {QKeySequence::Undo, QT_TRANSLATE_NOOP("HelpText", "undo the last change")},
        {QKeySequence::Redo, QT_TRANSLATE_NOOP("HelpText", "redo the change undone")},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), QT_TRANSLATE_NOOP("HelpText", "add a station")},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
         QT_TRANSLATE_NOOP("HelpText", "add the station the main window holds")},
        {QKeySequence(Qt::CTRL | Qt::Key_D), QT_TRANSLATE_NOOP("HelpText", "duplicate the current station")},
        {QKeySequence(Qt::CTRL | Qt::Key_Delete), QT_TRANSLATE_NOOP("HelpText", "delete the current station")},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), QT_TRANSLATE_NOOP("HelpText", "move the current station up")},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), QT_TRANSLATE_NOOP("HelpText", "move the current station down")},
        {QKeySequence(Qt::Key_F2),
         QT_TRANSLATE_NOOP("HelpText", "edit the current cell (or just type); Enter keeps the text, Escape drops it")},
        {QKeySequence::Close, QT_TRANSLATE_NOOP("HelpText", "close the plan window")},
        {QKeySequence::Quit, QT_TRANSLATE_NOOP("HelpText", "quit the program")},
    };
    QStringList lines;
    // Each kept key becomes "keys - text;", with the key written in the platform's native form
    // (for example "Ctrl+D - duplicate the current station;" where NativeText spells Ctrl that
    // way).
    for (const PlanKey& key : keys)
        if (!key.keys.isEmpty())
            lines << QStringLiteral("%1 - %2;")
                         .arg(key.keys.toString(QKeySequence::NativeText),
                              QCoreApplication::translate("HelpText", key.what));
    return lines;
}

// The main window's inputs and the two steps of a calculation.
QStringList ProgramLines()
{
    // Spaces at line ends belong to the text. "\/" draws a root sign, as on
    // the main window's label.
    QStringList lines;
    // Paragraphs are separated by empty entries, which show as blank lines. The number of entries
    // depends on the current translation, so nothing may assume a fixed count; PlanHelpLine()
    // calls this function to get it.
    lines << Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                         "This program will help you to calculate a necessary gain of the antenna to \n"
                                         "receive a TV channel you want."))
          << QString()
          << Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                         "PARAMETERS:\n"
                                         "H - Transmitter antenna height;\n"
                                         "h - Receiver antenna height;\n"
                                         "r - Max. receive radius; \n"
                                         "f - Middle frequency of the channel; to find out press the f? button;\n"
                                         "R - Distance between transmitter and receiver;\n"
                                         "hm1 - Height of the first maximum of the field intensity;\n"
                                         "P - Effective power (antenna output power) of transmitter;\n"
                                         "m - coefficient depending on H, h, r and R;\n"
                                         "\\/(h/H) - square root of h/H - needed to define m;\n"
                                         "R/r - needed to define m;\n"
                                         "Ea - field intensity;\n"
                                         "beta*  - declared attenuation of the feeder on the f*; to find out, see "
                                         "'Tarnek.doc';\n"
                                         "L - length of the feeder; "))
          << QString()
          << Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                         "The calculation goes in 2 steps: First, enter only heights and distance "
                                         "between \n"
                                         "antennas, press Calculate button and read the \\/(h/H) \n"
                                         "and R/r values. Then define your 'm'. To do this, press the m? button. \n"
                                         "Next, enter the rest of data."))
          << QString()
          << QCoreApplication::translate("HelpText", "Any recommendations and questions welcome to %1")
                 .arg(ContactAddress());
    return lines;
}

}  // namespace

// The order matters: the program's lines, one blank entry, then the plan section whose heading is
// the first line of its paragraph. PlanHelpLine() depends on exactly this layout.
QStringList HelpLines()
{
    QStringList lines = ProgramLines();
    // This blank entry is the "+ 1" in PlanHelpLine(); removing it or adding another line before
    // the heading shifts where the plan section starts.
    lines << QString()
          << Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                         "RECEPTION PLAN (Application > Reception Plan...):\n"
                                         "One receiving site (h, beta*, f*, L) and the stations to be received "
                                         "there, one row each. Every row is calculated as the main window would "
                                         "calculate it; the summary names the least gain that receives them all.\n"
                                         "Type 'auto' for m to have m read off the chart for each station.\n"
                                         "A number may carry its unit ('20 kW', '78 km'). A text that its column "
                                         "cannot take is marked, and the row's notes say what is used instead.\n"
                                         "Click a column heading to sort the stations by that column, click again "
                                         "to reverse the order, a third time to return to the plan's own order; "
                                         "by keyboard, Station > Sort By and Station > Plan Order do the same. The "
                                         "file keeps the plan's order; stations are moved only in it."))
          << QString() << Paragraph(QT_TRANSLATE_NOOP("HelpText", "KEYS IN THE PLAN WINDOW:")) << PlanKeyLines()
          << Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                         "While a cell or a field is being edited, these keys act on its text "
                                         "or not at all, never on the stations."));
    return lines;
}

// The text is rebuilt on every call, so the result follows the translation in force at the time of
// the call.
qsizetype PlanHelpLine()
{
    // The heading sits just past the program's lines and the single blank entry after them. For
    // example, if ProgramLines() gives 20 entries (indices 0 to 19), index 20 is the blank and the
    // heading is at index 21.
    return ProgramLines().size() + 1;
}
