// SPDX-License-Identifier: GPL-3.0-or-later
// The error classes a calculation can raise, each with its fixed English text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vexno {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}
    // The class name as users and scripts see it, e.g. "EZeroDivide".
    virtual const char* ClassName() const noexcept = 0;
    // The whole message; unlike what(), it keeps a text's NUL characters.
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EConvertError"; }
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
    EInvalidOp() : EMathError("Invalid floating point operation") {}
    const char* ClassName() const noexcept override { return "EInvalidOp"; }
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
    const char* ClassName() const noexcept override { return "EZeroDivide"; }
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
    const char* ClassName() const noexcept override { return "EOverflow"; }
};

// m was to be read off the m chart at a point where the chart gives none.
// Not raised by the calculation itself: a host that reads m off the chart
// raises it from ReadText, and the run fails with it at the step that reads m.
class EOutsideChart : public Exception {
public:
    static constexpr const char* kClassName = "EOutsideChart";
    using Exception::Exception;
    const char* ClassName() const noexcept override { return kClassName; }
};

}  // namespace vexno
