// SPDX-License-Identifier: GPL-3.0-or-later
// Time per line of the batch's parts, without the input and output: reading
// a line into a case, running it, and writing its answer.
#include <algorithm>
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "calc/Fpu.h"
#include "calc/RunCase.h"
#include "cli/BatchLine.h"
#include "cli/OutcomeJson.h"
#include "cli/PlainBatchLine.h"

namespace {

using namespace vexno;

// A line as the throughput benchmark generates them.
const std::string kLine =
    R"({"id":4711,"H":"321","h":"17","R":"23","f":"583","P":"41234","m":"0,63","beta":"0,4","fstar":"100",)"
    R"("L":"31","band":4,"sep":","})";

std::string Padded(const std::string& line)
{
    // Appends kLinePadding spaces; callers still pass the unpadded length, so the spaces lie past
    // the line's end inside the buffer.
    return line + std::string(kLinePadding, ' ');
}

void ReadLine(benchmark::State& state)
{
    const std::string padded = Padded(kLine);
    BatchLineReader reader;
    BatchLine line;
    // The plain reader is tried first and the BatchLineReader runs only when it returns false, the
    // same order WholeLine uses.
    for (auto _ : state) {
        if (!ReadPlainLine(kLine, line))
            reader.Read(padded.data(), kLine.size(), line);
        benchmark::DoNotOptimize(line.texts.H.data());
    }
}
BENCHMARK(ReadLine);

// Keeps the six texts, as the answer line would be given them.
class KeptTexts final : public ResultTexts {
public:
    // RunCase calls Write with the answer's texts; copying them into texts lets WriteAnswer build
    // its views from them.
    void Write(const ResultViews& views) override { std::copy(views.begin(), views.end(), texts.begin()); }
    TCalcResults texts;
};

void RunLine(benchmark::State& state)
{
    const std::string padded = Padded(kLine);
    BatchLineReader reader;
    BatchLine line;
    // The line is read once, before the loop, so only RunCase is timed.
    reader.Read(padded.data(), kLine.size(), line);
    CaseOutcome outcome;
    KeptTexts results;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunCase(line.texts, outcome, results));
        benchmark::DoNotOptimize(results.texts.data());
    }
}
BENCHMARK(RunLine);

void WriteAnswer(benchmark::State& state)
{
    const std::string padded = Padded(kLine);
    BatchLineReader reader;
    BatchLine line;
    reader.Read(padded.data(), kLine.size(), line);
    CaseOutcome outcome;
    KeptTexts results;
    // One untimed run gives the outcome and texts that each timed answer reuses.
    RunCase(line.texts, outcome, results);
    ResultViews views;
    std::copy(results.texts.begin(), results.texts.end(), views.begin());
    std::string out;
    for (auto _ : state) {
        // Clearing makes each answer start from an empty string instead of appending to the last
        // one.
        out.clear();
        AnswerLine answer(out, line.rawId, outcome, line.texts.separator);
        answer.Write(views);
        answer.Finish(true);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(WriteAnswer);

void WholeLine(benchmark::State& state)
{
    const std::string padded = Padded(kLine);
    BatchLineReader reader;
    BatchLine line;
    CaseOutcome outcome;
    std::string out;
    for (auto _ : state) {
        out.clear();
        if (!ReadPlainLine(kLine, line))
            reader.Read(padded.data(), kLine.size(), line);
        AnswerLine answer(out, line.rawId, outcome, line.texts.separator);
        // The AnswerLine takes the place of KeptTexts as RunCase's ResultTexts, and Finish gets
        // RunCase's result.
        answer.Finish(RunCase(line.texts, outcome, answer));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(WholeLine);

}  // namespace

int main(int argc, char** argv)
{
    // A non-empty text names the floating-point problem, and the program exits with 1 before
    // running any benchmark.
    if (const std::string problem = CheckFloatingPointEnvironment(); !problem.empty()) {
        std::fprintf(stderr, "cannot calculate here: %s\n", problem.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
