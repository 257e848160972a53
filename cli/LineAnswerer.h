// SPDX-License-Identifier: GPL-3.0-or-later
// Turns --batch lines into answer lines, one after the other, keeping its
// reader, case and outcome from line to line: one per thread.
#pragma once

#include <cstddef>
#include <string>

#include "calc/RunCase.h"
#include "cli/BatchLine.h"

namespace vexno {

class LineAnswerer {
public:
    // Appends the answer to the size bytes at data (a line without its
    // newline) and a newline. kLinePadding bytes after the line must be
    // readable. A succeeding case allocates nothing once out has room.
    void Answer(const char* data, std::size_t size, std::string& out);

    // The answer to a line too long to be read, kept or not.
    static void AnswerOverlong(std::string& out);

private:
    BatchLineReader reader_;
    BatchLine line_;
    CaseOutcome outcome_;
};

}  // namespace vexno
