#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in a real browser (headless Chromium through chromedriver),
served from 127.0.0.1, checked against vexno-calc:

- generated cases typed into the page give the texts of `vexno-calc --batch`
  for the same lines, character for character: messages, notes, the six
  results, or the failure (its step, class and message) with the results
  left as they were;
- a plan file opened in the page gives `vexno-calc plan --json`'s results
  and summary;
- with the server stopped, a reload still works (the service worker);
- axe-core finds no accessibility violations, in the light and the dark
  colour scheme;
- screenshots at 360x740 and 1280x800, light and dark, for people to look at.

It reports the first visit's transfer size (compressed) and the time from a
cold load to the first result; those are figures, not checks.

Usage: web_test.py --page build/web --calc build/test/cli/vexno-calc [--out build/web-test]
"""
import argparse
import functools
import gzip
import http.server
import json
import pathlib
import random
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
CASE_COUNT = 2400
CHUNK = 200
SPIN_KEYS = ["H", "h", "R", "f", "P", "fstar", "L"]


# --- the cases ---------------------------------------------------------------

def whole_text(rng, key):
    """A spin box text: mostly sensible values, sometimes 0, negative, huge or not a whole number."""
    roll = rng.random()
    if roll < 0.04:
        return "0"
    if roll < 0.07:
        return str(-rng.randint(1, 500))
    if roll < 0.10:
        return rng.choice(["12.5", "12,5", "abc", "", " 7", "$1F", "2147483647", "-2147483648", "99999999999", "+5"])
    sensible = {"H": (20, 600), "h": (1, 60), "R": (1, 120), "f": (48, 950), "P": (1, 500000),
                "fstar": (10, 900), "L": (0, 80)}[key]
    return str(rng.randint(*sensible))


def decimal_text(rng, sep, low, high):
    """An m or beta* text in the case's separator, sometimes one the run cannot read."""
    roll = rng.random()
    if roll < 0.04:
        return "0"
    if roll < 0.08:
        other = "," if sep == "." else "."
        return f"0{other}5"  # the wrong separator: EConvertError
    if roll < 0.10:
        return rng.choice(["", "x", "1e3", "-0" + sep + "2", "1E-2", sep + "5", "5" + sep])
    value = rng.uniform(low, high)
    return f"{value:.{rng.randint(1, 4)}f}".replace(".", sep)


def generated_cases(count):
    rng = random.Random(21)
    cases = []
    for i in range(count):
        sep = "." if i % 2 == 0 else ","
        case = {key: whole_text(rng, key) for key in SPIN_KEYS}
        case["m"] = decimal_text(rng, sep, 0.13, 1.0)
        case["beta"] = decimal_text(rng, sep, 0.01, 0.6)
        case["band"] = rng.randint(1, 4)
        case["sep"] = sep
        case["id"] = i
        cases.append(case)
    return cases


def batch_answers(calc, cases):
    lines = "".join(json.dumps(case, ensure_ascii=False) + "\n" for case in cases)
    run = subprocess.run([calc, "--batch", "--jobs", "1"], input=lines.encode(), capture_output=True, check=True)
    answers = [json.loads(line) for line in run.stdout.decode().splitlines()]
    assert len(answers) == len(cases), "vexno-calc answered a different number of lines"
    return answers


# --- the page ----------------------------------------------------------------

# Types one chunk of cases into the page as a user would: the separator
# first, then every box (an input event each), the band, then Enter in the
# last box. Reads back what the page shows after each.
TYPE_CASES = """
const cases = arguments[0];
const seen = [];
const set = (el, value) => { el.value = value; el.dispatchEvent(new Event('input', {bubbles: true})); };
const separator = document.getElementById('separator');
for (const c of cases) {
  if (separator.value !== c.sep) {
    separator.value = c.sep;
    separator.dispatchEvent(new Event('change', {bubbles: true}));
  }
  for (const key of ['H', 'h', 'R', 'f', 'P', 'm', 'beta', 'fstar', 'L']) set(document.getElementById('in-' + key), c[key]);
  document.getElementById('band-' + c.band).click();
  const last = document.getElementById('in-L');
  last.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true, cancelable: true}));
  const outcome = document.getElementById('outcome');
  const texts = (id) => [...document.querySelectorAll('#' + id + ' li')].map((li) => li.textContent);
  seen.push({
    outcome: outcome.dataset.outcome,
    step: outcome.dataset.step, errorClass: outcome.dataset.errorClass,
    message: document.getElementById('failure-message').textContent,
    messages: texts('messages'), notes: texts('notes'),
    results: [0, 1, 2, 3, 4].map((i) => document.getElementById('result-' + i).textContent)
      .concat([document.getElementById('result-gain').textContent]),
    notWhole: [...document.querySelectorAll('#case-form .not-whole input')].map((el) => el.name),
    mReading: document.getElementById('m-reading').textContent,
  });
}
return seen;
"""


