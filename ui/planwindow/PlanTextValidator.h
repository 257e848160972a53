// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a text the window edits within what the plan file holds: at most
// kMaxPlanText bytes of UTF-8. A line edit's maxLength counts UTF-16 units,
// so alone it either cuts texts a file may hold or lets through texts a
// file may not.
#pragma once

#include <QValidator>

#include "plan/PlanFile.h"

class PlanTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        return static_cast<std::size_t>(input.toUtf8().size()) <= vexno::kMaxPlanText ? Acceptable : Invalid;
    }
};
