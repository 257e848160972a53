// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CheckedOutput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

#include "calc/ExitStatus.h"
#include "calc/Translation.h"

namespace vexno {

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_(descriptor)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// Called when the put area is full: the buffer is drained first so that c has room, and returning
// eof on failure makes the stream set badbit.
DescriptorOutput::int_type DescriptorOutput::overflow(int_type c)
{
    if (!Drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorOutput::sync()
{
    return Drain() ? 0 : -1;
}

// Writes the put area in a loop because write may take only part of it, and an interrupted call is
// retried. Once error_ is set the loop stops, so this buffer and every later one is dropped.
bool DescriptorOutput::Drain()
{
    const char* data = pbase();
    auto size = static_cast<std::size_t>(pptr() - pbase());
    while (size > 0 && error_ == 0) {
        const ssize_t written = ::write(descriptor_, data, size);
        if (written >= 0) {
            data += written;
            size -= static_cast<std::size_t>(written);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A descriptor left non-blocking by the caller: wait until it takes more.
            pollfd writable{descriptor_, POLLOUT, 0};
            if (::poll(&writable, 1, -1) < 0 && errno != EINTR)
                error_ = errno;
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    // The put area is emptied even after a failure, so later output keeps fitting and is
    // discarded.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

int FinishOutput(std::ostream& out, std::ostream& err, int status)
{
    out.flush();
    if (out)
        return status;
    // The cast gives null when out writes through another stream buffer; then no errno is known
    // and the shorter message is used.
    const auto* descriptor = dynamic_cast<const DescriptorOutput*>(out.rdbuf());
    err << "vexno-calc: "
        << (descriptor && descriptor->Error()
                ? Substitute(Translated("cannot write the output: %1"), {std::strerror(descriptor->Error())})
                : std::string(Translated("cannot write the output")))
        << '\n';
    return kExitIncomplete;
}

}  // namespace vexno
