// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Batch.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <istream>
#include <mutex>
#include <new>
#include <ostream>
#include <system_error>
#include <thread>
#include <vector>

#include "calc/Fpu.h"
#include "calc/Translation.h"
#include "cli/BatchLine.h"
#include "cli/LineAnswerer.h"

namespace vexno {
namespace {

// Input is read in blocks of this size; each block's complete lines go to
// one worker as one chunk.
constexpr std::size_t kReadBytes = 32 * 1024;

constexpr const char* kOutOfMemory = Translatable("out of memory");

// The failure in the user's language; what has %1 for the C library's reason.
std::string ErrorText(const char* what, int error)
{
    return Substitute(Translated(what), {std::strerror(error)});
}

std::string CannotCalculate(const std::string& problem)
{
    return Substitute(Translated("cannot calculate here: %1"), {Translated(problem)});
}

// Lines read in one block, and their answers once a worker has written them.
struct Chunk {
    std::string input;  // the lines are [begin, end), each with its newline; kLinePadding bytes follow end
    std::size_t begin = 0, end = 0;
    bool overlongFirst = false;  // a line too long to keep comes before them
    std::string output;
    bool done = false;
};

// Chunks in the ring: two for each worker that can run at once (one being
// answered, one waiting) and two for the reader. Workers beyond the cores
// would only add chunks, and so memory, without answering any faster.
std::size_t RingSize(unsigned jobs)
{
    return 2 * std::size_t{std::min(std::max(jobs, 1u), AvailableCores())} + 2;
}

// The reader (the calling thread) cuts the input into chunks, the workers
// answer them and write the answers in input order. A ring of chunks bounds
// the memory whatever the number of jobs: the reader waits when all are in
// use, and no more workers start than the ring can keep busy.
class Pipeline {
public:
    Pipeline(int in, int out, unsigned jobs)
        : in_(in), out_(out), ring_(RingSize(jobs)), workers_(std::min<std::size_t>(std::max(jobs, 1u), ring_.size()))
    {
    }

    std::string Run()
    {
        // A closed descriptor must fail here, before the event below could
        // take its number.
        if (::fcntl(in_, F_GETFL) < 0)
            return ErrorText(Translatable("cannot read the input: %1"), errno);
        if (::fcntl(out_, F_GETFL) < 0)
            return ErrorText(Translatable("cannot write the answers: %1"), errno);
        wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wake_ < 0)
            return ErrorText(Translatable("cannot start: %1"), errno);

        if (const std::string problem = CheckFloatingPointEnvironment(); !problem.empty()) {
            ::close(wake_);
            return CannotCalculate(problem);
        }
        // The reader answers too, so the workers are one thread fewer than
        // the jobs; fewer still will do when the system cannot start more.
        std::vector<std::thread> threads;
        try {
            threads.reserve(workers_ - 1);
            while (threads.size() < workers_ - 1)
                threads.emplace_back([this] { AnswerChunks(); });
        } catch (const std::system_error&) {
        } catch (const std::bad_alloc&) {
        }
        workerThreads_ = threads.size();
        try {
            ReadLines();
            AnswerUntakenChunks();
        } catch (const std::bad_alloc&) {
            Fail(Translated(kOutOfMemory), true);
        }
        {
            std::lock_guard lock(mutex_);
            inputEnded_ = true;
        }
        workReady_.notify_all();
        for (std::thread& thread : threads)
            thread.join();
        ::close(wake_);
        return failure_;
    }

private:
    // Records the first failure. Output failures stop everything; after an
    // input failure the lines already read are still answered.
    void Fail(std::string message, bool stop)
    {
        {
            std::lock_guard lock(mutex_);
            if (failure_.empty())
                failure_ = std::move(message);
            stop_ = stop_ || stop;
        }
        if (stop) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
            workReady_.notify_all();
            slotFree_.notify_all();
        }
    }

