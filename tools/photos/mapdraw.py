#!/usr/bin/python3
"""Drawing of one regional map picture: projection, land, sea, countries,
rivers, graticule, labels, locator inset and the dark bottom band."""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFont, ImageFilter
from scipy import ndimage

import geodata

R_EARTH = 6371.0
W, H = 480, 360
BAND_TOP = 292          # the dark band starts here and runs to the bottom
SS = 3                  # supersampling of the vector layers

FONT_DIR = "/usr/share/fonts/truetype/"
F_SANS = FONT_DIR + "dejavu/DejaVuSans.ttf"
F_SANS_B = FONT_DIR + "dejavu/DejaVuSans-Bold.ttf"
F_SANS_BI = FONT_DIR + "dejavu/DejaVuSans-BoldOblique.ttf"
F_COND_B = FONT_DIR + "dejavu/DejaVuSansCondensed-Bold.ttf"
F_COND_BI = FONT_DIR + "dejavu/DejaVuSansCondensed-BoldOblique.ttf"
F_COND_I = FONT_DIR + "dejavu/DejaVuSansCondensed-Oblique.ttf"
F_SERIF_I = FONT_DIR + "liberation/LiberationSerif-Italic.ttf"
F_SERIF_BI = FONT_DIR + "liberation/LiberationSerif-BoldItalic.ttf"

SEA_NEAR = np.array([132, 200, 245], float)
SEA_FAR = np.array([62, 146, 222], float)
LAKE = (110, 186, 240)
RIVER = (38, 118, 210)
COAST = (34, 92, 150)
BORDER = (40, 40, 48)
HOME = (255, 214, 120)          # the city's own country
PALETTE = [(178, 224, 150), (246, 190, 160), (214, 196, 238), (250, 186, 204),
           (190, 226, 214), (232, 216, 160), (200, 214, 244)]
BAND = (12, 24, 58)
BAND_RIGHT = (58, 22, 60)
BAND_INK = (84, 108, 152)
BAND_TEXT = (150, 170, 205)


def font(path, size):
    return ImageFont.truetype(path, size)


class Projection:
    """Lambert azimuthal equal-area projection centred on (lat0, lon0), drawn
    with the centre at pixel (cx, cy) and `scale` km per pixel."""

    def __init__(self, lat0, lon0, scale, cx, cy):
        self.lat0, self.lon0 = lat0, lon0
        self.scale, self.cx, self.cy = scale, cx, cy
        self.p0 = math.radians(lat0)
        self.l0 = math.radians(lon0)

    def xy(self, lon, lat):
        lon = np.radians(np.asarray(lon, float))
        lat = np.radians(np.asarray(lat, float))
        dl = lon - self.l0
        cosc = math.sin(self.p0) * np.sin(lat) + math.cos(self.p0) * np.cos(lat) * np.cos(dl)
        k = np.sqrt(2.0 / np.maximum(1.0 + cosc, 1e-9))
        x = R_EARTH * k * np.cos(lat) * np.sin(dl)
        y = R_EARTH * k * (math.cos(self.p0) * np.sin(lat)
                           - math.sin(self.p0) * np.cos(lat) * np.cos(dl))
        return self.cx + x / self.scale, self.cy - y / self.scale

    def lonlat(self, px, py):
        x = (np.asarray(px, float) - self.cx) * self.scale
        y = (self.cy - np.asarray(py, float)) * self.scale
        rho = np.hypot(x, y)
        c = 2.0 * np.arcsin(np.clip(rho / (2.0 * R_EARTH), -1, 1))
        sinc, cosc = np.sin(c), np.cos(c)
        with np.errstate(invalid="ignore", divide="ignore"):
            lat = np.arcsin(cosc * math.sin(self.p0)
                            + np.where(rho > 0, y * sinc * math.cos(self.p0) / rho, 0))
        lon = self.l0 + np.arctan2(x * sinc, rho * math.cos(self.p0) * cosc
                                   - y * math.sin(self.p0) * sinc)
        return np.degrees(lon), np.degrees(lat)

    def bbox(self, w, h, margin=0.3):
        t = np.linspace(0, 1, 60)
        xs = np.concatenate([t * w, t * w, np.zeros_like(t), np.full_like(t, w)])
        ys = np.concatenate([np.zeros_like(t), np.full_like(t, h), t * h, t * h])
        lon, lat = self.lonlat(xs, ys)
        return (lon.min() - margin, lon.max() + margin, lat.min() - margin, lat.max() + margin)


# ---------------------------------------------------------------- base layers

