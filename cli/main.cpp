// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "calc/Fpu.h"
#include "calc/Translation.h"
#include "cli/CliOptions.h"

int main(int argc, char** argv)
{
    vexno::BindCatalogues("/proc/self/exe");
    if (const std::string problem = vexno::CheckFloatingPointEnvironment(); !problem.empty()) {
        std::cerr << "vexno-calc: cannot calculate here: " << problem << '\n';
        return 1;
    }
    std::ios::sync_with_stdio(false);
    return vexno::RunCli(argc, argv, std::cin, std::cout, std::cerr);
}
