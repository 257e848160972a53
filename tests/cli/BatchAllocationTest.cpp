// SPDX-License-Identifier: GPL-3.0-or-later
// A succeeding --batch line costs no heap allocation once the answerer has
// warmed up: every operator new of this program is counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "calc/Fpu.h"
#include "cli/LineAnswerer.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Every form of operator new and delete goes through the counter and malloc:
// one left to the library (or to AddressSanitizer, which supplies them all)
// would pair its allocation with the free below. Simdjson's parser, for one,
// is made with the nothrow form.
namespace {

void* Counted(std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* CountedOrThrow(std::size_t size)
{
    if (void* block = Counted(size))
        return block;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size)
{
    return CountedOrThrow(size);
}

void* operator new[](std::size_t size)
{
    return CountedOrThrow(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Counted(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Counted(size);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

namespace vexno {
namespace {

TEST(BatchAllocation, ASucceedingCaseAllocatesNothingAfterWarmUp)
{
    ASSERT_EQ(CheckFloatingPointEnvironment(), "");
    const std::string lines[] = {
        // the quick reader's lines, with all keys and a separator
        R"({"id":4711,"H":"321","h":"17","R":"23","f":"583","P":"41234","m":"0,63","beta":"0,4","fstar":"100","L":"31","band":4,"sep":","})",
        R"({"id":"a","H":"12","h":"3"})",
        R"({"R":"0"})",  // a warning
        // the parser's: escapes, a separator beyond ASCII, an id of its own kind
        R"({"id":[1,{"a":null}],"H":"3\u0032","m":"0\u002c5","sep":","})",
        "{\"m\":\"0\xD9\xAB"
        "63\",\"beta\":\"0\xD9\xAB"
        "1\",\"sep\":\"\xD9\xAB\"}",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::string padded = line + std::string(kLinePadding, ' ');
        LineAnswerer answerer;
        std::string out;
        out.reserve(4096);
        for (int i = 0; i < 3; ++i)
            answerer.Answer(padded.data(), line.size(), out);  // warm-up: the reader's and outcome's storage
        ASSERT_EQ(out.find("\"results\":null"), std::string::npos) << out;
        const long before = allocations.load();
        for (int i = 0; i < 100; ++i) {
            out.clear();
            answerer.Answer(padded.data(), line.size(), out);
        }
        EXPECT_EQ(allocations.load() - before, 0);
    }
}

}  // namespace
}  // namespace vexno
