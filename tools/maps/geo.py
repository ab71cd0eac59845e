"""Geometry of Europe pulled out of GMT's shoreline and country databases.

Everything is cached under a work folder so that the pictures can be redrawn
quickly; nothing here is needed by the game itself.

Grids are in geographic coordinates, pixel registered, row 0 at the north edge.
"""
import os
import subprocess
import numpy as np
from PIL import Image, ImageDraw

# Area read from the databases: the board sheet and a margin around it.
WEST, EAST, SOUTH, NORTH = -20.0, 50.0, 26.0, 70.0
STEP = 0.01  # grid step in degrees (about 1 km)
NX = int(round((EAST - WEST) / STEP))
NY = int(round((NORTH - SOUTH) / STEP))
REGION = "-R%g/%g/%g/%g" % (WEST, EAST, SOUTH, NORTH)

# Smallest lake and island kept, in grid cells (a cell is about 0.7 km2 here).
MIN_LAKE_CELLS = 250
MIN_ISLAND_CELLS = 40

# Land levels of the shoreline grid.
OCEAN, LAND, LAKE, ISLAND_IN_LAKE, POND = 0, 1, 2, 3, 4

# Countries drawn on the political maps: DCW codes.
COUNTRIES = [
    "PT", "ES", "FR", "GB", "IE", "IS", "BE", "NL", "LU", "DE", "DK", "NO", "SE",
    "FI", "EE", "LV", "LT", "PL", "CZ", "SK", "AT", "CH", "LI", "IT", "SM", "VA",
    "MC", "AD", "MT", "SI", "HR", "BA", "RS", "ME", "XK", "AL", "MK", "GR", "BG",
    "RO", "MD", "UA", "BY", "RU", "TR", "CY", "GE", "AM", "AZ", "KZ", "SY", "LB",
    "IL", "PS", "JO", "IQ", "IR", "EG", "LY", "TN", "DZ", "MA", "GI", "IM", "JE",
    "GG", "FO", "AX",
]
# North Africa and the Middle East, drawn in a quieter tone.
NON_EUROPE = {"SY", "LB", "IL", "PS", "JO", "IQ", "IR", "EG", "LY", "TN", "DZ", "MA"}


def gmt(args, out=None, cwd=None):
    """Run a GMT module (in cwd, where GMT leaves its history file)."""
    res = subprocess.run(["gmt"] + args, check=True, capture_output=True, cwd=cwd)
    if out is not None:
        with open(out, "wb") as f:
            f.write(res.stdout)
    return res.stdout


def read_segments(path):
    """Multi-segment text file -> list of (header, Nx2 array of lon, lat)."""
    segs = []
    head, pts = None, []
    with open(path) as f:
        for line in f:
            if line.startswith(">"):
                if pts:
                    segs.append((head, np.array(pts, float)))
                head, pts = line[1:].strip(), []
            elif line.strip():
                a = line.split()
                pts.append((float(a[0]), float(a[1])))
    if pts:
        segs.append((head, np.array(pts, float)))
    return segs


