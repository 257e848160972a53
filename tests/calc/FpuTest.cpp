// SPDX-License-Identifier: GPL-3.0-or-later
// Checked Extended arithmetic: which operations raise which error, that stale
// flags never leak into a later operation, and the floating-point set-up.
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "calc/Exceptions.h"
#include "calc/Fpu.h"
#include "tests/calc/support/FakeCalcHost.h"

namespace vexno {
namespace {

constexpr Extended kMax = ExtendedConstant(~std::uint64_t{0}, 16320);  // the largest finite value
// Infinity minus infinity has no value, so the InfinityMinusInfinity row expects an invalid
// operation, not an overflow.
constexpr long double kInf = std::numeric_limits<long double>::infinity();

// Runs one checked operation the way a caller must: flags cleared first.
std::string ErrorClassOf(const std::function<void()>& operation)
{
    // Without this clearing, a flag left set by an earlier row or test could be reported as this
    // operation's error class.
    fpu::ClearFlags();
    try {
        operation();
    } catch (const Exception& error) {
        // Clearing again after a failure means the next row starts from clean flags even if it
        // does not clear them itself.
        fpu::ClearFlags();
        return std::string(FailureClassName(error.Class()));
    }
    // "none" is the text the table rows use for operations that finish without an exception; the
    // result itself is discarded.
    return "none";
}

// EXPECT_NEAR takes doubles and would round both sides to 53 bits before
// comparing; this keeps all 64 bits of the Extended values.
::testing::AssertionResult NearInExtended(const char* actualText,
                                          const char* expectedText,
                                          const char* toleranceText,
                                          long double actual,
                                          long double expected,
                                          long double tolerance)
{
    // The tolerance is absolute, so callers scale it to the expected magnitude; for 10^38 it is
    // 0x1p+126L * 0x1p-52L.
    if (std::fabs(actual - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    std::ostringstream message;
    // std::hexfloat prints every bit, so a difference of one unit in the last place shows in the
    // message, which decimal output at default precision could hide.
    message << std::hexfloat << actualText << " is " << actual << ", " << expectedText << " is " << expected
            << ": further apart than " << toleranceText << " (" << tolerance << ")";
    return ::testing::AssertionFailure() << message.str();
}

// One table row: a display name, the operation to run, and the class name ErrorClassOf must return
// for it ("none" for silent cases).
struct OperationRow {
    // Lets gtest name the row in failure output instead of dumping the bytes of the std::function.
    friend void PrintTo(const OperationRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    std::function<void()> operation;
    const char* errorClass;
};

class CheckedOperation : public ::testing::TestWithParam<OperationRow> {};

TEST_P(CheckedOperation, RaisesItsError)
{
    EXPECT_EQ(ErrorClassOf(GetParam().operation), GetParam().errorClass);
}

// The lambda at the end makes each row's name the test's name, so names must be unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Table,
    CheckedOperation,
    ::testing::Values(OperationRow{"DivideByZero", [] { fpu::Checked::Div(1.0L, 0.0L); }, "EZeroDivide"},
                      OperationRow{"NegativeDivideByZero", [] { fpu::Checked::Div(-5.0L, 0.0L); }, "EZeroDivide"},
                      OperationRow{"ZeroByZero", [] { fpu::Checked::Div(0.0L, 0.0L); }, "EInvalidOp"},
                      OperationRow{"SqrtOfNegative", [] { fpu::Checked::Sqrt(-1.0L); }, "EInvalidOp"},
                      OperationRow{"InfinityMinusInfinity", [] { fpu::Checked::Add(kInf, -kInf); }, "EInvalidOp"},
                      OperationRow{"ProductTooLarge", [] { fpu::Checked::Mul(kMax, 2.0L); }, "EOverflow"},
                      OperationRow{"SumTooLarge", [] { fpu::Checked::Add(kMax, kMax); }, "EOverflow"},
                      OperationRow{"QuotientTooLarge", [] { fpu::Checked::Div(kMax, 0.5L); }, "EOverflow"},
                      OperationRow{"LogOfZero", [] { fpu::Checked::Log10(0.0L); }, "EZeroDivide"},
                      OperationRow{"LogOfNegative", [] { fpu::Checked::Log10(-1.0L); }, "EInvalidOp"},
                      OperationRow{"PowerTooLarge", [] { fpu::Checked::Pow10(5000.0L); }, "EOverflow"},
                      OperationRow{"PowerOfHugeExponent", [] { fpu::Checked::Pow10(0x1p100L); }, "EOverflow"},
                      // Underflow, denormals and inexact results are silent.
                      OperationRow{"Underflow", [] { fpu::Checked::Mul(0x1p-16000L, 0x1p-16000L); }, "none"},
                      OperationRow{"DenormalOperand",
                                   [] { fpu::Checked::Sqrt(std::numeric_limits<long double>::denorm_min()); }, "none"},
                      OperationRow{"PowerUnderflowsToZero", [] { fpu::Checked::Pow10(-6000.0L); }, "none"},
                      OperationRow{"Inexact", [] { fpu::Checked::Div(1.0L, 3.0L); }, "none"},
                      OperationRow{"SqrtOfNegativeZero", [] { fpu::Checked::Sqrt(-0.0L); }, "none"}),
    [](const auto& row) { return std::string(row.param.name); });

// Silent conditions leave no error flag behind, so one clearing serves a
// whole run of operations.
TEST(CheckedArithmetic, SilentConditionsKeepTheFlagsClearForTheNextOperation)
{
    // Only one clearing happens before the five silent operations; the check below looks at the
    // three error flags alone, so underflow, denormal and inexact flags may remain set.
    fpu::ClearFlags();
    fpu::Checked::Div(1.0L, 3.0L);
    fpu::Checked::Mul(0x1p-16000L, 0x1p-16000L);
    fpu::Checked::Sqrt(std::numeric_limits<long double>::denorm_min());
    fpu::Checked::Pow10(-6000.0L);
    fpu::Checked::Log10(0x1p-16440L);
    EXPECT_EQ(fpu::StatusWord() & (fpu::kInvalid | fpu::kZeroDivide | fpu::kOverflow), 0);
    // This add must still succeed after those five operations, showing that leftover silent flags
    // do not make a later checked operation throw.
    EXPECT_EQ(fpu::Checked::Add(1.0L, 2.0L), 3.0L);
}

TEST(CheckedArithmetic, ResultsAreCorrectlyRounded)
{
    fpu::ClearFlags();
    // With a 64-bit significand the unit in the last place of 1 is 2^-63, so 2^-64 is exactly half
    // a unit; ties to even keeps 1.0.
    EXPECT_EQ(fpu::Checked::Add(1.0L, 0x1p-64L), 1.0L) << "64-bit significand, ties to even";
    // 3 * 2^-64 is 1.5 units, a tie between 1 + 2^-63 and 1 + 2^-62; ties to even picks the even
    // significand, 1 + 2^-62.
    EXPECT_EQ(fpu::Checked::Add(1.0L, 0x3p-64L), 1.0L + 0x1p-62L);
    // The final hex digit is 6, not 5, because the discarded tail of 1/3 is more than half a unit.
    EXPECT_EQ(fpu::Checked::Div(1.0L, 3.0L), 0x1.5555555555555556p-2L);
    EXPECT_EQ(fpu::Checked::Sqrt(2.0L), 0x1.6a09e667f3bcc908p+0L);
    // 0x1.0000000001 is 1 + 2^-40, and its square is 1 + 2^-39 + 2^-80; 2^-80 is far below half of
    // the 2^-63 unit, so it rounds away.
    EXPECT_EQ(fpu::Checked::Mul(0x1.0000000001p+0L, 0x1.0000000001p+0L), 0x1.0000000002p+0L)
        << "(1 + 2^-40)^2 loses its 2^-80";
}

TEST(CheckedArithmetic, PowerAndLogarithm)
{
    fpu::ClearFlags();
    EXPECT_EQ(fpu::Checked::Pow10(0.0L), 1.0L);
    EXPECT_EQ(fpu::Checked::Pow10(-0.0L), 1.0L);
    // 0.1 has no exact binary form; at this magnitude one unit is 2^-67, so the tolerance 2^-65
    // allows four units.
    EXPECT_PRED_FORMAT3(NearInExtended, static_cast<long double>(fpu::Checked::Pow10(-1.0L)), 0x1.999999999999999ap-4L,
                        0x1p-65L);
    // The tolerance is relative 2^-52 of 2^126, which is much looser than 64-bit precision.
    EXPECT_PRED_FORMAT3(NearInExtended, static_cast<long double>(fpu::Checked::Pow10(38.0L)),
                        0x1.2ced32a16a1b11e8p+126L, 0x1p+126L * 0x1p-52L);
    EXPECT_PRED_FORMAT3(NearInExtended, static_cast<long double>(fpu::Checked::Pow10(-38.5L)),
                        0x1.137925fa07f11f7ep-128L, 0x1p-128L * 0x1p-52L);
    // One unit of 3 is 2^-62, so the tolerance 2^-61 allows two units.
    EXPECT_PRED_FORMAT3(NearInExtended, static_cast<long double>(fpu::Checked::Log10(1000.0L)), 3.0L, 0x1p-61L);
    // The expected value is -128 times log10(2), about -38.5; one unit at 2^5 is 2^-58, so 2^-56
    // allows four units.
    EXPECT_PRED_FORMAT3(NearInExtended, static_cast<long double>(fpu::Checked::Log10(0x1p-128L)),
                        -0x1.34413509f79fef32p+5L, 0x1p-56L);
}

TEST(ErrorClasses, CarryTheirFixedMessages)
{
    // NotAFloat quotes the text as given, surrounding spaces included.
    EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
    EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
    EXPECT_STREQ(EConvertError::NotAFloat(" 0,63 ").what(), "' 0,63 ' is not a valid floating point value");
    EXPECT_STREQ(EConvertError::NotAnInteger("12a").what(), "'12a' is not a valid integer value");
    // These are the same names that ErrorClassOf returns and that the table rows compare against.
    EXPECT_EQ(FailureClassName(EInvalidOp().Class()), "EInvalidOp");
    EXPECT_EQ(FailureClassName(EZeroDivide().Class()), "EZeroDivide");
    EXPECT_EQ(FailureClassName(EOverflow().Class()), "EOverflow");
    EXPECT_EQ(FailureClassName(EConvertError::NotAFloat("x").Class()), "EConvertError");
    EXPECT_EQ(FailureClassName(EOutsideChart("x").Class()), "EOutsideChart");
}

// The environment check repairs a control word left wrong by other code.
// The x87 unit's control word, which the check settles.
#if !VEXNO_EXTENDED_SOFT
class ControlWord : public ::testing::Test {
protected:
    // fnstcw stores the 16-bit x87 control word to memory without waiting on pending exceptions.
    static std::uint16_t Read()
    {
        std::uint16_t word;
        asm volatile("fnstcw %0" : "=m"(word));
        return word;
    }
    // fnclex clears pending exception flags before fldcw; otherwise a word that unmasks traps,
    // like 0x1332, could fire on a flag already set at the next x87 instruction.
    static void Write(std::uint16_t word) { asm volatile("fnclex\n\tfldcw %0" : : "m"(word)); }
    // The word is saved here and restored in TearDown, so the bad words this fixture writes cannot
    // reach later tests.
    void SetUp() override { saved_ = Read(); }
    void TearDown() override { Write(saved_); }

private:
    std::uint16_t saved_ = 0;
};

TEST_F(ControlWord, CheckSucceedsAndSettlesPrecisionRoundingAndMasks)
{
    // Each word spoils a single field: the precision, the rounding mode or the exception masks.
    for (const std::uint16_t bad : {std::uint16_t{0x027F} /* 53-bit */, std::uint16_t{0x0F7F} /* toward zero */,
                                    std::uint16_t{0x007F} /* 24-bit */, std::uint16_t{0x1332} /* traps on */}) {
        Write(bad);
        EXPECT_EQ(CheckFloatingPointEnvironment(), "") << std::hex << bad;
        const std::uint16_t word = Read();
        // In the x87 control word, bits 8-9 select precision (11 is 64 bits), bits 10-11 select
        // rounding (00 is nearest), and bits 0-5 mask the six exceptions.
        EXPECT_EQ(word & 0x0300, 0x0300) << "64-bit significand";
        EXPECT_EQ(word & 0x0C00, 0x0000) << "round to nearest";
        EXPECT_EQ(word & 0x003F, 0x003F) << "errors come from the flags, not from traps";
        // volatile keeps the compiler from folding the sums at compile time, so they really run on
        // the unit under the word just settled.
        volatile long double one = 1.0L;
        // 2^-63 is one unit of 1 at a 64-bit significand, so it survives only if the check
        // restored full precision.
        EXPECT_EQ(one + 0x1p-63L, 0x1.0000000000000002p+0L);
        // 2^-64 is a tie, and nearest-even rounds it back to 1.
        EXPECT_EQ(one + 0x1p-64L, 1.0L);
        // With traps masked again, division by zero reaches the caller through the flags as
        // EZeroDivide.
        EXPECT_EQ(ErrorClassOf([] { fpu::Checked::Div(1.0L, 0.0L); }), "EZeroDivide");
    }
}
#endif

}  // namespace
}  // namespace vexno
