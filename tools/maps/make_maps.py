#!/usr/bin/python3
"""Draw every map picture of the game from one warped map of Europe.

Usage: /usr/bin/python3 tools/maps/make_maps.py [--work DIR] [--only NAME ...]

Writes (paths from the source root):
  resources/map_fit.tsv                          city positions on the warped map
  resources/design/FormQuabel/mappa.png          board map, 800 x 600
  resources/design/Splash/sfondo.png             registration background, 800 x 600
  resources/bitmaps/103.png                      title strip, 229 x 600
  resources/design/FormProvaCitta/mappa.jpg      political map of the map tests
  resources/design/FormProvaOrdinamento/picOriginale.jpg   map under the compass rose
  resources/custom/500.jpg                       map of the final puzzle, 480 x 360
"""
import argparse
import io
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "common"))

import geo  # noqa: E402
import render  # noqa: E402
import warp as warpmod  # noqa: E402
from logo import draw_logo  # noqa: E402

ROOT = warpmod.ROOT
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_ITALIC = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf"
FONT_BOLD_ITALIC = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-BoldItalic.ttf"

NAVY = (0, 0, 128)


def out_path(*parts):
    p = os.path.join(ROOT, *parts)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    return p


def save_jpeg(img, path, lo_kb=33, hi_kb=92, start=90):
    """Save as JPEG, choosing the quality so the file lands within lo_kb..hi_kb."""
    for q in range(start, 30, -2):
        buf = io.BytesIO()
        img.save(buf, "JPEG", quality=q, optimize=True)
        size = buf.tell()
        if size <= hi_kb * 1000:
            break
    if size < lo_kb * 1000:
        for q in range(start, 100):
            buf = io.BytesIO()
            img.save(buf, "JPEG", quality=q, optimize=True, subsampling=0)
            size = buf.tell()
            if size >= lo_kb * 1000:
                break
    with open(path, "wb") as f:
        f.write(buf.getvalue())
    return size


def country_id(code):
    return geo.COUNTRIES.index(code) + 1


# --- palettes -------------------------------------------------------------
# Neighbouring countries never share a colour; a few get the colour children
# know them by.
SOFT = [(250, 234, 166), (200, 230, 164), (249, 200, 180), (218, 204, 238),
        (252, 214, 156), (180, 222, 214)]
BRIGHT = [(255, 214, 10), (112, 204, 72), (255, 122, 92), (186, 120, 226),
          (255, 162, 40), (64, 196, 200)]
FLAT = [(255, 236, 120), (150, 216, 110), (255, 160, 140), (200, 170, 240),
        (255, 196, 100), (120, 212, 210)]
PREFERRED = {"IT": 1, "FR": 3, "DE": 0, "ES": 4, "GB": 2, "PL": 5}

SEA_SOFT = (128, 188, 236)
SEA_BRIGHT = (36, 128, 228)
SEA_FLAT = (150, 205, 245)
OUTSIDE_SOFT = (226, 222, 208)
OUTSIDE_FLAT = (214, 214, 206)


def palette_for(data, palette):
    cols, _ = render.colour_countries(data, palette, PREFERRED)
    return cols


def outside(cols, colour):
    """Countries outside Europe in one quiet colour."""
    out = dict(cols)
    for c in geo.NON_EUROPE:
        out[country_id(c)] = colour
    return out


# --- common drawing -------------------------------------------------------
def base_map(cv, data, palette, sea, non_europe, border=(70, 70, 70), coast=(40, 90, 140),
             border_w=2, coast_w=1, rivers=True, river_colour=None, lake=None):
    cols = outside(palette_for(data, palette), non_europe)
    img = cv.paint(sea, cols, lake=lake if lake is not None else sea, default_land=non_europe)
    cv.blend(img, cv.border_mask(border_w), border)
    cv.blend(img, cv.coast_mask(coast_w), coast)
    fine = cv.to_image(img)
    if rivers:
        cv.draw_lines(fine, data.rivers("1/2"), river_colour or tuple(int(v * 0.8) for v in sea),
                      max(2, cv.ss - 1), land_only=True)
    return fine


def paste_logo(img, box, plate_alpha=170, radius=10):
    """Logo in the box (x, y, w, h) on a pale rounded plate."""
    x, y, w, h = box
    plate = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(plate)
    d.rounded_rectangle([x, y, x + w - 1, y + h - 1], radius=radius,
                        fill=(255, 255, 255, plate_alpha))
    out = img.convert("RGBA")
    out.alpha_composite(plate)
    logo = draw_logo(w - 8, h - 8)
    out.alpha_composite(logo, (x + 4, y + 4))
    return out.convert("RGB")


