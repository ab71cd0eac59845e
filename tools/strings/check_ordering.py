#!/usr/bin/python3
"""Check (and help find) the 3 x 3 ordering sets of ordering.tsv.

A set is 18 digits: nine two-digit squares, the solved grid row by row, rows
from north to south and each row from west to east; the fifth is the centre.
With the coordinates of resources/cities.tsv a set is accepted only when
  - every city of a row lies at least MARGIN degrees north of every city of
    the row below it;
  - within each row every city lies at least MARGIN degrees east of its
    western neighbour;
  - every city of a column lies at least MARGIN degrees west of every city of
    the column to its east (so the centre is in the middle both ways).

Usage:
  check_ordering.py                 check tools/strings/ordering.tsv
  check_ordering.py --find N [--centre SQ] [--margin M]
                                    print N candidate sets (seeded, repeatable)
"""
import argparse
import os
import random
import sys

MARGIN = 1.0
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def load_cities(path=os.path.join(ROOT, "resources", "cities.tsv")):
    cities = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            idx, name, lat, lon, country = line.rstrip("\n").split("\t")
            cities[int(idx)] = (name, float(lat), float(lon), country)
    return cities


def squares_of(text):
    if len(text) != 18 or not text.isdigit():
        raise ValueError("not 18 digits: %r" % text)
    return [int(text[2 * i:2 * i + 2]) for i in range(9)]


def margins(grid, cities):
    """Smallest north-south and west-east gaps of a 9-square grid (degrees)."""
    lat = [cities[s][1] for s in grid]
    lon = [cities[s][2] for s in grid]
    rows = [[0, 1, 2], [3, 4, 5], [6, 7, 8]]
    cols = [[0, 3, 6], [1, 4, 7], [2, 5, 8]]
    ns = min(min(lat[i] for i in rows[r]) - max(lat[i] for i in rows[r + 1])
             for r in range(2))
    we_row = min(lon[r[c + 1]] - lon[r[c]] for r in rows for c in range(2))
    we_col = min(min(lon[i] for i in cols[c + 1]) - max(lon[i] for i in cols[c])
                 for c in range(2))
    return ns, min(we_row, we_col)


def problems(text, cities, margin=MARGIN):
    try:
        grid = squares_of(text)
    except ValueError as e:
        return [str(e)]
    out = []
    if len(set(grid)) != 9:
        out.append("squares repeat")
    if any(s not in cities for s in grid):
        return out + ["unknown square"]
    ns, we = margins(grid, cities)
    if ns < margin:
        out.append("rows only %.2f deg apart north-south" % ns)
    if we < margin:
        out.append("columns only %.2f deg apart west-east" % we)
    return out


def describe(text, cities):
    grid = squares_of(text)
    names = [cities[s][0] for s in grid]
    return " / ".join(", ".join(names[3 * r:3 * r + 3]) for r in range(3))


def find(cities, count, centre=None, margin=1.5, seed=1):
    """Random constructive search; returns distinct candidate strings."""
    rng = random.Random(seed)
    keys = sorted(cities)
    found = []
    tries = 0
    while len(found) < count and tries < 200000:
        tries += 1
        c = centre if centre is not None else rng.choice(keys)
        clat, clon = cities[c][1], cities[c][2]
        pick = rng.sample(keys, 8)
        if c in pick:
            continue
        north = [s for s in pick if cities[s][1] >= clat + margin]
        south = [s for s in pick if cities[s][1] <= clat - margin]
        mid = [s for s in pick if abs(cities[s][1] - clat) < margin]
        if len(north) != 3 or len(south) != 3 or len(mid) != 2:
            continue
        mid = mid + [c]

        def by_lon(row):
            return sorted(row, key=lambda s: cities[s][2])
        grid = by_lon(north) + by_lon(mid) + by_lon(south)
        if grid[4] != c:
            continue
        text = "".join("%02d" % s for s in grid)
        if not problems(text, cities, margin) and text not in found:
            found.append(text)
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--find", type=int, default=0)
    ap.add_argument("--centre", type=int)
    ap.add_argument("--margin", type=float, default=1.5)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    cities = load_cities()
    if args.find:
        for text in find(cities, args.find, args.centre, args.margin, args.seed):
            ns, we = margins(squares_of(text), cities)
            print("%s  ns %.1f we %.1f  %s" % (text, ns, we, describe(text, cities)))
        return 0
    bad = 0
    with open(os.path.join(HERE, "ordering.tsv"), encoding="utf-8") as f:
        for line in f:
            idx, text = line.rstrip("\n").split("\t")
            errs = problems(text, cities)
            ns, we = margins(squares_of(text), cities) if not errs or len(text) == 18 else (0, 0)
            status = "ok" if not errs else "BAD: " + "; ".join(errs)
            print("%s %s ns %.1f we %.1f %s  %s" % (idx, text, ns, we, status, describe(text, cities)))
            bad += bool(errs)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
