#!/usr/bin/env python3
"""Checks the include graph between source files.

A source file and its header are one unit (ui/Unit1.cpp with ui/Unit1.h).
Fails when units include each other in a cycle, or when calc/ includes
anything of Qt, ui/ or cli/: the calculation core stays plain C++.
"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
folders = ["calc", "cli", "ui", "assets"]
include_roots = [root / f for f in folders]
include_re = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)

files = [p for f in folders for p in (root / f).rglob("*") if p.suffix in (".h", ".cpp")]
unit_of = {p: p.with_suffix("") for p in files}
edges = {u: set() for u in unit_of.values()}
problems = []

for path in files:
    text = path.read_text(encoding="utf-8")
    for name in include_re.findall(text):
        target = next((c for c in [path.parent / name] + [r / name for r in include_roots] if c.exists()), None)
        in_calc = path.relative_to(root).parts[0] == "calc"
        if in_calc and ((name.startswith("Q") and not name.endswith(".h")) or (target and target.relative_to(root).parts[0] != "calc")):
            problems.append(f"{path.relative_to(root)} includes {name}: calc/ stays free of Qt, ui/ and cli/")
        if target and target in unit_of and unit_of[target] != unit_of[path]:
            edges[unit_of[path]].add(unit_of[target])

# Tarjan's strongly connected components: any with two or more units is a cycle.
index, low, stack, on_stack, counter = {}, {}, [], set(), [0]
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
            problems.append(f"include cycle between: {names}")


for unit in sorted(edges):
    if unit not in index:
        visit(unit)

for problem in problems:
    print(problem, file=sys.stderr)
print(f"includes: {len(edges)} units, {sum(len(e) for e in edges.values())} edges, "
      f"{len(problems)} problem(s)")
sys.exit(1 if problems else 0)
