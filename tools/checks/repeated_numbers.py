#!/usr/bin/env python3
"""Lists the layout numbers typed in more than one file.

A placement's decimal numbers (such as the wardrobe girl's x) belong to one table; a copy
of one in a second file is a fact typed twice, which drifts when the first one moves. Reads
the sources and the *.layout files given (default: the game's folders), collects every
number with at least MIN_DECIMALS decimals, and prints each one that stands in two files or
more, with the files. Exits 1 when there is any.

    tools/checks/repeated_numbers.py [--min-decimals N] [PATH ...]
"""
import argparse
import collections
import pathlib
import re
import sys

FOLDERS = ["app", "scenes", "screens", "platform", "host", "desktop", "web", "phone",
           "tools", "tests", "bench"]
SUFFIXES = {".cpp", ".h", ".layout", ".txt", ".mjs", ".js", ".py"}


def files_under(paths):
    for path in paths:
        p = pathlib.Path(path)
        if p.is_file():
            yield p
        elif p.is_dir():
            for f in sorted(p.rglob("*")):
                if f.is_file() and f.suffix in SUFFIXES:
                    yield f


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--min-decimals", type=int, default=4)
    parser.add_argument("paths", nargs="*")
    args = parser.parse_args()
    root = pathlib.Path(__file__).resolve().parents[2]
    paths = args.paths or [root / f for f in FOLDERS]
    number = re.compile(r"(?<![\w.])-?\d+\.\d{%d,}(?![\w.])" % args.min_decimals)
    where = collections.defaultdict(set)
    for f in files_under(paths):
        if "checks" in f.parts and f.name == pathlib.Path(__file__).name:
            continue
        for match in number.finditer(f.read_text(errors="replace")):
            where[match.group(0).lstrip("-")].add(f.relative_to(root) if f.is_relative_to(root) else f)
    repeated = {n: fs for n, fs in where.items() if len(fs) > 1}
    for n in sorted(repeated, key=lambda k: (-len(repeated[k]), k)):
        print(f"{n}: " + " ".join(str(f) for f in sorted(repeated[n])))
    print(f"{len(repeated)} numbers typed in more than one file", file=sys.stderr)
    return 1 if repeated else 0


if __name__ == "__main__":
    sys.exit(main())