    // The chunk to fill next. While all are in use the reader answers one
    // no worker has taken: on a busy machine the workers may not run for a
    // while, and the reader is running now.
    Chunk* NextFreeChunk()
    {
        std::unique_lock lock(mutex_);
        while (!stop_ && filled_ - written_ >= ring_.size()) {
            if (taken_ < filled_) {
                Chunk& chunk = ring_[taken_++ % ring_.size()];
                lock.unlock();
                AnswerChunk(chunk, readerAnswerer_);
                lock.lock();
                continue;
            }
            readerWaiting_ = true;
            slotFree_.wait(lock, [this] { return stop_ || filled_ - written_ < ring_.size(); });
            readerWaiting_ = false;
        }
        return stop_ ? nullptr : &ring_[filled_ % ring_.size()];
    }

    void Hand(Chunk& chunk, std::size_t begin, std::size_t end, bool overlongFirst)
    {
        chunk.begin = begin;
        chunk.end = end;
        chunk.overlongFirst = overlongFirst;
        {
            std::lock_guard lock(mutex_);
            chunk.done = false;
            ++filled_;
        }
        if (workerThreads_ == 0)
            AnswerUntakenChunks();  // answered before the reader waits for more input
        else
            workReady_.notify_one();
    }

    // Reads what the input has, up to size bytes, waiting for it when the
    // descriptor is non-blocking. Returns the count, 0 at the end, -1 when
    // the run is over.
    ssize_t ReadSome(char* into, std::size_t size)
    {
        for (;;) {
            pollfd waitFor[2] = {{in_, POLLIN, 0}, {wake_, POLLIN, 0}};
            if (::poll(waitFor, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                Fail(ErrorText(Translatable("cannot wait for the input: %1"), errno), false);
                return -1;
            }
            if (waitFor[1].revents != 0)
                return -1;
            const ssize_t count = ::read(in_, into, size);
            if (count >= 0)
                return count;
            if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
                Fail(ErrorText(Translatable("cannot read the input: %1"), errno), false);
                return -1;
            }
        }
    }

    // The chunk being filled holds the start of a line, length bytes, that
    // has not ended yet. Each byte is read once and moved at most once (into
    // the next chunk, with the rest of its line), and a line longer than the
    // cap is dropped as it arrives: time linear in the input, memory bounded.
    void ReadLines()
    {
        Chunk* chunk = NextFreeChunk();
        std::size_t length = 0;
        bool skipping = false;  // inside a line too long to keep, already answered
        while (chunk) {
            if (chunk->input.size() < length + kReadBytes + kLinePadding + 1)
                chunk->input.resize(length + kReadBytes + kLinePadding + 1);
            char* data = chunk->input.data();
            const ssize_t count = ReadSome(data + length, kReadBytes);
            if (count < 0)
                return;
            if (count == 0) {
                // A last line without a newline is a line all the same.
                if (length > 0) {
                    data[length] = '\n';
                    Hand(*chunk, 0, length + 1, false);
                }
                return;
            }
            std::size_t newStart = length;
            length += static_cast<std::size_t>(count);
            if (skipping) {
                const auto* newline = static_cast<const char*>(std::memchr(data + newStart, '\n', length - newStart));
                if (!newline) {
                    length = 0;
                    continue;
                }
                skipping = false;
                const std::size_t rest = length - static_cast<std::size_t>(newline + 1 - data);
                std::memmove(data, newline + 1, rest);
                length = rest;
                newStart = 0;
            }
            const auto* last = static_cast<const char*>(::memrchr(data + newStart, '\n', length - newStart));
            if (!last) {
                if (length > kMaxLineBytes) {
                    Hand(*chunk, 0, 0, true);
                    chunk = NextFreeChunk();
                    length = 0;
                    skipping = true;
                }
                continue;
            }
            const std::size_t end = static_cast<std::size_t>(last - data) + 1;
            Hand(*chunk, 0, end, false);
            Chunk* next = NextFreeChunk();
            if (!next)
                return;
            // The start of the next line moves on with the next chunk. The
            // handed chunk is only read from now on, by its worker and here.
            length -= end;
            if (next->input.size() < length + kReadBytes + kLinePadding + 1)
                next->input.resize(length + kReadBytes + kLinePadding + 1);
            std::memcpy(next->input.data(), data + end, length);
            chunk = next;
        }
    }

