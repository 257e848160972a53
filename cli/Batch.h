// SPDX-License-Identifier: GPL-3.0-or-later
// JSON lines in, one JSON line out for every line, in the same order.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace vexno {

// The answer to one input line (without its newline): the outcome of the
// case, or an "input" error at step 0 naming what keeps the line from being
// a case.
std::string BatchAnswer(std::string_view line);

// The number of cores this process may run on.
unsigned AvailableCores();

// Answers every line read from the descriptor in, blank and over-long ones
// included, on the descriptor out, with up to jobs threads calculating: no
// more than two a core and two more, and fewer where the system cannot start
// as many. Each answer is written as soon as the answers before it are,
// without waiting for more input. Descriptors in non-blocking mode are
// waited on. Returns an empty string when every line has been answered;
// otherwise what failed (reading, writing, memory, the arithmetic check of
// a thread), in the user's language: it is for people, unlike the answers.
// The answers written until then are complete lines.
std::string RunBatchOnDescriptors(int in, int out, unsigned jobs);

// The same between streams (for callers that are not the process's standard
// descriptors).
std::string RunBatch(std::istream& in, std::ostream& out, unsigned jobs = 1);

}  // namespace vexno
