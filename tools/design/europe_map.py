#!/usr/bin/python3
"""A simple political map of Europe drawn with GMT (GSHHG coast, country
borders), with the countries recoloured in soft flat colours so that no two
neighbours share one."""
import os
import subprocess
import tempfile

import numpy as np
from PIL import Image
from scipy import ndimage

SEA = (86, 170, 226)
PALETTE = [
    (255, 224, 138),  # soft yellow
    (168, 221, 140),  # soft green
    (247, 174, 155),  # salmon
    (205, 182, 238),  # lilac
    (255, 196, 138),  # peach
    (150, 222, 200),  # mint
]
# Lambert conic, rectangle given by its lower-left and upper-right corners
REGION = "-R-11/33/55/66+r"
PROJ = "-JL15/52/40/60/{w}c"


def _gmt_render(tmp, name, args, width_cm, dpi):
    # set -e and a final exit keep bash from exec-ing "gmt end", which must
    # run in the same shell as "gmt begin" to find its session
    script = ("set -e\ngmt begin {n} png E{dpi}\n"
              "gmt coast {r} {j} -Dl -A800/0/1 {a}\n"
              "gmt end\nexit 0\n").format(n=name, dpi=dpi, r=REGION,
                                  j=PROJ.format(w=width_cm), a=args)
    subprocess.run(["bash", "-c", script], cwd=tmp, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return Image.open(os.path.join(tmp, name + ".png")).convert("RGB")


def _colour_regions(labels, n):
    """Greedy colouring: neighbouring regions (within a few pixels) differ."""
    sizes = ndimage.sum(np.ones_like(labels), labels, index=np.arange(1, n + 1))
    order = np.argsort(-sizes) + 1
    slices = ndimage.find_objects(labels)
    colour = {}
    pad = 6
    for lab in order:
        sl = slices[lab - 1]
        y0, y1 = max(0, sl[0].start - pad), min(labels.shape[0], sl[0].stop + pad)
        x0, x1 = max(0, sl[1].start - pad), min(labels.shape[1], sl[1].stop + pad)
        win = labels[y0:y1, x0:x1]
        grown = ndimage.binary_dilation(win == lab, iterations=pad)
        near = set(np.unique(win[grown])) - {0, lab}
        used = {colour[m] for m in near if m in colour}
        free = [k for k in range(len(PALETTE)) if k not in used]
        # spread colours: pick the free colour used least so far
        counts = {k: sum(1 for c in colour.values() if c == k) for k in free}
        colour[lab] = min(free, key=lambda k: (counts[k], k)) if free else 0
    return colour


def europe_map(width, height, scale=3):
    """Map of Europe, RGB, exactly width x height pixels."""
    dpi = 300
    width_cm = width * scale / dpi * 2.54
    # one render keeps land and lines aligned: land black, sea white, lines red
    with tempfile.TemporaryDirectory() as tmp:
        raw = _gmt_render(tmp, "europa", "-G0 -S255 -W0.35p,red -N1/0.3p,red",
                          width_cm, dpi)
    raw = raw.resize((width * scale, height * scale), Image.LANCZOS)
    px = np.asarray(raw, float) / 255.0
    sea = px[..., 1]
    line = np.clip(px[..., 0] - sea, 0, 1)
    land = np.clip(1 - px[..., 0], 0, 1)
    labels, n = ndimage.label((land > 0.6) & (line < 0.3))
    colour = _colour_regions(labels, n)
    # pixels outside every region take the colour of the nearest one
    _, (iy, ix) = ndimage.distance_transform_edt(labels == 0, return_indices=True)
    nearest = labels[iy, ix]
    lut = np.array([SEA] + [PALETTE[colour.get(k, 0)] for k in range(1, n + 1)], float)
    land_rgb = lut[nearest]
    frac = np.where(land + sea > 1e-6, land / np.maximum(land + sea, 1e-6), 0.0)[..., None]
    rgb = land_rgb * frac + np.array(SEA, float) * (1 - frac)
    rgb *= (1 - line)[..., None]
    img = Image.fromarray(np.clip(rgb + 0.5, 0, 255).astype(np.uint8), "RGB")
    return img.resize((width, height), Image.LANCZOS)


if __name__ == "__main__":
    europe_map(392, 346).save("/tmp/europe_map.png")
