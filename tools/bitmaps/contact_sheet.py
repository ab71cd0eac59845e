#!/usr/bin/python3
"""Lay every catalogue bitmap, the cursors and the icon on one labelled sheet.

usage: contact_sheet.py [OUT.png] [SCALE]   (default /tmp/bitmaps_sheet.png, 2)
Sprites are shown twice: as stored and as drawn by their mask over a grey
check pattern, so a mask that does not match its picture shows at once.
"""
import os
import sys

from PIL import Image, ImageDraw

from bmlib import BITMAPS, CURSORS, ROOT, font

SPRITES = {101: 102, 140: 141, 340: 341, 344: 345}
SPRITES.update({346 + 2 * k: 347 + 2 * k for k in range(14)})


def checker(w, h, n=8):
    im = Image.new("RGB", (w, h), (150, 170, 200))
    d = ImageDraw.Draw(im)
    for y in range(0, h, n):
        for x in range((y // n % 2) * n, w, 2 * n):
            d.rectangle([x, y, x + n - 1, y + n - 1], fill=(110, 130, 170))
    return im


def composite(pic_id):
    pic = Image.open(os.path.join(BITMAPS, "%d.png" % pic_id)).convert("RGB")
    mask = Image.open(os.path.join(BITMAPS, "%d.png" % SPRITES[pic_id])).convert("L")
    bg = checker(*pic.size)
    bg.paste(pic, (0, 0), mask.point(lambda v: 255 - v))
    return bg


def tiles(scale):
    ids = sorted(int(f[:-4]) for f in os.listdir(BITMAPS) if f.endswith(".png"))
    masks = set(SPRITES.values())
    out = []
    for i in ids:
        if i in masks:
            continue
        im = Image.open(os.path.join(BITMAPS, "%d.png" % i)).convert("RGB")
        s = scale if im.width <= 60 else 1
        out.append((str(i), im.resize((im.width * s, im.height * s), Image.NEAREST)))
        if i in SPRITES:
            c = composite(i)
            out.append(("%d+%d" % (i, SPRITES[i]), c.resize((c.width * s, c.height * s),
                                                           Image.NEAREST)))
    for name in ("101", "102"):
        p = os.path.join(CURSORS, name + ".png")
        if os.path.exists(p):
            im = Image.open(p).convert("RGBA")
            bg = checker(32, 32, 4).convert("RGBA")
            bg.alpha_composite(im)
            out.append(("cur " + name, bg.resize((128, 128), Image.NEAREST)))
    for name in ("icon.png", "icon-256.png"):
        p = os.path.join(ROOT, "resources", name)
        if os.path.exists(p):
            im = Image.open(p).convert("RGBA")
            bg = checker(im.width, im.height, 4).convert("RGBA")
            bg.alpha_composite(im)
            if im.width < 64:
                bg = bg.resize((im.width * 4, im.height * 4), Image.NEAREST)
            out.append((name, bg))
    return out


def sheet(path, scale):
    items = tiles(scale)
    width, pad = 1400, 10
    f = font("sans-bold", 13)
    x = y = pad
    row_h = 0
    places = []
    for label, im in items:
        w, h = im.width, im.height + 18
        if x + w > width - pad:
            x, y, row_h = pad, y + row_h + pad, 0
        places.append((x, y, label, im))
        x += w + pad
        row_h = max(row_h, h)
    out = Image.new("RGB", (width, y + row_h + pad), (90, 90, 90))
    d = ImageDraw.Draw(out)
    for x, y, label, im in places:
        d.text((x, y), label, font=f, fill=(255, 255, 255))
        out.paste(im, (x, y + 18))
    out.save(path)
    return path


if __name__ == "__main__":
    path = sys.argv[1] if len(sys.argv) > 1 else "/tmp/bitmaps_sheet.png"
    scale = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    print(sheet(path, scale))
