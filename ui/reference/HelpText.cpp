// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reference/HelpText.h"

#include <QCoreApplication>

#include "ui/reference/ContactAddress.h"

namespace {

// A paragraph's lines: each paragraph is translated whole, and a
// translation breaks its lines where its language needs.
QStringList Paragraph(const char* lines)
{
    return QCoreApplication::translate("HelpText", lines).split(u'\n');
}

}  // namespace

QStringList HelpLines()
{
    // Spaces at line ends belong to the text. "\/" draws a root sign, as on
    // the main window's label.
    QStringList lines;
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