def shown_message(message):
    """A failure's message as the page shows it: with the full stop an error box adds."""
    return message + "." if message and message[-1] > "." else message


def chart_words(answer):
    """The m chart's words for a run with m "auto": its note, or its failure
    where the chart gives no m; None where the run read no chart."""
    prefix = "m read off the chart: "
    for note in answer.get("notes", []):
        if note.startswith(prefix):
            return note[len(prefix):]
    error = answer.get("error")
    return error["message"] if error and error["class"] == "EOutsideChart" else None


def check_cases(driver, cases, answers, is_whole, auto_answers):
    """auto_answers: vexno-calc's answers for the same cases with m "auto",
    whose chart words the page's m chart must show after a run that gave
    results (naming sqrt(h/H) as the window does)."""
    failures = []
    shown_results = ["0"] * 6
    for start in range(0, len(cases), CHUNK):
        chunk = cases[start:start + CHUNK]
        seen = driver.execute_script(TYPE_CASES, chunk)
        for case, answer, page in zip(chunk, answers[start:start + CHUNK], seen):
            problems = []
            if page["messages"] != answer["messages"]:
                problems.append(f"messages {page['messages']} != {answer['messages']}")
            if page["notes"] != answer.get("notes", []):
                problems.append(f"notes {page['notes']} != {answer.get('notes', [])}")
            if answer["results"] is not None:
                shown_results = answer["results"]
                if page["outcome"] != "results":
                    problems.append(f"page failed: {page['message']}")
            else:
                error = answer["error"]
                got = (page["outcome"], page["step"], page["errorClass"], page["message"])
                want = ("failed", str(error["step"]), error["class"], shown_message(error["message"]))
                if got != want:
                    problems.append(f"failure {got} != {want}")
            words = chart_words(auto_answers[case["id"]])
            if page["outcome"] == "results" and words is not None:
                shown = page["mReading"].replace("√(h/H)", "sqrt(h/H)")
                if shown != words:
                    problems.append(f"m chart says {page['mReading']!r}, vexno-calc {words!r}")
            # On a failure the results are those of the last run that succeeded.
            if page["results"] != shown_results:
                problems.append(f"results {page['results']} != {shown_results}")
            for key in SPIN_KEYS:
                whole = is_whole(case[key])
                if whole is not None and (key in page["notWhole"]) == whole:
                    problems.append(f"the {key} box is {'' if whole else 'not '}marked for {case[key]!r}")
            if problems:
                failures.append(f"case {case}: " + "; ".join(problems))
    return failures


def make_driver(user_data):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", f"--user-data-dir={user_data}", "--window-size=1280,800",
                 "--lang=en-GB"]:
        options.add_argument(flag)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def wait_ready(driver, timeout=30):
    WebDriverWait(driver, timeout).until(
        lambda d: d.execute_script("return document.body && document.body.dataset.ready === 'true'"))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


def serve(page):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(page)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def transfer_size(page):
    return sum(len(gzip.compress(p.read_bytes(), 9)) for p in page.rglob("*") if p.is_file())


# --- the plan ----------------------------------------------------------------

def check_plan(driver, calc, plan_file):
    WebDriverWait(driver, 30).until(lambda d: d.execute_script("return document.body.dataset.complete === 'true'"))
    expected = json.loads(subprocess.run([calc, "plan", "--json", str(plan_file)], capture_output=True,
                                         check=False).stdout)
    driver.execute_script("document.getElementById('plan-section').open = true;")
    driver.find_element(By.ID, "plan-open").send_keys(str(plan_file))
    status = f"Opened “{plan_file.name}”."
    WebDriverWait(driver, 10).until(
        lambda d: d.find_element(By.ID, "plan-file-status").text == status)
    page = driver.execute_script("""
        const headers = [...document.querySelectorAll('#plan-table thead th')].map((th) => th.textContent);
        const rows = [...document.querySelectorAll('#plan-table tbody tr')].map((tr) =>
            Object.fromEntries([...tr.querySelectorAll('td[data-column]')].map((td) => [td.dataset.column, td.textContent])));
        const summary = [...document.querySelectorAll('#plan-summary p')].map((p) => p.textContent);
        return {headers, rows, summary};
    """)
    result_headers = page["headers"][8:14]
    problems = []
    if len(page["rows"]) != len(expected["stations"]):
        problems.append(f"{len(page['rows'])} rows for {len(expected['stations'])} stations")
    for row, station in zip(page["rows"], expected["stations"]):
        cells = [row[h] for h in result_headers]
        want = station["results"] or [""] * 6
        if cells != want:
            problems.append(f"station {station['id']}: {cells} != {want}")
    if page["summary"] != expected["summary"]:
        problems.append(f"summary {page['summary']} != {expected['summary']}")
    return problems


