// SPDX-License-Identifier: GPL-3.0-or-later
// The real vexno-calc in batch mode, on the descriptors a caller can give
// it: its exit status and message when input or output fails, usage errors,
// and answers that keep pace with a writer sending one line at a time.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Passed to posix_spawn so the child gets the test's own environment.
extern char** environ;

namespace {

// status is the exit code, or 128 plus the signal number when a signal ended the child. err is
// everything it wrote to standard error.
struct Finished {
    int status = -1;
    std::string err;
};

// Reads until end of file or a read error (count <= 0), so it blocks until every writer of fd has
// closed it. A read error simply ends the text.
std::string ReadAll(int fd)
{
    std::string text;
    char block[4096];
    for (ssize_t count; (count = ::read(fd, block, sizeof block)) > 0;)
        text.append(block, static_cast<std::size_t>(count));
    return text;
}

// Starts vexno-calc with the arguments; prepare sets up its standard input
// and output. Standard error is collected.
pid_t Start(std::vector<std::string> args,
            const std::function<void(posix_spawn_file_actions_t&)>& prepare,
            int& errRead)
{
    // The program path is argv[0] and is also the path that is spawned.
    args.insert(args.begin(), VEXNO_CALC_PATH);
    std::vector<char*> argv;
    // The pointers point into args, which outlives the spawn because it lives until Start returns.
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int err[2];
    // With O_CLOEXEC on both ends, only the descriptor 2 made by dup2 survives in the child.
    EXPECT_EQ(::pipe2(err, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The caller's actions, for descriptors 0 and 1, run before standard error is redirected,
    // because the actions apply in the order they were added.
    prepare(actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    pid_t pid = -1;
    EXPECT_EQ(::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    // The parent then closes its write end of the stderr pipe, so ReadAll on errRead reaches end
    // of file once the child exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(err[1]);
    errRead = err[0];
    return pid;
}

// Standard error is drained before waitpid, so a child that writes a lot of it cannot stay blocked
// on a full pipe while the parent waits.
Finished Wait(pid_t pid, int errRead)
{
    Finished finished;
    finished.err = ReadAll(errRead);
    ::close(errRead);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // For example, a child killed by SIGPIPE (13) gives 141.
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return finished;
}

Finished RunCalc(std::vector<std::string> args, const std::function<void(posix_spawn_file_actions_t&)>& prepare)
{
    int errRead;
    const pid_t pid = Start(std::move(args), prepare, errRead);
    return Wait(pid, errRead);
}

// A file of cases, many enough to fill any pipe.
std::string CasesFile()
{
    const std::string path = testing::TempDir() + "vexno-batch-cases.jsonl";
    std::string cases;
    // R cycles through 0..69, so every 70th case is R = 0 with its warning, and all the others are
    // plain cases.
    for (int i = 0; i < 20000; ++i)
        cases += "{\"id\":" + std::to_string(i) + ",\"R\":\"" + std::to_string(i % 70) + "\"}\n";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_EQ(::write(fd, cases.data(), cases.size()), static_cast<ssize_t>(cases.size()));
    ::close(fd);
    return path;
}

TEST(BatchProcess, ReadAndWriteErrorsEndWithAMessageAndStatusOne)
{
    const std::string cases = CasesFile();
    // The read end is closed at once, so any write to unread[1] fails with a broken pipe while
    // SIGPIPE is ignored.
    int unread[2];
    ASSERT_EQ(::pipe2(unread, O_CLOEXEC), 0);
    ::close(unread[0]);
    using Actions = posix_spawn_file_actions_t;
    const struct {
        const char* what;
        std::function<void(Actions&)> prepare;
        const char* message;
    } faults[] = {
        {"input a directory", [](Actions& a) { posix_spawn_file_actions_addopen(&a, 0, "/", O_RDONLY, 0); },
         "vexno-calc: cannot read the input: Is a directory\n"},
        {"input closed", [](Actions& a) { posix_spawn_file_actions_addclose(&a, 0); },
         "vexno-calc: cannot read the input: Bad file descriptor\n"},
        {"output /dev/full",
         [&](Actions& a) {
             // The input is the cases file, so the run gets far enough to write answers into the
             // failing output.
             posix_spawn_file_actions_addopen(&a, 0, cases.c_str(), O_RDONLY, 0);
             posix_spawn_file_actions_addopen(&a, 1, "/dev/full", O_WRONLY, 0);
         },
         "vexno-calc: cannot write the answers: No space left on device\n"},
        {"output closed",
         [&](Actions& a) {
             posix_spawn_file_actions_addopen(&a, 0, cases.c_str(), O_RDONLY, 0);
             posix_spawn_file_actions_addclose(&a, 1);
         },
         "vexno-calc: cannot write the answers: Bad file descriptor\n"},
        {"output a pipe nobody reads, SIGPIPE ignored",
         [&](Actions& a) {
             posix_spawn_file_actions_addopen(&a, 0, cases.c_str(), O_RDONLY, 0);
             // Standard output becomes the write end of the pipe whose reader is already gone.
             posix_spawn_file_actions_adddup2(&a, unread[1], 1);
         },
         "vexno-calc: cannot write the answers: Broken pipe\n"},
    };
    // An ignored signal stays ignored in the child.
    const auto previous = ::signal(SIGPIPE, SIG_IGN);
    for (const auto& [what, prepare, message] : faults) {
        // The run uses two jobs, so the failure must also be reported when more than one job is
        // running.
        const Finished run = RunCalc({"--batch", "--jobs", "2"}, prepare);
        EXPECT_EQ(run.status, 1) << what;
        EXPECT_EQ(run.err, message) << what;
    }
    ::signal(SIGPIPE, previous);
    ::close(unread[1]);
}

TEST(BatchProcess, CaseOptionsWithBatchAndBadSeparatorsAreUsageErrors)
{
    // Empty input and discarded output: a run that passes the option checks ends at once with
    // status 0.
    const auto noInput = [](posix_spawn_file_actions_t& a) {
        posix_spawn_file_actions_addopen(&a, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&a, 1, "/dev/null", O_WRONLY, 0);
    };
    // Each of these is a usage error with status 2: a case option or --sep together with --batch,
    // --jobs without --batch, or a separator that is a digit, a sign, an exponent letter, a
    // control byte, two characters, a lone high byte or nothing.
    const std::vector<std::vector<std::string>> usage = {
        {"--batch", "--H", "450"},
        {"--batch", "--band", "I"},
        {"--batch", "--sep", ","},
        {"--batch", "--m", "0,63"},
        {"--jobs", "2"},
        {"--sep", "0"},
        {"--sep", "-"},
        {"--sep", "e"},
        {"--sep", "\x1b"},
        {"--sep", ",,"},
        {"--sep", "\xff"},
        {"--sep", ""},
    };
    for (const std::vector<std::string>& args : usage) {
        const Finished run = RunCalc(args, noInput);
        EXPECT_EQ(run.status, 2) << args[0] << ' ' << args[1];
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << "the message shows the separator escaped";
    }
    // A separator beyond ASCII is accepted, and so is an m written with it.
    EXPECT_EQ(RunCalc({"--sep", "\xD9\xAB", "--m",
                       "0\xD9\xAB"
                       "63"},
                      noInput)
                  .status,
              0);
    // --jobs is accepted together with --batch, and empty input ends with status 0.
    EXPECT_EQ(RunCalc({"--batch", "--jobs", "3"}, noInput).status, 0);
}

TEST(BatchProcess, EachAnswerComesBeforeTheNextLineIsSent)
{
    // in feeds the child's standard input and out carries its standard output.
    int in[2], out[2];
    ASSERT_EQ(::pipe2(in, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    int errRead;
    const pid_t pid = Start(
        {"--batch", "--jobs", "2"},
        [&](posix_spawn_file_actions_t& a) {
            posix_spawn_file_actions_adddup2(&a, in[0], 0);
            posix_spawn_file_actions_adddup2(&a, out[1], 1);
        },
        errRead);
    ::close(in[0]);
    ::close(out[1]);
    // Holds bytes that have been read but not yet taken as a whole answer.
    std::string pending;
    for (int i = 0; i < 20; ++i) {
        // Every third line is blank. It still gets an answer, with a null id.
        const std::string line = i % 3 == 2 ? "\n" : "{\"id\":" + std::to_string(i) + "}\n";
        ASSERT_EQ(::write(in[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        // Waits for the answer; the limit only keeps a broken build from hanging.
        while (pending.find('\n') == std::string::npos) {
            pollfd readable{out[0], POLLIN, 0};
            // poll must report the output readable before the next line is written, which shows
            // the answer is not held back until input ends.
            ASSERT_EQ(::poll(&readable, 1, 60000), 1) << "no answer to line " << i << " while input stays open";
            char block[4096];
            const ssize_t count = ::read(out[0], block, sizeof block);
            ASSERT_GT(count, 0);
            pending.append(block, static_cast<std::size_t>(count));
        }
        const std::size_t end = pending.find('\n');
        const nlohmann::json answer = nlohmann::json::parse(pending.substr(0, end));
        pending.erase(0, end + 1);
        EXPECT_EQ(answer["id"], i % 3 == 2 ? nlohmann::json() : nlohmann::json(i));
        // pending being empty shows the child wrote no more than one answer for the line.
        EXPECT_TRUE(pending.empty());
    }
    ::close(in[1]);
    // After standard input closes, no more output arrives, so nothing was held back or invented.
    EXPECT_EQ(ReadAll(out[0]), "");
    ::close(out[0]);
    const Finished finished = Wait(pid, errRead);
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.err, "");
}

}  // namespace
