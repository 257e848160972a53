# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI tests share: the program found on the accessibility bus,
widgets found by role and name as a screen reader finds them, and the
events a screen reader would be sent, recorded.

Run with the system Python; needs python3-gi and gir1.2-atspi-2.0.
"""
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


def find(app, role, name=None, starts=None, description=None):
    for node in walk(app):
        try:
            if node.get_role_name() != role:
                continue
            text = node.get_name() or ""
            if description is not None and node.get_description() != description:
                continue
        except GLib.Error:
            continue
        if (name is None or text == name) and (starts is None or text.startswith(starts)):
            return node
    return None


def need(app, role, name=None, starts=None, description=None):
    return wait_for(lambda: find(app, role, name, starts, description),
                    f"a {role} named {name or starts or description!r}")


def press(node):
    if not Atspi.Action.do_action(node, 0):
        raise Failure(f"{node.get_role_name()} {node.get_name()!r} could not be pressed")


class Listener:
    """Every event a screen reader would be sent, as (type, detail1, role, name)."""

    KINDS = ("object:state-changed:showing", "object:state-changed:focused", "object:property-change:accessible-name",
             "object:text-changed", "window:create", "window:activate")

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

    def focused(self, role, starts):
        """The last widget of the role that took the focus, if its name starts so."""
        for kind, detail, heard_role, name in reversed(self.heard):
            if kind.startswith("object:state-changed:focused") and detail == 1 and heard_role == role:
                return name if name.startswith(starts) else None
        return None


def check(what, condition):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}", flush=True)


def run(main):
    try:
        main()
    except (Failure, GLib.Error) as error:
        print(f"FAIL: {error}", file=sys.stderr)
        sys.exit(1)
