// SPDX-License-Identifier: GPL-3.0-or-later
// The error classes a calculation can raise, each with its fixed English text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/FailureClass.h"

namespace vexno {

// The fixed texts of the floating-point errors.
inline constexpr std::string_view kInvalidOpMessage = "Invalid floating point operation";
inline constexpr std::string_view kZeroDivideMessage = "Floating point division by zero";
inline constexpr std::string_view kOverflowMessage = "Floating point overflow";

// The text of the error for a decimal text that is not a number.
std::string NotAFloatMessage(std::string_view text);

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}
    // Which class of error this is; FailureClassName gives its name.
    virtual FailureClass Class() const noexcept = 0;
    // The whole message; unlike what(), it keeps a text's NUL characters.
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
    FailureClass Class() const noexcept override { return FailureClass::ConvertError; }
    static EConvertError NotAFloat(std::string_view text);
    static EConvertError NotAnInteger(std::string_view text);
};

// Floating-point errors share a base so callers can catch them together.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(std::string(kInvalidOpMessage)) {}
    FailureClass Class() const noexcept override { return FailureClass::InvalidOp; }
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(std::string(kZeroDivideMessage)) {}
    FailureClass Class() const noexcept override { return FailureClass::ZeroDivide; }
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(std::string(kOverflowMessage)) {}
    FailureClass Class() const noexcept override { return FailureClass::Overflow; }
};

// m was to be read off the m chart at a point where the chart gives none.
// Not raised by the calculation itself: a host that reads m off the chart
// raises it from ReadText, and the run fails with it at the step that reads m.
class EOutsideChart : public Exception {
public:
    using Exception::Exception;
    FailureClass Class() const noexcept override { return FailureClass::OutsideChart; }
};

}  // namespace vexno