    void AnswerChunks()
    {
        try {
            AnswerChunksUntilDone();
        } catch (const std::bad_alloc&) {
            Fail(Translated(kOutOfMemory), true);
        }
    }

    void AnswerChunksUntilDone()
    {
        // The x87 control word belongs to each thread.
        if (const std::string problem = CheckFloatingPointEnvironment(); !problem.empty()) {
            Fail(CannotCalculate(problem), true);
            return;
        }
        LineAnswerer answerer;
        for (;;) {
            Chunk* chunk;
            {
                std::unique_lock lock(mutex_);
                workReady_.wait(lock, [this] { return stop_ || taken_ < filled_ || inputEnded_; });
                if (stop_ || taken_ == filled_)
                    return;
                chunk = &ring_[taken_++ % ring_.size()];
            }
            AnswerChunk(*chunk, answerer);
        }
    }

    // Answers a chunk taken from the ring, then writes what is done in order.
    void AnswerChunk(Chunk& chunk, LineAnswerer& answerer)
    {
        chunk.output.clear();
        if (chunk.overlongFirst)
            LineAnswerer::AnswerOverlong(chunk.output);
        const char* line = chunk.input.data() + chunk.begin;
        const char* end = chunk.input.data() + chunk.end;
        while (line < end) {
            const auto* newline =
                static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
            answerer.Answer(line, static_cast<std::size_t>(newline - line), chunk.output);
            line = newline + 1;
        }
        std::unique_lock lock(mutex_);
        chunk.done = true;
        if (!writing_)
            WriteDoneChunks(lock);
    }

    // The reader's own share of the answering: the chunks no worker has
    // taken yet, answered in its own thread, without a hand-over.
    void AnswerUntakenChunks()
    {
        for (;;) {
            Chunk* chunk;
            {
                std::lock_guard lock(mutex_);
                if (stop_ || taken_ == filled_)
                    return;
                chunk = &ring_[taken_++ % ring_.size()];
            }
            AnswerChunk(*chunk, readerAnswerer_);
        }
    }

    // Writes the answers of the chunks that are done, in input order, as
    // far as they go: whichever worker finishes the oldest unwritten chunk
    // writes it and the finished ones after it, while the others go on
    // calculating. Called with the lock held; it is let go while writing.
    void WriteDoneChunks(std::unique_lock<std::mutex>& lock)
    {
        writing_ = true;
        while (!stop_ && written_ < filled_ && ring_[written_ % ring_.size()].done) {
            const Chunk& chunk = ring_[written_ % ring_.size()];
            lock.unlock();
            const bool written = WriteAll(chunk.output);
            lock.lock();
            if (!written)
                break;
            ++written_;
            // The reader is woken once half the ring is free, not for every
            // chunk: each wake-up costs a system call on both sides.
            if (readerWaiting_ && filled_ - written_ <= ring_.size() / 2)
                slotFree_.notify_one();
        }
        writing_ = false;
    }

    // Writes all of data, whole lines, waiting whenever a non-blocking
    // descriptor is full. On an error the answers end at the last whole line.
    bool WriteAll(std::string_view data)
    {
        std::size_t done = 0;
        while (done < data.size()) {
            const ssize_t written = ::write(out_, data.data() + done, data.size() - done);
            if (written >= 0) {
                done += static_cast<std::size_t>(written);
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd waitFor{out_, POLLOUT, 0};
                if (::poll(&waitFor, 1, -1) >= 0 || errno == EINTR)
                    continue;
            } else if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            CutPartialLine(data.substr(0, done));
            Fail(ErrorText(Translatable("cannot write the answers: %1"), error), true);
            return false;
        }
        return true;
    }

