#!/usr/bin/python3
"""Checks and previews of the city pictures.

- prints, per picture, the smallest mean absolute difference between two of
  its twelve 120 x 120 puzzle tiles and the smallest tile standard deviation;
- writes a contact sheet of all pictures, and one of the pictures as the
  ordering test shows them (216 x 162, name in yellow or red at the bottom).

Usage: preview.py [DIR] [--sheet OUT.png] [--ordering OUT.png]
"""
import argparse
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def tiles(img):
    a = np.asarray(img.convert("RGB"), dtype=np.int32)
    out = []
    for r in range(3):
        for c in range(4):
            out.append(a[r * 120:(r + 1) * 120, c * 120:(c + 1) * 120])
    return out


def tile_stats(img):
    ts = tiles(img)
    best = (1e9, None)
    for i in range(12):
        for j in range(i + 1, 12):
            h = min(ts[i].shape[0], ts[j].shape[0])
            w = min(ts[i].shape[1], ts[j].shape[1])
            d = np.abs(ts[i][:h, :w] - ts[j][:h, :w]).mean()
            if d < best[0]:
                best = (d, (i, j))
    sd = min(float(t.std(axis=(0, 1)).mean()) for t in ts)
    return best[0], best[1], sd


def names():
    out = {}
    with open(os.path.join(ROOT, "resources", "cities.tsv"), encoding="utf-8") as f:
        for line in f:
            if not line.startswith("#") and line.strip():
                p = line.split("\t")
                out[int(p[0])] = p[1]
    return out


def ordering_cell(img, name, centre):
    """The picture as the ordering test labels it."""
    cell = img.convert("RGB").resize((216, 162), Image.LANCZOS)
    d = ImageDraw.Draw(cell)
    f = ImageFont.truetype(FONT, 24)
    t = " " + name + " " * 27
    for (x, y), col in (((3, 130), (0, 0, 0)), ((1, 128), (255, 0, 0) if centre else (255, 255, 0))):
        d.text((x, y), t, font=f, fill=col)
        asc = f.getmetrics()[0]
        d.line([(x + f.getlength(" "), y + asc + 3), (216, y + asc + 3)], fill=col, width=2)
    return cell


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("dir", nargs="?", default=os.path.join(ROOT, "resources", "custom"))
    ap.add_argument("--sheet", default="")
    ap.add_argument("--ordering", default="")
    ap.add_argument("--ids", default="")
    args = ap.parse_args()
    ids = [int(v) for v in args.ids.split(",") if v] or list(range(400, 501))
    nm = names()
    pics = {}
    worst = []
    for i in ids:
        p = os.path.join(args.dir, "%d.jpg" % i)
        if not os.path.exists(p):
            continue
        img = Image.open(p)
        img.load()
        pics[i] = img
        mad, pair, sd = tile_stats(img)
        worst.append((mad, i, pair, sd, os.path.getsize(p), img.size))
    for mad, i, pair, sd, size, dim in sorted(worst)[:15]:
        print("%d  min tile MAD %6.2f (tiles %s)  min tile sd %6.2f  %5.1f KB  %s"
              % (i, mad, pair, sd, size / 1024, dim))
    if worst:
        print("overall: min MAD %.2f, min sd %.2f" % (min(w[0] for w in worst),
                                                     min(w[3] for w in worst)))
    if args.sheet:
        cols = 6
        tw, th = 240, 180
        keys = sorted(pics)
        rows = (len(keys) + cols - 1) // cols
        sheet = Image.new("RGB", (cols * tw, rows * th), (90, 90, 90))
        for k, i in enumerate(keys):
            sheet.paste(pics[i].convert("RGB").resize((tw - 4, th - 4), Image.LANCZOS),
                        ((k % cols) * tw + 2, (k // cols) * th + 2))
        sheet.save(args.sheet)
    if args.ordering:
        cols = 6
        keys = sorted(i for i in pics if i < 500)
        rows = (len(keys) + cols - 1) // cols
        sheet = Image.new("RGB", (cols * 240, rows * 180), (255, 255, 255))
        for k, i in enumerate(keys):
            cell = ordering_cell(pics[i], nm.get(i - 400, "?"), centre=(k % 2 == 1))
            sheet.paste(cell, ((k % cols) * 240 + 12, (k // cols) * 180 + 9))
        sheet.save(args.ordering)


if __name__ == "__main__":
    main()