class GeoData:
    def __init__(self, work):
        self.work = work
        os.makedirs(work, exist_ok=True)

    def gmt(self, args, out=None):
        return gmt(args, out, cwd=self.work)

    def path(self, name):
        return os.path.join(self.work, name)

    # --- shoreline levels -------------------------------------------------
    def land_levels(self):
        """uint8 grid NY x NX of OCEAN, LAND, LAKE, ISLAND_IN_LAKE, POND.

        Lakes and islets too small to show at the board's scale (a few
        square pixels) are left out: lakes become land, islets sea.
        """
        raw = self.path("land_%s_%d_%d.u8" % (STEP, MIN_LAKE_CELLS, MIN_ISLAND_CELLS))
        if os.path.exists(raw):
            return np.fromfile(raw, np.uint8).reshape(NY, NX)
        full = self.path("land_%s.u8" % STEP)
        if not os.path.exists(full):
            nc = self.path("land.nc")
            self.gmt(["grdlandmask", REGION, "-I%g" % STEP, "-r", "-Dh",
                 "-N0/1/2/3/4", "-G" + nc])
            self.gmt(["grd2xyz", nc, "-ZTLc"], out=full)
            os.remove(nc)
        grid = np.fromfile(full, np.uint8).reshape(NY, NX).copy()
        from scipy import ndimage
        water = np.isin(grid, (OCEAN, LAKE, POND))
        inland = np.isin(grid, (LAKE, POND))
        lab, n = ndimage.label(inland)
        sizes = np.bincount(lab.ravel(), minlength=n + 1)
        small = (sizes < MIN_LAKE_CELLS)
        small[0] = False
        grid[small[lab]] = LAND
        lab, n = ndimage.label(~water)
        sizes = np.bincount(lab.ravel(), minlength=n + 1)
        small = (sizes < MIN_ISLAND_CELLS)
        small[0] = False
        islet = small[lab]
        grid[islet & (grid == LAND)] = OCEAN
        grid[islet & (grid == ISLAND_IN_LAKE)] = LAKE
        grid.tofile(raw)
        return grid

    # --- countries --------------------------------------------------------
    def country_polygons(self, code):
        txt = self.path("dcw_%s.txt" % code)
        if not os.path.exists(txt):
            self.gmt(["coast", "-E" + code, "-M"], out=txt)
        return read_segments(txt)

    def country_grid(self):
        """uint8 grid NY x NX: 1 + index in COUNTRIES, 0 where no country.

        Land of the shoreline grid that no country polygon covers takes the
        nearest country, so coasts of the two databases agree.
        """
        raw = self.path("countries_%s_%d_%d.u8" % (STEP, MIN_LAKE_CELLS, MIN_ISLAND_CELLS))
        if os.path.exists(raw):
            return np.fromfile(raw, np.uint8).reshape(NY, NX)
        polys = []
        for k, code in enumerate(COUNTRIES):
            for head, pts in self.country_polygons(code):
                hole = "-Ph" in (head or "")
                lon = (pts[:, 0] + 180.0) % 360.0 - 180.0
                pts = np.c_[np.degrees(np.unwrap(np.radians(lon))), pts[:, 1]]
                area = 0.5 * abs(np.dot(pts[:-1, 0], pts[1:, 1]) - np.dot(pts[1:, 0], pts[:-1, 1]))
                polys.append((k + 1, hole, area, pts))
        img = Image.new("L", (NX, NY), 0)
        d = ImageDraw.Draw(img)
        # Big shapes first, so enclaves (San Marino, Vatican, ...) stay on top;
        # holes are cut right after their own country's outer shape.
        polys.sort(key=lambda p: -p[2])
        for k, hole, area, pts in polys:
            xy = [((x - WEST) / STEP, (NORTH - y) / STEP) for x, y in pts]
            if len(xy) >= 3 and not hole:
                d.polygon(xy, fill=k)
        grid = np.array(img)
        from scipy import ndimage
        land = np.isin(self.land_levels(), (LAND, ISLAND_IN_LAKE))
        missing = land & (grid == 0)
        if missing.any():
            idx = ndimage.distance_transform_edt(grid == 0, return_distances=False,
                                                 return_indices=True)
            grid[missing] = grid[idx[0][missing], idx[1][missing]]
        grid[~land] = 0
        grid.tofile(raw)
        return grid

    # --- lines ------------------------------------------------------------
    def rivers(self, classes="1/2"):
        """Main rivers as lines (GSHHG river classes)."""
        txt = self.path("rivers_%s.txt" % classes.replace("/", "_"))
        if not os.path.exists(txt):
            args = ["coast", REGION, "-Dh", "-M"]
            for c in classes.split("/"):
                args.append("-I%s" % c)
            self.gmt(args, out=txt)
        return [pts for head, pts in read_segments(txt)]


def sample(grid, lon, lat):
    """Nearest grid value at the given coordinates; 0 outside the grid."""
    col = np.floor((lon - WEST) / STEP).astype(np.int64)
    row = np.floor((NORTH - lat) / STEP).astype(np.int64)
    ok = (col >= 0) & (col < NX) & (row >= 0) & (row < NY)
    out = np.zeros(lon.shape, grid.dtype)
    out[ok] = grid[row[ok], col[ok]]
    return out