    // A full disk takes the start of a line and refuses the rest: where the
    // answers go to a file, the piece of a line is cut off again. (A pipe or
    // terminal cannot take it back, but an error there means nobody reads.)
    void CutPartialLine(std::string_view written)
    {
        const std::size_t partial = written.size() - (written.rfind('\n') + 1);  // npos + 1 is 0
        struct stat file;
        if (partial == 0 || ::fstat(out_, &file) != 0 || !S_ISREG(file.st_mode))
            return;
        const off_t end = ::lseek(out_, 0, SEEK_CUR);
        if (end >= static_cast<off_t>(partial)) {
            [[maybe_unused]] const int cut = ::ftruncate(out_, end - static_cast<off_t>(partial));
        }
    }

    const int in_, out_;
    int wake_ = -1;  // readable once the run must stop

    std::mutex mutex_;
    std::condition_variable workReady_, slotFree_;
    std::vector<Chunk> ring_;
    const std::size_t workers_;      // jobs that can be busy at once, the reader's included
    std::size_t workerThreads_ = 0;  // the threads started besides the reader
    LineAnswerer readerAnswerer_;
    // Chunks handed to the workers, taken by them, and written, counted from
    // the start; chunk n lives in ring_[n % ring_.size()].
    std::uint64_t filled_ = 0, taken_ = 0, written_ = 0;
    bool inputEnded_ = false;
    bool stop_ = false;
    bool writing_ = false;        // a worker is writing answers
    bool readerWaiting_ = false;  // the reader waits for a free chunk
    std::string failure_;
};

}  // namespace

std::string BatchAnswer(std::string_view line)
{
    std::string padded(line);
    padded.append(kLinePadding, ' ');
    std::string answer;
    LineAnswerer().Answer(padded.data(), line.size(), answer);
    answer.pop_back();
    return answer;
}

unsigned AvailableCores()
{
    cpu_set_t cores;
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0)
        return static_cast<unsigned>(CPU_COUNT(&cores));
    const unsigned all = std::thread::hardware_concurrency();
    return all > 0 ? all : 1;
}

std::string RunBatchOnDescriptors(int in, int out, unsigned jobs)
{
    try {
        return Pipeline(in, out, jobs).Run();
    } catch (const std::bad_alloc&) {
        return Translated(kOutOfMemory);
    }
}

std::string RunBatch(std::istream& in, std::ostream& out, unsigned jobs)
{
    // The streams are pumped through a socket and a pipe to the descriptor
    // reader: one way of answering, whoever calls.
    int input[2], output[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0)
        return ErrorText(Translatable("cannot start: %1"), errno);
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return ErrorText(Translatable("cannot start: %1"), errno);
    }
    std::thread feeder([&in, end = input[1]] {
        char block[1 << 14];
        while (in.read(block, sizeof block) || in.gcount() > 0) {
            std::string_view data(block, static_cast<std::size_t>(in.gcount()));
            while (!data.empty()) {
                const ssize_t sent = ::send(end, data.data(), data.size(), MSG_NOSIGNAL);
                if (sent < 0 && errno == EINTR)
                    continue;
                if (sent <= 0)
                    return;  // the run has ended early
                data.remove_prefix(static_cast<std::size_t>(sent));
            }
        }
        ::shutdown(end, SHUT_WR);
    });
    std::thread drainer([&out, end = output[0]] {
        char block[1 << 14];
        for (ssize_t count; (count = ::read(end, block, sizeof block)) != 0;) {
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                break;
            out.write(block, count);
        }
        out.flush();
    });
    const std::string failure = RunBatchOnDescriptors(input[0], output[1], jobs);
    ::close(output[1]);
    ::shutdown(input[0], SHUT_RDWR);
    feeder.join();
    drainer.join();
    for (const int end : {input[0], input[1], output[0]})
        ::close(end);
    return failure;
}

}  // namespace vexno
