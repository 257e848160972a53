// SPDX-License-Identifier: GPL-3.0-or-later
// The six-byte store and load.
//
// Input: 10 bytes of an x87 Extended pattern, 6 bytes of a Real48 pattern,
// 6 bytes the store's destination holds beforehand (missing bytes are zero).
// The Extended pattern is stored as it is and once more with its exponent
// moved into the six-byte range, where the rounding happens.
#include <cstring>

#include "calc/Exceptions.h"
#include "calc/Real48.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ReferenceNumbers.h"

namespace {

using namespace vexno;
using namespace vexno::fuzz;

// Compares one StoreReal48 with ExpectStore's classification. For a representable result it also
// checks that loading gives the expected value and that storing that value again gives the same
// bytes.
void CheckStore(long double value, const Real48& before)
{
    const ExpectedStore expected = ExpectStore(value);
    // The destination starts as the given bytes, so a store that raises can be checked for leaving
    // them untouched.
    Real48 dest = before;
    bool overflow = false;
    try {
        StoreReal48(dest, value);
    } catch (const EOverflow& error) {
        overflow = true;
        FUZZ_CHECK(std::string(error.what()) == "Floating point overflow", "a store raises EOverflow with its message",
                   error.what());
    }
    const std::string details =
        "value " + DescribeExtended(value) + "\nstored " + DescribeReal48(dest) + "\nexpected " +
        (expected.kind == ExpectedStore::Overflow ? std::string("EOverflow") : DescribeReal48(expected.bytes));
    switch (expected.kind) {
    case ExpectedStore::Overflow:
        FUZZ_CHECK(overflow, "a store from 2^127 up, or of an infinity or NaN, raises EOverflow", details);
        // An overflowing store may not write even part of the six bytes.
        FUZZ_CHECK(dest == before, "a store that raises leaves the destination unchanged", details);
        return;
    case ExpectedStore::Zero:
        // Below the range the result is six zero bytes, whatever the destination held before.
        FUZZ_CHECK(!overflow && dest == Real48{}, "a store below the range writes six zero bytes", details);
        return;
    case ExpectedStore::Bytes:
        FUZZ_CHECK(!overflow && dest == expected.bytes, "a store rounds to 40 bits, ties away from zero", details);
        break;
    }

    // Only the Bytes case reaches here, because Overflow and Zero return above.
    const long double loaded = LoadReal48(dest);
    // Both the value and the sign bit must match the expected ones.
    FUZZ_CHECK(loaded == expected.value && SignBit(loaded) == SignBit(expected.value),
               "a load gives the stored value exactly", details + "\nloaded " + DescribeExtended(loaded));
    // The second store also starts from the old destination bytes. Stale bytes therefore cannot
    // pass for a correct write.
    Real48 again = before;
    StoreReal48(again, loaded);
    FUZZ_CHECK(again == dest, "storing the loaded value again gives the same bytes",
               details + "\nagain " + DescribeReal48(again));
}

// Works from the other side: any six-byte pattern is loaded and compared with Real48Value's
// reading, then stored back and compared with its canonical form.
void CheckPattern(const Real48& pattern)
{
    const long double loaded = LoadReal48(pattern);
    const long double expected = Real48Value(pattern);
    const std::string details = "pattern " + DescribeReal48(pattern) + "\nloaded " + DescribeExtended(loaded);
    FUZZ_CHECK(loaded == expected && SignBit(loaded) == SignBit(expected),
               "a load widens the pattern exactly (byte 0 = 0 gives +0)", details);

    // An exponent byte of zero means +0 whatever the other five bytes hold. For example, 00 12 34
    // 56 78 9A loads as +0 and stores back as six zero bytes.
    const Real48 canonical = pattern.bytes[0] == 0 ? Real48{} : pattern;
    // The destination is filled with non-zero bytes first, so a store that leaves any byte
    // unwritten cannot match the canonical result.
    Real48 stored = MakeReal48(0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5);
    try {
        StoreReal48(stored, loaded);
    } catch (const EOverflow&) {
        // Exponent bytes 1..255 keep every loaded pattern below 2^127, so EOverflow here is a
        // violation.
        Violation("every loaded pattern stores back", details);
    }
    FUZZ_CHECK(stored == canonical, "a loaded pattern stores back as its canonical bytes",
               details + "\nstored " + DescribeReal48(stored));
}

}  // namespace

// libFuzzer calls this once, before the first input is run.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SettleAndCheckBuild();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // 22 bytes are 10 for the Extended pattern, 6 for the Real48 pattern and 6 for the
    // destination's old bytes. Shorter input is zero-padded and longer input is cut.
    std::uint8_t bytes[22] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);

    ExtendedBytes extended;
    std::memcpy(extended.data(), bytes, 10);
    Real48 pattern;
    std::memcpy(pattern.bytes.data(), bytes + 10, 6);
    Real48 before;
    std::memcpy(before.bytes.data(), bytes + 16, 6);

    // The first store uses the exponent exactly as the input gives it.
    CheckStore(ExtendedFromBytes(extended), before);

    // The same significand and sign with an exponent from just below 2^-128
    // to just above 2^127.
    const int field = (extended[8] | (extended[9] << 8)) & 0x7FFF;
    // Maps any 15-bit exponent field onto the biased fields 16252..16513, that is unbiased
    // exponents -131..130. For example, a field of 0x3FFF (16383) leaves 16383 % 262 = 139 and
    // gives 16391, an unbiased exponent of 8.
    const int moved = 16383 - 131 + field % 262;
    extended[8] = static_cast<std::uint8_t>(moved & 0xFF);
    // The sign bit in the top byte is kept. moved is below 32768, so its high part fits the low
    // seven bits.
    extended[9] = static_cast<std::uint8_t>((extended[9] & 0x80) | (moved >> 8));
    CheckStore(ExtendedFromBytes(extended), before);

    // The Real48 pattern is checked on its own, independent of both stores.
    CheckPattern(pattern);
    return 0;
}
