/*
 * Holds one row per main-window control: its symbol, unit, meaning and how it is entered. Screen
 * reader texts are assembled from these rows. The table covers the nine typed inputs and the six
 * results, but not the band buttons; BandDescription supplies their fixed text instead.
 * FindQuantity returns pointers into the static table, so they stay valid for the program's life.
 */
#include "Quantities.h"

#include <QLatin1StringView>

namespace {

using Kind = QuantityText::Kind;

// The symbols and units are the window's labels; the meanings follow the
// help text.
constexpr QuantityText kQuantities[] = {
    {"SpinEdit1", Kind::SpinBox, "H", "m", "metres", "transmitter antenna height", ""},
    {"SpinEdit2", Kind::SpinBox, "h", "m", "metres", "receiver antenna height", ""},
    {"SpinEdit3", Kind::SpinBox, "R", "km", "kilometres", "distance between transmitter and receiver", ""},
    {"freq", Kind::SpinBox, "f", "MHz", "megahertz", "middle frequency of the channel",
     "The f? button shows the TV channel table to look it up in."},
    {"SpinEdit4", Kind::SpinBox, "P", "Wt", "watts", "effective power (antenna output power) of the transmitter", ""},
    {"Edit2", Kind::Text, "m", "", "", "coefficient depending on H, h, r and R",
     "Read it off the chart that the m? button shows, after a first calculation with the heights and the "
     "distance."},
    {"Edit1", Kind::Text, "beta*", "db/m", "decibels per metre", "declared attenuation of the feeder at f*", ""},
    {"SpinEdit7", Kind::SpinBox, "f*", "MHz", "megahertz", "frequency at which beta* is declared", ""},
    {"SpinEdit8", Kind::SpinBox, "L", "m", "metres", "length of the feeder", ""},
    {"StaticText3", Kind::Result, "r", "km", "kilometres", "maximum receive radius (radio horizon)", ""},
    {"StaticText5", Kind::Result, "hm1", "m", "metres", "height of the first maximum of the field intensity", ""},
    {"StaticText6", Kind::Result, "Ea", "mV/m", "millivolts per metre", "field intensity", ""},
    {"StaticText7", Kind::Result, "√(h/H)", "", "", "square root of h/H, needed to define m",
     "With R/r it picks the point on the m chart."},
    {"StaticText8", Kind::Result, "R/r", "", "", "R divided by r, needed to define m",
     "With √(h/H) it picks the point on the m chart."},
    {"Label25", Kind::Result, "gain", "db", "decibels", "antenna amplification (with amplifier) your case needs", ""},
};

// Uppercases only the first character and leaves the rest alone. An empty text comes back
// unchanged.
QString Capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

std::span<const QuantityText> Quantities()
{
    return kQuantities;
}

// Linear search by the control's layout name, comparing the Latin-1 name with the view. It returns
// the first match, or nullptr when no row has that name.
const QuantityText* FindQuantity(QStringView control)
{
    for (const QuantityText& quantity : kQuantities) {
        if (control == QLatin1StringView(quantity.control))
            return &quantity;
    }
    return nullptr;
}

QString AccessibleName(const QuantityText& quantity)
{
    QString name = QString::fromUtf8(quantity.symbol) + QStringLiteral(", ") + QString::fromUtf8(quantity.meaning);
    // A row whose unit is empty ends after its meaning, as in "m, coefficient depending on H, h, r
    // and R".
    if (*quantity.unit)
        name += QStringLiteral(", ") + QString::fromUtf8(quantity.unit);
    return name;
}

QString AccessibleDescription(const QuantityText& quantity)
{
    QString text = Capitalised(QString::fromUtf8(quantity.meaning));
    // For Edit2 this yields "Coefficient depending on H, h, r and R." with no ", in" part, because
    // unitWords is empty.
    if (*quantity.unitWords)
        text += QStringLiteral(", in ") + QString::fromUtf8(quantity.unitWords);
    text += u'.';
    // One sentence per kind tells the listener whether to type a whole number, a decimal, or
    // nothing at all.
    switch (quantity.kind) {
    case Kind::SpinBox: text += QStringLiteral(" A whole number; the Up and Down keys step it by 1."); break;
    case Kind::Text: text += QStringLiteral(" Write it with the decimal separator of your country."); break;
    case Kind::Result: text += QStringLiteral(" Calculate writes it."); break;
    }
    // The hint goes last, after the sentence about how the value is entered.
    if (*quantity.hint)
        text += u' ' + QString::fromUtf8(quantity.hint);
    return text;
}

QString BandDescription()
{
    return QStringLiteral("Television band for which the receiving antenna is meant.");
}