def _country_layers(proj, w, h, countries, order):
    """Raster of country indexes (0 = none) at the supersampled size."""
    img = Image.new("I", (w, h), 0)
    d = ImageDraw.Draw(img)
    for idx, code in order:
        for hole, pts in countries[code]:
            if hole:
                continue
            x, y = proj.xy(pts[:, 0], pts[:, 1])
            if x.max() < -10 or x.min() > w + 10 or y.max() < -10 or y.min() > h + 10:
                continue
            d.polygon(list(zip(x.tolist(), y.tolist())), fill=idx)
    return np.array(img, dtype=np.int32)


def _land_lines(proj, w, h, lines):
    """Mask of dams: (width in km, (lat, lon) points) lines at the supersampled size."""
    img = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(img)
    for width_km, pts in lines:
        lat, lon = np.array(pts, float).T
        x, y = proj.xy(lon, lat)
        d.line(list(zip(x.tolist(), y.tolist())), fill=1,
               width=max(1, round(width_km / proj.scale)))
    return np.array(img, dtype=bool)


def _poly_area(pts):
    x, y = pts[:, 0], pts[:, 1]
    return abs(np.dot(x, np.roll(y, 1)) - np.dot(y, np.roll(x, 1))) / 2.0


def _adjacency(lab, land):
    pairs = set()
    for a, b, m in ((lab[:, :-1], lab[:, 1:], land[:, :-1] & land[:, 1:]),
                    (lab[:-1, :], lab[1:, :], land[:-1, :] & land[1:, :])):
        sel = m & (a != b)
        for p, q in set(zip(a[sel].tolist(), b[sel].tolist())):
            pairs.add((min(p, q), max(p, q)))
    return pairs


def _colour_countries(present, pairs, home_idx, sizes):
    colours = {}
    if home_idx in present:
        colours[home_idx] = HOME
    nb = {i: set() for i in present}
    for p, q in pairs:
        if p in nb and q in nb:
            nb[p].add(q)
            nb[q].add(p)
    for i in sorted(present, key=lambda k: -sizes.get(k, 0)):
        if i in colours:
            continue
        used = {colours[j] for j in nb[i] if j in colours}
        for c in PALETTE:
            if c not in used:
                colours[i] = c
                break
        else:
            colours[i] = PALETTE[i % len(PALETTE)]
    return colours


class BaseMap:
    """The supersampled base: water, land by country, coast, borders, rivers."""

    def __init__(self, proj, home_code, countries, country_order, extra_land=()):
        self.proj = proj
        wss, hss = W * SS, H * SS
        self.ss_proj = Projection(proj.lat0, proj.lon0, proj.scale / SS, proj.cx * SS, proj.cy * SS)
        sp = self.ss_proj
        west, east, south, north = proj.bbox(W, H)
        self.bbox = (west, east, south, north)
        km_ss = proj.scale / SS
        dlat = km_ss / 111.2
        maxcos = math.cos(math.radians(min(abs(south), abs(north))))
        if south < 0 < north:
            maxcos = 1.0
        dlon = dlat / maxcos
        grid = geodata.landmask(west, east, south, north, dlon, dlat)
        nrow, ncol = grid.shape
        gx = np.arange(wss) + 0.5
        gy = np.arange(hss) + 0.5
        X, Y = np.meshgrid(gx, gy)
        lon, lat = sp.lonlat(X, Y)
        c = np.clip(((lon - west) / dlon).astype(int), 0, ncol - 1)
        r = np.clip(((north - lat) / dlat).astype(int), 0, nrow - 1)
        mask = grid[r, c]
        self.lonlat_ss = (lon, lat)
        land = mask == 1
        if extra_land:
            land |= _land_lines(sp, wss, hss, extra_land)
        lake = mask == 2
        # the Caspian is stored as a lake but is coloured as the sea it is called
        lake &= ~((lon > 46.6) & (lon < 55.5) & (lat > 36.4) & (lat < 47.3))
        sea = ~land & ~lake
        # countries
        code_of = {i: code for i, code in country_order}
        lab = _country_layers(sp, wss, hss, countries, country_order)
        missing = land & (lab == 0)
        if missing.any() and (lab[land] > 0).any():
            src = ~((lab > 0) & land)
            _, (iy, ix) = ndimage.distance_transform_edt(src, return_indices=True)
            lab = np.where(missing, lab[iy, ix], lab)
        lab = np.where(land, lab, 0)
        self.lab, self.land, self.lake, self.sea = lab, land, lake, sea
        self.code_of = code_of
        home_idx = next((i for i, c2 in country_order if c2 == home_code), None)
        self.home_idx = home_idx
        present = set(np.unique(lab[land]).tolist()) - {0}
        sizes = {i: int((lab == i).sum()) for i in present}
        pairs = _adjacency(lab, land)
        self.colours = _colour_countries(present, pairs, home_idx, sizes)
        # picture
        rgb = np.zeros((hss, wss, 3), float)
        water = ~land
        dist = ndimage.distance_transform_edt(water) / SS
        t = np.clip(dist / 16.0, 0, 1) ** 0.8
        t = ndimage.gaussian_filter(t, 2.0 * SS)[..., None]
        sea_rgb = SEA_NEAR * (1 - t) + SEA_FAR * t
        rgb[:] = sea_rgb
        rgb[lake] = LAKE
        for i, col in self.colours.items():
            rgb[lab == i] = col
        self.rgb = rgb
        self.lw = max(1, SS)  # one final pixel

    def edges(self):
        """Coast and border lines burnt into the supersampled picture."""
        land, lab = self.land, self.lab
        coast = np.zeros_like(land)
        coast[:, :-1] |= land[:, :-1] != land[:, 1:]
        coast[:-1, :] |= land[:-1, :] != land[1:, :]
        coast = ndimage.binary_dilation(coast, iterations=1)
        border = np.zeros_like(land)
        both = land[:, :-1] & land[:, 1:]
        border[:, :-1] |= both & (lab[:, :-1] != lab[:, 1:])
        both = land[:-1, :] & land[1:, :]
        border[:-1, :] |= both & (lab[:-1, :] != lab[1:, :])
        border = ndimage.binary_dilation(border, iterations=1) & land
        self.rgb[coast] = COAST
        self.rgb[border] = BORDER
        self.border_mask = border

    def image(self):
        return Image.fromarray(np.clip(self.rgb, 0, 255).astype(np.uint8), "RGB")


