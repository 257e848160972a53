// SPDX-License-Identifier: GPL-3.0-or-later
// Output whose every write is checked: a full disk, a closed descriptor or
// a reader that went away ends the program with a message and status 1
// rather than with lost output and status 0.
#pragma once

#include <array>
#include <iosfwd>
#include <streambuf>

namespace vexno {

// A stream buffer that writes straight to a descriptor and keeps the error
// of the first write that failed; nothing more is written after it.
class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int descriptor);

    // The errno of the failed write, 0 while every write has succeeded.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    const int descriptor_;
    int error_ = 0;
    std::array<char, 1 << 14> buffer_;
};

// Flushes out. When anything written to it was lost, says so on err and
// returns kExitIncomplete; otherwise returns status.
int FinishOutput(std::ostream& out, std::ostream& err, int status);

}  // namespace vexno
