// SPDX-License-Identifier: GPL-3.0-or-later
// Reads one --batch line into a case with a JSON parser, strictly: a line
// is a case only when it is one JSON object whose keys are known, each at
// most once and of its type. The id is kept as the exact bytes the line
// wrote. (The quick reader, cli/PlainBatchLine.h, takes the common lines
// before this one.)
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "calc/RunCase.h"

namespace vexno {

// The longest line read as a case; longer ones are answered as input errors
// without being kept.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

// Bytes that must be readable after the end of a line (any content): the
// parser reads ahead in wide loads.
inline constexpr std::size_t kLinePadding = 64;

struct BatchLine {
    std::string_view rawId;  // the id's JSON text as written; empty when there is none or it could not be read
    CaseTexts texts;         // the case, valid when problem is empty: views into the line or the reader
    std::string problem;     // why the line is not a case
};

class BatchLineReader {
public:
    BatchLineReader();
    ~BatchLineReader();
    BatchLineReader(const BatchLineReader&) = delete;
    BatchLineReader& operator=(const BatchLineReader&) = delete;

    // Reads the size bytes at data (without the newline); at least
    // kLinePadding bytes after them must be readable. The line's views, into
    // those bytes or the reader's own (a text with escapes), stay valid
    // while the bytes do, until the next Read.
    void Read(const char* data, std::size_t size, BatchLine& line);

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

}  // namespace vexno