def check_channel_picks(driver):
    """Channel 1 (48,5 - 56,5 MHz) gives f = 52, its middle's half going to
    the even side, and band I: picked in the channel table, and chosen for a
    plan's station."""
    problems = []
    driver.execute_script("document.getElementById('channels-section').open = true;")
    driver.find_element(By.CSS_SELECTOR, "#channel-table button[aria-label^='Use channel 1:']").click()
    picked = driver.execute_script(
        "return [document.getElementById('in-f').value, document.getElementById('band-1').checked];")
    if picked != ["52", True]:
        problems.append(f"channel table: channel 1 gave f and band I {picked}")
    chosen = driver.execute_script("""
        const cells = document.querySelector('#plan-table tbody tr').cells;
        const channel = cells[1].querySelector('input');
        channel.value = '1';
        channel.dispatchEvent(new Event('change'));
        const row = document.querySelector('#plan-table tbody tr').cells;
        return [row[4].querySelector('input').value, row[7].querySelector('select').value];
    """)
    if chosen != ["52", "1"]:
        problems.append(f"plan: channel 1 gave f and band {chosen}")
    return problems


# --- accessibility and screenshots ------------------------------------------

def open_everything(driver):
    driver.execute_script("document.querySelectorAll('details').forEach((d) => { d.open = true; });")


