#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes N --batch lines (default 300000) whose inputs reach every step's
failures as well as the results: integers from the spin boxes' whole range,
decimal texts with up to 18 fraction digits and exponents, both separators,
every band choice. The same seed gives the same lines."""
import json
import random
import sys

KNOWN_TEXTS = ["0", "1E38", "1E39", "-1", "x", "", "0,63", "0.63", "2.9E-39", "4E33", "1E-37"]


def integer_text(rng):
    r = rng.random()
    if r < 0.05:
        return str(rng.choice([0, -1, 1, 2147483647, -2147483648]))
    if r < 0.15:
        return str(rng.randint(-100, 100))
    if r < 0.5:
        return str(rng.randint(1, 1000))
    if r < 0.8:
        return str(rng.randint(1, 100000))
    return str(rng.randint(-2**31, 2**31 - 1))


def decimal_text(rng, separator):
    if rng.random() < 0.05:
        return rng.choice(KNOWN_TEXTS)
    text = f"{rng.uniform(0, 10):.{rng.randint(0, 18)}f}".replace(".", separator)
    if rng.random() < 0.3:
        text += "E" + str(rng.randint(-45, 40))
    if rng.random() < 0.1:
        text = "-" + text
    return text


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 300000
    rng = random.Random(7)
    out = sys.stdout
    for i in range(count):
        separator = rng.choice([".", ","])
        case = {"id": i, "H": integer_text(rng), "h": integer_text(rng), "R": integer_text(rng),
                "f": integer_text(rng), "P": integer_text(rng), "m": decimal_text(rng, separator),
                "beta": decimal_text(rng, separator), "fstar": integer_text(rng), "L": integer_text(rng),
                "band": rng.randint(0, 4), "sep": separator}
        out.write(json.dumps(case) + "\n")


if __name__ == "__main__":
    main()
