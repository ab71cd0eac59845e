#!/usr/bin/python3
"""Build resources/strings.tsv from the fragment files tools/strings/*.tsv.

Each fragment holds lines "id<TAB>text" for any subset of ids. Texts are
kept byte for byte (leading and trailing blanks included); the output is
sorted by numeric id, one "id<TAB>text" line each, UTF-8, LF line ends.
Empty lines and lines starting with "#" in a fragment are ignored.
"""
import glob
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUTPUT = os.path.join(ROOT, "resources", "strings.tsv")


def read_fragment(path, table, origin, errors):
    name = os.path.basename(path)
    with open(path, encoding="utf-8", newline="") as f:
        data = f.read()
    lines = data.split("\n")
    if lines[-1] == "":
        lines.pop()
    for lineno, line in enumerate(lines, 1):
        where = f"{name}:{lineno}"
        if line == "" or line.startswith("#"):
            continue
        if "\r" in line:
            errors.append(f"{where}: carriage return in line")
            continue
        key, sep, text = line.partition("\t")
        if not sep:
            errors.append(f"{where}: no tab after the id")
            continue
        if not key.isdigit() or not key.isascii():
            errors.append(f"{where}: id {key!r} is not a decimal number")
            continue
        if "\t" in text:
            errors.append(f"{where}: tab inside the text")
            continue
        sid = int(key)
        if sid in table:
            errors.append(f"{where}: id {sid} already given in {origin[sid]}")
            continue
        table[sid] = text
        origin[sid] = where


def main():
    table, origin, errors = {}, {}, []
    fragments = sorted(glob.glob(os.path.join(HERE, "*.tsv")))
    for path in fragments:
        read_fragment(path, table, origin, errors)
    if errors:
        for e in errors:
            print("error:", e, file=sys.stderr)
        return 1
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as f:
        for sid in sorted(table):
            f.write(f"{sid}\t{table[sid]}\n")
    print(f"{len(table)} strings from {len(fragments)} fragments -> "
          f"{os.path.relpath(OUTPUT, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
