#!/usr/bin/python3
"""Makes the 100 city pictures resources/custom/400.jpg ... 499.jpg and their
captions tools/strings/captions.tsv.

Each picture is a regional map around the city: sea, lakes, rivers and the
countries in soft colours, a graticule with degrees, the city and the other
board cities in view, the feature named in the caption, a small locator map
of Europe, and a dark band along the bottom with a compass and a scale bar.

Usage: make_photos.py [--only 3,28,...] [--out DIR] [--no-captions]
"""
import argparse
import io
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import geodata                      # noqa: E402
import mapdraw as M                 # noqa: E402
from features import (COUNTRY_IT, COUNTRY_CODE, SEAS, LAKES, RIVERS, RANGES, PEAKS,  # noqa: E402
                      EXTRA_RIVERS, EXTRA_LAND)
from places import PLACES          # noqa: E402
from towns import TOWNS            # noqa: E402

MAP_BOTTOM = M.BAND_TOP
MAP_CX, MAP_CY = 240, 146
INSET = (366, 6, 474, 90)          # locator map box
LOCATOR_MARGIN = 40                # the locator is drawn this much wider, then cut to fit
TOP_ROW = 19                       # the degree numbers along the top; no other label there
MIN_GAP = 4                        # the layout check: least room between labels side by side
CITY_GAP = 50                      # room wanted between the city's name and a name on its line
OWN_MARGIN = 5                     # a dot's name: at least this much nearer its dot than any other
STRICT = True
SIZE_EXCEPTIONS = {67: (479, 360), 72: (480, 356)}
REPAIR_MAD = 7.0
REPAIR_SPREAD = 12.0
BYTES_MIN, BYTES_MAX = 34000, 90000   # inside 33-92 KB, however a KB is counted

# label styles: font, size, fill, halo, halo width, tracking
STYLE = {
    "city": (M.F_SANS_B, 17, (22, 22, 22), (255, 255, 255), 3, 0),
    "town": (M.F_SANS_B, 11, (55, 55, 60), (255, 255, 255), 2, 0),
    "village": (M.F_SANS, 11, (62, 62, 70), (255, 255, 255), 2, 0.6),
    "river": (M.F_SANS_BI, 11, (18, 84, 170), (255, 255, 255), 2, 0.4),
    "river!": (M.F_COND_BI, 16, (8, 60, 150), (255, 255, 255), 3, 0),
    "sea": (M.F_SERIF_BI, 14, (255, 255, 255), (30, 95, 170), 2, 0),
    "sea!": (M.F_SERIF_BI, 19, (255, 255, 255), (16, 70, 140), 3, 0),
    "lake": (M.F_SERIF_BI, 12, (20, 70, 140), (255, 255, 255), 2, 0),
    "lake!": (M.F_SERIF_BI, 16, (10, 55, 125), (255, 255, 255), 3, 0),
    "region": (M.F_COND_B, 11, (110, 70, 120), (255, 255, 255), 2, 2),
    "region!": (M.F_COND_B, 15, (130, 40, 90), (255, 255, 255), 3, 2),
    "coast!": (M.F_COND_BI, 15, (200, 40, 60), (255, 255, 255), 3, 2),
    "island": (M.F_COND_B, 11, (70, 60, 50), (255, 255, 255), 2, 1),
    "island!": (M.F_COND_B, 15, (90, 50, 20), (255, 255, 255), 3, 2),
    "range": (M.F_COND_B, 11, (128, 74, 30), (255, 255, 255), 2, 2),
    "range!": (M.F_COND_B, 15, (120, 60, 15), (255, 255, 255), 3, 2),
    "peak": (M.F_SANS_BI, 11, (110, 60, 20), (255, 255, 255), 2, 0.4),
    "peak!": (M.F_COND_BI, 16, (110, 50, 10), (255, 255, 255), 3, 0),
    "strait!": (M.F_SERIF_BI, 19, (16, 70, 140), (255, 255, 255), 3, 0),
    "country": (M.F_COND_B, 12, (84, 70, 58), None, 0, 2),
    "country!": (M.F_COND_B, 15, (60, 45, 35), (255, 255, 255), 2, 2),
    "home": (M.F_COND_B, 14, (120, 70, 10), None, 0, 3),
}


def label_image(text, style):
    path, size, fill, halo, hw, tracking = STYLE[style]
    img = M.text_image(text, M.font(path, size), fill, halo, hw, tracking=tracking)
    img.info["text"] = text.replace("\n", " ")
    return img


def _tiles(img):
    a = np.asarray(img, dtype=np.int16)
    return [a[r * 120:(r + 1) * 120, c * 120:(c + 1) * 120] for r in range(3) for c in range(4)]


def closest_tiles(img):
    """The two puzzle tiles that differ least, with their mean absolute difference."""
    ts = _tiles(img)
    best = (1e9, (0, 0))
    for i in range(12):
        for j in range(i + 1, 12):
            d = float(np.abs(ts[i] - ts[j]).mean())
            if d < best[0]:
                best = (d, (i, j))
    return best


def tile_std(img, t):
    return float(_tiles(img)[t].std(axis=(0, 1)).mean())


