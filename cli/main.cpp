// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "calc/ExitStatus.h"
#include "calc/Fpu.h"
#include "calc/Translation.h"
#include "cli/CheckedOutput.h"
#include "cli/CliOptions.h"

int main(int argc, char** argv)
{
    vexno::BindCatalogues("/proc/self/exe");
    if (const std::string problem = vexno::CheckFloatingPointEnvironment(); !problem.empty()) {
        std::cerr << "vexno-calc: cannot calculate here: " << problem << '\n';
        return vexno::kExitCalcFailed;
    }
    // A reader that went away is a failed write like a full disk: the write
    // reports EPIPE and the program ends with a message and status 1, as its
    // manual says, instead of dying silently of SIGPIPE with status 141.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    // Standard output through a buffer that keeps why a write failed; the
    // standard one forgets it.
    vexno::DescriptorOutput output(STDOUT_FILENO);
    std::streambuf* const standard = std::cout.rdbuf(&output);
    const int status = vexno::RunCli(argc, argv, std::cin, std::cout, std::cerr);
    std::cout.rdbuf(standard);
    return status;
}
