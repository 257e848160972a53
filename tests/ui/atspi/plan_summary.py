#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets from the reception plan window, taken from
outside over AT-SPI (run by with-atspi.sh with a plan to open): the
summary's sentences as the summary's name, announced again after a cell
is edited from the keyboard; the chart's description and its data as a
table; the focus in the new row's name after Add.

Run with the system Python; needs python3-gi and gir1.2-atspi-2.0.
"""
# reader asks for the AT-SPI version Atspi is then imported in.
from reader import APP, Listener, application, check, find, need, press, pump, run, wait_for
from gi.repository import Atspi  # noqa: E402

XK_Right = 0xFF53
XK_Return = 0xFF0D


def keys(*symbols):
    for symbol in symbols:
        Atspi.generate_keyboard_event(symbol, None, Atspi.KeySynthType.SYM)


def main():
    app = wait_for(application, f"the program {APP} on the accessibility bus")
    need(app, "frame", starts="Reception Plan")

    summary = need(app, "label", description="Summary")
    before = summary.get_name()
    check(f"the summary reads its sentences: {before!r}", before.startswith("An antenna with amplifier of at least"))
    chart = need(app, "chart", "Required gain against distance")
    check("the chart describes what it draws",
          chart.get_description().startswith("Required gain against distance: Tower A needs"))
    need(app, "page tab", "Chart data")
    figures = need(app, "table", "Chart data")
    rows = Atspi.Table.get_n_rows(figures)
    last = Atspi.Table.get_accessible_at(figures, rows - 1, 0)
    check(f"the chart data ends with {last.get_name()!r}", last is not None and "least gain for all" in last.get_name())

    listener = Listener()
    pump(0.5)  # the program learns of the new listener from the registry

    # Tower C decides (13 dB at 60 km). From its gain cell, four columns to
    # the right is its R; typing there edits it, Return takes it.
    stations = need(app, "table", "Stations")
    gain = need(stations, "table cell", starts="gain, dB: 13")
    extents = Atspi.Component.get_extents(gain, Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(extents.x + extents.width // 2, extents.y + extents.height // 2, "b1c")
    wait_for(lambda: listener.focused("table cell", "gain, dB: 13"), "the gain cell to take the focus")
    keys(XK_Right, XK_Right, XK_Right, XK_Right)
    wait_for(lambda: listener.focused("table cell", "R, km: 60"), "the focus to reach R")
    Atspi.generate_keyboard_event(0, "30", Atspi.KeySynthType.STRING)
    keys(XK_Return)

    heard = wait_for(lambda: listener.notification("An antenna with amplifier"), "the new summary's announcement")
    check(f"after the edit the screen reader hears {heard!r}", heard != before and "Tower C" not in heard)
    check("the summary's name is what was announced", summary.get_name() == heard)

    # Add: the focus is in the new row's name.
    press(need(app, "push button", "Add"))
    name = wait_for(lambda: listener.focused("table cell", "station: Station"), "the focus in the new row")
    check(f"after Add the focus is in {name!r}", name == "station: Station 6")


if __name__ == "__main__":
    run(main)
