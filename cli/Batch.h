// JSON lines in, one JSON line out per case.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace vexno {

// The answer line for one input line (without the newline). A line that is
// not a valid case gives an "input" error at step 0.
std::string BatchAnswer(std::string_view line);

// Answers every line of the input; blank lines are skipped. Output is handed
// on whenever the input has nothing more buffered, so answers keep pace with
// a slow writer.
void RunBatch(std::istream& in, std::ostream& out);

// The same on file descriptors, reading and writing in large blocks: each
// block of input is answered with one write.
void RunBatchOnDescriptors(int in, int out);

}  // namespace vexno
