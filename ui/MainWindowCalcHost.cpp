// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindowCalcHost.h"

#include <QLineEdit>

#include "calc/Translation.h"
#include "ui/common/Utf8Text.h"
#include "ui/widgets/ResultText.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/WarningBox.h"

std::int32_t MainWindowCalcHost::ReadValue(vexno::CalcInput input)
{
    // A control that is not a TSpinEdit reads as 0, so a missing spin box cannot be told apart
    // from a zero value here.
    auto* box = qobject_cast<TSpinEdit*>(window_.inputControl(input));
    return box ? box->value() : 0;
}

std::string MainWindowCalcHost::ReadText(vexno::CalcInput input)
{
    auto* edit = qobject_cast<QLineEdit*>(window_.inputControl(input));
    return edit ? edit->text().toStdString() : std::string();
}

// Unlike ReadValue, a control that is not a spin edit gives nullopt, so callers can tell it apart
// from a spin box holding empty text.
std::optional<std::string> MainWindowCalcHost::ReadSpinText(vexno::CalcInput input)
{
    auto* box = qobject_cast<TSpinEdit*>(window_.inputControl(input));
    if (!box)
        return std::nullopt;
    return box->text().toStdString();
}

bool MainWindowCalcHost::IsBandChecked(int button)
{
    return window_.isBandChecked(button);
}

void MainWindowCalcHost::ShowMessage(std::string_view text, std::string_view caption, vexno::MessageButtons buttons)
{
    // Text and caption are translated before conversion from UTF-8. Only OkCancel sets the warning
    // box's flag.
    ShowWarning(FromUtf8(vexno::Translated(text)), FromUtf8(vexno::Translated(caption)),
                buttons == vexno::MessageButtons::OkCancel);
}

void MainWindowCalcHost::ShowMessageWithNote(std::string_view text,
                                             std::string_view caption,
                                             vexno::MessageButtons buttons,
                                             std::string_view note)
{
    // The box's own text stays its first line; the note follows.
    QString shown = FromUtf8(vexno::Translated(text));
    // An empty note leaves just the translated text. Otherwise a blank line separates the text
    // from the note, which is not translated.
    if (!note.empty())
        shown += QStringLiteral("\n\n") + FromUtf8(note);
    ShowWarning(shown, FromUtf8(vexno::Translated(caption)), buttons == vexno::MessageButtons::OkCancel);
}

void MainWindowCalcHost::WriteResult(vexno::CalcResult result, std::string_view text)
{
    window_.resultControl(result)->setResult(FromUtf8(text));
}

void MainWindowCalcHost::Fail(vexno::CalcFailure failure)
{
    window_.ShowCalculationError(failure);
}
