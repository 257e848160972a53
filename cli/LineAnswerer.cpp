// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LineAnswerer.h"

#include <string_view>

#include "cli/OutcomeJson.h"
#include "cli/PlainBatchLine.h"

namespace vexno {
namespace {

constexpr std::string_view kOverlongProblem = "the line is longer than 1 MiB (1048576 bytes)";

}  // namespace

void LineAnswerer::Answer(const char* data, std::size_t size, std::string& out)
{
    if (size > kMaxLineBytes) {
        AnswerOverlong(out);
        return;
    }
    // Most lines are flat objects of plain texts, read without the parser,
    // which costs several times as much to start on a line as the quick
    // reader takes to read it.
    if (!ReadPlainLine(std::string_view(data, size), line_))
        reader_.Read(data, size, line_);
    if (line_.problem.empty()) {
        // From the line's bytes to the answer's without copying a text on
        // the way: the case is views into the line, and the results are
        // written into the answer as the run makes them.
        AnswerLine answer(out, line_.rawId, outcome_, line_.texts.separator);
        answer.Finish(RunCase(line_.texts, outcome_, answer));
    } else {
        AppendInputErrorLine(out, line_.rawId, line_.problem);
    }
    out += '\n';
}

void LineAnswerer::AnswerOverlong(std::string& out)
{
    AppendInputErrorLine(out, {}, kOverlongProblem);
    out += '\n';
}

}  // namespace vexno
