// SPDX-License-Identifier: GPL-3.0-or-later
// Time per call of the calculation core: one whole run of Calculate on the
// window's initial values, and the two number text conversions it uses.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "calc/Calculate.h"
#include "calc/Fpu.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"

namespace {

using namespace vexno;

// Answers with the window's initial values and keeps the six texts, as a
// window or the command line does.
class InitialValuesHost : public CalcHost {
public:
    std::int32_t ReadValue(CalcInput input) override { return InitialInputs::SpinValue(input); }
    std::string ReadText(CalcInput input) override { return input == CalcInput::m ? m_ : betaStar_; }
    bool IsBandChecked(int button) override { return button == InitialInputs::band; }
    void ShowMessage(std::string_view, std::string_view, MessageButtons) override {}
    void WriteResult(CalcResult result, std::string_view text) override
    {
        texts[static_cast<std::size_t>(result)].assign(text);
    }
    void Fail(CalcFailure) override { failed = true; }

    std::array<std::string, kCalcResultCount> texts;
    bool failed = false;

private:
    std::string m_ = InitialInputs::mText(".");
    std::string betaStar_ = InitialInputs::betaStarText(".");
};

void CalculateInitialValues(benchmark::State& state)
{
    InitialValuesHost host;
    TWorkingValues work;
    for (auto _ : state) {
        Calculate(work, host, ".");
        benchmark::DoNotOptimize(host.texts);
    }
    if (host.failed || host.texts[5] != "-143")
        state.SkipWithError("the run did not give its six texts");
}
BENCHMARK(CalculateInitialValues);

// Texts as users type them, from short to long.
constexpr std::array<std::string_view, 4> kDecimalTexts{"0.63", "0.1", " -1.5E-3 ", "123456.789012345"};

void ParseDecimalText(benchmark::State& state)
{
    const std::string_view text = kDecimalTexts[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(text));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseDecimal(text, "."));
}
BENCHMARK(ParseDecimalText)->DenseRange(0, kDecimalTexts.size() - 1);

// Values as the calculation shows them: fixed and scientific notation.
constexpr std::array<long double, 5> kValues{0x1.67e2790a02p+14L /* Ea 23032.6182022393 */,
                                             0x1.5555555555555556p-2L /* 1/3 */, 0x1.421f5f40d837641ap-23L /* 1.5E-7 */,
                                             0x1.249ad2594c37cebp+332L /* 1E100 */, 100.0L};

void FormatGeneralValue(benchmark::State& state)
{
    const long double value = kValues[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(FormatGeneral(value, "."));
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatGeneral(value, "."));
}
BENCHMARK(FormatGeneralValue)->DenseRange(0, kValues.size() - 1);

}  // namespace

int main(int argc, char** argv)
{
    if (const std::string problem = CheckFloatingPointEnvironment(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
