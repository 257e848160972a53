#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets from the running program, taken from outside
over AT-SPI (run by with-atspi.sh): the names and roles it reads, and the
events it hears after a calculation (the required gain) and after a failed
one (the failure's message).

Run with the system Python; needs python3-gi and gir1.2-atspi-2.0.
"""
import os
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)

APP = "vexno-antenna"
TIMEOUT = 30.0  # seconds; a busy machine may be slow, nothing here waits for no reason


class Failure(Exception):
    pass


def pump(seconds):
    """Lets the AT-SPI client library take in events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(condition, what, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = condition()
        except GLib.Error:
            found = None
        if found:
            return found
        pump(0.1)
    raise Failure(f"waited {timeout:.0f} s for {what}")


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == APP and app.get_child_count() > 0:
            app.set_cache_mask(Atspi.Cache.NONE)  # always ask the program itself
            return app
    return None


def walk(accessible):
    stack = [accessible]
    while stack:
        node = stack.pop()
        yield node
        try:
            count = node.get_child_count()
        except GLib.Error:
            continue
        for i in reversed(range(count)):
            try:
                child = node.get_child_at_index(i)
            except GLib.Error:
                continue
            if child is not None:
                stack.append(child)


def find(app, role, name=None, starts=None):
    for node in walk(app):
        try:
            if node.get_role_name() != role:
                continue
            text = node.get_name() or ""
        except GLib.Error:
            continue
        if (name is None or text == name) and (starts is None or text.startswith(starts)):
            return node
    return None


def need(app, role, name=None, starts=None):
    node = wait_for(lambda: find(app, role, name, starts), f"a {role} named {name or starts!r}")
    return node


def press(node):
    if not Atspi.Action.do_action(node, 0):
        raise Failure(f"{node.get_role_name()} {node.get_name()!r} could not be pressed")


class Listener:
    """Every event a screen reader would be sent, as (type, detail1, role, name)."""

    KINDS = ("object:state-changed:showing", "object:property-change:accessible-name", "object:text-changed",
             "window:create", "window:activate")

    def __init__(self):
        self.heard = []
        self.listener = Atspi.EventListener.new(self.on_event)
        for kind in self.KINDS:
            self.listener.register(kind)

    def on_event(self, event):
        try:
            role, name = event.source.get_role_name(), event.source.get_name()
        except GLib.Error:
            role, name = "?", "?"
        self.heard.append((event.type, event.detail1, role, name))

    def notification(self, starts):
        """A notification shown with a name that starts so."""
        for kind, detail, role, name in self.heard:
            if kind.startswith("object:state-changed:showing") and detail == 1 and role == "notification" \
                    and name.startswith(starts):
                return name
        return None


def check(what, condition):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}", flush=True)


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
    try:
        main()
    except (Failure, GLib.Error) as error:
        print(f"FAIL: {error}", file=sys.stderr)
        sys.exit(1)
