# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real vexno-antenna program on a private X display.

Everything goes through the X server, as a user's input would: XTEST for
the mouse and the keyboard, the CLIPBOARD selection to read an input back,
window images for the results. There is no window manager on the display,
so this module does the little a click-to-focus one would: it raises and
focuses a window that is clicked, and asks a window to close by
WM_DELETE_WINDOW, as a title-bar close box does.

"Does the program still answer?" is asked with _NET_WM_PING, which Qt
answers on its user-interface thread (Antenna.answers sends two in a row,
which also tells that all earlier input has been handled).
"""

import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

from Xlib import X, XK, Xatom, display, error, protocol
from Xlib.protocol import request
from Xlib.ext import xtest

MAIN_TITLE = "Vexno Antenna Calculator"
ABOUT_TITLE = "About the Vexno Antenna calculator"
TABLE_TITLE = "TV Channels Table"
CHART_TITLE = "Choose m:"
HELP_TITLE = "Help"
WARNING_TITLE = "Attention!"

# Sanitizer reports that fail a run when they appear in the program's output.
SANITIZER_MARKERS = (
    "ERROR: AddressSanitizer",
    "ERROR: LeakSanitizer",
    "runtime error:",
    "ERROR: UndefinedBehaviorSanitizer",
)


# Qt's warnings about misuse of its API by the program (painting outside a
# paint event, broken connections, timers or layouts used wrongly): they fail a
# run too, since each points at a fault of ours.
QT_MISUSE_MARKERS = (
    "QPainter::", "QWidget::", "QObject::", "QLayout", "QBasicTimer", "QSocketNotifier",
    "QMetaObject::", "QCoreApplication::", "QApplication::", "QAction::",
)


class Failure(Exception):
    """The program misbehaved; the message says how."""


class VirtualDisplay:
    """An Xvfb server on a free display number, ended on close()."""

    def __init__(self, size="1280x1024x24"):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            # -noreset: the server would otherwise reset, refusing connections,
            # each time its last client leaves, e.g. between two program runs.
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                self.process.kill()
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Window:
    """A mapped top-level window of the program, as seen at one moment."""

    def __init__(self, xwin, title, x, y, width, height, popup):
        self.xwin = xwin
        self.id = xwin.id
        self.title = title
        self.x, self.y, self.width, self.height = x, y, width, height
        self.popup = popup  # override-redirect: a menu or a tool tip

    def __repr__(self):
        kind = "popup" if self.popup else repr(self.title)
        return f"<{kind} 0x{self.id:x} {self.width}x{self.height}+{self.x}+{self.y}>"


class XSession:
    """One connection to the display, with input, windows, ping and clipboard."""

    def __init__(self, display_name):
        self.d = display.Display(display_name)
        self.root = self.d.screen().root
        # Ping answers are sent to the root window with this mask.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        self.atoms = {}
        self.ping_serial = 0
        self.events = 0  # button and key presses sent
        self.scratch_keycode = self._free_keycode()
        self.selection_window = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.d.sync()

    def atom(self, name):
        if name not in self.atoms:
            self.atoms[name] = self.d.intern_atom(name)
        return self.atoms[name]

    # -- windows ------------------------------------------------------------

    def windows_of(self, pid):
        """The program's mapped top-level windows, bottom to top."""
        found = []
        try:
            children = self.root.query_tree().children
        except error.XError:
            return found
        for child in children:
            try:
                attributes = child.get_attributes()
                if attributes.map_state != X.IsViewable:
                    continue
                owner = child.get_full_property(self.atom("_NET_WM_PID"), Xatom.CARDINAL)
                if owner is None or owner.value[0] != pid:
                    continue
                name = child.get_full_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"))
                title = name.value.decode("utf-8", "replace") if name else (child.get_wm_name() or "")
                geometry = child.get_geometry()
            except error.XError:
                continue  # it went away meanwhile
            found.append(Window(child, title, geometry.x, geometry.y, geometry.width,
                                geometry.height, bool(attributes.override_redirect)))
        return found

    def transient_for(self, window):
        try:
            prop = window.xwin.get_full_property(self.atom("WM_TRANSIENT_FOR"), Xatom.WINDOW)
        except error.XError:
            return None
        return prop.value[0] if prop and len(prop.value) else None

    def raise_and_focus(self, window):
        """What a click-to-focus window manager does on a click."""
        catcher = error.CatchError()
        window.xwin.configure(stack_mode=X.Above, onerror=catcher)
        window.xwin.set_input_focus(X.RevertToParent, X.CurrentTime, onerror=catcher)
        self.d.sync()

    def keys_down(self):
        """The names of the keys the server holds down (a key left down
        repeats, and would act between the keys typed later)."""
        names = []
        for byte_index, byte in enumerate(self.d.query_keymap()):
            for bit in range(8):
                if byte & (1 << bit):
                    keysym = self.d.keycode_to_keysym(byte_index * 8 + bit, 0)
                    names.append(XK.keysym_to_string(keysym) or hex(keysym))
        return names

    def focused_id(self):
        """The id of the window that has the keyboard focus, or None."""
        focus = self.d.get_input_focus().focus
        return focus.id if hasattr(focus, "id") else None

    def request_close(self, window):
        """The close box: WM_DELETE_WINDOW, which asks and does not force."""
        event = protocol.event.ClientMessage(
            window=window.xwin, client_type=self.atom("WM_PROTOCOLS"),
            data=(32, [self.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.xwin.send_event(event, event_mask=0, onerror=error.CatchError())
        self.d.sync()

    def ping(self, window_id, timeout):
        """True when the program answers _NET_WM_PING within timeout seconds,
        False when it does not, None when the window no longer exists."""
        self.ping_serial = (self.ping_serial + 1) & 0x7FFFFFFF
        serial = self.ping_serial
        xwin = self.d.create_resource_object("window", window_id)
        event = protocol.event.ClientMessage(
            window=xwin, client_type=self.atom("WM_PROTOCOLS"),
            data=(32, [self.atom("_NET_WM_PING"), serial, window_id, 0, 0]))
        catcher = error.CatchError()
        xwin.send_event(event, event_mask=0, onerror=catcher)
        self.d.sync()
        if catcher.get_error():
            return None
        ping = self.atom("_NET_WM_PING")
        deadline = time.monotonic() + timeout
        while True:
            while self.d.pending_events():
                ev = self.d.next_event()
                if (ev.type == X.ClientMessage and ev.window.id == self.root.id
                        and ev.data[1][0] == ping and ev.data[1][1] == serial):
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([self.d.fileno()], [], [], min(left, 0.05))

    def screenshot(self, path):
        """The whole screen as a PNG file, for a failure report; False if it
        could not be taken."""
        try:
            return subprocess.run(["import", "-display", self.d.get_display_name(), "-window", "root", path],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  timeout=60).returncode == 0
        except (OSError, subprocess.TimeoutExpired):
            return False

    def image(self, window, x, y, width, height):
        """The pixels of a rectangle of a window (it must be unobscured)."""
        return window.xwin.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data

    # -- mouse --------------------------------------------------------------

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=int(x), y=int(y))
        self.d.sync()

    def button(self, button, down):
        self.events += down
        xtest.fake_input(self.d, X.ButtonPress if down else X.ButtonRelease, button)
        self.d.sync()

    def click(self, x, y, button=1, count=1):
        self.move(x, y)
        for _ in range(count):
            self.button(button, True)
            self.button(button, False)

    def release_all(self):
        """Lets go of every button and modifier, after an interrupted gesture."""
        for button in (1, 2, 3):
            self.button(button, False)
        for name in ("Shift_L", "Control_L", "Alt_L"):
            keycode = self.d.keysym_to_keycode(XK.string_to_keysym(name))
            if keycode:
                xtest.fake_input(self.d, X.KeyRelease, keycode)
        self.d.sync()

    # -- keyboard -----------------------------------------------------------

    def _free_keycode(self):
        low, high = self.d.display.info.min_keycode, self.d.display.info.max_keycode
        mapping = self.d.get_keyboard_mapping(low, high - low + 1)
        for offset in range(len(mapping) - 1, -1, -1):
            if not any(mapping[offset]):
                return low + offset
        return None

    def _keycode(self, keysym):
        """(keycode, needs shift) for a keysym, remapping a spare key if no key has it."""
        for keycode, index in self.d.keysym_to_keycodes(keysym):
            if index in (0, 1):
                return keycode, index == 1
        if self.scratch_keycode is None:
            return None, False
        self.d.change_keyboard_mapping(self.scratch_keycode, [(keysym, keysym)])
        self.d.sync()
        time.sleep(0.02)  # the client reloads its key map on the notification
        return self.scratch_keycode, False

    def key(self, combo):
        """A key with modifiers, such as "ctrl+a", "shift+Tab", "Return"."""
        *modifiers, name = combo.split("+") if combo != "+" else ["plus"]
        keysym = XK.string_to_keysym(name)
        if keysym == 0:
            raise ValueError(f"unknown key {name}")
        self._press(keysym, [{"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}[m]
                             for m in modifiers])

    def _press(self, keysym, modifier_names):
        keycode, shifted = self._keycode(keysym)
        if keycode is None:
            return
        names = list(modifier_names)
        if shifted and "Shift_L" not in names:
            names.append("Shift_L")
        held = [self.d.keysym_to_keycode(XK.string_to_keysym(n)) for n in names]
        for modifier in held:
            xtest.fake_input(self.d, X.KeyPress, modifier)
        self.events += 1
        xtest.fake_input(self.d, X.KeyPress, keycode)
        xtest.fake_input(self.d, X.KeyRelease, keycode)
        for modifier in reversed(held):
            xtest.fake_input(self.d, X.KeyRelease, modifier)
        self.d.sync()

    def type_text(self, text):
        for char in text:
            code = ord(char)
            if char == "\n":
                keysym = XK.XK_Return
            elif char == "\t":
                keysym = XK.XK_Tab
            elif 0x20 <= code <= 0x7E or 0xA0 <= code <= 0xFF:
                keysym = code
            else:
                keysym = 0x01000000 | code
            self._press(keysym, [])

    # -- clipboard ----------------------------------------------------------

    def claim_clipboard(self):
        """Takes CLIPBOARD, offering nothing: a copy that happens afterwards
        shows as another owner."""
        self.selection_window.set_selection_owner(self.atom("CLIPBOARD"), X.CurrentTime)
        self.d.sync()

    def clipboard_taken(self, timeout):
        """True once another client owns CLIPBOARD; otherwise gives it up
        (so that no paste waits for this client) and returns False."""
        clipboard = self.atom("CLIPBOARD")
        deadline = time.monotonic() + timeout
        while True:
            owner = self.d.get_selection_owner(clipboard)
            owner = getattr(owner, "id", owner)
            if owner not in (X.NONE, self.selection_window.id):
                return True
            if time.monotonic() > deadline:
                if owner == self.selection_window.id:
                    request.SetSelectionOwner(display=self.d.display, window=X.NONE,
                                              selection=clipboard, time=X.CurrentTime)
                    self.d.sync()
                return False
            time.sleep(0.02)

    def read_clipboard(self, timeout=3.0):
        """The CLIPBOARD selection as text, or None if nobody offers it."""
        prop = self.atom("VEXNO_MONKEY_CLIP")
        self.selection_window.delete_property(prop)
        self.selection_window.convert_selection(self.atom("CLIPBOARD"), self.atom("UTF8_STRING"),
                                                prop, X.CurrentTime)
        self.d.sync()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.d.pending_events():
                ev = self.d.next_event()
                if ev.type == X.SelectionNotify and ev.requestor.id == self.selection_window.id:
                    if ev.property == X.NONE:
                        return None
                    value = self.selection_window.get_full_property(prop, X.AnyPropertyType)
                    return value.value.decode("utf-8", "replace") if value else ""
            select.select([self.d.fileno()], [], [], 0.05)
        return None


class Program:
    """One run of the program under test, its output kept in a file."""

    def __init__(self, path, display_name, log_path, suppressions=None):
        self.path = path
        self.log_path = log_path
        env = dict(os.environ)
        env.update(DISPLAY=display_name, QT_QPA_PLATFORM="xcb", DBUS_SESSION_BUS_ADDRESS="disabled:",
                   LC_ALL="C.UTF-8", LANG="C.UTF-8", QT_ACCESSIBILITY="0", NO_AT_BRIDGE="1")
        env.pop("XAUTHORITY", None)
        self.runtime_dir = tempfile.mkdtemp(prefix="vexno-runtime-")
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        env.pop("VEXNO_QUIT_AFTER_FIRST_PAINT", None)
        # Used by a sanitizer build, ignored by any other.
        env["ASAN_OPTIONS"] = "detect_leaks=1:abort_on_error=0:halt_on_error=1:exitcode=86"
        env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1"
        env["LSAN_OPTIONS"] = "print_suppressions=0" + (f":suppressions={suppressions}" if suppressions else "")
        self.log = open(log_path, "wb")
        self.process = subprocess.Popen([path], env=env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.pid = self.process.pid

    def alive(self):
        return self.process.poll() is None

    def wait(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def output(self):
        if not self.log.closed:
            self.log.flush()
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def sanitizer_report(self):
        """The first sanitizer report or Qt misuse warning in the output, or None."""
        text = self.output()
        for marker in SANITIZER_MARKERS:
            at = text.find(marker)
            if at >= 0:
                start = text.rfind("\n==", 0, at)
                return text[max(0, start if start >= 0 else at - 200):][:6000]
        misuse = [line for line in text.splitlines() if line.startswith(QT_MISUSE_MARKERS)]
        if misuse:
            return "Qt warns of misuse:\n" + "\n".join(misuse[:20])
        return None

    def threads(self):
        """Each thread's name, state and kernel wait channel, from /proc."""
        lines = []
        task_dir = f"/proc/{self.pid}/task"
        try:
            tasks = sorted(os.listdir(task_dir), key=int)
        except OSError:
            return "(no threads)"
        for task in tasks:
            def read(name):
                try:
                    with open(f"{task_dir}/{task}/{name}") as f:
                        return f.read().strip()
                except OSError:
                    return "?"
            state = read("stat").rsplit(")", 1)[-1].split()[0:1]
            lines.append(f"thread {task} {read('comm')!r} state {state} wchan {read('wchan')}")
        return "\n".join(lines)

    def stacks(self):
        """Every thread's stack, through gdb, for a report of a hang."""
        header = self.threads() + "\n"
        try:
            result = subprocess.run(
                ["gdb", "-p", str(self.pid), "-batch", "-nx", "-ex", "set pagination off",
                 "-ex", "thread apply all bt 40"],
                capture_output=True, text=True, timeout=120)
            return header + (result.stdout + result.stderr)[-20000:]
        except (OSError, subprocess.TimeoutExpired) as problem:
            return header + f"(no stacks: {problem})"

    def kill(self):
        if self.alive():
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()
        self.finish()

    def finish(self):
        self.log.close()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)


def default_suppressions():
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")


def temporary_directory(prefix):
    return tempfile.mkdtemp(prefix=prefix)
