// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reference/HelpText.h"

#include "ui/reference/ContactAddress.h"

QStringList HelpLines()
{
    // Spaces at line ends belong to the text. "\/" draws a root sign, as on
    // the main window's label.
    return {
        QStringLiteral("This program will help you to calculate a necessary gain of the antenna to "),
        QStringLiteral("receive a TV channel you want."),
        QString(),
        QStringLiteral("PARAMETERS:"),
        QStringLiteral("H - Transmitter antenna height;"),
        QStringLiteral("h - Receiver antenna height;"),
        QStringLiteral("r - Max. receive radius; "),
        QStringLiteral("f - Middle frequency of the channel; to find out press the f? button;"),
        QStringLiteral("R - Distance between transmitter and receiver;"),
        QStringLiteral("hm1 - Height of the first maximum of the field intensity;"),
        QStringLiteral("P - Effective power (antenna output power) of transmitter;"),
        QStringLiteral("m - coefficient depending on H, h, r and R;"),
        QStringLiteral("\\/(h/H) - square root of h/H - needed to define m;"),
        QStringLiteral("R/r - needed to define m;"),
        QStringLiteral("Ea - field intensity;"),
        QStringLiteral("beta*  - declared attenuation of the feeder on the f*; to find out, see 'Tarnek.doc';"),
        QStringLiteral("L - length of the feeder; "),
        QString(),
        QStringLiteral("The calculation goes in 2 steps: First, enter only heights and distance between "),
        QStringLiteral("antennas, press Calculate button and read the \\/(h/H) "),
        QStringLiteral("and R/r values. Then define your 'm'. To do this, press the m? button. "),
        QStringLiteral("Next, enter the rest of data."),
        QString(),
        QStringLiteral("Any recommendations and questions welcome to ") + ContactAddress(),
    };
}
