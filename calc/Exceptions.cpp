// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Exceptions.h"

namespace vexno {
namespace {

// 'text' and what it is not.
std::string QuotedTextMessage(std::string_view text, std::string_view isNot)
{
    // Builds the quoted text followed by the suffix, so text 15m gives '15m' is not a valid
    // floating point value; the reserve covers the text, the suffix and the two quotes.
    std::string message;
    message.reserve(text.size() + isNot.size() + 2);
    message += '\'';
    message += text;
    message += '\'';
    message += isNot;
    return message;
}

}  // namespace

std::string NotAFloatMessage(std::string_view text)
{
    return QuotedTextMessage(text, " is not a valid floating point value");
}

// Built from NotAFloatMessage, so the thrown error and the stand-alone message always carry the
// same words.
EConvertError EConvertError::NotAFloat(std::string_view text)
{
    return EConvertError(NotAFloatMessage(text));
}

// Same quoting, with the integer suffix.
EConvertError EConvertError::NotAnInteger(std::string_view text)
{
    return EConvertError(QuotedTextMessage(text, " is not a valid integer value"));
}

}  // namespace vexno
