// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/QuantityNames.h"

#include <QCoreApplication>

#include "calc/Translation.h"
#include "ui/common/Utf8Text.h"

namespace {

// The quantity table's words in the user's language: they share the gettext
// catalogue with vexno-calc's help, which reads the same table.
QString Words(std::string_view text)
{
    return FromUtf8(vexno::Translated(text));
}

QString Capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

QString AccessibleName(const vexno::Quantity& quantity)
{
    QString name = FromUtf8(quantity.spokenSymbol) + QStringLiteral(", ") + Words(quantity.meaning);
    if (!quantity.unit.empty())
        name += QStringLiteral(", ") + Words(quantity.unit);
    return name;
}

QString AccessibleDescription(const vexno::Quantity& quantity)
{
    using vexno::QuantityKind;
    const QString meaning = Capitalised(Words(quantity.meaning));
    QString text = meaning + u'.';
    if (!quantity.unitWords.empty()) {
        //: A quantity and its unit spelled out: "Transmitter antenna height, in metres."
        text = QCoreApplication::translate("QuantityNames", "%1, in %2.").arg(meaning, Words(quantity.unitWords));
    }
    switch (quantity.kind) {
    case QuantityKind::WholeNumber:
        text +=
            u' ' + QCoreApplication::translate("QuantityNames", "A whole number; the Up and Down keys step it by 1.");
        break;
    case QuantityKind::DecimalText:
        text +=
            u' ' + QCoreApplication::translate("QuantityNames", "Write it with the decimal separator of your country.");
        break;
    case QuantityKind::Choice: break;
    case QuantityKind::Result:
        text += u' ' + QCoreApplication::translate("QuantityNames", "Calculate writes it.");
        break;
    }
    if (!quantity.hint.empty())
        text += u' ' + Words(quantity.hint);
    return text;
}
