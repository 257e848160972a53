#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets from the running program, taken from outside
over AT-SPI (run by with-atspi.sh): the names and roles it reads, and the
events it hears after a calculation (the required gain) and after a failed
one (the failure's message).

Run with the system Python; needs python3-gi and gir1.2-atspi-2.0.
"""
import os

# reader asks for the AT-SPI version Atspi is then imported in.
from reader import APP, Listener, application, check, find, need, press, pump, run, wait_for
from gi.repository import Atspi  # noqa: E402


def main():
    app = wait_for(application, f"the program {APP} on the accessibility bus")
    need(app, "frame", "Vexno Antenna Calculator")

    # What a screen reader reads.
    height = need(app, "spin button", "H, transmitter antenna height, m")
    check("a spin box is a spin button with its value", Atspi.Value.get_current_value(height) == 450)
    check("the root label reads as words", find(app, "label", "square root of h over H") is not None)
    check("the two notes are named",
          find(app, "text", "Note on the gain") is not None
          and find(app, "text", "Note on decimal separators") is not None)

    listener = Listener()
    pump(0.5)  # the program learns of the new listener from the registry

    # A calculation: the required gain is announced.
    calculate = need(app, "push button", "Calculate!")
    press(calculate)
    heard = wait_for(lambda: listener.notification("Required gain:"), "the announcement of the gain")
    check(f"after Calculate the screen reader hears {heard!r}", heard == "Required gain: -143 dB.")

    # A failed calculation: its message is announced, and its box shows.
    m_box = need(app, "text", starts="m, coefficient")
    Atspi.EditableText.set_text_contents(m_box, "abc")
    press(calculate)
    heard = wait_for(lambda: listener.notification("Calculation failed"), "the announcement of the failure")
    check(f"after a failed Calculate the screen reader hears {heard!r}",
          heard.startswith("Calculation failed. 'abc' is not a valid floating point value.")
          and "m must be a number" in heard)
    ok = wait_for(lambda: find(app, "push button", "OK"), "the error box's OK button")
    press(ok)
    wait_for(lambda: find(app, "push button", "OK") is None, "the error box to close")

    # Application > Exit ends the program.
    exit_entry = need(app, "menu item", "Exit")
    press(exit_entry)
    pid = int(os.environ["APP_PID"])
    wait_for(lambda: not os.path.exists(f"/proc/{pid}") or open(f"/proc/{pid}/stat").read().split()[2] == "Z",
             "the program to end after Exit")
    print("ok: Exit ends the program", flush=True)


if __name__ == "__main__":
    run(main)
