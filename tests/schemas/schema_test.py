#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The JSON Schemas describe what the real vexno-calc reads and writes.

Every answer, --json object, plan and plan --json object the program gives
for a range of cases validates; batch lines and plans validate exactly when
the program takes them (lines it answers with an "input" error and plans it
refuses do not); and a schema refuses an object with a member too many.

Usage: schema_test.py SCHEMA-DIR VEXNO-CALC
"""
import json
import pathlib
import subprocess
import sys
import tempfile

from jsonschema import Draft202012Validator

schema_dir, calc = pathlib.Path(sys.argv[1]), sys.argv[2]
schemas = {path.name: json.loads(path.read_text(encoding="utf-8")) for path in schema_dir.glob("*.schema.json")}
for schema in schemas.values():
    Draft202012Validator.check_schema(schema)

try:  # jsonschema 4.18 and later
    from referencing import Registry, Resource

    registry = Registry().with_resources(
        (schema["$id"], Resource.from_contents(schema)) for schema in schemas.values())

    def validator(name):
        return Draft202012Validator(schemas[name], registry=registry)
except ImportError:  # Debian 12's jsonschema 4.10
    from jsonschema import RefResolver

    store = {schema["$id"]: schema for schema in schemas.values()}

    def validator(name):
        return Draft202012Validator(schemas[name], resolver=RefResolver.from_schema(schemas[name], store=store))


failures = []
checked = 0


def check(name, document, valid, what):
    global checked
    checked += 1
    errors = list(validator(name).iter_errors(document))
    if valid and errors:
        failures.append(f"{name} refuses {what}: {errors[0].message}")
    if not valid and not errors:
        failures.append(f"{name} accepts {what}")


def run(args, input_text=""):
    return subprocess.run([calc] + args, input=input_text, capture_output=True, text=True).stdout


# --json: results, a failure, warnings with notes, a chart that gives no m.
for args in (["--sep", "."], ["--sep", ",", "--H", "0"], ["--sep", ".", "--R", "0", "--m", "auto"],
             ["--sep", ".", "--R", "12a", "--f", "x"], ["--sep", ".", "--m", "auto", "--h", "1"]):
    outcome = json.loads(run(args + ["--json"]))
    check("outcome.schema.json", outcome, True, " ".join(args))
    outcome["extra"] = 1
    check("outcome.schema.json", outcome, False, "a member too many")

# --batch: every answer validates; a line validates when it is a case.
lines = [
    '{}', '{"id": 7, "R": "30", "sep": "."}', '{"id": "x", "H": "0"}', '{"id": [1, {"a": null}], "m": "auto"}',
    '{"band": 0, "R": "0", "f": "-1"}', '{"band": 4, "sep": ",", "m": "0,63", "beta": "0,1"}',
    '{"m": "auto", "h": "1"}', '{"L": "15", "fstar": "100", "P": "5000"}',
    '', 'not json', '[1]', '{"R": 30}', '{"band": 5}', '{"band": "I"}', '{"unknown": "1"}', '{"sep": "0"}',
    '{"sep": ",,"}', '{"sep": " "}', '{"id": 1, "id": 2}',
]
answers = run(["--batch"], "\n".join(lines) + "\n").splitlines()
if len(answers) != len(lines):
    failures.append(f"--batch gave {len(answers)} answers to {len(lines)} lines")
for line, text in zip(lines, answers):
    answer = json.loads(text)
    check("batch-answer.schema.json", answer, True, f"the answer to {line!r}")
    is_case = (answer["error"] or {}).get("class") != "input"
    # A member given twice is a JSON text Python reads, keeping the last.
    if line.strip().startswith("{") and '"id": 1, "id": 2' not in line:
        check("batch-line.schema.json", json.loads(line), is_case, f"the line {line!r}")
answer = json.loads(answers[1])
answer["extra"] = 1
check("batch-answer.schema.json", answer, False, "a member too many")


def station(name, **members):
    return {"name": name, **members}


# Plans: each validates and so does its plan --json; plans the program
# refuses do not validate.
plans = [
    {"format": "vexno-plan", "version": 1, "site": {}, "stations": []},
    {"format": "vexno-plan", "version": 1,
     "site": {"h": "10", "beta": "0,1", "fstar": "100", "L": "15", "sep": ","},
     "stations": [station("Tower A", channel="21", H="450", R="1", f="474", P="5000", m="0,63", band=4),
                  station("Far", R="130", m="auto"), station("Off the chart", h="1", m="auto"),
                  station("Broken", H="0")],
     "comment": "kept when saved", "x-tool": {"nested": [1, 2]}},
    {"format": "vexno-plan", "version": 1, "site": {"sep": "."}, "stations": [station("B", band=1, extra=True)]},
]
refused = [
    {"format": "vexno-plan", "version": 2, "site": {}, "stations": []},
    {"format": "other", "version": 1, "site": {}, "stations": []},
    {"format": "vexno-plan", "version": 1, "stations": []},
    {"format": "vexno-plan", "version": 1, "site": {}, "stations": [station("A", band=5)]},
    {"format": "vexno-plan", "version": 1, "site": {"h": 10}, "stations": []},
    {"format": "vexno-plan", "version": 1, "site": {}, "stations": ["A"]},
]
with tempfile.TemporaryDirectory() as work:
    for number, plan in enumerate(plans + refused):
        taken = number < len(plans)
        path = pathlib.Path(work, f"{number}.vexplan")
        path.write_text(json.dumps(plan), encoding="utf-8")
        check("plan.schema.json", plan, taken, f"plan {number}")
        result = subprocess.run([calc, "plan", "--json", str(path)], capture_output=True, text=True)
        if (result.returncode != 2) != taken:
            failures.append(f"plan {number}: vexno-calc plan exits with {result.returncode}")
        if taken:
            check("plan-outcome.schema.json", json.loads(result.stdout), True, f"plan --json of plan {number}")
outcome = json.loads(subprocess.run([calc, "plan", "--json", "-"], input=json.dumps(plans[1]), capture_output=True,
                                    text=True).stdout)
outcome["stations"][0]["extra"] = 1
check("plan-outcome.schema.json", outcome, False, "a station with a member too many")

for failure in failures:
    print("FAIL:", failure)
print(f"{checked - len(failures)} of {checked} checks passed")
sys.exit(1 if failures else 0)