def text_centered(draw, xy, text, font, fill, stroke=0, stroke_fill=None, anchor="mm"):
    draw.text(xy, text, font=font, fill=fill, anchor=anchor,
              stroke_width=stroke, stroke_fill=stroke_fill)


# --- the pictures ---------------------------------------------------------
def board_map(cv, data):
    """Board: clear sea, soft land, thin borders, main rivers and lakes."""
    fine = base_map(cv, data, SOFT, SEA_SOFT, OUTSIDE_SOFT, border=(96, 96, 110),
                    coast=(52, 104, 160), border_w=2, coast_w=2,
                    river_colour=(84, 148, 214), lake=(112, 176, 232))
    img = cv.downsample(fine)
    # The money and status lines are yellow on a transparent background at the
    # bottom of the board: deepen the colours there so they stay readable.
    arr = np.asarray(img).astype(np.float32)
    y = np.arange(600, dtype=np.float32)[:, None, None]
    a = np.clip((y - 528) / 26.0, 0, 1) * 0.55
    arr = arr * (1 - a) + np.array((10, 30, 90), np.float32) * a
    return Image.fromarray(np.clip(arr + 0.5, 0, 255).astype(np.uint8), "RGB")


def splash_map(cv, data):
    """Registration screen: bright colours, logo in the top left corner."""
    fine = base_map(cv, data, BRIGHT, SEA_BRIGHT, (205, 196, 170), border=(40, 40, 40),
                    coast=(10, 60, 130), border_w=2, coast_w=2, river_colour=(30, 110, 215),
                    lake=(30, 120, 225))
    img = cv.downsample(fine)
    return paste_logo(img, (6, 6, 300, 112))


def title_strip(data, warp):
    """Bitmap 103: the logo over a pale map of western Europe, 229 x 600."""
    cv = render.Canvas(warp, data, 229, 600, box=(0, 0, 229, 600))
    fine = base_map(cv, data, SOFT, SEA_SOFT, OUTSIDE_SOFT, border=(120, 120, 130),
                    coast=(90, 140, 190), border_w=2, coast_w=2)
    img = cv.downsample(fine)
    # Pale: most of the way to white, so the credits printed over it in black read well.
    arr = np.asarray(img).astype(np.float32)
    arr = arr * 0.42 + 255 * 0.58
    img = Image.fromarray(np.clip(arr + 0.5, 0, 255).astype(np.uint8), "RGB")
    # Logo at the top, above the first line of the credits (y = 155).
    top = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(top)
    for yy in range(0, 150):
        alpha = 235 if yy < 130 else int(235 * (150 - yy) / 20)
        d.line([(0, yy), (228, yy)], fill=(255, 255, 255, alpha))
    out = img.convert("RGBA")
    out.alpha_composite(top)
    out.alpha_composite(draw_logo(221, 138), (4, 6))
    return out.convert("RGB")


