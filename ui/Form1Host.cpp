/*
 * Lets a calculation reach the form through the form's lookups for each input and each result.
 * Inputs are read from spin edits or line edits, giving 0 or empty text when the control is of
 * another kind. Messages go to the warning box as UTF-8, results are written as text, and failures
 * are handed to the form.
 */
#include "Form1Host.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ResultText.h"
#include "SpinEdit.h"
#include "Unit1.h"
#include "WarningBox.h"

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::int32_t TForm1Host::ReadValue(vexno::CalcInput input)
{
    auto* box = qobject_cast<TSpinEdit*>(form_.inputControl(input));
    return box ? box->value() : 0;
}

std::string TForm1Host::ReadText(vexno::CalcInput input)
{
    auto* edit = qobject_cast<QLineEdit*>(form_.inputControl(input));
    return edit ? edit->text().toStdString() : std::string();
}

bool TForm1Host::IsBandChecked(int button)
{
    const QRadioButton* buttons[] = {form_.RadioButton1, form_.RadioButton2, form_.RadioButton3, form_.RadioButton4};
    // The range check stops numbers outside 1..4 before they index the array.
    return button >= 1 && button <= 4 && buttons[button - 1]->isChecked();
}

void TForm1Host::ShowMessage(std::string_view text, std::string_view caption, vexno::MessageButtons buttons)
{
    ShowWarning(FromUtf8(text), FromUtf8(caption), buttons == vexno::MessageButtons::OkCancel);
}

void TForm1Host::WriteResult(vexno::CalcResult result, std::string_view text)
{
    form_.resultControl(result)->setResult(FromUtf8(text));
}

void TForm1Host::Fail(const vexno::CalcFailure& failure)
{
    form_.ShowCalculationError(failure);
}
