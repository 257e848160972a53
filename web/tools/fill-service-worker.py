#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the list of the built page's files into its service worker, and a
fingerprint of their content into the cache's name, so that a new build
replaces everything the browser keeps.

Usage: fill-service-worker.py BUILT_PAGE_DIR
"""
import hashlib
import json
import pathlib
import sys


def main():
    page = pathlib.Path(sys.argv[1])
    worker = page / "sw.js"
    files = sorted(p.relative_to(page).as_posix() for p in page.rglob("*") if p.is_file() and p != worker)
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (page / name).read_bytes())
    text = worker.read_text(encoding="utf-8")
    text = text.replace("@BUILD@", digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(["./"] + files))
    worker.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
