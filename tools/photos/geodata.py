#!/usr/bin/python3
"""Geographic data for the city pictures, read through GMT.

Shorelines, lakes and rivers come from GSHHG (package gmt-gshhg-high), the
country outlines from DCW (package gmt-dcw). Results are cached on disk so
that a second run of the generator does not call GMT again.
"""
import hashlib
import os
import pickle
import subprocess
import tempfile

import numpy as np

CACHE = os.environ.get("QUABEL_PHOTO_CACHE", "/tmp/quabel-photos-cache")

# DCW countries that can appear in a regional view of Europe and its rim.
COUNTRY_CODES = (
    "AL AD AT BY BE BA BG HR CY CZ DK EE FI FR DE GR HU IS IE IT XK LV LI LT "
    "LU MT MD MC ME NL MK NO PL PT RO RU SM RS SK SI ES SE CH UA GB VA TR GE "
    "AM AZ IR IQ SY LB IL PS JO EG LY TN DZ MA KZ TM UZ GL FO GI IM JE GG AX SJ"
).split()


def _cached(key, build):
    os.makedirs(CACHE, exist_ok=True)
    name = hashlib.sha1(repr(key).encode()).hexdigest()[:20] + ".pkl"
    path = os.path.join(CACHE, name)
    if os.path.exists(path):
        with open(path, "rb") as f:
            return pickle.load(f)
    value = build()
    with open(path + ".tmp", "wb") as f:
        pickle.dump(value, f)
    os.replace(path + ".tmp", path)
    return value


def _gmt(args):
    env = dict(os.environ)
    env.setdefault("GMT_USERDIR", os.path.join(CACHE, "gmt-user"))
    env.setdefault("GMT_TMPDIR", tempfile.gettempdir())
    return subprocess.run(["gmt"] + args, check=True, capture_output=True, env=env).stdout


def _segments(text):
    """Multisegment ASCII output -> list of (header, Nx2 array of lon, lat)."""
    segs, head, pts = [], None, []
    for line in text.decode("utf-8", "replace").splitlines():
        if line.startswith(">"):
            if head is not None and pts:
                segs.append((head, np.array(pts, dtype=float)))
            head, pts = line, []
        elif line.strip():
            a, b = line.split()[:2]
            pts.append((float(a), float(b)))
    if head is not None and pts:
        segs.append((head, np.array(pts, dtype=float)))
    return segs


def _region(west, east, south, north):
    return "-R%.4f/%.4f/%.4f/%.4f" % (west, east, south, north)


def landmask(west, east, south, north, dlon, dlat):
    """Grid of water (0), land (1) and lake (2), first row north.

    Pixel registration: cell (r, c) covers lon west + c*dlon .. + dlon and
    lat north - r*dlat .. - dlat. Islands in lakes count as land, ponds on
    islands as lakes.
    """
    def build():
        with tempfile.TemporaryDirectory() as tmp:
            grd = os.path.join(tmp, "m.nc")
            _gmt(["grdlandmask", _region(west, east, south, north),
                  "-I%.7f/%.7f" % (dlon, dlat), "-r", "-Dh", "-N0/1/2/1/2", "-G" + grd])
            info = _gmt(["grdinfo", "-C", grd]).decode().split()
            ncol, nrow = int(info[9]), int(info[10])
            raw = _gmt(["grd2xyz", grd, "-ZTLc"])
        return np.frombuffer(raw, dtype=np.int8).reshape(nrow, ncol).copy()
    key = ("landmask", round(west, 4), round(east, 4), round(south, 4), round(north, 4),
           round(dlon, 7), round(dlat, 7))
    return _cached(key, build)


def rivers(west, east, south, north):
    """GSHHG rivers in the box: list of (level, Nx2 lon/lat array)."""
    def build():
        out = []
        for head, pts in _segments(_gmt(["coast", _region(west, east, south, north),
                                         "-Dh", "-Ia", "-M"])):
            level = int(head.rsplit("Level", 1)[1].split()[0])
            out.append((level, pts))
        return out
    return _cached(("rivers", round(west, 3), round(east, 3), round(south, 3), round(north, 3)),
                   build)


def country(code):
    """DCW outline of one country: list of (is_hole, Nx2 lon/lat array)."""
    def build():
        out = []
        for head, pts in _segments(_gmt(["coast", "-E" + code, "-M"])):
            out.append(("-Ph" in head, pts))
        return out
    return _cached(("country", code), build)


# Outlines drawn as part of another country.
MERGED = {"AX": "FI"}


def all_countries():
    out = {}
    for code in COUNTRY_CODES:
        out.setdefault(MERGED.get(code, code), []).extend(country(code))
    return out
