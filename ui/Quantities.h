// What each input and result of the main window is, in the window's own
// words: the symbol beside it, its unit and the help text's meaning. The
// accessible names and descriptions that screen readers speak are built
// from this one table.
#pragma once

#include <QString>
#include <QStringView>

#include <span>

struct QuantityText {
    enum class Kind {
        SpinBox,  // an integer box with arrows
        Text,     // a decimal text box
        Result,   // written by a calculation
    };
    const char* control;  // the control's name in the window layout
    Kind kind;
    const char* symbol;     // as shown beside it; "√(h/H)" for the label "\/(h/H)"
    const char* unit;       // as shown beside it; "" where the window shows none
    const char* unitWords;  // the unit spelled out
    const char* meaning;    // what the help text says it is
    const char* hint;       // a further sentence for the description, or ""
};

// The nine inputs in the order Calculate reads them, then the six results
// in the order it writes them.
std::span<const QuantityText> Quantities();

// The row for a control name, or nullptr.
const QuantityText* FindQuantity(QStringView control);

// Symbol, meaning and unit: "H, transmitter antenna height, m".
QString AccessibleName(const QuantityText& quantity);

// A sentence or two: the meaning with the unit spelled out, how the value
// is entered or where it comes from, and the row's hint.
QString AccessibleDescription(const QuantityText& quantity);

// What the band buttons choose.
QString BandDescription();
