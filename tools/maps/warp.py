"""The board's map projection: real coordinates -> board pixels.

The squares of the board were placed by hand, so no plain projection puts the
cities under them. The map is made in three steps:
  1. a Lambert conformal conic projection of the sphere;
  2. the affine transform that best puts the projected cities on their square
     centres (least squares);
  3. a thin-plate spline through the cities, which bends the map the rest of
     the way so that each city lies under its square.
Cities whose square stands far from any real place (Iceland in the corner,
the Caucasus on the right edge) take no part in the fit and fall off the sheet.
"""
import os
import sys
import numpy as np
from scipy.interpolate import RBFInterpolator
from scipy import ndimage

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
import squares  # noqa: E402

SHEET_W, SHEET_H = 800, 600
EARTH_KM = 6371.0

# Cone of the projection: standard parallels and centre.
LAT1, LAT2, LAT0, LON0 = 40.0, 60.0, 50.0, 15.0

# Squares left out of the fit. Their real place is far outside the sheet:
# the square only points the way (Reykjavik top left, the Caucasus capitals
# on the right edge). The map draws them nowhere.
OFFSHEET = {
    36: "Iceland lies about 1000 km north-west of the sheet's corner",
    77: "the Caucasus lies about 200 km east of the sheet's edge",
    78: "the Caucasus lies about 200 km east of the sheet's edge",
    79: "Baku lies on the Caspian Sea, about 300 km east of the sheet's edge",
}

# Where a city is pinned when not exactly at its square centre. The map tests
# lay their own buttons over the political map, a few of them shifted from the
# board; these cities sit where both the board square and the test button
# cover them.
TARGET_SHIFT = {
    13: (-2.5, 0.0),   # Nizza: the capital test's button is 8 px further left
    26: (0.0, -2.5),   # Bordeaux: the map tests' button is 8 px higher
    44: (2.0, 0.0),    # Copenaghen: the map tests' button is 4 px further right
    85: (2.0, 2.0),    # Salonicco: the map tests' button is 4 px right, 4 px lower
}

# Thin-plate spline smoothing (0 = through the targets exactly).
SMOOTHING = 0.0


def read_cities(path=None):
    path = path or os.path.join(ROOT, "resources", "cities.tsv")
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            a = line.rstrip("\n").split("\t")
            rows.append((int(a[0]), a[1], float(a[2]), float(a[3]), a[4]))
    rows.sort()
    assert [r[0] for r in rows] == list(range(100)), "cities.tsv must list squares 0..99"
    return rows


def _cone():
    p1, p2, p0 = np.radians([LAT1, LAT2, LAT0])
    n = np.log(np.cos(p1) / np.cos(p2)) / np.log(np.tan(np.pi / 4 + p2 / 2) / np.tan(np.pi / 4 + p1 / 2))
    F = np.cos(p1) * np.tan(np.pi / 4 + p1 / 2) ** n / n
    rho0 = F / np.tan(np.pi / 4 + p0 / 2) ** n
    return n, F, rho0


def lcc(lon, lat):
    """Lambert conformal conic, km."""
    n, F, rho0 = _cone()
    lon = np.asarray(lon, float)
    lat = np.asarray(lat, float)
    rho = F / np.tan(np.pi / 4 + np.radians(lat) / 2) ** n
    th = n * np.radians(lon - LON0)
    return np.stack([rho * np.sin(th), rho0 - rho * np.cos(th)], axis=-1) * EARTH_KM


def lcc_inverse(x, y):
    n, F, rho0 = _cone()
    x = np.asarray(x, float) / EARTH_KM
    y = np.asarray(y, float) / EARTH_KM
    dy = rho0 - y
    rho = np.sign(n) * np.hypot(x, dy)
    th = np.arctan2(x * np.sign(n), dy * np.sign(n))
    lat = 2 * np.arctan((F / rho) ** (1 / n)) - np.pi / 2
    lon = LON0 + np.degrees(th / n)
    return lon, np.degrees(lat)