def axe_violations(driver, axe_source):
    driver.execute_script(axe_source)
    result = driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        axe.run(document, {resultTypes: ['violations']}).then((r) => done(r.violations.map((v) =>
            v.id + ': ' + v.help + ' — ' + v.nodes.map((n) => n.target.join(' ')).slice(0, 5).join(', '))));
    """)
    return result


def emulate(driver, width, height, scheme):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                           {"features": [{"name": "prefers-color-scheme", "value": scheme}]})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", type=pathlib.Path, required=True)
    parser.add_argument("--calc", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "build/web-test")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    started = time.monotonic()
    failures = []

    cases = generated_cases(CASE_COUNT)
    answers = batch_answers(str(args.calc), cases)
    auto_answers = batch_answers(str(args.calc), [dict(case, m="auto") for case in cases])
    server = serve(args.page)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    axe_source = (ROOT / "web/node_modules/axe-core/axe.min.js").read_text(encoding="utf-8")

    with tempfile.TemporaryDirectory() as profile:
        driver = make_driver(profile)
        try:
            driver.set_script_timeout(120)
            # The first visit, cold: no cache, no service worker yet.
            driver.get(url)
            wait_ready(driver)
            # The page's own marks time it: the test notices "ready" only
            # at its next poll.
            first = driver.execute_script("""
                const t0 = performance.now();
                window.vexnoCalculate();
                const calc = performance.now() - t0;
                const mark = (name) => performance.getEntriesByName(name, 'mark')[0].startTime;
                const wasm = performance.getEntriesByType('resource').find((r) => r.name.endsWith('.wasm'));
                const nav = performance.getEntriesByType('navigation')[0];
                return {ready: mark('vexno-ready'), calc, wasmFetched: wasm.responseEnd,
                        engine: [mark('vexno-engine-start'), mark('vexno-engine-ready')],
                        transfer: performance.getEntriesByType('resource').reduce((s, r) => s + r.transferSize,
                                                                                  nav ? nav.transferSize : 0)};
            """)

            # Enter in a box calculates, with a real key press.
            box = driver.find_element(By.ID, "in-R")
            box.send_keys(Keys.CONTROL, "a")
            box.send_keys("40", Keys.ENTER)
            if driver.execute_script("return document.getElementById('outcome').dataset.runs") != "2":
                failures.append("Enter in the R box did not calculate")
            live = driver.find_element(By.ID, "announcer").get_attribute("textContent")
            gain = driver.find_element(By.ID, "result-gain").get_attribute("textContent")
            if live != f"Required gain: {gain} dB.":
                failures.append(f"the live region says {live!r} after Calculate")

            # Copy gives the inputs the shown results came from, not what
            # a box says since.
            driver.execute_cdp_cmd("Browser.grantPermissions", {
                "origin": url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
            box.send_keys(Keys.CONTROL, "a")
            box.send_keys("77")
            driver.find_element(By.ID, "copy-results").click()
            WebDriverWait(driver, 10).until(lambda d: d.find_element(By.ID, "copy-status").text)
            copied = driver.execute_async_script(
                "const done = arguments[0]; navigator.clipboard.readText().then(done, (e) => done(String(e)));")
            lines = copied.split("\n")
            if "R\t40\tkm" not in lines or lines[-2:] != [f"gain\t{gain}\tdB", ""]:
                failures.append(f"Copy results gave {copied!r}")

            failures += check_cases(driver, cases, answers, text_is_whole, auto_answers)
            print(f"web: {len(cases)} cases typed into the page")

            failures += check_plan(driver, str(args.calc), HERE / "fixtures/roof.vexplan")
            failures += check_channel_picks(driver)

            # Screenshots and accessibility, with a failure shown and the plan open.
            driver.execute_script(TYPE_CASES, [dict(cases[0], m="x")])
            open_everything(driver)
            for scheme in ["light", "dark"]:
                emulate(driver, 1280, 800, scheme)
                failures += [f"axe ({scheme}): {v}" for v in axe_violations(driver, axe_source)]
            driver.execute_script("document.querySelectorAll('details').forEach((d) => { d.open = false; });")
            for width, height in [(360, 740), (1280, 800)]:
                for scheme in ["light", "dark"]:
                    emulate(driver, width, height, scheme)
                    driver.execute_script("window.scrollTo(0, 0)")
                    driver.save_screenshot(str(args.out / f"page-{width}x{height}-{scheme}.png"))
            emulate(driver, 360, 740, "light")
            open_everything(driver)
            driver.execute_script("document.getElementById('chart-section').scrollIntoView()")
            driver.save_screenshot(str(args.out / "chart-360x740-light.png"))
            driver.execute_script("document.getElementById('plan-section').scrollIntoView()")
            driver.save_screenshot(str(args.out / "plan-360x740-light.png"))

            # Offline: the service worker keeps the page once it controls it.
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
            driver.get(url)
            WebDriverWait(driver, 30).until(
                lambda d: d.execute_script("return !!navigator.serviceWorker.controller"))
            server.shutdown()
            server.server_close()
            driver.refresh()
            wait_ready(driver)
            offline = driver.execute_script(TYPE_CASES, cases[:3])
            if [o["results"] for o in offline if o["outcome"] == "results"] != \
                    [a["results"] for a in answers[:3] if a["results"]]:
                failures.append("offline reload: the page did not calculate as before")
        finally:
            driver.quit()

    for failure in failures[:40]:
        print("FAIL", failure, file=sys.stderr)
    print(f"web: first visit transfers {transfer_size(args.page) / 1024:.0f} KiB compressed "
          f"(browser counted {first['transfer'] / 1024:.0f} KiB); "
          f"first result {first['ready'] + first['calc']:.0f} ms after a cold load (binary fetched "
          f"{first['wasmFetched']:.0f} ms, module compiled and started {first['engine'][0]:.0f}-"
          f"{first['engine'][1]:.0f} ms, page ready {first['ready']:.0f} ms, calculation {first['calc']:.1f} ms)")
    print(f"web: screenshots in {args.out}; whole test {time.monotonic() - started:.0f} s")
    if failures:
        print(f"web: {len(failures)} failure(s)", file=sys.stderr)
        return 1
    print("web: all checks passed")
    return 0


# Spin box texts whose reading is plain; the others are left to the notes
# and failures that vexno-calc reports for them.
KNOWN_WHOLE = {"0": True, "2147483647": True, "-2147483648": True, "12.5": False, "12,5": False, "abc": False,
               "": False, "99999999999": False}


def text_is_whole(text):
    """Whether the page should read the text as a whole number; None where the test does not say."""
    if text in KNOWN_WHOLE:
        return KNOWN_WHOLE[text]
    body = text[1:] if text.startswith("-") else text
    return True if body.isdigit() and body.isascii() and len(body) < 10 else None


if __name__ == "__main__":
    sys.exit(main())
