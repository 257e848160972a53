#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every catalogue is complete and keeps every placeholder.

Usage: check-translations.py LRELEASE SOURCE_ROOT

Qt catalogues (*.ts under ui/): lrelease must compile each without an error
and without an unfinished or untranslated text; each translation keeps the
placeholders (%1, %n, %L1) and the accelerator marks (&) of its source.
gettext catalogues (po/*.po): msgfmt --check must pass with no fuzzy or
untranslated message, every message of the template must be in them, and
every form of a translation keeps the %1, %2, ... of its message id.
Manual pages (packaging/man/*.1.in): each has a translation in every
language folder beside it, with the same options named and the same
sections, subsections, tagged paragraphs and bullets as the English page.
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(?:n|\d{1,2})")
problems = []


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def check_ts(lrelease, path):
    with tempfile.TemporaryDirectory() as scratch:
        run = subprocess.run([lrelease, str(path), "-qm", f"{scratch}/out.qm"], capture_output=True, text=True)
    output = run.stdout + run.stderr
    if run.returncode != 0:
        problems.append(f"{path}: lrelease failed:\n{output}")
    if "untranslated" in output or re.search(r"\(\d+ finished and [1-9]\d* unfinished\)", output):
        problems.append(f"{path}: lrelease reports texts without a translation:\n{output}")
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "missing", "vanished", "obsolete"):
                problems.append(f"{path}: {name}: {source!r} is {kind}")
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
            for form in forms:
                if not form.strip():
                    problems.append(f"{path}: {name}: {source!r} has an empty translation")
                elif placeholders(form) != placeholders(source):
                    problems.append(f"{path}: {name}: {source!r} -> {form!r} changes the placeholders")
                elif ("&" in source.replace("&&", "")) != ("&" in form.replace("&&", "")):
                    problems.append(f"{path}: {name}: {source!r} -> {form!r} changes the accelerator")


def po_entries(path):
    """The (msgid, [msgstr forms]) pairs of a catalogue written without wrapping."""
    entries = []
    current = None
    for line in path.read_text(encoding="utf-8").splitlines():
        field = re.match(r'^(msgid|msgid_plural|msgstr(?:\[\d+\])?) "(.*)"$', line)
        if not field:
            continue
        key, value = field.group(1), field.group(2).encode().decode("unicode_escape").encode("latin-1").decode()
        if key == "msgid":
            current = [value, []]
            entries.append(current)
        elif key.startswith("msgstr"):
            current[1].append(value)
    return [(msgid, forms) for msgid, forms in entries if msgid]


def check_po(path, template):
    run = subprocess.run(["msgfmt", "--check", "--statistics", "-o", "/dev/null", str(path)],
                         capture_output=True, text=True)
    output = run.stdout + run.stderr
    if run.returncode != 0:
        problems.append(f"{path}: msgfmt --check failed:\n{output}")
    if "fuzzy" in output or "untranslated" in output:
        problems.append(f"{path}: not every message is translated: {output.strip()}")
    run = subprocess.run(["msgcmp", "--use-untranslated", str(path), str(template)], capture_output=True, text=True)
    if run.returncode != 0:
        problems.append(f"{path}: does not hold every message of {template.name}:\n{run.stderr}")
    for msgid, forms in po_entries(path):
        for form in forms:
            if placeholders(form) != placeholders(msgid):
                problems.append(f"{path}: {msgid!r} -> {form!r} changes the placeholders")


OPTION = re.compile(r"\\-\\-[A-Za-z][A-Za-z0-9-]*")
STRUCTURE = (".SH", ".SS", ".TP", ".IP")


def page_outline(path):
    """The options a page names and how many of each structural request it has."""
    lines = path.read_text(encoding="utf-8").splitlines()
    counts = {request: sum(1 for line in lines if line.split(" ")[0] == request) for request in STRUCTURE}
    return set(OPTION.findall("\n".join(lines))), counts


def check_manual_pages(man):
    languages = sorted(folder for folder in man.iterdir() if folder.is_dir())
    for page in sorted(man.glob("*.1.in")):
        options, counts = page_outline(page)
        for language in languages:
            translated = language / page.name
            if not translated.exists():
                problems.append(f"{translated}: missing")
                continue
            translated_options, translated_counts = page_outline(translated)
            if translated_options != options:
                missing = sorted(options - translated_options)
                extra = sorted(translated_options - options)
                problems.append(f"{translated}: options differ from {page.name}: missing {missing}, extra {extra}")
            for request in STRUCTURE:
                if translated_counts[request] != counts[request]:
                    problems.append(f"{translated}: {translated_counts[request]} {request} requests, "
                                    f"{page.name} has {counts[request]}")
    return len(languages)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    lrelease, root = sys.argv[1], pathlib.Path(sys.argv[2])
    ts_files = sorted(root.glob("ui/**/translations/*.ts"))
    po_files = sorted((root / "po").glob("*.po"))
    if not ts_files or not po_files:
        sys.exit(f"no catalogues found under {root}")
    for path in ts_files:
        check_ts(lrelease, path)
    for path in po_files:
        check_po(path, root / "po" / "vexno-antenna.pot")
    man_languages = check_manual_pages(root / "packaging" / "man")
    for problem in problems:
        print(problem)
    print(f"{len(ts_files)} Qt and {len(po_files)} gettext catalogues and the manual pages in {man_languages} "
          f"languages checked, {len(problems)} problems")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