RIVER_WIDTH = {0: 2.0, 1: 2.6, 2: 2.1, 3: 1.6, 4: 1.1}


def draw_rivers(img_ss, proj_ss, rivers, max_level=4, highlight=None):
    """Rivers on the supersampled picture; returns their pixel polylines
    (final-size coordinates) for label placement."""
    d = ImageDraw.Draw(img_ss)
    lines = []
    for level, pts in rivers:
        if level > max_level:
            continue
        x, y = proj_ss.xy(pts[:, 0], pts[:, 1])
        width = RIVER_WIDTH.get(level, 1.0)
        d.line(list(zip(x.tolist(), y.tolist())), fill=RIVER, width=max(1, round(width * SS)),
               joint="curve")
        lines.append((level, np.stack([x / SS, y / SS], axis=1)))
    return lines


def draw_graticule(img_ss, proj_ss, bbox, step):
    """Thin light meridians and parallels."""
    west, east, south, north = bbox
    layer = Image.new("RGBA", img_ss.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    col = (255, 255, 255, 150)
    lons = np.arange(math.floor(west / step) * step, east + step, step)
    lats = np.arange(math.floor(south / step) * step, north + step, step)
    t_lat = np.linspace(south, north, 200)
    t_lon = np.linspace(west, east, 200)
    for lo in lons:
        x, y = proj_ss.xy(np.full_like(t_lat, lo), t_lat)
        d.line(list(zip(x.tolist(), y.tolist())), fill=col, width=SS)
    for la in lats:
        x, y = proj_ss.xy(t_lon, np.full_like(t_lon, la))
        d.line(list(zip(x.tolist(), y.tolist())), fill=col, width=SS)
    img_ss.alpha_composite(layer) if img_ss.mode == "RGBA" else img_ss.paste(
        Image.alpha_composite(img_ss.convert("RGBA"), layer).convert("RGB"))
    return lons, lats


# ---------------------------------------------------------------- text

# letters that blur into another at small sizes ("ð" reads as "ö" at 11 px):
# they are drawn at least this many pixels large, on the line's baseline
GLYPH_MIN = {"ð": 13}


def glyph_font(fnt, ch):
    size = GLYPH_MIN.get(ch)
    if size and fnt.size < size:
        return ImageFont.truetype(fnt.path, size)
    return fnt


def text_image(text, fnt, fill, halo=None, halo_w=0, spacing=1, tracking=0):
    """RGBA image of (multi-line, centred) text with an optional halo."""
    lines = text.split("\n")
    pad = halo_w + 2
    sizes = []
    fonts = [[glyph_font(fnt, ch) for ch in ln] for ln in lines]
    for ln, fs in zip(lines, fonts):
        if tracking or any(f is not fnt for f in fs):
            wdt = sum(f.getlength(ch) for ch, f in zip(ln, fs)) + tracking * (len(ln) - 1)
        else:
            wdt = fnt.getlength(ln)
        sizes.append(wdt)
    asc, desc = fnt.getmetrics()
    lh = asc + desc + spacing
    wmax = int(math.ceil(max(sizes))) + 2 * pad
    img = Image.new("RGBA", (wmax, lh * len(lines) + 2 * pad - spacing), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for k, ln in enumerate(lines):
        x = pad + (wmax - 2 * pad - sizes[k]) / 2.0
        y = pad + k * lh
        if tracking or any(f is not fnt for f in fonts[k]):
            # halos first, then the letters: a letter's halo must not eat
            # into the letter before it; a larger letter shares the baseline
            xs = []
            for ch, f in zip(ln, fonts[k]):
                xs.append(x)
                x += f.getlength(ch) + tracking
            places = [((cx, y), None) if f is fnt else ((cx, y + asc), "ls")
                      for cx, f in zip(xs, fonts[k])]
            if halo is not None and halo_w:
                for ch, f, (at, anchor) in zip(ln, fonts[k], places):
                    d.text(at, ch, font=f, fill=halo, stroke_width=halo_w,
                           stroke_fill=halo, anchor=anchor)
            for ch, f, (at, anchor) in zip(ln, fonts[k], places):
                d.text(at, ch, font=f, fill=fill, anchor=anchor)
        else:
            d.text((x, y), ln, font=fnt, fill=fill, stroke_width=halo_w, stroke_fill=halo)
    bb = img.getbbox()
    return img.crop(bb) if bb else img


TEXT_GAP = 6    # least room between two labels side by side, so they read apart


class Placer:
    """Keeps the boxes already used so that labels do not overlap.

    A box is a mark (dot, symbol, inset) or a label (text=True). Two labels
    side by side keep TEXT_GAP between them, or they would read as one; a
    text-only box (the row of degree numbers) keeps labels out but lets marks in.
    """

    def __init__(self, bounds):
        self.bounds = bounds  # x0, y0, x1, y1
        self.boxes = []
        self.is_text = []
        self.text_only = []

    def fits(self, box, pad=2, text=False, line_gap=0):
        """Is the box free? A label (text) keeps TEXT_GAP from other labels
        side by side, and line_gap from a label that shares half its line."""
        x0, y0, x1, y1 = box
        bx0, by0, bx1, by1 = self.bounds
        if x0 < bx0 or y0 < by0 or x1 > bx1 or y1 > by1:
            return False
        for (a0, b0, a1, b1), other_text in zip(self.boxes, self.is_text):
            padx = pad
            if text and other_text:
                padx = max(pad, TEXT_GAP)
                if min(y1, b1) - max(y0, b0) >= (y1 - y0) / 2:
                    padx = max(padx, line_gap)
            if x0 < a1 + padx and x1 > a0 - padx and y0 < b1 + pad and y1 > b0 - pad:
                return False
        if text:
            for a0, b0, a1, b1 in self.text_only:
                if x0 < a1 and x1 > a0 and y0 < b1 and y1 > b0:
                    return False
        return True

    def take(self, box, text=False):
        self.boxes.append(tuple(box))
        self.is_text.append(text)

    def keep_text_out(self, box):
        self.text_only.append(tuple(box))


class Overlay:
    """Shapes drawn four times larger and shrunk, for smooth edges."""
    K = 4

    def __init__(self, size):
        self.layer = Image.new("RGBA", (size[0] * self.K, size[1] * self.K), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.layer)

    def _p(self, pts):
        return [(x * self.K, y * self.K) for x, y in pts]

    def disc(self, x, y, r, fill, outline=None, width=0):
        k = self.K
        self.d.ellipse([(x - r) * k, (y - r) * k, (x + r) * k, (y + r) * k], fill=fill,
                       outline=outline, width=int(width * k))

    def polygon(self, pts, fill, outline=None, width=0):
        self.d.polygon(self._p(pts), fill=fill)
        if outline and width:
            pp = self._p(pts)
            self.d.line(pp + [pp[0]], fill=outline, width=int(width * self.K), joint="curve")

    def line(self, pts, fill, width):
        self.d.line(self._p(pts), fill=fill, width=int(round(width * self.K)), joint="curve")

    def rect(self, box, fill=None, outline=None, width=0, radius=0):
        k = self.K
        b = [box[0] * k, box[1] * k, box[2] * k, box[3] * k]
        self.d.rounded_rectangle(b, radius=radius * k, fill=fill, outline=outline,
                                 width=int(width * k))

    def composite(self, img):
        small = self.layer.resize(img.size, Image.LANCZOS)
        base = img.convert("RGBA")
        base.alpha_composite(small)
        return base.convert("RGB")
