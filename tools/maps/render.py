"""Rasterising the warped map.

Pictures are drawn at SS times their size and averaged down (anti-aliasing).
Each fine pixel is taken back through the inverse warp to its real
coordinates and looked up in the shoreline and country grids; rivers and
graticule lines are warped vertex by vertex and drawn as lines.
"""
import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

import geo

SS = 4


class Canvas:
    """A picture of w x h pixels showing the board sheet's box (x0, y0, x1, y1)."""

    def __init__(self, warp, data, w, h, box=(0, 0, 800, 600), ss=SS):
        self.warp, self.data, self.w, self.h, self.box, self.ss = warp, data, w, h, box, ss
        x0, y0, x1, y1 = box
        self.sx = (x1 - x0) / w
        self.sy = (y1 - y0) / h
        fx = x0 + (np.arange(w * ss) + 0.5) / ss * self.sx
        fy = y0 + (np.arange(h * ss) + 0.5) / ss * self.sy
        X, Y = np.meshgrid(fx, fy)
        self.lon, self.lat = warp.inverse(X, Y)
        self.level = geo.sample(data.land_levels(), self.lon, self.lat)
        self.country = geo.sample(data.country_grid(), self.lon, self.lat)
        self.water = np.isin(self.level, (geo.OCEAN, geo.LAKE, geo.POND))
        self.lake = np.isin(self.level, (geo.LAKE, geo.POND))
        self.country[self.water] = 0

    # --- coordinates ------------------------------------------------------
    def fine_xy(self, sheet_xy):
        """Board sheet coordinates -> fine canvas coordinates."""
        p = np.asarray(sheet_xy, float)
        x0, y0 = self.box[:2]
        return np.stack([(p[..., 0] - x0) / self.sx * self.ss,
                         (p[..., 1] - y0) / self.sy * self.ss], axis=-1)

    def lonlat_to_fine(self, lon, lat):
        return self.fine_xy(self.warp.forward(lon, lat))

    # --- masks ------------------------------------------------------------
    def coast_mask(self, width=1):
        """Fine pixels along coasts and lake shores, width fine pixels on each side."""
        land = ~self.water
        edge = land ^ ndimage.binary_erosion(land, border_value=1)
        edge |= self.water ^ ndimage.binary_erosion(self.water, border_value=1)
        if width > 1:
            edge = ndimage.binary_dilation(edge, iterations=width - 1)
        return edge

    def border_mask(self, width=1, min_pixels=0):
        """Fine land pixels that touch land of another country."""
        c = self.country
        edge = np.zeros(c.shape, bool)
        for a, b in ((c[:, 1:], c[:, :-1]), (c[1:, :], c[:-1, :])):
            diff = (a != b) & (a > 0) & (b > 0)
            if a.shape[1] != c.shape[1]:
                edge[:, 1:] |= diff
                edge[:, :-1] |= diff
            else:
                edge[1:, :] |= diff
                edge[:-1, :] |= diff
        if width > 1:
            edge = ndimage.binary_dilation(edge, iterations=width - 1) & ~self.water
        return edge

    # --- painting ---------------------------------------------------------
    def paint(self, sea, land_colours, lake=None, default_land=(220, 220, 200)):
        """Float RGB fine image: sea, lakes and each country in its colour."""
        img = np.empty(self.country.shape + (3,), np.float32)
        img[:] = default_land
        lut = np.tile(np.array(default_land, np.float32), (256, 1))
        for cid, col in land_colours.items():
            lut[cid] = col
        land = ~self.water
        img[land] = lut[self.country[land]]
        img[self.water] = sea
        if lake is not None:
            img[self.lake] = lake
        return img

    @staticmethod
    def blend(img, mask, colour, alpha=1.0):
        if mask.dtype == bool:
            img[mask] = img[mask] * (1 - alpha) + np.array(colour, np.float32) * alpha
        else:
            a = (mask * alpha)[..., None]
            img[:] = img * (1 - a) + np.array(colour, np.float32) * a

    def to_image(self, img):
        return Image.fromarray(np.clip(img + 0.5, 0, 255).astype(np.uint8), "RGB")

    def downsample(self, fine_image):
        return fine_image.resize((self.w, self.h), Image.BOX)

    # --- lines ------------------------------------------------------------
    def draw_lines(self, fine_image, lines_lonlat, colour, width, land_only=False):
        """Warp polylines of (lon, lat) and draw them on the fine image."""
        if not lines_lonlat:
            return
        allp = np.concatenate(lines_lonlat)
        fine = self.lonlat_to_fine(allp[:, 0], allp[:, 1])
        layer = Image.new("L", fine_image.size, 0)
        d = ImageDraw.Draw(layer)
        k = 0
        for seg in lines_lonlat:
            pts = fine[k:k + len(seg)]
            k += len(seg)
            if len(pts) < 2:
                continue
            d.line([tuple(p) for p in pts], fill=255, width=int(width), joint="curve")
        mask = np.array(layer) > 0
        if land_only:
            mask &= ~(self.water & ~self.lake)
        arr = np.array(fine_image)
        arr[mask] = colour
        fine_image.paste(Image.fromarray(arr))


def densify(lon, lat, step=0.1):
    """Polyline through the points with extra vertices every `step` degrees."""
    out_lon, out_lat = [lon[0]], [lat[0]]
    for i in range(1, len(lon)):
        n = max(1, int(np.ceil(max(abs(lon[i] - lon[i - 1]), abs(lat[i] - lat[i - 1])) / step)))
        t = np.arange(1, n + 1) / n
        out_lon.extend(lon[i - 1] + (lon[i] - lon[i - 1]) * t)
        out_lat.extend(lat[i - 1] + (lat[i] - lat[i - 1]) * t)
    return np.c_[out_lon, out_lat]


def graticule(step=5, west=-30, east=60, south=25, north=75):
    lines = []
    for lo in np.arange(west, east + 0.1, step):
        lines.append(densify(np.array([lo, lo]), np.array([south, north])))
    for la in np.arange(south, north + 0.1, step):
        lines.append(densify(np.array([west, east]), np.array([la, la])))
    return lines


def country_adjacency(grid, ids):
    """Pairs of country ids that share a border on the grid."""
    pairs = set()
    for a, b in ((grid[:, 1:], grid[:, :-1]), (grid[1:, :], grid[:-1, :])):
        m = (a != b) & (a > 0) & (b > 0)
        for u, v in set(zip(a[m].tolist(), b[m].tolist())):
            if u in ids and v in ids:
                pairs.add((min(u, v), max(u, v)))
    return pairs


def colour_countries(data, palette, preferred=None):
    """Give each European country a palette index so that neighbours differ."""
    grid = data.country_grid()
    ids = {k + 1 for k, c in enumerate(geo.COUNTRIES) if c not in geo.NON_EUROPE}
    adj = country_adjacency(grid, ids)
    nb = {i: set() for i in ids}
    for u, v in adj:
        nb[u].add(v)
        nb[v].add(u)
    preferred = preferred or {}
    choice = {}
    code_of = {k + 1: c for k, c in enumerate(geo.COUNTRIES)}
    for cid in sorted(ids, key=lambda i: (code_of[i] not in preferred, -len(nb[i]), i)):
        used = {choice[n] for n in nb[cid] if n in choice}
        want = preferred.get(code_of[cid])
        if want is not None and want not in used:
            choice[cid] = want
            continue
        counts = np.bincount([v for v in choice.values()], minlength=len(palette))
        free = [p for p in range(len(palette)) if p not in used]
        choice[cid] = min(free, key=lambda p: (counts[p], p))
    return {cid: palette[p] for cid, p in choice.items()}, adj