class BoardWarp:
    def __init__(self, cities=None):
        self.cities = cities or read_cities()
        self.lon = np.array([c[3] for c in self.cities])
        self.lat = np.array([c[2] for c in self.cities])
        self.centre = np.array([squares.centre(i) for i in range(100)], float)
        self.target = self.centre.copy()
        for i, (dx, dy) in TARGET_SHIFT.items():
            self.target[i] += (dx, dy)
        self.fit_idx = np.array([i for i in range(100) if i not in OFFSHEET])

        proj = lcc(self.lon, self.lat)
        A = np.c_[proj[self.fit_idx], np.ones(len(self.fit_idx))]
        self.affine, *_ = np.linalg.lstsq(A, self.target[self.fit_idx], rcond=None)
        q = self._affine(proj)
        self.affine_error = np.hypot(*(q - self.target).T)
        self.tps = RBFInterpolator(q[self.fit_idx], self.target[self.fit_idx],
                                   kernel="thin_plate_spline", smoothing=SMOOTHING)
        self.city_xy = self.forward(self.lon, self.lat)
        self._inv = None

    def _affine(self, proj):
        return proj @ self.affine[:2] + self.affine[2]

    def _affine_inverse(self, q):
        return (q - self.affine[2]) @ np.linalg.inv(self.affine[:2])

    def _tps(self, q):
        q = np.asarray(q, float).reshape(-1, 2)
        out = np.empty_like(q)
        step = 200000
        for k in range(0, len(q), step):
            out[k:k + step] = self.tps(q[k:k + step])
        return out

    def forward(self, lon, lat):
        """Board pixel position (x, y) of real coordinates; arrays of shape (..., 2)."""
        lon = np.asarray(lon, float)
        shape = lon.shape
        q = self._affine(lcc(lon.ravel(), np.asarray(lat, float).ravel()))
        return self._tps(q).reshape(shape + (2,))

    # --- inverse ----------------------------------------------------------
    INV_MARGIN = 40
    INV_STEP = 2.0

    def _build_inverse(self):
        m, s = self.INV_MARGIN, self.INV_STEP
        gx = np.arange(-m, SHEET_W + m + s, s)
        gy = np.arange(-m, SHEET_H + m + s, s)
        X, Y = np.meshgrid(gx, gy)
        p = np.c_[X.ravel(), Y.ravel()]
        q = p.copy()
        h = 0.5
        for _ in range(8):
            f = self._tps(q)
            fx = (self._tps(q + (h, 0)) - self._tps(q - (h, 0))) / (2 * h)
            fy = (self._tps(q + (0, h)) - self._tps(q - (0, h))) / (2 * h)
            r = f - p
            det = fx[:, 0] * fy[:, 1] - fy[:, 0] * fx[:, 1]
            dq0 = (fy[:, 1] * r[:, 0] - fy[:, 0] * r[:, 1]) / det
            dq1 = (-fx[:, 1] * r[:, 0] + fx[:, 0] * r[:, 1]) / det
            q = q - np.c_[dq0, dq1]
            if np.abs(r).max() < 1e-4:
                break
        proj = self._affine_inverse(q)
        lon, lat = lcc_inverse(proj[:, 0], proj[:, 1])
        self._inv = (gx[0], gy[0], s, lon.reshape(X.shape), lat.reshape(X.shape))
        self.inverse_residual = np.abs(self._tps(q) - p).max()

    def inverse(self, x, y):
        """Real coordinates (lon, lat) of board pixel positions."""
        if self._inv is None:
            self._build_inverse()
        x0, y0, s, LON, LAT = self._inv
        x = np.asarray(x, float)
        y = np.asarray(y, float)
        coords = [((y - y0) / s).ravel(), ((x - x0) / s).ravel()]
        lon = ndimage.map_coordinates(LON, coords, order=1, mode="nearest").reshape(x.shape)
        lat = ndimage.map_coordinates(LAT, coords, order=1, mode="nearest").reshape(x.shape)
        return lon, lat

    # --- checks -----------------------------------------------------------
    def jacobian_over_sheet(self, step=4.0, margin=20):
        """Determinant of the warp's Jacobian at points all over the sheet.

        Measured as board area per unit of affine-projected area: it must stay
        positive everywhere (no fold) and reasonably close to 1.
        """
        if self._inv is None:
            self._build_inverse()
        gx = np.arange(-margin, SHEET_W + margin + 1, step)
        gy = np.arange(-margin, SHEET_H + margin + 1, step)
        X, Y = np.meshgrid(gx, gy)
        lon, lat = self.inverse(X, Y)
        q = self._affine(lcc(lon.ravel(), lat.ravel()))
        h = 0.5
        fx = (self._tps(q + (h, 0)) - self._tps(q - (h, 0))) / (2 * h)
        fy = (self._tps(q + (0, h)) - self._tps(q - (0, h))) / (2 * h)
        return (fx[:, 0] * fy[:, 1] - fy[:, 0] * fx[:, 1]).reshape(X.shape)

    def status(self, i):
        if i not in OFFSHEET:
            return "fit"
        x, y = self.city_xy[i]
        if 0 <= x < SHEET_W and 0 <= y < SHEET_H:
            return "inset"
        return "offsheet"

    def rows(self):
        out = []
        for i in range(100):
            cx, cy = self.centre[i]
            x, y = self.city_xy[i]
            out.append((i, cx, cy, x, y, float(np.hypot(x - cx, y - cy)), self.status(i)))
        return out

    def write_fit(self, path=None):
        path = path or os.path.join(ROOT, "resources", "map_fit.tsv")
        with open(path, "w", encoding="utf-8") as f:
            f.write("# index\tsquare_cx\tsquare_cy\tcity_x\tcity_y\tdist\tstatus\n")
            for i, cx, cy, x, y, d, st in self.rows():
                f.write("%d\t%g\t%g\t%.2f\t%.2f\t%.2f\t%s\n" % (i, cx, cy, x, y, d, st))
        return path

    def summary(self):
        d = np.array([r[5] for r in self.rows()])
        fit = d[self.fit_idx]
        return {
            "fit_cities": len(self.fit_idx),
            "median_px": float(np.median(fit)),
            "worst_px": float(fit.max()),
            "worst_city": self.cities[int(self.fit_idx[np.argmax(fit)])][1],
            "affine_median_px": float(np.median(self.affine_error[self.fit_idx])),
            "affine_worst_px": float(self.affine_error[self.fit_idx].max()),
        }


if __name__ == "__main__":
    w = BoardWarp()
    print(w.summary())
    J = w.jacobian_over_sheet()
    print("jacobian min %.3f max %.3f, inverse residual %.2g px" % (J.min(), J.max(), w.inverse_residual))
    for i in sorted(OFFSHEET):
        print(i, w.cities[i][1], w.city_xy[i].round(1), w.status(i))
