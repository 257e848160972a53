#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A monkey test of the real program on a private X display.

Random clicks, drags, wheel turns, key presses and typed texts go to every
window the program shows: the main window's inputs, spin arrows, band
buttons, oval buttons, memos and menus, the channel table, the chart, the
help text, the About box, the warning boxes and the error box. After every
action the program must still be alive and answer. A round ends at the
deadline, or earlier when the monkey itself chose Application > Exit or
closed the main window (then the program must have ended with code 0 and a
new round starts). Any other end, a hang or a sanitizer report fails.

Each round starts by typing two known sets of inputs, checking that they
read back as typed (through the clipboard) and keeping a picture of the
results each gives. A round that reaches the deadline puts the windows
away, types both sets again and checks that the inputs hold them and that
the results look as they did; then it exits through the menu, which must
give code 0 with no sanitizer report.

The seed is printed; --seed replays the same choices.

    monkey.py PROGRAM [--seed N] [--duration SECONDS] [--log DIR]
"""

import argparse
import collections
import os
import random
import sys
import time

# Run from the source tree: leave no compiled files there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import antenna  # noqa: E402
import xdriver  # noqa: E402
from antenna import INPUTS, INPUT_ORDER  # noqa: E402
from xdriver import Failure  # noqa: E402

# Two known sets of inputs: what is typed and what the box must then hold.
# Spin boxes refuse letters and spaces, and P takes at most 7 characters.
# Every text differs from every other, so that a stale clipboard shows.
KNOWN_A = {name: (text, text) for name, text in (
    ("H", "450"), ("h", "10"), ("R", "1"), ("f", "500"), ("P", "5000"),
    ("m", "0.63"), ("beta*", "0.1"), ("f*", "100"), ("L", "15"))}
KNOWN_B = dict(KNOWN_A, H=("3a0 0", "300"), h=("25", "25"), R=("20", "20"), f=("202", "202"),
               P=("123456789", "1234567"), m=("0.5", "0.5"), L=("30", "30"))
BAND_A, BAND_B = "IV,V", "III"

MIN_LAST_ROUND = 5.0  # seconds
EXIT_GRACE = 1.5  # seconds the program may take to end after an action that may end it

KEYS = [
    "Tab", "shift+Tab", "Return", "KP_Enter", "Escape", "space", "Up", "Down", "Left", "Right",
    "Page_Up", "Page_Down", "Home", "End", "ctrl+Home", "ctrl+End", "BackSpace", "Delete",
    "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+z", "ctrl+shift+z", "ctrl+y", "shift+Left",
    "shift+End", "ctrl+Left", "ctrl+BackSpace", "shift+Insert", "ctrl+Insert", "Menu", "F1",
    "F10", "alt+F4", "Alt_L", "alt+a", "alt+h", "ctrl+q", "ctrl+w", "Insert", "shift+Delete",
]

SPECIAL_TEXTS = [
    "", "0", "-0", "+", "-", ".", ",", "2147483647", "2147483648", "-2147483648", "-2147483649",
    "99999999999999999999", "$7F", "$FFFFFFFF", "0x10", "1e4932", "1e-4950", "1e309", "nan", "inf",
    "-inf", "0,63", "0.63", " 1", "1 ", "1.", ".5", "1e", "e1", "--1", "+-1", "1,000", "1.000.000",
    "9" * 40, "0." + "0" * 30 + "1", "½", "١٢", "１２", "1\u00a0000", "\u22121", "µ", "€5", "0,6,3",
]


def random_text(rng):
    roll = rng.random()
    if roll < 0.35:
        return rng.choice(SPECIAL_TEXTS)
    if roll < 0.75:  # number-like
        text = rng.choice(["", "-", "+"]) + "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 9)))
        if rng.random() < 0.4:
            text += rng.choice(".,") + "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 6)))
        if rng.random() < 0.15:
            text += rng.choice("eE") + rng.choice(["", "-", "+"]) + str(rng.randint(0, 5000))
        return text
    alphabet = [chr(c) for c in range(0x20, 0x7F)] + list("äöüßéñ°µ€½−")
    return "".join(rng.choice(alphabet) for _ in range(rng.randint(1, 14)))


class Monkey:
    def __init__(self, xs, program, seed, deadline, log_dir, suppressions, answer_timeout):
        self.xs = xs
        self.program_path = program
        self.rng = random.Random(seed)
        self.seed = seed
        self.deadline = deadline
        self.log_dir = log_dir
        self.suppressions = suppressions
        self.answer_timeout = answer_timeout
        self.app = None
        self.step = 0
        self.rounds = 0
        self.exits = 0
        self.recent = collections.deque(maxlen=40)
        self.actions = open(os.path.join(log_dir, "actions.log"), "w", buffering=1)
        self.exit_asked_at = None
        self.exit_menus = []
        self.seen = collections.defaultdict(set)  # windows met, by category
        self.menu = None  # (main window geometry, menu bar y, title positions, Application menu geometry)

    def note(self, text):
        line = f"{self.step:6d} {text}"
        self.recent.append(line)
        self.actions.write(line + "\n")

    # -- rounds -------------------------------------------------------------

    def run(self):
        # The last round always ends at its deadline with the final check:
        # one that the monkey ends close to the deadline is followed by a
        # short one.
        while not self.round(max(self.deadline, time.monotonic() + MIN_LAST_ROUND)):
            pass

    def round(self, deadline):
        """One run of the program; True when it reached the deadline and
        passed the final check, False when the monkey ended it."""
        self.rounds += 1
        log_path = os.path.join(self.log_dir, f"program-{self.rounds}.log")
        self.note(f"round {self.rounds}: start the program (output in {log_path})")
        self.app = antenna.Antenna(self.xs, self.program_path, log_path, self.answer_timeout, self.suppressions)
        self.app.trace = lambda text: self.note("  " + text)
        self.learn_menus()
        geometry = (self.app.main.x, self.app.main.y, self.app.main.width, self.app.main.height)
        reference = {key: self.known_inputs(*known) for key, known in
                     (("A", (KNOWN_A, BAND_A)), ("B", (KNOWN_B, BAND_B)))}
        if reference["A"] == reference["B"]:
            raise Failure("the two known sets of inputs gave the same results")
        while time.monotonic() < deadline:
            self.step += 1
            if not self.act():
                return False
        self.note("deadline: final check")
        now = [w for w in self.app.windows() if w.id == self.app.main.id]
        if not now or (now[0].x, now[0].y, now[0].width, now[0].height) != geometry:
            raise Failure(f"the main window moved or changed its size: {geometry} at the start, now {now}")
        for key, known in (("A", (KNOWN_A, BAND_A)), ("B", (KNOWN_B, BAND_B))):
            if self.known_inputs(*known) != reference[key]:
                raise Failure(f"after the monkey, the known inputs {key} no longer give the results they gave")
        code = self.app.exit_by_menu()
        self.app.ended_cleanly(code, "Application > Exit at the end of the round")
        self.note("round ended by Application > Exit with code 0")
        return True

    def learn_menus(self):
        app = self.app
        if self.menu and self.menu[0] == (app.main.x, app.main.y, app.main.width, app.main.height):
            app.menu_bar_y, app.menu_titles = self.menu[1], self.menu[2]
            return
        app.calibrate_menu_bar()
        popup = app.open_menu("Application")
        self.xs.key("Escape")
        self.xs.key("Escape")
        app.answers()
        self.menu = ((app.main.x, app.main.y, app.main.width, app.main.height), app.menu_bar_y,
                     dict(app.menu_titles), (popup.x, popup.y, popup.width, popup.height))

    def is_application_menu(self, window):
        return window.popup and (window.x, window.y, window.width, window.height) == self.menu[3]

    def known_inputs(self, known, band):
        """Types a known set, checks it reads back, calculates; returns the
        picture of the results."""
        app = self.app
        app.dismiss_all()
        for name in INPUT_ORDER:
            app.set_input(name, known[name][0])
        app.check_inputs({name: known[name][1] for name in INPUT_ORDER})
        app.choose_band(band)
        app.press("Calculate!")
        grouped = app.by_category()
        if any(c in grouped for c in ("warning", "error", "about")):
            raise Failure(f"a calculation with known good inputs brought a box: {grouped}")
        return app.results_image()

    # -- one action ---------------------------------------------------------

    def act(self):
        """One random action; False when it ended the program as intended."""
        app = self.app
        grouped = app.by_category()
        for kind, windows in grouped.items():
            self.seen[kind].update((self.rounds, w.id) for w in windows)
        self.exit_menus = [p for p in grouped.get("popup", []) if self.is_application_menu(p)]
        self.choose_action(grouped)
        return self.still_running()

    def pointing_at(self, x, y):
        """Notes a press at x, y; one on an open Application menu may choose Exit."""
        for menu in self.exit_menus:
            # Exit is the last entry, at the bottom.
            lower = menu.y + menu.height - antenna.MENU_ENTRY_HEIGHT
            if menu.x <= x < menu.x + menu.width and lower <= y < menu.y + menu.height:
                self.exit_asked_at = self.step

    def still_running(self):
        """Checks that the program answers; False when it has ended as the
        monkey asked, with code 0 and no sanitizer report."""
        app = self.app
        if self.exit_asked_at == self.step:
            # The quit request is posted: it may come after the pings.
            app.program.wait(EXIT_GRACE)
        for _ in range(2):  # see Antenna.answers
            answered = app.program.alive() and self.xs.ping(app.main.id, self.answer_timeout)
            if answered:
                continue
            if answered is None:  # the main window is gone: the program is ending
                app.program.wait(self.answer_timeout)
            if app.program.alive():
                raise Failure(f"the program stopped answering (no reply in {self.answer_timeout} s)\n"
                              + app.program.stacks())
            code = app.program.wait(30)
            asked = self.exit_asked_at is not None and self.step - self.exit_asked_at <= 3
            if not asked:
                app.program.finish()
                report = app.program.sanitizer_report()
                raise Failure(f"the program ended with code {code} though nothing asked it to end"
                              + (f"\n{report}" if report else ""))
            app.ended_cleanly(code, "the monkey's exit")
            self.exits += 1
            self.exit_asked_at = None
            self.note("the program ended with code 0 as asked")
            return False
        return True

    def choose_action(self, grouped):
        rng = self.rng
        popups = grouped.get("popup", [])
        modal = grouped.get("about", []) + grouped.get("error", [])
        warnings = grouped.get("warning", [])
        if popups and rng.random() < 0.6:
            return self.on_popup(popups[-1])
        if modal and rng.random() < 0.4:
            return self.close_box(modal[-1])
        if warnings and rng.random() < min(0.9, 0.15 * len(warnings)):
            return self.close_box(warnings[-1])
        actions = [
            (20, self.click_main_target),
            (12, self.click_anywhere),
            (14, self.type_into_input),
            (8, self.type_text),
            (14, self.press_key),
            (5, self.open_menu),
            (4, self.click_secondary_target),
            (4, self.wheel),
            (3, self.drag),
            (3, self.double_click),
            (3, self.right_or_middle_click),
            (2, self.focus_window),
            (2, self.close_secondary),
            (1, self.hold_arrow),
            (0.02, self.close_main),
        ]
        total = sum(weight for weight, _ in actions)
        pick = rng.uniform(0, total)
        for weight, action in actions:
            pick -= weight
            if pick <= 0:
                return action(grouped)
        return actions[0][1](grouped)

    def target_window(self, grouped, include_popups=False):
        windows = [w for c, ws in grouped.items() if include_popups or c != "popup" for w in ws]
        return self.rng.choice(windows) if windows else self.app.main

    def click_on(self, window, x, y, button=1, count=1, what=""):
        """A click as a user with a click-to-focus window manager makes it."""
        if not window.popup:
            self.xs.raise_and_focus(window)
        self.note(f"click b{button}x{count} at {x},{y} on {window!r} {what}")
        self.pointing_at(x, y)
        self.xs.click(x, y, button, count)

    # main window
    def main_targets(self):
        app, rng = self.app, self.rng
        name = rng.choice(list(INPUTS))
        spins = [n for n in INPUTS if INPUTS[n][6]]
        choice = rng.randrange(8)
        if choice == 0:
            return app.input_point(name), f"input {name}"
        if choice in (1, 2):
            spin = rng.choice(spins)
            up = rng.random() < 0.5
            return app.spin_arrow(spin, up), f"{'up' if up else 'down'} arrow of {spin}"
        if choice == 3:
            band = rng.choice(list(antenna.BANDS))
            return app.main_point(antenna.BANDS[band]), f"band {band}"
        if choice in (4, 5):
            button = rng.choice(list(antenna.MAIN_BUTTONS))
            fx, fy = rng.choice([(0.5, 0.5), (0.5, 0.5), (0.04, 0.06), (0.96, 0.94), (0.3, 0.5)])
            return app.main_point(antenna.MAIN_BUTTONS[button], fx, fy), f"button {button} at {fx},{fy}"
        if choice == 6:
            memo = rng.choice(list(antenna.MEMOS))
            return app.main_point(antenna.MEMOS[memo], rng.random(), rng.random()), memo
        return app.main_point((0, 0, antenna.MAIN_PANEL_WIDTH, antenna.MAIN_PANEL_HEIGHT),
                              rng.random(), rng.random()), "the panel"

    def click_main_target(self, grouped):
        point, what = self.main_targets()
        self.click_on(self.app.main, *point, what=what)

    def double_click(self, grouped):
        point, what = self.main_targets()
        self.click_on(self.app.main, *point, count=2, what=what)

    def right_or_middle_click(self, grouped):
        point, what = self.main_targets()
        self.click_on(self.app.main, *point, button=self.rng.choice([3, 3, 2]), what=what)

    def hold_arrow(self, grouped):
        app, rng = self.app, self.rng
        spin = rng.choice([n for n in INPUTS if INPUTS[n][6]])
        up = rng.random() < 0.5
        held = rng.uniform(0.3, 1.0)
        self.xs.raise_and_focus(app.main)
        self.note(f"hold the {'up' if up else 'down'} arrow of {spin} for {held:.2f} s")
        self.xs.move(*app.spin_arrow(spin, up))
        self.pointing_at(*app.spin_arrow(spin, up))
        self.xs.button(1, True)
        time.sleep(held)
        self.xs.button(1, False)

    def click_anywhere(self, grouped):
        window = self.target_window(grouped)
        x = window.x + self.rng.randrange(max(1, window.width))
        y = window.y + self.rng.randrange(max(1, window.height))
        self.click_on(window, x, y, what="random point")

    # secondary windows
    def click_secondary_target(self, grouped):
        app, rng = self.app, self.rng
        choices = []
        for window in grouped.get("table", []):
            choices += [(window, antenna.TABLE_CLOSE, "Close"),
                        (window, (8 + 529 - 18, 8, 14, 329), "the table's scroll bar")]
        for window in grouped.get("chart", []):
            choices += [(window, antenna.CHART_CLOSE, "Close"), (window, (8, 8, 242, 250), "the chart")]
        for window in grouped.get("help", []):
            choices += [(window, (0, 0, 385, 351), "the help text")]
        for window in grouped.get("about", []):
            choices += [(window, antenna.ABOUT_OK, "OK")]
        if not choices:
            return self.click_main_target(grouped)
        window, rect, what = rng.choice(choices)
        point = app.window_point(window, rect, rng.uniform(0.1, 0.9), rng.uniform(0.05, 0.95))
        self.click_on(window, *point, what=what)

    def wheel(self, grouped):
        window = self.target_window(grouped)
        x = window.x + self.rng.randrange(max(1, window.width))
        y = window.y + self.rng.randrange(max(1, window.height))
        button, turns = self.rng.choice([4, 5, 6, 7]), self.rng.randint(1, 12)
        self.note(f"wheel b{button} x{turns} at {x},{y} on {window!r}")
        self.xs.move(x, y)
        for _ in range(turns):
            self.xs.button(button, True)
            self.xs.button(button, False)

    def drag(self, grouped):
        rng = self.rng
        window = self.target_window(grouped)
        if not window.popup:
            self.xs.raise_and_focus(window)
        start = (window.x + rng.randrange(max(1, window.width)), window.y + rng.randrange(max(1, window.height)))
        # Mostly within the window, sometimes out of it.
        end = (start[0] + rng.randint(-300, 300), start[1] + rng.randint(-300, 300))
        self.note(f"drag from {start} to {end} on {window!r}")
        self.pointing_at(*start)
        self.pointing_at(*end)
        if window.id == self.app.main.id and start[1] < self.app.panel_origin()[1]:
            # Pressed on a menu title, the menu opens under the moving mouse.
            self.exit_asked_at = self.step
        self.xs.move(*start)
        self.xs.button(1, True)
        for i in range(1, 6):
            self.xs.move(start[0] + (end[0] - start[0]) * i // 5, start[1] + (end[1] - start[1]) * i // 5)
        self.xs.button(1, False)

    def focus_window(self, grouped):
        window = self.target_window(grouped)
        self.note(f"raise and focus {window!r}")
        if window.popup:
            return
        self.xs.raise_and_focus(window)

    def close_secondary(self, grouped):
        windows = [w for c in ("table", "chart", "help", "about", "warning", "error") for w in grouped.get(c, [])]
        if not windows:
            return self.press_key(grouped)
        window = self.rng.choice(windows)
        self.note(f"close box of {window!r}")
        self.xs.request_close(window)

    def close_main(self, grouped):
        self.note("close box of the main window")
        self.exit_asked_at = self.step
        self.xs.request_close(self.app.main)

    def close_box(self, window):
        how = self.rng.choice(["Return", "Return", "Escape", "space", "close box", "KP_Enter"])
        self.note(f"answer {window!r} with {how}")
        if how == "close box":
            self.xs.request_close(window)
            return
        self.xs.raise_and_focus(window)
        self.xs.key(how)

    # keyboard
    def press_key(self, grouped):
        key = self.rng.choice(KEYS)
        self.note(f"key {key}")
        if any(self.is_application_menu(p) for p in grouped.get("popup", [])):
            self.exit_asked_at = self.step
        if key == "ctrl+q" and "plan" in grouped:  # the plan window's Quit is the program's Exit
            self.exit_asked_at = self.step
        self.xs.key(key)

    def type_text(self, grouped):
        text = random_text(self.rng)
        self.note(f"type {text!r}")
        if self.exit_menus:  # a space chooses the highlighted entry
            self.exit_asked_at = self.step
        self.xs.type_text(text)

    def type_into_input(self, grouped):
        name = self.rng.choice(list(INPUTS))
        text = random_text(self.rng)
        self.note(f"set {name} to {text!r}")
        self.xs.raise_and_focus(self.app.main)
        self.pointing_at(*self.app.input_point(name))
        self.xs.click(*self.app.input_point(name))
        self.xs.key("ctrl+a")
        self.xs.type_text(text)
        if self.rng.random() < 0.3:
            self.note("then Calculate!")
            self.pointing_at(*self.app.main_point(antenna.MAIN_BUTTONS["Calculate!"]))
            self.xs.click(*self.app.main_point(antenna.MAIN_BUTTONS["Calculate!"]))

    # menus
    def open_menu(self, grouped):
        title = self.rng.choice(["Application", "Help", "Help"])
        self.note(f"click the menu title {title}")
        self.xs.raise_and_focus(self.app.main)
        self.xs.click(self.app.main.x + self.app.menu_titles[title], self.app.menu_bar_y)
        # Let the menu appear before the next step looks at the windows: a
        # click meant for the main window could land on one of its entries.
        # A box that holds the input keeps it shut, so wait only a while.
        deadline = time.monotonic() + 2
        while "popup" not in self.app.by_category() and time.monotonic() < deadline:
            time.sleep(0.02)

    def on_popup(self, popup):
        rng = self.rng
        if rng.random() < 0.25:
            keys = ["Down", "Up", "Left", "Right", "Escape", "Return", "space"]
            if self.is_application_menu(popup):
                # Walking the Application menu by keys could open the
                # reception plan window, which this monkey does not play with.
                keys = ["Left", "Right", "Escape"]
            key = rng.choice(keys)
            self.note(f"key {key} in {popup!r}")
            if self.is_application_menu(popup) and key in ("Return", "space"):
                self.exit_asked_at = self.step
            self.xs.key(key)
            return
        if self.is_application_menu(popup):
            # Mostly Calculate, the first entry; Exit, the last, now and then
            # ends the round. The entries between are left alone.
            exit_chosen = rng.random() >= 0.97
            if exit_chosen:
                self.exit_asked_at = self.step
            y = popup.y + (popup.height - antenna.MENU_ENTRY_HEIGHT // 2 if exit_chosen else antenna.MENU_ENTRY_HEIGHT // 2)
        else:
            y = popup.y + int(popup.height * rng.random())
        fy = (y - popup.y) / popup.height
        x = popup.x + int(popup.width * rng.uniform(0.05, 0.95))
        if rng.random() < 0.1:  # outside, which closes it
            x, y = popup.x - 20, popup.y + popup.height + 20
        self.note(f"click at {x},{y} in {popup!r} ({fy:.2f} down)")
        self.pointing_at(x, y)
        self.xs.click(x, y)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--seed", type=int, help="replays a run (default: a new seed, printed)")
    parser.add_argument("--duration", type=float, default=60, help="seconds of monkey business (default 60)")
    parser.add_argument("--log", help="folder for the action log and the program's output")
    parser.add_argument("--answer-timeout", type=float, default=30,
                        help="seconds the program may take to answer before it counts as hung")
    parser.add_argument("--display", help="an X display to use instead of a private Xvfb")
    parser.add_argument("--suppressions", default=xdriver.default_suppressions())
    args = parser.parse_args()

    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**32)
    log_dir = args.log or xdriver.temporary_directory("vexno-monkey-")
    os.makedirs(log_dir, exist_ok=True)
    print(f"monkey: seed {seed}, {args.duration:g} s, program {args.program}, log {log_dir}", flush=True)

    screen = None if args.display else xdriver.VirtualDisplay()
    xs = xdriver.XSession(args.display or screen.name)
    started = time.monotonic()
    monkey = Monkey(xs, args.program, seed, started + args.duration, log_dir, args.suppressions,
                    args.answer_timeout)
    try:
        monkey.run()
    except Failure as failure:
        print(f"FAIL (seed {seed}, step {monkey.step}, round {monkey.rounds}): {failure}")
        print("last actions:\n" + "\n".join(monkey.recent))
        print(f"keys down: {xs.keys_down()}, focus on {xs.focused_id()}")
        shot = os.path.join(log_dir, "failure.png")
        if xs.screenshot(shot):
            print(f"screen at the failure: {shot}")
        if monkey.app:
            monkey.app.program.kill()
        print(f"replay: monkey.py {args.program} --seed {seed} --duration {args.duration:g}")
        print("0 passed, 1 failed")
        return 1
    finally:
        monkey.actions.close()
        if screen:
            screen.close()
    elapsed = time.monotonic() - started
    print(f"ok: {monkey.step} actions, {xs.events} key and button presses in {elapsed:.0f} s; "
          f"{monkey.rounds} rounds, {monkey.exits} ended by the monkey's own Exit or close box; seed {seed}")
    print("windows met: " + ", ".join(f"{kind} {len(ids)}" for kind, ids in sorted(monkey.seen.items())))
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
