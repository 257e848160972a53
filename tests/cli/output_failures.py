#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every mode of the real vexno-calc ends with status 1 and a message when its
standard output cannot be written: /dev/full, a closed descriptor, and a
pipe whose reader has gone, with SIGPIPE at its default as a shell leaves it.

Usage: output_failures.py VEXNO-CALC
"""
import os
import subprocess
import sys
import tempfile

calc = sys.argv[1]
failures = []

with tempfile.TemporaryDirectory() as work:
    plan = os.path.join(work, "p.vexplan")
    with open(plan, "w", encoding="utf-8") as file:
        file.write('{"format": "vexno-plan", "version": 1, "site": {}, "stations": [{"name": "A"}]}\n')
    modes = [
        (["--sep", "."], "output"),
        (["--sep", ".", "--json"], "output"),
        (["--help"], "output"),
        (["--version"], "output"),
        (["plan", plan], "output"),
        (["plan", "--csv", plan], "output"),
        (["plan", "--json", plan], "output"),
        (["plan", "--help"], "output"),
        (["--batch"], "answers"),
    ]

    def close_stdout():
        os.close(1)

    full = os.open("/dev/full", os.O_WRONLY)

    for args, what in modes:
        read_end, write_end = os.pipe()
        os.close(read_end)
        outputs = [
            ("/dev/full", {"stdout": full}, "No space left on device"),
            ("closed", {"stdout": subprocess.DEVNULL, "preexec_fn": close_stdout}, "Bad file descriptor"),
            # restore_signals (the default) gives the program SIGPIPE at its default.
            ("no reader", {"stdout": write_end}, "Broken pipe"),
        ]
        for name, redirect, reason in outputs:
            run = subprocess.run([calc] + args, input=b'{"id":1}\n', stderr=subprocess.PIPE, **redirect)
            wanted = f"vexno-calc: cannot write the {what}: {reason}\n".encode()
            if run.returncode != 1 or not run.stderr.endswith(wanted):
                failures.append(f"{' '.join(args)} to {name}: status {run.returncode}, stderr {run.stderr!r}")
        os.close(write_end)
    os.close(full)

for failure in failures:
    print("FAIL:", failure)
print(f"{len(modes) * 3 - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
