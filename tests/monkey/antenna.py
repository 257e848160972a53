# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's windows as a user sees them: where each control sits, and
the few chores every script needs (find a window, set and read an input,
calculate, put every box and secondary window away, exit).

Positions are the layout's, in 96-dpi pixels, scaled as the program scales
its layout to the window font; they are relative to the main window's
panel (below the menu bar) or to a secondary window's client area.
"""

import time

import xdriver
from xdriver import Failure

# name: (control, x, y, width, height, default text, is a spin box)
INPUTS = {
    "H": ("SpinEdit1", 24, 24, 49, 22, "450", True),
    "h": ("SpinEdit2", 24, 48, 49, 22, "10", True),
    "R": ("SpinEdit3", 104 + 24, 8 + 40, 49, 22, "1", True),
    "f": ("freq", 104 + 24, 8 + 16, 49, 22, "500", True),
    "P": ("SpinEdit4", 264 + 24, 8 + 16, 49, 22, "5000", True),
    # m and beta* start with the locale's separator; the tests run in the C
    # locale, whose separator is the point.
    "m": ("Edit2", 264 + 24, 8 + 40, 49, 21, "0.63", False),
    # SpinEdit7 lies over the lowest pixels of Edit1: aim at its upper part.
    "beta*": ("Edit1", 144 + 40, 112 + 16, 41, 14, "0.1", False),
    "f*": ("SpinEdit7", 144 + 24, 112 + 32, 57, 22, "100", True),
    "L": ("SpinEdit8", 144 + 24, 112 + 56, 57, 22, "15", True),
}
INPUT_ORDER = ("H", "h", "R", "f", "P", "m", "beta*", "f*", "L")

# The entries of the two menus, top to bottom (separators left out).
MENU_ENTRIES = {
    "Application": ("Calculate", "Copy Results", "TV Channels Table", "Choose m", "Reception Plan...", "Recent Plans",
                    "Exit"),
    "Help": ("Help", "About"),
}

BANDS = {  # the round mark at the left of each band button
    "I": (16, 128, 14, 17),
    "II": (40, 144, 14, 17),
    "III": (64, 160, 14, 17),
    "IV,V": (88, 176, 14, 17),
}

MAIN_BUTTONS = {
    "Calculate!": (304, 216, 100, 50),
    "f?": (104 + 112, 8 + 16, 25, 25),
    "m?": (264 + 80, 8 + 40, 25, 25),
}

MEMOS = {"Memo1": (272, 120, 169, 41), "Memo2": (8, 208, 185, 33)}

RESULTS = {
    "r": (24, 80, 44, 17),
    "hm1": (104 + 32, 8 + 72, 41, 17),
    "Ea": (264 + 24, 8 + 72, 49, 17),
    "root h/H": (264 + 120, 8 + 24, 49, 17),
    "R/r": (264 + 120, 8 + 64, 49, 17),
    "gain": (305, 169, 72, 31),
}

# Secondary windows: their buttons and other places worth aiming at.
TABLE_CLOSE = (232, 360, 76, 34)
TABLE_SCROLL_BOX = (8, 8, 529, 329)
CHART_CLOSE = (80, 272, 100, 50)
ABOUT_OK = (191, 124, 75, 25)

COPY_TIMEOUT = 3.0  # seconds a copy may take to reach the clipboard
FOCUS_TRIES = 10  # times the main window takes the focus back from a window just shown

MAIN_PANEL_HEIGHT = 276
MAIN_PANEL_WIDTH = 451

SPIN_ARROW_WIDTH = 15
SPIN_ARROW_RIGHT_INSET = 3
SPIN_ARROW_TOP_INSET = 2
SPIN_ARROW_SHORTFALL = 5

# Height of a menu entry with its share of the menu's frame, in pixels at
# scale 1: a click this far from the top or bottom of a menu hits its first
# or last entry, however many lie between.
MENU_ENTRY_HEIGHT = 24


# The reception plan window's title, before the plan's name. The monkey does
# not play with it, but a click that lands on its menu entry opens it.
PLAN_TITLE = "Reception Plan \u2013 "


def category(window, main_id):
    """What a window of the program is: main, about, table, chart, help,
    plan, warning, error (a box captioned with the application title),
    popup."""
    if window.popup:
        return "popup"
    if window.id == main_id:
        return "main"
    return {
        xdriver.ABOUT_TITLE: "about",
        xdriver.TABLE_TITLE: "table",
        xdriver.CHART_TITLE: "chart",
        xdriver.HELP_TITLE: "help",
        xdriver.WARNING_TITLE: "warning",
        xdriver.MAIN_TITLE: "error",
    }.get(window.title, "plan" if window.title.startswith(PLAN_TITLE) else "other")


class Antenna:
    """A running program and the means to use it."""

    def __init__(self, xs, program_path, log_path, answer_timeout=20.0, suppressions=None):
        self.xs = xs
        self.answer_timeout = answer_timeout
        self.program = xdriver.Program(program_path, xs.d.get_display_name(), log_path,
                                       suppressions=suppressions)
        self.main = None
        self.scale_units = 13
        self.menu_titles = {}
        self.trace = lambda text: None  # told each step of the chores below
        self.wait_for_main()

    # -- geometry -----------------------------------------------------------

    def scaled(self, pixels):
        # The program rounds half away from zero; all values here are positive.
        return int(pixels * self.scale_units / 13 + 0.5)

    def panel_origin(self):
        return self.main.x, self.main.y + self.main.height - self.scaled(MAIN_PANEL_HEIGHT)

    def main_point(self, rect, fx=0.5, fy=0.5):
        """A point of a layout rectangle of the main window's panel, in screen
        coordinates; fx, fy pick it by fraction of the width and height."""
        x, y, w, h = rect
        ox, oy = self.panel_origin()
        return (ox + self.scaled(x) + int(self.scaled(w) * fx),
                oy + self.scaled(y) + int(self.scaled(h) * fy))

    def window_point(self, window, rect, fx=0.5, fy=0.5):
        x, y, w, h = rect
        return (window.x + self.scaled(x) + int(self.scaled(w) * fx),
                window.y + self.scaled(y) + int(self.scaled(h) * fy))

    def spin_arrow(self, name, up):
        """The screen point of a spin box's up or down arrow."""
        _, x, y, w, h, _, spin = INPUTS[name]
        assert spin
        ox, oy = self.panel_origin()
        arrow_x = ox + self.scaled(x) + self.scaled(w) - self.scaled(SPIN_ARROW_RIGHT_INSET) \
            - self.scaled(SPIN_ARROW_WIDTH) // 2 - 1
        arrows_top = oy + self.scaled(y) + self.scaled(SPIN_ARROW_TOP_INSET)
        arrows_height = self.scaled(h) - self.scaled(SPIN_ARROW_SHORTFALL)
        return arrow_x, arrows_top + (arrows_height // 4 if up else arrows_height * 3 // 4)

    def input_point(self, name):
        _, x, y, w, h, _, spin = INPUTS[name]
        # In the text, clear of the arrows.
        return self.main_point((x, y, w, h), 0.3 if spin else 0.5, 0.5)

    # -- windows ------------------------------------------------------------

    def windows(self):
        return self.xs.windows_of(self.program.pid)

    def by_category(self):
        grouped = {}
        for window in self.windows():
            grouped.setdefault(category(window, self.main.id if self.main else None), []).append(window)
        return grouped

    def wait_for_main(self, timeout=60.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self.program.alive():
                raise Failure(f"the program ended at start-up with code {self.program.process.returncode}")
            for window in self.windows():
                if window.title == xdriver.MAIN_TITLE and not window.popup:
                    self.main = window
                    self.scale_units = round(window.width * 13 / MAIN_PANEL_WIDTH)
                    self.answers()
                    return window
            time.sleep(0.05)
        raise Failure("the main window did not appear")

    def wait_for(self, predicate, what, timeout=10.0):
        """Waits until predicate(windows by category) holds."""
        deadline = time.monotonic() + timeout
        while True:
            self.answers()
            grouped = self.by_category()
            if predicate(grouped):
                return grouped
            if time.monotonic() > deadline:
                raise Failure(f"{what} (windows: {self.windows()})")
            time.sleep(0.05)

    def answers(self, timeout=None):
        """Fails unless the program is alive and answers; on return it has
        handled all input sent before.

        Qt answers a ping as soon as it reads it, but queues input events to
        deliver them right after: the second ping is read only once the
        first batch has been delivered."""
        for _ in range(2):
            self._answers_once(timeout)

    def _answers_once(self, timeout):
        timeout = timeout or self.answer_timeout
        answered = self.program.alive() and self.xs.ping(self.main.id, timeout)
        if answered:
            return
        if answered is None:
            # The main window is gone: the program is ending.
            self.program.wait(timeout)
        if not self.program.alive():
            self.program.finish()
            report = self.program.sanitizer_report()
            raise Failure(f"the program ended unexpectedly with code {self.program.process.returncode}"
                          + (f"\n{report}" if report else ""))
        raise Failure(f"the program stopped answering (no reply to a ping in {timeout} s)\n"
                      + self.program.stacks())

    # -- menus --------------------------------------------------------------

    def calibrate_menu_bar(self):
        """Finds where the two menu titles lie by clicking along the bar."""
        bar_height = self.main.height - self.scaled(MAIN_PANEL_HEIGHT)
        self.menu_bar_y = self.main.y + bar_height // 2
        spans = {}
        for dx in range(2, self.scaled(200), 3):
            self.xs.click(self.main.x + dx, self.menu_bar_y)
            self.answers()
            popups = [w for w in self.windows() if w.popup]
            if popups:
                spans.setdefault(popups[0].x, []).append(dx)
            self.xs.key("Escape")
            self.answers()
            if popups:
                self.xs.key("Escape")  # leaves the menu bar's keyboard mode
                self.answers()
        if len(spans) != 2:
            raise Failure(f"expected two menus on the menu bar, found {len(spans)}")
        (_, application), (_, help_) = sorted(spans.items())
        self.menu_titles = {"Application": (application[0] + application[-1]) // 2,
                            "Help": (help_[0] + help_[-1]) // 2}

    def open_menu(self, title):
        self.xs.raise_and_focus(self.main)
        self.xs.click(self.main.x + self.menu_titles[title], self.menu_bar_y)
        grouped = self.wait_for(lambda g: "popup" in g, f"the {title} menu did not open")
        return grouped["popup"][-1]

    def choose(self, title, entry, ends_program=False):
        """Opens the menu with the mouse and chooses the named entry by
        keyboard: the first Down highlights the first entry, and the keys
        step over separators wherever they lie."""
        self.trace(f"choose {title} > {entry}")
        self.open_menu(title)
        for _ in range(MENU_ENTRIES[title].index(entry) + 1):
            self.xs.key("Down")
        self.xs.key("Return")
        if not ends_program:
            self.answers()

    # -- inputs -------------------------------------------------------------

    def main_has_focus(self):
        """Whether the main window has the keyboard and lies above the
        program's other windows (menus and tooltips aside)."""
        if self.xs.focused_id() != self.main.id:
            return False
        stacked = [w for w in self.windows() if not w.popup]
        return bool(stacked) and stacked[-1].id == self.main.id

    def focus_main(self):
        """Raises the main window and gives it the keyboard.

        A window the program has just shown raises and focuses itself once
        it is mapped, which can come after the program has answered the
        pings: under load it would take the keys meant for the main window.
        So the main window is raised again until it keeps the focus."""
        for _ in range(FOCUS_TRIES):
            self.xs.raise_and_focus(self.main)
            self.answers()
            if self.main_has_focus():
                return
            self.trace("another window took the focus; raising the main window again")
            time.sleep(0.1)
        raise Failure(f"the main window does not keep the keyboard focus (windows: {self.windows()})")

    def set_input(self, name, text):
        """Clicks into an input, selects all of it and types text over it;
        types it again if another window took the keys meanwhile."""
        self.trace(f"set {name} to {text!r}")
        for _ in range(FOCUS_TRIES):
            self.focus_main()
            self.xs.click(*self.input_point(name))
            self.xs.key("ctrl+a")
            if text:
                self.xs.type_text(text)
            else:
                self.xs.key("BackSpace")
            self.answers()
            if self.main_has_focus():
                return
            self.trace(f"the keys for {name} may have gone to another window; typing them again")
        raise Failure(f"the main window does not keep the keyboard focus (windows: {self.windows()})")

    def read_input(self, name):
        """An input's whole text, copied through the clipboard ("" when the
        box is empty and so copies nothing)."""
        self.trace(f"read {name}")
        self.focus_main()
        self.xs.claim_clipboard()
        self.xs.click(*self.input_point(name))
        self.xs.key("ctrl+a")
        self.xs.key("ctrl+c")
        self.answers()
        if not self.xs.clipboard_taken(COPY_TIMEOUT):
            return ""
        return self.xs.read_clipboard()

    def check_inputs(self, expected):
        """Fails unless each named input holds exactly the expected text."""
        wrong = []
        for name, want in expected.items():
            got = self.read_input(name)
            if got != want:
                wrong.append(f"{name} ({INPUTS[name][0]}) holds {got!r}, expected {want!r}")
        if wrong:
            raise Failure("inputs do not hold what was typed: " + "; ".join(wrong))

    def choose_band(self, band):
        self.trace(f"choose band {band}")
        self.focus_main()
        self.xs.click(*self.main_point(BANDS[band], 0.5, 0.5))
        self.answers()

    def press(self, button):
        self.trace(f"press {button}")
        self.focus_main()
        self.xs.click(*self.main_point(MAIN_BUTTONS[button]))
        self.answers()

    def results_image(self):
        """The six result displays' pixels, once they have settled."""
        self.focus_main()
        previous = None
        for _ in range(40):
            self.answers()
            shot = tuple(self.xs.image(self.main, *self._result_rect(rect)) for rect in RESULTS.values())
            if shot == previous:
                return shot
            previous = shot
            time.sleep(0.05)
        raise Failure("the result displays keep changing")

    def _result_rect(self, rect):
        x, y, w, h = rect
        ox, oy = self.panel_origin()
        return ox - self.main.x + self.scaled(x), oy - self.main.y + self.scaled(y), self.scaled(w), self.scaled(h)

    # -- putting things away ------------------------------------------------

    def dismiss_all(self, keep_reference_windows=False):
        """Closes menus, boxes and (unless kept) the secondary windows."""
        for _ in range(200):
            self.answers()
            grouped = self.by_category()
            if "popup" in grouped:
                self.trace(f"put away: Escape for {grouped['popup'][-1]!r}")
                self.xs.key("Escape")
                continue
            # A modal box keeps input from the others: answer it first.
            boxes = grouped.get("about", []) + grouped.get("error", []) or grouped.get("warning", [])
            if boxes:
                box = boxes[-1]
                self.trace(f"put away: Return for {box!r}")
                self.xs.raise_and_focus(box)
                self.xs.key("Return")
                continue
            if not keep_reference_windows:
                reference = [w for c in ("table", "chart", "help", "plan") for w in grouped.get(c, [])]
                if reference:
                    self.trace(f"put away: close {reference}")
                    for window in reference:
                        self.xs.request_close(window)
                    continue
            if "other" in grouped:
                raise Failure(f"unexpected windows: {grouped['other']}")
            self.focus_main()
            self.xs.release_all()
            return
        raise Failure(f"could not put the windows away: {self.windows()}")

    def exit_by_menu(self, timeout=60.0, keep_reference_windows=False):
        """Application > Exit; returns the exit code."""
        self.dismiss_all(keep_reference_windows)
        self.choose("Application", "Exit", ends_program=True)
        code = self.program.wait(timeout)
        if code is None:
            raise Failure("the program did not end after Application > Exit\n" + self.program.stacks())
        return code

    def ended_cleanly(self, code, how):
        """Fails unless the program ended with 0 and without a sanitizer report."""
        self.program.finish()
        report = self.program.sanitizer_report()
        if report:
            raise Failure(f"sanitizer report or Qt warning after {how}:\n{report}")
        if code != 0:
            raise Failure(f"exit code {code} after {how}\n{self.program.output()[-4000:]}")