def political_map(cv, data):
    """Map tests: flat colours, black borders, on a page with curled corners."""
    fine = base_map(cv, data, FLAT, SEA_FLAT, OUTSIDE_FLAT, border=(0, 0, 0), coast=(0, 0, 0),
                    border_w=3, coast_w=2, rivers=False, lake=SEA_FLAT)
    page = cv.downsample(fine)
    W, H = 800, 600
    x0, y0, x1, y1 = 2, 2, 798, 542   # the page
    curl = 30
    bg = Image.new("RGB", (W, H), NAVY)
    # a faint sheen on the dark blue
    arr = np.asarray(bg).astype(np.float32)
    yy, xx = np.mgrid[0:H, 0:W]
    arr *= (0.75 + 0.25 * (1 - yy / H))[..., None]
    bg = Image.fromarray(arr.astype(np.uint8))
    # the page's shadow on the background
    shadow = Image.new("L", (W, H), 0)
    ImageDraw.Draw(shadow).rectangle([x0 + 4, y0 + 5, x1 + 3, y1 + 4], fill=140)
    shadow = shadow.filter(ImageFilter.GaussianBlur(3))
    bg = Image.composite(Image.new("RGB", (W, H), (0, 0, 30)), bg, shadow)
    # the page, its corners folded away
    mask = Image.new("L", (W * 4, H * 4), 0)
    md = ImageDraw.Draw(mask)
    s = 4
    corners = [((x0, y0), (1, 1)), ((x1, y0), (-1, 1)), ((x0, y1), (1, -1)), ((x1, y1), (-1, -1))]
    md.rectangle([x0 * s, y0 * s, (x1 + 1) * s - 1, (y1 + 1) * s - 1], fill=255)
    for (cx, cy), (dx, dy) in corners:
        md.polygon([(cx * s, cy * s), ((cx + dx * curl) * s, cy * s), (cx * s, (cy + dy * curl) * s)],
                   fill=0)
    mask = mask.resize((W, H), Image.BOX)
    out = Image.composite(page, bg, mask)
    # the curled flaps: the page's back, shaded towards the fold
    flaps = Image.new("RGBA", (W * s, H * s), (0, 0, 0, 0))
    fd = ImageDraw.Draw(flaps)
    for (cx, cy), (dx, dy) in corners:
        a = ((cx + dx * curl) * s, cy * s)
        b = (cx * s, (cy + dy * curl) * s)
        tip = ((cx + dx * curl * 0.78) * s, (cy + dy * curl * 0.78) * s)
        # flap outline: fold line a-b, then a curve out to the tip and back
        pts = [a]
        for t in np.linspace(0, 1, 24):
            # quadratic curve a -> tip -> b, bulging past the straight fold
            px = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * (tip[0] + dx * 6 * s) + t ** 2 * b[0]
            py = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * (tip[1] + dy * 6 * s) + t ** 2 * b[1]
            pts.append((px, py))
        shadow_pts = [(p[0] + 3 * s * dx * 0.5 + 2 * s, p[1] + 3 * s * dy * 0.5 + 2 * s) for p in pts]
        fd.polygon(shadow_pts, fill=(0, 0, 0, 90))
        fd.polygon(pts, fill=(236, 232, 222, 255))
        # shading bands along the fold
        for k in range(1, 8):
            t = k / 8.0
            inner = [(a[0] + (tip[0] - a[0]) * 0 + (p[0] - a[0]) * 0, 0) for p in pts]
            del inner
            cxm = (a[0] + b[0]) / 2
            cym = (a[1] + b[1]) / 2
            sub = [(cxm + (p[0] - cxm) * (1 - t) + 0, cym + (p[1] - cym) * (1 - t)) for p in pts]
            g = int(236 - 50 * (1 - t))
            fd.polygon(sub, fill=(g, g - 3, g - 10, 60))
        fd.line(pts + [a], fill=(120, 115, 105, 255), width=s)
    flaps = flaps.resize((W, H), Image.BOX)
    out = out.convert("RGBA")
    out.alpha_composite(flaps)
    out = out.convert("RGB")
    # the band under the map stays plain dark blue
    ImageDraw.Draw(out).rectangle([0, y1 + 1 + 8, W - 1, H - 1], fill=NAVY)
    return out