def read_cities():
    rows = {}
    with open(os.path.join(ROOT, "resources", "cities.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            i, name, lat, lon, country = line.rstrip("\n").split("\t")
            rows[int(i)] = (name, float(lat), float(lon), country)
    return rows


def densify(pts, step=0.025):
    """(lat, lon) points -> lon/lat array with a vertex every two or three km, like
    the river lines of the data, so that labels can slide along it."""
    out = []
    for (la0, lo0), (la1, lo1) in zip(pts[:-1], pts[1:]):
        n = max(1, int(math.ceil(math.hypot(la1 - la0, lo1 - lo0) / step)))
        for t in np.arange(n) / n:
            out.append((lo0 + (lo1 - lo0) * t, la0 + (la1 - la0) * t))
    out.append((pts[-1][1], pts[-1][0]))
    return np.array(out)


def deg_text(v, pos, neg, step):
    a = abs(v)
    d = int(math.floor(a + 1e-9))
    m = int(round((a - d) * 60))
    hemi = pos if v >= 0 else neg
    if step < 1 and m:
        return "%d°%02d′ %s" % (d, m, hemi)
    return "%d° %s" % (d, hemi)


def dms(v, pos, neg):
    a = abs(v)
    d = int(a)
    m = int(round((a - d) * 60))
    if m == 60:
        d, m = d + 1, 0
    return "%d°%02d′ %s" % (d, m, pos if v >= 0 else neg)


class Picture:
    def __init__(self, idx, cities, countries, order, europe):
        self.idx = idx
        self.cities = cities
        name, lat, lon, cname = cities[idx]
        self.name, self.lat, self.lon = name, lat, lon
        self.home = COUNTRY_CODE[cname]
        self.place = PLACES[idx]
        scale = self.place.get("scale", 1.4)
        if "center" in self.place:
            clat, clon = self.place["center"]
            self.proj = M.Projection(clat, clon, scale, MAP_CX, MAP_CY)
        else:
            self.proj = M.Projection(lat, lon, scale, MAP_CX, MAP_CY)
        self.countries, self.order, self.europe = countries, order, europe

    # ------------------------------------------------------------ helpers
    def px(self, lat, lon):
        x, y = self.proj.xy(lon, lat)
        return float(x), float(y)

    def inside(self, x, y, margin=6):
        return margin <= x <= M.W - margin and margin <= y <= MAP_BOTTOM - margin

    def water_share(self, box):
        x0, y0, x1, y1 = [int(round(v)) for v in box]
        x0, y0 = max(0, x0), max(0, y0)
        x1, y1 = min(M.W, x1), min(MAP_BOTTOM, y1)
        if x1 <= x0 or y1 <= y0:
            return 0.0
        return float(self.water[y0:y1, x0:x1].mean())

    def land_share(self, box, code_idx=None):
        x0, y0, x1, y1 = [int(round(v)) for v in box]
        x0, y0 = max(0, x0), max(0, y0)
        x1, y1 = min(M.W, x1), min(MAP_BOTTOM, y1)
        if x1 <= x0 or y1 <= y0:
            return 0.0
        if code_idx is None:
            return float((~self.water[y0:y1, x0:x1]).mean())
        return float((self.lab[y0:y1, x0:x1] == code_idx).mean())

    def on_border(self, box, inset=2):
        """Does a country border run under the letters of a label in this box?
        `inset` leaves out the label's halo; a label with no halo asks for a
        pixel of room round its letters (inset -1)."""
        x0, y0, x1, y1 = [int(round(v)) for v in box]
        x0, y0 = max(0, x0 + inset), max(0, y0 + inset)
        x1, y1 = min(M.W, x1 - inset), min(MAP_BOTTOM, y1 - inset)
        if x1 <= x0 or y1 <= y0:
            return False
        return bool(self.border[y0:y1, x0:x1].any())

    def put(self, img, x, y, mark=None):
        """Paste an RGBA label with its top-left corner at x, y; `mark` is the
        index in self.marks of the dot or symbol it names."""
        self.labels.append((img, int(round(x)), int(round(y)), mark))

    def add_mark(self, kind, box, x, y):
        """Record a drawn symbol (its box and centre) for the layout check;
        returns its index."""
        self.marks.append((kind, tuple(box), (x, y)))
        return len(self.marks) - 1

    def add_dot(self, x, y, r):
        self.dots.append((x, y))
        return self.add_mark("dot", (x - r, y - r, x + r, y + r), x, y)

    def dot_labels(self):
        """(label box, own dot centre) of every name placed beside a dot."""
        out = []
        for img, x, y, mark in self.labels:
            if mark is not None and self.marks[mark][0] == "dot":
                w, h = img.size
                out.append(((x, y, x + w, y + h), self.marks[mark][2]))
        return out

    def claims(self, box, own, others=()):
        """Is `own` the dot nearest to a label in `box`, by OWN_MARGIN, among
        the dots drawn and `others`? (A pixel more than the layout check asks,
        as labels are pasted at whole pixels.)"""
        d_own = box_dist(box, *own)
        return all(box_dist(box, *d) >= d_own + OWN_MARGIN + 1
                   for d in list(self.dots) + list(others) if d != own)

    def steals(self, x, y):
        """Would a dot at x, y come as near to a dot's name as that name's own dot?"""
        return any(box_dist(box, x, y) < box_dist(box, *own) + OWN_MARGIN + 1
                   for box, own in self.dot_labels())

    def try_place(self, img, cx, cy, radius, test=None, step=4):
        """Look around (cx, cy) for a free spot; returns the box or None."""
        w, h = img.size
        cands = [(0, 0)]
        r = step
        while r <= radius:
            n = max(8, int(2 * math.pi * r / step))
            for k in range(n):
                a = 2 * math.pi * k / n
                cands.append((r * math.cos(a), r * math.sin(a) * 0.7))
            r += step
        for dx, dy in cands:
            box = (cx + dx - w / 2, cy + dy - h / 2, cx + dx + w / 2, cy + dy + h / 2)
            if not self.placer.fits(box, text=True):
                continue
            if test and not test(box):
                continue
            self.placer.take(box, text=True)
            self.put(img, box[0], box[1])
            return box
        return None

    # ------------------------------------------------------------ layers
    def base(self):
        b = M.BaseMap(self.proj, self.home, self.countries, self.order,
                      extra_land=list(EXTRA_LAND.values()))
        b.edges()
        img = b.image()
        self.riv = geodata.rivers(*b.bbox) + [
            (level, densify(pts)) for level, pts in EXTRA_RIVERS.values()]
        self.river_lines = M.draw_rivers(img, b.ss_proj, self.riv, max_level=4)
        span = (b.bbox[1] - b.bbox[0])
        self.step = next(s for s in (0.25, 0.5, 1, 2, 5, 10) if span / s <= 7)
        M.draw_graticule(img, b.ss_proj, b.bbox, self.step)
        self.map_img = img.reduce(M.SS)
        off = M.SS // 2
        self.lab = b.lab[off::M.SS, off::M.SS][:M.H, :M.W]
        self.water = ~b.land[off::M.SS, off::M.SS][:M.H, :M.W]
        self.border = b.border_mask[:M.H * M.SS, :M.W * M.SS].reshape(
            M.H, M.SS, M.W, M.SS).any(axis=(1, 3))
        self.bm = b

    def graticule_labels(self):
        """Degree numbers along the top and the left edge."""
        west, east, south, north = self.bm.bbox
        step = self.step
        fnt = M.font(M.F_COND_B, 10)
        lons = np.arange(math.floor(west / step) * step, east + step, step)
        lats = np.arange(math.floor(south / step) * step, north + step, step)
        t_lat = np.linspace(south, north, 400)
        t_lon = np.linspace(west, east, 400)
        for lo in lons:
            x, y = self.proj.xy(np.full_like(t_lat, lo), t_lat)
            k = np.argmin(np.abs(y - 0))
            if abs(y[k]) > 3:
                continue
            xx = float(x[k])
            img = M.text_image(deg_text(lo, "E", "O", step), fnt, (20, 60, 110),
                               (255, 255, 255), 2)
            box = (xx - img.size[0] / 2, 4, xx + img.size[0] / 2, 4 + img.size[1])
            if box[0] < 16 or box[2] > M.W - 6 or not self.placer.fits(box, pad=1, text=True):
                continue
            self.placer.take(box, text=True)
            self.put(img, box[0], box[1])
        for la in lats:
            x, y = self.proj.xy(t_lon, np.full_like(t_lon, la))
            k = np.argmin(np.abs(x - 0))
            if abs(x[k]) > 3:
                continue
            yy = float(y[k])
            img = M.text_image(deg_text(la, "N", "S", step), fnt, (20, 60, 110),
                               (255, 255, 255), 2)
            box = (4, yy - img.size[1] / 2, 4 + img.size[0], yy + img.size[1] / 2)
            if box[1] < 16 or box[3] > MAP_BOTTOM - 8 or not self.placer.fits(box, pad=1, text=True):
                continue
            self.placer.take(box, text=True)
            self.put(img, box[0], box[1])
        self.placer.keep_text_out((0, 0, M.W, TOP_ROW))

    def inset(self):
        x0, y0, x1, y1 = INSET
        eu_img, eu_proj = self.europe
        w, h = x1 - x0 - 3, y1 - y0 - 3
        ov = M.Overlay((M.W, M.H))
        ov.rect((x0 - 1, y0 - 1, x1 + 1, y1 + 1), fill=(255, 255, 255, 255),
                outline=(40, 60, 90, 255), width=1.5, radius=4)
        self.img = ov.composite(self.img)
        # the map's outline on the small map
        t = np.linspace(0, 1, 30)
        xs = np.concatenate([t * M.W, np.full_like(t, M.W), (1 - t) * M.W, np.zeros_like(t)])
        ys = np.concatenate([np.zeros_like(t), t * MAP_BOTTOM, np.full_like(t, MAP_BOTTOM),
                             (1 - t) * MAP_BOTTOM])
        lon, lat = self.proj.lonlat(xs, ys)
        ex, ey = eu_proj.xy(lon, lat)
        # the part of the wider locator shown: centred on Europe, moved just
        # enough that the whole outline (and its line) stays inside
        def cut(lo, hi, size):
            if hi - lo > size - 6:
                return int(round((lo + hi - size) / 2))
            return int(np.clip(LOCATOR_MARGIN, math.ceil(hi + 3 - size), math.floor(lo - 3)))
        ox = int(np.clip(cut(ex.min(), ex.max(), w), 0, eu_img.size[0] - w))
        oy = int(np.clip(cut(ey.min(), ey.max(), h), 0, eu_img.size[1] - h))
        self.img.paste(eu_img.crop((ox, oy, ox + w, oy + h)), (x0 + 2, y0 + 2))
        ex, ey = ex - ox + x0 + 2, ey - oy + y0 + 2
        self.locator_outline = (float(ex.min()), float(ey.min()), float(ex.max()), float(ey.max()))
        ov = M.Overlay((M.W, M.H))
        pts = list(zip(ex.tolist(), ey.tolist()))
        ov.line(pts + [pts[0]], fill=(220, 20, 30, 255), width=1.6)
        cx, cy = eu_proj.xy(self.lon, self.lat)
        ov.disc(float(cx) - ox + x0 + 2, float(cy) - oy + y0 + 2, 2.2, fill=(220, 20, 30, 255))
        self.img = ov.composite(self.img)

    def band(self):
        d = ImageDraw.Draw(self.img)
        left, right = np.array(M.BAND, float), np.array(M.BAND_RIGHT, float)
        for x in range(M.W):
            t = x / (M.W - 1)
            col = tuple(int(round(v)) for v in left * (1 - t) + right * t)
            d.line([(x, M.BAND_TOP), (x, M.H)], fill=col)
        d.line([(0, M.BAND_TOP), (M.W, M.BAND_TOP)], fill=(214, 170, 60), width=2)
        self.band_items = []
        ov = M.Overlay((M.W, M.H))
        ink = M.BAND_INK + (255,)
        # compass rose on the left, its N clear of the gold line
        cx, cy, r = 40, 330, 21
        ov.disc(cx, cy, r, fill=None, outline=ink, width=1.5)
        for k in range(8):
            a = math.radians(k * 45)
            rr = r - 4 if k % 2 == 0 else r - 10
            tip = (cx + rr * math.sin(a), cy - rr * math.cos(a))
            left = (cx + 4 * math.sin(a - math.pi / 2), cy - 4 * math.cos(a - math.pi / 2))
            right = (cx + 4 * math.sin(a + math.pi / 2), cy - 4 * math.cos(a + math.pi / 2))
            ov.polygon([tip, left, (cx, cy)], fill=ink)
            ov.polygon([tip, right, (cx, cy)], fill=(52, 70, 108, 255))
        self.img = ov.composite(self.img)
        d = ImageDraw.Draw(self.img)
        fnt = M.font(M.F_COND_B, 11)
        d.text((cx, cy - r - 2), "N", font=fnt, fill=M.BAND_TEXT, anchor="md")
        nb = d.textbbox((cx, cy - r - 2), "N", font=fnt, anchor="md")
        self.band_items.append(("compass", (cx - r - 1, nb[1], cx + r + 1, cy + r + 1)))
        # the country, in spaced capitals, right of the compass; a long name
        # loses its spacing, then shrinks
        cname = COUNTRY_IT[self.home].replace("\n", " ").upper()
        name_left, name_right = cx + r + 14, M.W - 14
        for size, text in ((15, " ".join(cname)), (15, cname), (13, cname), (12, cname)):
            f1 = M.font(M.F_COND_B, size)
            wdt = d.textlength(text, font=f1)
            if wdt <= name_right - name_left:
                break
        x = min(max(180 - wdt / 2, name_left), name_right - wdt)
        d.text((x, 300), text, font=f1, fill=M.BAND_INK, anchor="lt")
        self.band_items.append(("country", d.textbbox((x, 300), text, font=f1, anchor="lt")))
        # coordinates in the middle
        f2 = M.font(M.F_COND_B, 11)
        coords = "%s   %s" % (dms(self.lat, "N", "S"), dms(self.lon, "E", "O"))
        d.text((300, 320), coords, font=f2, fill=M.BAND_INK, anchor="mt")
        self.band_items.append(("coordinates", d.textbbox((300, 320), coords, font=f2, anchor="mt")))
        # scale bar on the right
        km = self.nice_km()
        length = km / self.proj.scale
        x1 = 466
        x0 = x1 - length
        y = 344
        d.rectangle([x0, y, x0 + length / 2, y + 5], fill=M.BAND_TEXT)
        d.rectangle([x0 + length / 2, y, x1, y + 5], outline=M.BAND_TEXT)
        fs = M.font(M.F_COND_B, 10)
        d.text((x0, y - 2), "0", font=fs, fill=M.BAND_TEXT, anchor="mb")
        d.text((x1, y - 2), "%d km" % km, font=fs, fill=M.BAND_TEXT, anchor="rb")
        zero = d.textbbox((x0, y - 2), "0", font=fs, anchor="mb")
        kmb = d.textbbox((x1, y - 2), "%d km" % km, font=fs, anchor="rb")
        self.band_items.append(("scale bar", (min(zero[0], x0), min(zero[1], kmb[1]), x1 + 1, y + 6)))

    def nice_km(self):
        target = 90 * self.proj.scale
        for v in (10, 20, 25, 50, 100, 150, 200, 250, 300, 500):
            if v >= target * 0.7:
                return v
        return 500

    # ------------------------------------------------------------ labels
    def city_marker(self):
        x, y = self.px(self.lat, self.lon)
        self.city_xy = (x, y)
        self.city_mark = self.add_dot(x, y, 6.5)
        self.ov_marks.disc(x, y, 6.5, fill=(255, 255, 255, 255))
        self.ov_marks.disc(x, y, 5, fill=(225, 25, 35, 255), outline=(90, 0, 0, 255), width=1)
        self.placer.take((x - 7, y - 7, x + 7, y + 7))

    def city_name(self):
        x, y = self.city_xy
        img = label_image(self.name, "city")
        w, h = img.size
        g = 8
        rings = [[(x + g, y - h / 2), (x - g - w, y - h / 2), (x + g - 2, y - h - 4),
                  (x - w - g + 2, y - h - 4), (x + g - 2, y + 4), (x - w - g + 2, y + 4),
                  (x - w / 2, y - h - g), (x - w / 2, y + g)]]
        for g2 in (16, 26):
            rings.append([(x + g2, y - h / 2), (x - g2 - w, y - h / 2), (x - w / 2, y - h - g2),
                          (x - w / 2, y + g2)])
        # the board cities are drawn later: the name must not read as theirs
        board = [p for p in (self.px(la, lo) for j, (_n, la, lo, _c) in self.cities.items()
                             if j != self.idx) if self.inside(*p, 10)]
        # as close to the dot as there is room; at each distance first a place
        # where no other name runs on the same line close by
        for cands in rings:
            for line_gap in (CITY_GAP, 0):
                for cx, cy in cands:
                    box = (cx, cy, cx + w, cy + h)
                    if (self.placer.fits(box, pad=0, text=True, line_gap=line_gap)
                            and self.claims(box, (x, y), board)):
                        self.placer.take(box, text=True)
                        self.put(img, cx, cy, self.city_mark)
                        # names placed later keep off its line, too
                        self.placer.keep_text_out((cx - CITY_GAP, cy + h / 4,
                                                   cx + w + CITY_GAP, cy + h * 3 / 4))
                        return
        raise RuntimeError("no room for the name of %s" % self.name)

    def towns(self):
        board = {}
        for j, (name, lat, lon, _c) in sorted(self.cities.items()):
            x, y = self.px(lat, lon)
            if j != self.idx and self.inside(x, y, 10):
                board[j] = (name, x, y)
        for j, (name, x, y) in board.items():
            box = (x - 4, y - 4, x + 4, y + 4)
            if not self.placer.fits(box, pad=0) or self.steals(x, y):
                continue
            img = label_image(name, "town")
            w, h = img.size
            # the name keeps nearer its own dot than the dots of the board cities to come
            later = [(bx, by) for k, (_n, bx, by) in board.items() if k > j]
            placed = False
            for cx, cy in [(x + 5, y - h / 2), (x - 5 - w, y - h / 2), (x - w / 2, y - h - 4),
                           (x - w / 2, y + 4)]:
                lb = (cx, cy, cx + w, cy + h)
                if self.placer.fits(lb, pad=1, text=True) and self.claims(lb, (x, y), later):
                    self.placer.take(box)
                    self.placer.take(lb, text=True)
                    self.put(img, cx, cy, self.add_dot(x, y, 3.6))
                    placed = True
                    break
            if placed:
                self.ov_marks.disc(x, y, 3.6, fill=(255, 255, 255, 255))
                self.ov_marks.disc(x, y, 2.6, fill=(60, 60, 70, 255))

    def town_in(self, x0, y0, x1, y1):
        """One more town inside the box, if one fits."""
        board = {n for n, _a, _b, _c in self.cities.values()}
        placed_names = getattr(self, "town_names", set())
        cands = []
        for name, lat, lon in TOWNS:
            if name in board or name in placed_names:
                continue
            x, y = self.px(lat, lon)
            if x0 + 6 <= x <= x1 - 6 and y0 + 6 <= y <= y1 - 6:
                cands.append((abs(x - (x0 + x1) / 2) + abs(y - (y0 + y1) / 2), name, x, y))
        for _, name, x, y in sorted(cands):
            if self.place_town(name, x, y):
                return True
        return False

    def place_town(self, name, x, y):
        box = (x - 3, y - 3, x + 3, y + 3)
        if not self.placer.fits(box, pad=0) or self.steals(x, y):
            return False
        img = label_image(name, "village")
        w, h = img.size
        for cx, cy in [(x + 4, y - h / 2), (x - 4 - w, y - h / 2), (x - w / 2, y - h - 3),
                       (x - w / 2, y + 3)]:
            lb = (cx, cy, cx + w, cy + h)
            if self.placer.fits(lb, pad=1, text=True) and self.claims(lb, (x, y)):
                self.placer.take(box)
                self.placer.take(lb, text=True)
                self.put(img, cx, cy, self.add_dot(x, y, 2.8))
                self.town_names = getattr(self, "town_names", set()) | {name}
                self.ov_marks.disc(x, y, 2.8, fill=(255, 255, 255, 255))
                self.ov_marks.disc(x, y, 1.9, fill=(90, 90, 100, 255))
                return True
        return False

    def small_towns(self, limit=14):
        """Fill the room left with other towns, spread out over the map."""
        board = {n for n, _a, _b, _c in self.cities.values()}
        cands = []
        for name, lat, lon in TOWNS:
            if name in board:
                continue
            x, y = self.px(lat, lon)
            if self.inside(x, y, 10):
                cands.append((name, x, y))
        placed = 0
        while cands and placed < limit:
            def gap(c):
                if not self.dots:
                    return 1e9
                return min(math.hypot(c[1] - a, c[2] - b) for a, b in self.dots)
            cands.sort(key=gap)
            name, x, y = cands.pop()
            if gap((name, x, y)) < 26:
                break
            if self.place_town(name, x, y):
                placed += 1

    @staticmethod
    def line_angle(pts, k):
        seg = pts[max(0, k - 6):k + 7]
        if len(seg) < 2:
            seg = pts
        dx, dy = seg[-1] - seg[0]
        a = math.degrees(math.atan2(-dy, dx))
        return (a + 90) % 180 - 90

    def nearest_river(self, x, y, reach, angle=None):
        """Closest drawn river vertex; with `angle`, only a river running that way."""
        best = None
        for level, pts in self.river_lines:
            d = np.hypot(pts[:, 0] - x, pts[:, 1] - y)
            for k in np.argsort(d)[:40]:
                k = int(k)
                if d[k] > reach:
                    break
                if angle is not None:
                    diff = abs((self.line_angle(pts, k) - angle + 90) % 180 - 90)
                    if diff > 30:
                        continue
                if best is None or d[k] < best[0]:
                    best = (float(d[k]), pts, k)
                break
        return best

    def water_axis(self, x, y, r=22):
        """Direction (degrees) of a narrow water body around (x, y), or None."""
        x0, y0 = int(max(0, x - r)), int(max(0, y - r))
        x1, y1 = int(min(M.W, x + r + 1)), int(min(MAP_BOTTOM, y + r + 1))
        win = self.water[y0:y1, x0:x1]
        if win.size == 0 or win.sum() < 12 or win.mean() > 0.6:
            return None
        ys, xs = np.nonzero(win)
        xs = xs - xs.mean()
        ys = ys - ys.mean()
        cov = np.cov(np.stack([xs, ys]))
        vals, vecs = np.linalg.eigh(cov)
        vx, vy = vecs[:, 1]
        return math.degrees(math.atan2(-vy, vx))

    def river_label(self, text, lat, lon, main, angle=None):
        x, y = self.px(lat, lon)
        if not self.inside(x, y, 12):
            return False
        style = "river!" if main else "river"
        flat = label_image(text, style)
        found = self.nearest_river(x, y, 18 if main else 6, angle)
        if found:
            _, pts, k = found
            ang = self.line_angle(pts, k)
        else:
            # a wide river is drawn as water, not as a line
            ang = angle if angle is not None else self.water_axis(x, y)
            if ang is None or not main and angle is None:
                return False
            pts = np.array([[x, y]])
            k = 0
        if ang > 90:
            ang -= 180
        if ang < -90:
            ang += 180
        if abs(ang) > 60 and angle is None:
            ang = 60 if ang > 0 else -60
        img = flat.rotate(ang, resample=Image.BICUBIC, expand=True)
        w, h = img.size
        nx, ny = -math.sin(math.radians(ang)), -math.cos(math.radians(ang))
        base_off = flat.size[1] / 2 + 3
        for extra in ((0, 6, 12) if not found else (0,)):
            off = base_off + extra
            for slide in (0, 6, -6, 12, -12, 20, -20, 30, -30):
                kk = int(np.clip(k + slide, 0, len(pts) - 1))
                px0, py0 = pts[kk]
                if not found:
                    px0 = x + slide * math.cos(math.radians(ang)) * 0.7
                    py0 = y - slide * math.sin(math.radians(ang)) * 0.7
                for side in (1, -1):
                    cx, cy = px0 + side * nx * off, py0 + side * ny * off
                    box = (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2)
                    if self.placer.fits(box, pad=1, text=True):
                        self.placer.take(box, text=True)
                        self.put(img, box[0], box[1])
                        return True
        return False

    def water_label(self, text, lat, lon, style, radius, need_water=0.85, angle=0):
        x, y = self.px(lat, lon)
        if not self.inside(x, y, 0):
            return False
        img = label_image(text, style)
        if angle:
            img = img.rotate(angle, resample=Image.BICUBIC, expand=True)
        test = (lambda b: self.water_share(b) >= need_water) if need_water else None
        return self.try_place(img, x, y, radius, test) is not None

    def land_label(self, text, lat, lon, style, radius, need_land=0.6, main=False):
        x, y = self.px(lat, lon)
        if not self.inside(x, y, 0):
            return False
        img = label_image(text, style)
        def test(b):
            return (not need_land or self.land_share(b) >= need_land) and not self.on_border(b)
        if self.try_place(img, x, y, radius, test) is not None:
            return True
        # a feature that must be named may sit across a border
        return main and self.try_place(
            img, x, y, radius, (lambda b: self.land_share(b) >= need_land) if need_land else None
        ) is not None

    def peaks_of(self, rname):
        out = []
        for pname, lat, lon in RANGES[rname]["peaks"]:
            x, y = self.px(lat, lon)
            if self.inside(x, y, 8):
                out.append((pname, x, y))
        return out

    def triangle(self, x, y, big=False, force=False):
        """A summit; returns its index in self.marks, or None if there is no room."""
        if (x, y) in self.summits:
            return self.summits[(x, y)]
        s = 7.5 if big else 5.5
        box = (x - s, y - s, x + s, y + s * 0.7)
        if not force and not self.placer.fits(box, pad=0):
            return None
        self.placer.take(box)
        self.summits[(x, y)] = self.add_mark("peak", box, x, y)
        pts = [(x, y - s), (x + s, y + s * 0.7), (x - s, y + s * 0.7)]
        self.ov_marks.polygon(pts, fill=(150, 96, 52, 255), outline=(255, 255, 255, 255),
                              width=1.2)
        cap = [(x, y - s), (x + s * 0.35, y - s * 0.35), (x - s * 0.35, y - s * 0.35)]
        self.ov_marks.polygon(cap, fill=(255, 255, 255, 255))
        return self.summits[(x, y)]

    def peak_label(self, name, main):
        lat, lon = PEAKS[name]
        x, y = self.px(lat, lon)
        if not self.inside(x, y, 8):
            return False
        mark = self.triangle(x, y, big=main, force=True)
        img = label_image(name, "peak!" if main else "peak")
        w, h = img.size
        for cx, cy in [(x + 9, y - h / 2), (x - 9 - w, y - h / 2), (x - w / 2, y - h - 8),
                       (x - w / 2, y + 7), (x + 8, y - h - 2), (x - w - 8, y + 2),
                       (x + 8, y + 2), (x - w - 8, y - h - 2)]:
            box = (cx, cy, cx + w, cy + h)
            if self.placer.fits(box, pad=1, text=True):
                self.placer.take(box, text=True)
                self.put(img, cx, cy, mark)
                return True
        return self.try_place(img, x, y - h, 36 if main else 0) is not None

    def range_label(self, rname, anchors, main):
        img = label_image(rname, "range!" if main else "range")
        tests = [lambda b: self.land_share(b) >= 0.7 and not self.on_border(b)]
        if main:
            tests.append(lambda b: self.land_share(b) >= 0.7)
        for test in tests:
            for lat, lon in anchors:
                x, y = self.px(lat, lon)
                if not self.inside(x, y, 0):
                    continue
                if self.try_place(img, x, y, 40 if main else 16, test):
                    return True
        return False

    def country_label(self, code, main):
        idx = next((i for i, c in self.order if c == code), None)
        if idx is None:
            return False
        mask = (self.lab == idx)
        mask[MAP_BOTTOM - 4:, :] = False
        if mask.sum() < 400:
            return False
        blocked = np.zeros_like(mask)
        for b in self.placer.boxes + self.placer.text_only:
            x0, y0, x1, y1 = [int(round(v)) for v in b]
            blocked[max(0, y0):max(0, y1), max(0, x0):max(0, x1)] = True
        free = mask & ~blocked
        dt = ndimage.distance_transform_edt(free)
        style = "home" if code == self.home else ("country!" if main else "country")
        name = COUNTRY_IT[code]
        if code == self.home:
            name = name.replace("\n", " ")
        img = label_image(name.upper(), style)
        w, h = img.size
        ys, xs = np.mgrid[2:MAP_BOTTOM:4, 2:M.W:4]
        vals = dt[ys, xs]
        sel = vals >= 3
        ys, xs, vals = ys[sel], xs[sel], vals[sel]
        for across_border in ((False, True) if main else (False,)):
            for k in np.argsort(-vals)[:500]:
                x, y = int(xs[k]), int(ys[k])
                box = (x - w / 2, y - h / 2, x + w / 2, y + h / 2)
                if not self.placer.fits(box, pad=2, text=True):
                    continue
                if self.land_share(box, idx) < (0.8 if not main else 0.55):
                    continue
                if not across_border and self.on_border(box, inset=2 if STYLE[style][3] else -1):
                    continue
                self.placer.take(box, text=True)
                self.put(img, box[0], box[1])
                return True
        return False

    # ------------------------------------------------------------ all
    def build(self):
        self.rose_done = False
        self.labels = []
        self.marks = []             # (kind, box, centre) of every dot and symbol drawn
        self.dots = []
        self.summits = {}
        self.placer = M.Placer((3, 3, M.W - 3, MAP_BOTTOM - 3))
        self.base()
        self.ov_marks = M.Overlay((M.W, M.H))
        self.placer.take((INSET[0] - 3, INSET[1] - 3, INSET[2] + 3, INSET[3] + 3))
        self.graticule_labels()
        self.city_marker()
        # the summits named on this picture are drawn first, so that no name covers them
        for spec in self.place.get("main", []) + self.place.get("extra", []):
            if spec[0] == "peak":
                x, y = self.px(*PEAKS[spec[1]])
                if self.inside(x, y, 8):
                    self.triangle(x, y, big=spec in self.place.get("main", []), force=True)
        named = set()
        missing = []
        # the named features keep off the city's own line, where its name
        # goes: beside it they would read as one line with the name
        x, y = self.city_xy
        city_row = (x - 110, y - 9, x + 110, y + 9)
        for spec in self.place.get("main", []):
            self.placer.keep_text_out(city_row)
            ok = self.place_spec(spec, True)
            self.placer.text_only.remove(city_row)
            if not ok:
                ok = self.place_spec(spec, True)
            named.add(spec[1])
            if not ok:
                missing.append(spec[1])
        if missing:
            msg = "%d %s: main label(s) not placed: %s" % (self.idx, self.name, ", ".join(missing))
            if STRICT:
                raise RuntimeError(msg)
            print("MISSING", msg, flush=True)
        self.city_name()
        for spec in self.place.get("extra", []):
            self.place_spec(spec, False)
            named.add(spec[1])
        self.towns()
        # mountains
        for rname, rdef in RANGES.items():
            for pname, x, y in self.peaks_of(rname):
                self.triangle(x, y)
            if rname not in named and self.peaks_of(rname):
                self.range_label(rname, rdef["labels"], False)
        for pname, (lat, lon) in PEAKS.items():
            if pname not in named:
                x, y = self.px(lat, lon)
                if self.inside(x, y, 8):
                    self.triangle(x, y)
        # seas, lakes, rivers, countries
        for sname, anchors in SEAS.items():
            if sname.replace("\n", " ") in {n.replace("\n", " ") for n in named}:
                continue
            for lat, lon in self.by_distance(anchors):
                if self.water_label(sname, lat, lon, "sea", 14):
                    break
        for lname, anchors in LAKES.items():
            if lname in named:
                continue
            for lat, lon in self.by_distance(anchors):
                if self.water_label(lname, lat, lon, "lake", 10, need_water=0.0):
                    break
        for rname, anchors in RIVERS.items():
            if rname in named:
                continue
            for lat, lon in self.by_distance(anchors):
                if self.river_label(rname, lat, lon, False):
                    break
        codes = [c for _, c in self.order]
        present = sorted(set(np.unique(self.lab[:MAP_BOTTOM]).tolist()) - {0},
                         key=lambda i: -(self.lab == i).sum())
        for i in present:
            code = codes[i - 1]
            if code in named:
                continue
            if code in COUNTRY_IT:
                self.country_label(code, False)
        self.small_towns()
        self.compose()
        self.repair()
        problems = self.layout_problems()
        if problems:
            msg = "%d %s: %s" % (self.idx, self.name, "; ".join(problems))
            if STRICT:
                raise RuntimeError(msg)
            print("LAYOUT", msg, flush=True)
        return self.img

    def layout_problems(self):
        """What keeps the finished picture from reading cleanly: labels that
        overlap, run into each other side by side, cover the locator or leave
        the map; a dot's name that lies as near another dot as its own; a dot
        or symbol under a label; a locator outline that leaves its inset;
        items of the bottom band that overlap or leave the picture."""
        problems = []
        boxes, labelled = [], []
        for img, x, y, mark in self.labels:
            bb = img.getchannel("A").getbbox()
            if bb:
                boxes.append((x + bb[0], y + bb[1], x + bb[2], y + bb[3]))
                labelled.append((img.info.get("text", str(boxes[-1])), boxes[-1], mark))
        frame = (INSET[0] - 2, INSET[1] - 2, INSET[2] + 2, INSET[3] + 2)
        for k, b in enumerate(boxes):
            if not contains((0, 0, M.W, MAP_BOTTOM), b):
                problems.append("label at %s leaves the map" % (b,))
            if overlaps(b, frame):
                problems.append("label at %s covers the locator" % (b,))
            for b2 in boxes[k + 1:]:
                if overlaps(b, b2, MIN_GAP):
                    problems.append("labels at %s and %s run together" % (b, b2))
        problems += mark_problems(labelled, self.marks)
        inner = (INSET[0] + 2, INSET[1] + 2, INSET[2] - 1, INSET[3] - 1)
        if not contains(inner, self.locator_outline):
            problems.append("the locator outline %s leaves its inset" % (
                tuple(round(v, 1) for v in self.locator_outline),))
        band = (0, M.BAND_TOP + 2, M.W, M.H)
        for k, (name, b) in enumerate(self.band_items):
            if not contains(band, b):
                problems.append("the %s leaves the band" % name)
            for name2, b2 in self.band_items[k + 1:]:
                if overlaps(b, b2, MIN_GAP):
                    problems.append("the %s and the %s overlap" % (name, name2))
        return problems

    def compose(self):
        self.img = self.ov_marks.composite(self.map_img)
        self.inset()
        base = self.img.convert("RGBA")
        for img, x, y, _mark in self.labels:
            base.alpha_composite(img, (max(0, x), max(0, y)))
        self.img = base.convert("RGB")
        self.band()
        return self.img

    def repair(self, target=REPAIR_MAD, rounds=8):
        """Open sea or an empty plain makes flat, look-alike puzzle tiles: put
        a town, a wind rose or a boat in a flat tile and in one of the two
        tiles that look most alike, until none look alike."""
        tried = set()
        for t in range(12):
            if tile_std(self.img, t) < REPAIR_SPREAD and self.decorate(t):
                tried.add(t)
                self.compose()
        for _ in range(rounds):
            mad, (i, j) = closest_tiles(self.img)
            if mad >= target:
                return
            done = False
            for t in sorted((i, j), key=lambda t: tile_std(self.img, t)):
                if t in tried:
                    continue
                tried.add(t)
                if self.decorate(t):
                    done = True
                    break
            if not done:
                return
            self.compose()

    def decorate(self, t):
        c, r = t % 4, t // 4
        x0, y0 = c * 120, r * 120
        y1 = min(y0 + 120, MAP_BOTTOM - 2)
        if self.town_in(x0, y0, x0 + 120, y1):
            return True
        kinds = ["boat"] if self.rose_done else ["rose", "boat"]
        for kind in kinds:
            half = (30, 30) if kind == "rose" else (13, 11)
            best = None
            for cy in range(y0 + half[1] + 2, y1 - half[1] - 1, 4):
                for cx in range(x0 + half[0] + 2, x0 + 120 - half[0] - 1, 4):
                    box = (cx - half[0], cy - half[1], cx + half[0], cy + half[1])
                    if (not self.placer.fits(box, pad=2, text=(kind == "rose"))
                            or self.water_share(box) < 0.97):
                        continue
                    # a different favourite spot in each tile, so that two
                    # decorated tiles do not look alike
                    fx = x0 + 25 + (t * 37) % 70
                    fy = y0 + (y1 - y0) * (0.3 + 0.4 * ((t * 53) % 10) / 10)
                    dist = math.hypot(cx - fx, cy - fy)
                    if best is None or dist < best[0]:
                        best = (dist, cx, cy, box)
            if best:
                _, cx, cy, box = best
                self.placer.take(box, text=(kind == "rose"))
                if kind == "rose":
                    self.wind_rose(cx, cy + 7, 22)
                    self.rose_done = True
                else:
                    self.boat(cx, cy)
                    self.add_mark("boat", (cx - 11, cy - 11, cx + 11, cy + 11), cx, cy)
                return True
        return False

    def wind_rose(self, cx, cy, r):
        mark = self.add_mark("wind rose", (cx - r, cy - r, cx + r, cy + r), cx, cy)
        ov = self.ov_marks
        ov.disc(cx, cy, r * 0.62, fill=None, outline=(255, 255, 255, 170), width=1.2)
        for k in range(8):
            a = math.radians(k * 45)
            rr = r if k % 2 == 0 else r * 0.55
            w = 4.5 if k % 2 == 0 else 3.2
            tip = (cx + rr * math.sin(a), cy - rr * math.cos(a))
            left = (cx + w * math.sin(a - math.pi / 2), cy - w * math.cos(a - math.pi / 2))
            right = (cx + w * math.sin(a + math.pi / 2), cy - w * math.cos(a + math.pi / 2))
            dark = (200, 30, 40, 255) if k == 0 else (24, 74, 150, 255)
            ov.polygon([tip, left, (cx, cy)], fill=(255, 255, 255, 255))
            ov.polygon([tip, right, (cx, cy)], fill=dark)
        ov.disc(cx, cy, 2, fill=(255, 255, 255, 255), outline=(24, 74, 150, 255), width=0.8)
        img = M.text_image("N", M.font(M.F_SANS_B, 11), (255, 255, 255), (24, 74, 150), 2)
        self.put(img, cx - img.size[0] / 2, cy - r - img.size[1] - 1, mark)

    def boat(self, cx, cy):
        ov = self.ov_marks
        hull = [(cx - 11, cy + 3), (cx + 11, cy + 3), (cx + 7, cy + 8), (cx - 7, cy + 8)]
        ov.polygon(hull, fill=(190, 50, 45, 255), outline=(255, 255, 255, 255), width=0.8)
        ov.line([(cx, cy + 3), (cx, cy - 11)], fill=(80, 50, 30, 255), width=1.2)
        ov.polygon([(cx + 1.5, cy - 10), (cx + 1.5, cy + 1), (cx + 10, cy + 1)],
                   fill=(255, 255, 255, 255), outline=(24, 74, 150, 255), width=0.8)
        ov.polygon([(cx - 1.5, cy - 7), (cx - 1.5, cy + 1), (cx - 8, cy + 1)],
                   fill=(255, 236, 150, 255), outline=(24, 74, 150, 255), width=0.8)
        for dx in (-8, 2):
            ov.line([(cx + dx, cy + 11), (cx + dx + 3, cy + 10), (cx + dx + 6, cy + 11)],
                    fill=(255, 255, 255, 200), width=1.0)

    def by_distance(self, anchors):
        cx, cy = self.city_xy
        def key(a):
            x, y = self.px(a[0], a[1])
            return math.hypot(x - cx, y - cy)
        return sorted(anchors, key=key)

    def place_spec(self, spec, main):
        kind = spec[0]
        angle = spec[4] if len(spec) > 4 else None
        if kind == "river":
            return self.river_label(spec[1], spec[2], spec[3], main, angle)
        if kind in ("sea", "strait"):
            style = ("sea!" if main else "sea") if kind == "sea" else "strait!"
            need = 0.75 if kind == "sea" and angle is None else (0.45 if kind == "sea" else 0.0)
            return self.water_label(spec[1], spec[2], spec[3], style, 60 if main else 20,
                                    need_water=need, angle=angle or 0)
        if kind == "lake":
            # a lake that the shoreline data draws as part of the sea asks for water under its name
            need = spec[4] if len(spec) > 4 else 0.0
            return self.water_label(spec[1], spec[2], spec[3], "lake!" if main else "lake",
                                    40 if main else 14, need_water=need)
        if kind in ("region", "island", "coast"):
            style = kind + ("!" if main else "")
            if kind == "coast":
                return self.water_label(spec[1], spec[2], spec[3], "coast!", 40, need_water=0.5)
            need = 0.6 if kind == "region" else 0.0
            return self.land_label(spec[1], spec[2], spec[3], style, 50 if main else 16,
                                   need_land=need, main=main)
        if kind == "range":
            rname = spec[1]
            for pname, x, y in self.peaks_of(rname):
                self.triangle(x, y, big=main)
            anchors = [tuple(spec[2:4])] if len(spec) >= 4 else []
            return self.range_label(rname, anchors + RANGES[rname]["labels"], main)
        if kind == "peak":
            return self.peak_label(spec[1], main)
        if kind == "country":
            return self.country_label(spec[1], main)
        raise ValueError(kind)


def overlaps(a, b, gap_x=0):
    """Boxes (x0, y0, x1, y1) that share a pixel, or lie side by side closer than gap_x."""
    return a[0] < b[2] + gap_x and b[0] < a[2] + gap_x and a[1] < b[3] and b[1] < a[3]


def box_dist(box, x, y):
    """Distance from the point x, y to the box (0 inside it)."""
    return math.hypot(max(box[0] - x, 0, x - box[2]), max(box[1] - y, 0, y - box[3]))


def mark_problems(labels, marks):
    """Labels (text, box, index of their mark or None) against the drawn marks
    (kind, box, centre): a name beside a dot must lie nearer that dot than any
    other dot by OWN_MARGIN, and no dot or symbol may lie on a label."""
    problems = []
    dots = [(k, m[2]) for k, m in enumerate(marks) if m[0] == "dot"]
    for text, box, own in labels:
        if own is not None and marks[own][0] == "dot":
            d_own = box_dist(box, *marks[own][2])
            for k, (x, y) in dots:
                if k != own and box_dist(box, x, y) < d_own + OWN_MARGIN:
                    problems.append("'%s' lies %.1f px from its dot, %.1f px from the dot at "
                                    "(%d, %d)" % (text, d_own, box_dist(box, x, y), x, y))
        for kind, mbox, (x, y) in marks:
            # half a pixel round a mark is its smoothed edge
            if overlaps(box, (mbox[0] + 0.5, mbox[1] + 0.5, mbox[2] - 0.5, mbox[3] - 0.5)):
                problems.append("the %s at (%d, %d) lies on '%s'" % (kind, x, y, text))
    return problems


def contains(outer, box):
    return (outer[0] <= box[0] and outer[1] <= box[1] and box[2] <= outer[2]
            and box[3] <= outer[3])


def europe_locator():
    """The small map of Europe for the top-right corner, LOCATOR_MARGIN wider
    on every side than the inset: each picture shows the part of it that holds
    its own outline."""
    m = LOCATOR_MARGIN
    w, h = INSET[2] - INSET[0] - 3 + 2 * m, INSET[3] - INSET[1] - 3 + 2 * m
    proj = M.Projection(52.0, 14.0, 52.0, w / 2, h / 2 + 2)
    west, east, south, north = proj.bbox(w, h, margin=1.0)
    k = 3
    sp = M.Projection(52.0, 14.0, 52.0 / k, w * k / 2, (h / 2 + 2) * k)
    dl = 52.0 / k / 111.2
    grid = geodata.landmask(west, east, south, north, dl * 2, dl)
    X, Y = np.meshgrid(np.arange(w * k) + 0.5, np.arange(h * k) + 0.5)
    lon, lat = sp.lonlat(X, Y)
    nrow, ncol = grid.shape
    c = np.clip(((lon - west) / (dl * 2)).astype(int), 0, ncol - 1)
    r = np.clip(((north - lat) / dl).astype(int), 0, nrow - 1)
    land = grid[r, c] == 1
    rgb = np.zeros(land.shape + (3,), np.uint8)
    rgb[:] = (120, 182, 232)
    rgb[land] = (250, 236, 190)
    img = Image.fromarray(rgb, "RGB").reduce(k)
    return img, proj


def save_jpeg(img, path):
    """JPEG inside the allowed byte range; quality tuned per picture."""
    best = None
    for sub in (0, 2):
        lo, hi = 50, 97
        while lo <= hi:
            q = (lo + hi) // 2
            buf = io.BytesIO()
            img.save(buf, "JPEG", quality=q, subsampling=sub, optimize=True)
            n = buf.tell()
            if n > BYTES_MAX:
                hi = q - 1
            else:
                if n >= BYTES_MIN:
                    best = buf.getvalue()
                lo = q + 1
        if best:
            break
    if best is None:
        raise RuntimeError("cannot bring %s into the byte range" % path)
    with open(path, "wb") as f:
        f.write(best)
    return len(best)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", default="")
    ap.add_argument("--out", default=os.path.join(ROOT, "resources", "custom"))
    ap.add_argument("--no-captions", action="store_true")
    ap.add_argument("--draft", action="store_true", help="keep going without a main label")
    args = ap.parse_args()
    global STRICT
    STRICT = not args.draft
    cities = read_cities()
    countries = geodata.all_countries()
    areas = {c: sum(M._poly_area(p) for h, p in v if not h) for c, v in countries.items()}
    order = [(i + 1, c) for i, c in enumerate(sorted(countries, key=lambda c: (-areas[c], c)))]
    europe = europe_locator()
    todo = [int(v) for v in args.only.split(",") if v] or sorted(PLACES)
    os.makedirs(args.out, exist_ok=True)
    failed = []
    for i in todo:
        try:
            pic = Picture(i, cities, countries, order, europe).build()
        except RuntimeError as e:
            print("FAILED", e, flush=True)
            failed.append(i)
            continue
        if i in SIZE_EXCEPTIONS:
            w, h = SIZE_EXCEPTIONS[i]
            pic = pic.crop((0, 0, w, h))
        n = save_jpeg(pic, os.path.join(args.out, "%d.jpg" % (400 + i)))
        print("%d %-16s %6.1f KB" % (400 + i, cities[i][0], n / 1024), flush=True)
    if failed:
        sys.exit("failed: %s" % ",".join(map(str, failed)))
    if not args.no_captions:
        path = os.path.join(ROOT, "tools", "strings", "captions.tsv")
        with open(path, "w", encoding="utf-8") as f:
            for i in sorted(PLACES):
                f.write("%d\t%s: %s\n" % (400 + i, cities[i][0], PLACES[i]["subject"]))


if __name__ == "__main__":
    main()
