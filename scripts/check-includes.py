#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the include graph between source folders and between units.

Every include names its folder from the project's root ("calc/Real48.h").
Each folder may include only the folders its row in ALLOWED names, and
nothing else of the project: the layers are

    calc <- plan <- cli
    calc <- plan <- web (and cli's JSON writers)
    calc <- plan <- ui/...

with ui/ split into its own layers, lowest first: common, widgets and
reference, accessibility and planwindow, the five windows at ui/'s root,
then app. tests/, bench/ and fuzz/ may use everything. calc/, plan/ and
cli/ include nothing of Qt. A source file and its header are one unit
(ui/Unit1.cpp with ui/Unit1.h); units may not include each other in a
cycle.

Usage: check-includes.py [--root DIR]   (DIR: the tree to check, default
this script's project)
"""
import argparse
import pathlib
import re
import sys

ALLOWED = {
    "calc": set(),
    "assets": set(),
    "plan": {"calc"},
    "cli": {"calc", "plan"},
    # The web page's C interface writes the batch's and plan --json's JSON
    # with the command line's own writers (cli/JsonWriter, cli/OutcomeJson,
    # cli/PlanJson), so both give the same text.
    "web": {"calc", "plan", "cli"},
    "ui/common": {"calc", "assets"},
    "ui/widgets": {"ui/common", "calc", "assets"},
    "ui/reference": {"ui/common", "calc", "assets"},
    "ui/accessibility": {"ui/widgets", "ui/reference", "ui/common", "calc", "plan", "assets"},
    "ui/planwindow": {"ui/reference", "ui/common", "plan", "calc", "assets"},
    "ui": {"ui/accessibility", "ui/planwindow", "ui/widgets", "ui/reference", "ui/common",
           "plan", "calc", "assets"},
    "ui/app": {"ui", "ui/accessibility", "ui/planwindow", "ui/widgets", "ui/reference", "ui/common",
               "plan", "calc", "assets"},
}
EVERYTHING = {"tests", "bench", "fuzz"}
QT_FREE = {"calc", "plan", "cli", "web"}

include_re = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def folder_of(relative):
    """The layer a project file belongs to: ui's subfolders are layers of their own."""
    parts = relative.parts
    if parts[0] == "ui":
        return "ui/" + parts[1] if len(parts) > 2 else "ui"
    return parts[0]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    root = parser.parse_args().root.resolve()

    folders = sorted({f.split("/")[0] for f in ALLOWED} | EVERYTHING)
    files = [p for f in folders if (root / f).is_dir() for p in (root / f).rglob("*") if p.suffix in (".h", ".cpp")]
    unit_of = {p: p.with_suffix("") for p in files}
    edges = {u: set() for u in unit_of.values()}
    problems = []

    for path in files:
        relative = path.relative_to(root)
        source = folder_of(relative)
        for bracket, name in include_re.findall(path.read_text(encoding="utf-8")):
            if bracket == "<":
                if source in QT_FREE and name.startswith("Q"):
                    problems.append(f"{relative} includes <{name}>: {source}/ stays free of Qt")
                continue
            target = root / name
            if not target.exists():
                # Generated headers (Version.h, *.moc) live in the build tree.
                if "/" in name:
                    problems.append(f"{relative} includes \"{name}\", which is not in the tree")
                continue
            destination = folder_of(pathlib.Path(name))
            if source not in EVERYTHING and destination != source and destination not in ALLOWED.get(source, set()):
                problems.append(f"{relative} includes {name}: {source}/ may not include {destination}/")
            if target in unit_of and unit_of[target] != unit_of[path]:
                edges[unit_of[path]].add(unit_of[target])

    problems += cycles(edges, root)
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"includes: {len(edges)} units, {sum(len(e) for e in edges.values())} edges, "
          f"{len(problems)} problem(s)")
    return 1 if problems else 0


def cycles(edges, root):
    """Tarjan's strongly connected components: any with two or more units is a cycle."""
    index, low, stack, on_stack, counter, found = {}, {}, [], set(), [0], []
    sys.setrecursionlimit(10000)

    def visit(unit):
        index[unit] = low[unit] = counter[0]
        counter[0] += 1
        stack.append(unit)
        on_stack.add(unit)
        for nxt in edges[unit]:
            if nxt not in index:
                visit(nxt)
                low[unit] = min(low[unit], low[nxt])
            elif nxt in on_stack:
                low[unit] = min(low[unit], index[nxt])
        if low[unit] == index[unit]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == unit:
                    break
            if len(component) > 1:
                names = ", ".join(sorted(str(m.relative_to(root)) for m in component))
                found.append(f"include cycle between: {names}")

    for unit in sorted(edges):
        if unit not in index:
            visit(unit)
    return found


if __name__ == "__main__":
    sys.exit(main())
