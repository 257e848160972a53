// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/QuantityNames.h"

#include "ui/common/Utf8Text.h"

namespace {

QString Capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

QString AccessibleName(const vexno::Quantity& quantity)
{
    QString name = FromUtf8(quantity.spokenSymbol) + QStringLiteral(", ") + FromUtf8(quantity.meaning);
    if (!quantity.unit.empty())
        name += QStringLiteral(", ") + FromUtf8(quantity.unit);
    return name;
}

QString AccessibleDescription(const vexno::Quantity& quantity)
{
    using vexno::QuantityKind;
    QString text = Capitalised(FromUtf8(quantity.meaning));
    if (!quantity.unitWords.empty())
        text += QStringLiteral(", in ") + FromUtf8(quantity.unitWords);
    text += u'.';
    switch (quantity.kind) {
    case QuantityKind::WholeNumber:
        text += QStringLiteral(" A whole number; the Up and Down keys step it by 1.");
        break;
    case QuantityKind::DecimalText:
        text += QStringLiteral(" Write it with the decimal separator of your country.");
        break;
    case QuantityKind::Choice: break;
    case QuantityKind::Result: text += QStringLiteral(" Calculate writes it."); break;
    }
    if (!quantity.hint.empty())
        text += u' ' + FromUtf8(quantity.hint);
    return text;
}
