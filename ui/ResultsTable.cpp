// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ResultsTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "calc/Quantities.h"
#include "ui/MainWindowCalcHost.h"
#include "ui/common/Utf8Text.h"
#include "ui/widgets/ResultText.h"

namespace {

// Renders the calculator window as tab-separated lines: symbol, value and unit, one line per
// quantity. It walks the input and result enums in order and reads each control's current text.
// ResultsTableText appends the result lines to an inputs block supplied by the caller, so those
// inputs can be the ones captured at the last calculation.
QString Line(const QString& symbol, const QString& value, const QString& unit)
{
    return symbol + u'\t' + value + u'\t' + unit + u'\n';
}

QString Line(const vexno::Quantity& quantity, const QString& value)
{
    return Line(FromUtf8(quantity.spokenSymbol), value, FromUtf8(quantity.unit));
}

}  // namespace

QString InputsTableText(const CalcWindow& window)
{
    QString text;
    for (int i = 0; i < vexno::kCalcInputCount; ++i) {
        const auto input = static_cast<vexno::CalcInput>(i);
        const QWidget* control = window.inputControl(input);
        // The band has no text box: its value is the checked button's caption. It is empty when
        // the control returned is not a checked radio button.
        if (input == vexno::CalcInput::band) {
            const auto* band = qobject_cast<const QRadioButton*>(control);
            text += Line(vexno::QuantityOf(input), band && band->isChecked() ? band->text() : QString());
        } else {
            text += Line(vexno::QuantityOf(input), qobject_cast<const QLineEdit*>(control)->text());
        }
    }
    return text;
}

QString ResultsTableText(const CalcWindow& window, const QString& inputs)
{
    // The caller's inputs come first unchanged, so a stale inputs block still pairs with the
    // results it produced.
    QString text = inputs;
    for (int i = 0; i < vexno::kCalcResultCount; ++i) {
        const auto result = static_cast<vexno::CalcResult>(i);
        text += Line(vexno::QuantityOf(result), window.resultControl(result)->text());
    }
    return text;
}
