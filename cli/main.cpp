// SPDX-License-Identifier: GPL-3.0-or-later
#include <libintl.h>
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
#ifdef __GLIBC__
    // Where a catalogue of the program speaks the user's language, the C
    // library's reasons (strerror) that the messages quote come in UTF-8
    // like the rest, not spelled out in ASCII as the C character set has
    // them; elsewhere they stay as they were. The empty message id fetches
    // a catalogue's header, which is there only when the catalogue is.
    const char* const header = "";
    if (vexno::MessagesTranslated() && *dgettext(vexno::kTextDomain, header) != '\0')
        bind_textdomain_codeset("libc", "UTF-8");
#endif
    if (const std::string problem = vexno::CheckFloatingPointEnvironment(); !problem.empty()) {
        std::cerr << "vexno-calc: "
                  << vexno::Substitute(vexno::Translated("cannot calculate here: %1"), {vexno::Translated(problem)})
                  << '\n';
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
