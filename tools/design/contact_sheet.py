#!/usr/bin/python3
"""Contact sheets of the design pictures, for looking at them: /tmp/design_<name>.png."""
import glob
import os
import sys

from PIL import Image, ImageDraw

from design_common import OUT


def sheet(paths, name, cols=8, bg=(170, 170, 170), scale=1):
    ims = [Image.open(p).convert("RGBA") for p in paths]
    ims = [i.resize((i.width * scale, i.height * scale), Image.NEAREST) for i in ims]
    cw = max(i.width for i in ims) + 10
    ch = max(i.height for i in ims) + 22
    rows = (len(ims) + cols - 1) // cols
    s = Image.new("RGB", (cw * cols, ch * rows), bg)
    d = ImageDraw.Draw(s)
    for k, (p, i) in enumerate(zip(paths, ims)):
        x, y = (k % cols) * cw + 5, (k // cols) * ch + 5
        s.paste(i, (x, y), i)
        d.text((x, y + i.height + 2), os.path.basename(p)[:22], fill=(0, 0, 0))
    s.save("/tmp/design_%s.png" % name)


if __name__ == "__main__":
    pattern, name = sys.argv[1], sys.argv[2]
    cols = int(sys.argv[3]) if len(sys.argv) > 3 else 8
    scale = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    paths = sorted(glob.glob(os.path.join(OUT, pattern)),
                   key=lambda p: (len(p), p))
    sheet(paths, name, cols, scale=scale)
