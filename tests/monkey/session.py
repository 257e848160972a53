#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A scripted session with the real program, step by step as a user would:
start, a calculation, each secondary window opened and closed, the About
box, both warnings, the error box of a failed calculation, and Exit with
the three secondary windows and a warning open.

Run against the AddressSanitizer build it is the leak check: the program
must end with exit code 0 and without any sanitizer report (LeakSanitizer
reports at exit; leaks inside third-party libraries are suppressed by
lsan.supp, each entry with its reason).

    session.py PROGRAM [--log DIR] [--display :N]
"""

import argparse
import os
import sys
import time

# Run from the source tree: leave no compiled files there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import antenna  # noqa: E402
import xdriver  # noqa: E402
from xdriver import Failure  # noqa: E402


def step(what):
    print(f"-- {what}", flush=True)


def run(app):
    xs = app.xs
    app.calibrate_menu_bar()

    step("the inputs read back through the clipboard as loaded")
    app.check_inputs({name: antenna.INPUTS[name][5] for name in ("H", "R", "m", "L")})

    step("a calculation writes the results")
    before = app.results_image()
    # The C locale's decimal separator is the point.
    app.set_input("m", "0.63")
    app.set_input("beta*", "0.1")
    app.press("Calculate!")
    first = app.results_image()
    if first == before:
        raise Failure("Calculate! left the results as they were")
    app.choose("Application", "Calculate")
    if app.results_image() != first:
        raise Failure("Application > Calculate gave other results than Calculate! for the same inputs")

    step("f? opens the channel table; scrolled; Close hides it")
    app.press("f?")
    table = app.wait_for(lambda g: "table" in g, "f? did not show the channel table")["table"][0]
    xs.move(*app.window_point(table, antenna.TABLE_SCROLL_BOX))
    for _ in range(5):
        xs.button(5, True)
        xs.button(5, False)
    xs.click(*app.window_point(table, antenna.TABLE_CLOSE))
    app.wait_for(lambda g: "table" not in g, "Close did not hide the channel table")

    step("m? opens the chart; Close hides it")
    app.press("m?")
    chart = app.wait_for(lambda g: "chart" in g, "m? did not show the chart")["chart"][0]
    xs.click(*app.window_point(chart, antenna.CHART_CLOSE))
    app.wait_for(lambda g: "chart" not in g, "Close did not hide the chart")

    step("Help > Help opens the help text; typing in it; the close box hides it")
    app.choose("Help", "Help")
    help_window = app.wait_for(lambda g: "help" in g, "Help > Help did not show the help window")["help"][0]
    xs.raise_and_focus(help_window)
    for key in ("Page_Down", "Down", "x", "End", "ctrl+End", "BackSpace"):
        xs.key(key)
    xs.request_close(help_window)
    app.wait_for(lambda g: "help" not in g, "the close box did not hide the help window")

    step("Help > About shows the About box; Enter ends it")
    app.choose("Help", "About")
    about = app.wait_for(lambda g: "about" in g, "Help > About did not show the About box")["about"][0]
    xs.raise_and_focus(about)
    xs.key("Return")
    app.wait_for(lambda g: "about" not in g, "Enter did not end the About box")

    step("R = 0 and f = 0 bring both warnings, one after the other")
    app.set_input("R", "0")
    app.set_input("f", "0")
    app.press("Calculate!")
    for which in ("R", "f"):
        box = app.wait_for(lambda g: "warning" in g, f"no warning for {which}")["warning"][0]
        xs.raise_and_focus(box)
        xs.key("Return")
        app.wait_for(lambda g: "warning" not in g or g["warning"][0].id != box.id,
                     f"Enter did not close the warning for {which}")
    app.set_input("R", "1")
    app.set_input("f", "500")

    step("m that does not read brings the error box; OK ends it")
    app.set_input("m", "abc")
    app.press("Calculate!")
    box = app.wait_for(lambda g: "error" in g, "no error box for m = abc")["error"][0]
    xs.raise_and_focus(box)
    xs.key("Return")
    app.wait_for(lambda g: "error" not in g, "Enter did not close the error box")
    app.set_input("m", "0.63")

    step("Application > Exit with the three secondary windows and a warning open")
    app.press("f?")
    app.press("m?")
    app.choose("Help", "Help")
    app.set_input("R", "0")
    app.press("Calculate!")
    app.wait_for(lambda g: all(c in g for c in ("table", "chart", "help", "warning")),
                 "the three secondary windows and the warning for R did not show together")
    # The warning runs its own event loop inside the calculation: Exit
    # arrives there and the calculation has to finish on the way out.
    app.choose("Application", "Exit", ends_program=True)
    code = app.program.wait(60)
    if code is None:
        raise Failure("the program did not end after Application > Exit\n" + app.program.stacks())
    app.ended_cleanly(code, "Application > Exit")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--log", help="folder for the program's output (default: a new temporary one)")
    parser.add_argument("--display", help="an X display to use instead of a private Xvfb")
    parser.add_argument("--suppressions", default=xdriver.default_suppressions())
    parser.add_argument("--answer-timeout", type=float, default=30,
                        help="seconds the program may take to answer before it counts as hung")
    args = parser.parse_args()

    log_dir = args.log or xdriver.temporary_directory("vexno-session-")
    os.makedirs(log_dir, exist_ok=True)
    log_path = os.path.join(log_dir, "program.log")
    screen = None if args.display else xdriver.VirtualDisplay()
    app = xs = None
    started = time.monotonic()
    try:
        xs = xdriver.XSession(args.display or screen.name)
        app = antenna.Antenna(xs, args.program, log_path, args.answer_timeout, args.suppressions)
        run(app)
    except Failure as failure:
        print(f"FAIL: {failure}")
        shot = os.path.join(log_dir, "failure.png")
        if xs and xs.screenshot(shot):
            print(f"screen at the failure: {shot}")
        if app:
            app.program.kill()
        print(f"program output: {log_path}")
        print("0 passed, 1 failed")
        return 1
    finally:
        if screen:
            screen.close()
    print(f"ok: session ended with exit code 0 and no sanitizer report ({time.monotonic() - started:.1f} s)")
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