def compass_map(cv, data):
    """Ordering test: flat map under a compass rose with its green ring."""
    fine = base_map(cv, data, FLAT, SEA_FLAT, OUTSIDE_FLAT, border=(40, 40, 40), coast=(30, 60, 110),
                    border_w=2, coast_w=2, rivers=False, lake=SEA_FLAT)
    img = cv.downsample(fine).convert("RGBA")
    s = 4
    W, H = 800, 600
    cx, cy, rx, ry = 400.0, 300.0, 385.0, 290.0
    over = Image.new("RGBA", (W * s, H * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(over)

    def P(x, y):
        return (x * s, y * s)

    # rose: eight points, the main four reaching the ring
    green = (0, 128, 64, 235)
    dark = (0, 80, 40, 235)
    light = (255, 255, 255, 220)
    for k in range(8):
        ang = -math.pi / 2 + k * math.pi / 4
        main = k % 2 == 0
        lx = (rx - 14) * (1.0 if main else 0.52)
        ly = (ry - 14) * (1.0 if main else 0.52)
        tip = (cx + lx * math.cos(ang), cy + ly * math.sin(ang))
        half = 34 if main else 22
        side_a = (cx + half * math.cos(ang - math.pi / 4), cy + half * math.sin(ang - math.pi / 4))
        side_b = (cx + half * math.cos(ang + math.pi / 4), cy + half * math.sin(ang + math.pi / 4))
        d.polygon([P(cx, cy), P(*side_a), P(*tip)], fill=light if main else (230, 240, 230, 200))
        d.polygon([P(cx, cy), P(*side_b), P(*tip)], fill=green if main else dark)
        d.line([P(cx, cy), P(*side_a), P(*tip), P(*side_b), P(cx, cy)], fill=(0, 60, 30, 255), width=s)
    d.ellipse([P(cx - 26, cy - 26), P(cx + 26, cy + 26)], outline=(0, 80, 40, 255), width=3 * s)
    d.ellipse([P(cx - 9, cy - 9), P(cx + 9, cy + 9)], fill=(255, 204, 0, 255), outline=(0, 80, 40, 255),
              width=s)

    # the ring
    ring_w = 11
    d.ellipse([P(cx - rx - ring_w / 2, cy - ry - ring_w / 2), P(cx + rx + ring_w / 2, cy + ry + ring_w / 2)],
              outline=(255, 255, 255, 255), width=int((ring_w + 3) * s))
    d.ellipse([P(cx - rx - ring_w / 2 + 1.5, cy - ry - ring_w / 2 + 1.5),
               P(cx + rx + ring_w / 2 - 1.5, cy + ry + ring_w / 2 - 1.5)],
              outline=(0, 150, 70, 255), width=int(ring_w * s))
    # ticks, a short line every twentieth of a radian; none across the letters
    for n in range(0, 126):
        a = 0.05 * n - 1.5
        if n in (29, 30, 31, 61, 62) or 90 <= n <= 95 or n >= 123 or n == 0:
            continue
        major = n % 5 == 0
        r0, r1 = (0.955, 0.985) if major else (0.962, 0.978)
        p0 = (cx + r0 * rx * math.cos(a), cy + r0 * ry * math.sin(a))
        p1 = (cx + r1 * rx * math.cos(a), cy + r1 * ry * math.sin(a))
        d.line([P(*p0), P(*p1)], fill=(255, 255, 255, 255), width=int((2 if major else 1.2) * s))

    # the four points, in the gaps of the ticks, on the ring
    font = ImageFont.truetype(FONT_BOLD, 19 * s)
    for letter, a in (("N", 4.717), ("E", 0.0), ("S", 1.575), ("O", 3.125)):
        px, py = cx + rx * math.cos(a), cy + ry * math.sin(a)
        px = min(max(px, 14), W - 14)
        py = min(max(py, 14), H - 14)
        d.ellipse([P(px - 13, py - 13), P(px + 13, py + 13)], fill=(255, 255, 255, 255),
                  outline=(0, 110, 55, 255), width=2 * s)
        d.text(P(px, py + 0.5), letter, font=font, fill=(0, 90, 45, 255), anchor="mm")

    over = over.resize((W, H), Image.BOX)
    img.alpha_composite(over)
    img = img.convert("RGB")
    # logo in the top left corner, in the margin above the first row of photos
    return paste_logo(img, (2, 2, 236, 33), plate_alpha=200, radius=6)


# Italian names of seas, at a point of open water (lon, lat).
SEAS = [
    ("Oceano\nAtlantico", -9.8, 47.0, 1.0),
    ("Mare\ndel Nord", 3.2, 55.6, 1.0),
    ("Mar\nBaltico", 19.2, 56.2, 0.9),
    ("Mar Mediterraneo", 5.0, 38.8, 1.0),
    ("Mar Nero", 34.0, 43.2, 1.0),
    ("Mar\nTirreno", 12.0, 40.0, 0.8),
    ("Mar\nAdriatico", 15.0, 43.2, 0.75),
    ("Mar\nIonio", 18.8, 38.0, 0.8),
    ("Mar\nEgeo", 25.0, 38.9, 0.8),
    ("Golfo di\nBiscaglia", -4.8, 45.3, 0.75),
]


def puzzle_map(data, warp):
    """Final puzzle: the whole map at 480 x 360 with graticule, seas and a compass."""
    W, H = 480, 360
    cv = render.Canvas(warp, data, W, H, box=(0, 0, 800, 600))
    cols = outside(palette_for(data, BRIGHT), (208, 200, 178))
    sea = (70, 150, 230)
    img = cv.paint(sea, cols, lake=sea, default_land=(208, 200, 178))
    # graticule under the land, visible on the sea
    fine = cv.to_image(img)
    cv.draw_lines(fine, render.graticule(5), (120, 182, 240), 3)
    cv.draw_lines(fine, render.graticule(10), (200, 228, 252), 4)
    arr = np.asarray(fine).astype(np.float32).copy()
    land = ~cv.water
    arr[land] = img[land]
    cv.blend(arr, cv.border_mask(2), (30, 30, 30))
    cv.blend(arr, cv.coast_mask(2), (10, 50, 110))
    fine = cv.to_image(arr)
    cv.draw_lines(fine, data.rivers("1"), (50, 130, 220), 3, land_only=True)
    out = cv.downsample(fine).convert("RGBA")

    s = 4
    over = Image.new("RGBA", (W * s, H * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(over)
    # sea names
    for name, lon, lat, scale in SEAS:
        x, y = warp.forward(np.array([lon]), np.array([lat]))[0]
        x, y = x * W / 800 * s, y * H / 600 * s
        font = ImageFont.truetype(FONT_BOLD_ITALIC, int(11 * scale * s))
        d.multiline_text((x, y), name, font=font, fill=(235, 245, 255, 255), anchor="mm", align="center",
                         stroke_width=int(1.5 * s), stroke_fill=(20, 70, 140, 255))
    # parallels' degrees along the left edge
    font = ImageFont.truetype(FONT_BOLD, 8 * s)
    for la in (40, 50, 60):
        lons = np.linspace(-30, 60, 2000)
        pts = warp.forward(lons, np.full_like(lons, la))
        xs = pts[:, 0] * W / 800
        k = np.argmin(np.abs(xs - 3))
        if abs(xs[k] - 3) < 2:
            yy = pts[k, 1] * H / 600
            if 8 < yy < H - 8:
                d.text((5 * s, (yy - 6) * s), "%d°N" % la, font=font, fill=(255, 255, 255, 255),
                       stroke_width=s, stroke_fill=(20, 70, 140, 255))
    # a compass in the open Atlantic of the bottom left corner
    ccx, ccy = 34, 318
    for k in range(4):
        ang = -math.pi / 2 + k * math.pi / 2
        tip = (ccx + 24 * math.cos(ang), ccy + 24 * math.sin(ang))
        a1 = (ccx + 6 * math.cos(ang - math.pi / 2), ccy + 6 * math.sin(ang - math.pi / 2))
        a2 = (ccx + 6 * math.cos(ang + math.pi / 2), ccy + 6 * math.sin(ang + math.pi / 2))
        d.polygon([(ccx * s, ccy * s), (a1[0] * s, a1[1] * s), (tip[0] * s, tip[1] * s)],
                  fill=(255, 255, 255, 255))
        d.polygon([(ccx * s, ccy * s), (a2[0] * s, a2[1] * s), (tip[0] * s, tip[1] * s)],
                  fill=(200, 40, 40, 255) if k == 0 else (20, 60, 120, 255))
    font = ImageFont.truetype(FONT_BOLD, 10 * s)
    d.text((ccx * s, (ccy - 31) * s), "N", font=font, fill=(255, 255, 255, 255), anchor="mm",
           stroke_width=s, stroke_fill=(20, 70, 140, 255))
    out.alpha_composite(over.resize((W, H), Image.BOX))
    return out.convert("RGB")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--work", default="/tmp/quabel-maps", help="cache of the extracted geometry")
    ap.add_argument("--only", nargs="*", help="board splash strip political compass puzzle fit")
    args = ap.parse_args()
    only = set(args.only or ["fit", "board", "splash", "strip", "political", "compass", "puzzle"])

    data = geo.GeoData(args.work)
    w = warpmod.BoardWarp()
    if "fit" in only:
        w.write_fit()
        s = w.summary()
        J = w.jacobian_over_sheet()
        print("fit: %d cities, median %.2f px, worst %.2f px (%s); affine alone median %.1f, worst %.1f"
              % (s["fit_cities"], s["median_px"], s["worst_px"], s["worst_city"],
                 s["affine_median_px"], s["affine_worst_px"]))
        print("jacobian over the sheet: min %.3f max %.3f" % (J.min(), J.max()))
        if J.min() <= 0:
            raise SystemExit("the warp folds over")

    if only & {"board", "splash", "political", "compass"}:
        cv = render.Canvas(w, data, 800, 600)
        if "board" in only:
            board_map(cv, data).save(out_path("resources", "design", "FormQuabel", "mappa.png"))
        if "splash" in only:
            splash_map(cv, data).save(out_path("resources", "design", "Splash", "sfondo.png"))
        if "political" in only:
            save_jpeg(political_map(cv, data),
                      out_path("resources", "design", "FormProvaCitta", "mappa.jpg"), 0, 10000, 92)
        if "compass" in only:
            save_jpeg(compass_map(cv, data),
                      out_path("resources", "design", "FormProvaOrdinamento", "picOriginale.jpg"),
                      0, 10000, 92)
    if "strip" in only:
        title_strip(data, w).save(out_path("resources", "bitmaps", "103.png"))
    if "puzzle" in only:
        size = save_jpeg(puzzle_map(data, w), out_path("resources", "custom", "500.jpg"))
        print("500.jpg: %d bytes" % size)


if __name__ == "__main__":
    main()
