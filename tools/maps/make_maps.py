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
FONT_BOLD_ITALIC = "/usr/share/fonts/truetype/liberation/LiberationSerif-BoldItalic.ttf"

NAVY = (0, 0, 128)
# Where the registration screen's credits strip comes to rest (x0, y0, x1, y1,
# x1 and y1 excluded): 229 pixels wide from x = 32, from the top down. The
# background's logo lies wholly under it, so the settled strip hides it.
SETTLED_STRIP = (32, 0, 261, 600)
SPLASH_LOGO = (36, 6, 221, 112)      # x, y, width, height of the logo's plate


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


def coastal_glow(cv, img, colour, reach):
    """Lighten the sea near the coasts, fading out over `reach` pixels."""
    from scipy import ndimage
    ss = cv.ss
    water = cv.water.reshape(cv.h, ss, cv.w, ss).mean(axis=(1, 3))
    dist = ndimage.distance_transform_edt(water > 0.5)
    a = np.clip(1 - dist / reach, 0, 1) ** 1.5 * 0.55 * water
    arr = np.asarray(img).astype(np.float32)
    arr = arr * (1 - a[..., None]) + np.array(colour, np.float32) * a[..., None]
    return Image.fromarray(np.clip(arr + 0.5, 0, 255).astype(np.uint8), "RGB")


# --- the pictures ---------------------------------------------------------
def board_map(cv, data):
    """Board: clear sea, soft land, thin borders, main rivers and lakes."""
    fine = base_map(cv, data, SOFT, SEA_SOFT, OUTSIDE_SOFT, border=(96, 96, 110),
                    coast=(52, 104, 160), border_w=2, coast_w=1,
                    river_colour=(84, 148, 214), lake=(112, 176, 232))
    img = coastal_glow(cv, cv.downsample(fine), (190, 225, 250), 7)
    # The money and status lines are yellow on a transparent background at the
    # bottom of the board: deepen the colours there so they stay readable.
    arr = np.asarray(img).astype(np.float32)
    y = np.arange(600, dtype=np.float32)[:, None, None]
    t = np.clip((y - 522) / 40.0, 0, 1)
    a = (t * t * (3 - 2 * t)) * 0.55
    arr = arr * (1 - a) + np.array((10, 30, 90), np.float32) * a
    return Image.fromarray(np.clip(arr + 0.5, 0, 255).astype(np.uint8), "RGB")


def splash_map(cv, data):
    """Registration screen: bright colours, logo in the top left corner."""
    fine = base_map(cv, data, BRIGHT, SEA_BRIGHT, (205, 196, 170), border=(40, 40, 40),
                    coast=(10, 60, 130), border_w=2, coast_w=2, river_colour=(30, 110, 215),
                    lake=(30, 120, 225))
    img = coastal_glow(cv, cv.downsample(fine), (120, 200, 255), 8)
    x, y, w, h = SPLASH_LOGO
    sx0, sy0, sx1, sy1 = SETTLED_STRIP
    if not (sx0 <= x and x + w <= sx1 and sy0 <= y and y + h <= sy1):
        raise SystemExit("the registration logo would show beside the settled credits strip")
    return paste_logo(img, SPLASH_LOGO)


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


def page_curl_layers(W, H, page, curl, s=4):
    """Masks for a page (x0, y0, x1, y1) whose four corners curl up.

    Returns (page mask, flap RGBA, shadow mask), all W x H: the page without
    its corners, the curled-up backs of the corners, and the shadow the flaps
    cast on the page.
    """
    x0, y0, x1, y1 = page
    fw, fh = W * s, H * s
    yy, xx = np.mgrid[0:fh, 0:fw]
    xx = (xx + 0.5) / s
    yy = (yy + 0.5) / s
    inside = (xx >= x0) & (xx <= x1 + 1) & (yy >= y0) & (yy <= y1 + 1)
    keep = inside.copy()
    flap_a = np.zeros((fh, fw), np.float32)
    flap_g = np.zeros((fh, fw), np.float32)
    shadow = np.zeros((fh, fw), np.float32)
    tip = 0.82
    for cx, cy, dx, dy in ((x0, y0, 1, 1), (x1 + 1, y0, -1, 1), (x0, y1 + 1, 1, -1),
                           (x1 + 1, y1 + 1, -1, -1)):
        u = (xx - cx) * dx   # distance along the edge, inwards
        v = (yy - cy) * dy
        near = (u >= 0) & (v >= 0) & (u < curl * 1.3) & (v < curl * 1.3)
        keep &= ~(near & (u + v < curl))
        # the flap: from the fold (u + v = curl, t = 0) it narrows to its tip
        # at (tip * curl, tip * curl), t = 1
        t = (u + v - curl) / (2 * tip * curl - curl)
        inside_flap = near & (t >= 0) & (t <= 1)
        half_width = (1 - t) * curl / math.sqrt(2)
        across = np.abs(u - v) / math.sqrt(2)
        flap = inside_flap & (across <= half_width)
        flap_a[flap] = 1.0
        flap_g[flap] = t[flap]
        sh = near & (t >= -0.05) & (t <= 1.25) & (across <= (1.25 - t) * curl / math.sqrt(2))
        shadow[sh & ~flap] = np.maximum(shadow[sh & ~flap], 0.45 * (1 - np.clip(t[sh & ~flap], 0, 1)))
    def down(a):
        return Image.fromarray((a * 255).astype(np.uint8)).resize((W, H), Image.BOX)
    page_mask = down(keep.astype(np.float32))
    # the back of the paper: lit at the fold, darker at the tip, a bright streak
    g = flap_g
    shade = 246 - 46 * g + 10 * np.exp(-((g - 0.25) / 0.12) ** 2)
    rgb = np.stack([shade, shade - 3, shade - 12], -1)
    flap_rgba = np.dstack([np.clip(rgb, 0, 255), flap_a * 255]).astype(np.uint8)
    flap_img = Image.fromarray(flap_rgba, "RGBA").resize((W, H), Image.BOX)
    return page_mask, flap_img, down(shadow)


def political_map(cv, data):
    """Map tests: flat colours, black borders, on a page with curled corners."""
    fine = base_map(cv, data, FLAT, SEA_FLAT, OUTSIDE_FLAT, border=(0, 0, 0), coast=(0, 0, 0),
                    border_w=3, coast_w=2, rivers=False, lake=SEA_FLAT)
    page = cv.downsample(fine)
    W, H = 800, 600
    box = (2, 2, 797, 541)   # the page; below it the dark blue band
    # dark blue background with a faint sheen
    yy = np.arange(H, dtype=np.float32)[:, None]
    xx = np.arange(W, dtype=np.float32)[None, :]
    k = 0.82 + 0.18 * np.exp(-((xx - 400) ** 2 / 2e5 + (yy - 300) ** 2 / 2e5))
    bg = (np.array(NAVY, np.float32)[None, None, :] * k[..., None]).astype(np.uint8)
    bg = Image.fromarray(np.ascontiguousarray(bg), "RGB")
    page_mask, flaps, curl_shadow = page_curl_layers(W, H, box, 34)
    # the page's own shadow on the dark blue
    sh = Image.new("L", (W, H), 0)
    ImageDraw.Draw(sh).rectangle([box[0] + 3, box[1] + 4, box[2] + 3, box[3] + 4], fill=150)
    sh = Image.composite(Image.new("L", (W, H), 0), sh.filter(ImageFilter.GaussianBlur(2.5)), page_mask)
    bg = Image.composite(Image.new("RGB", (W, H), (0, 0, 24)), bg, sh)
    out = Image.composite(page, bg, page_mask)
    out = Image.composite(Image.new("RGB", (W, H), (40, 40, 60)), out, curl_shadow)
    out = out.convert("RGBA")
    out.alpha_composite(flaps)
    return out.convert("RGB")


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


# Italian names of seas and where to write them (lon, lat of open water).
SEAS = [
    ("Oceano\nAtlantico", -8.2, 47.6, 1.0),
    ("Mare\ndel Nord", 3.4, 55.8, 1.0),
    ("Mar\nBaltico", 18.6, 56.0, 0.9),
    ("Mar Mediterraneo", 4.6, 38.9, 1.0),
    ("Mar\nNero", 34.2, 43.2, 1.0),
    ("Mar\nTirreno", 12.2, 39.9, 0.8),
    ("Mar\nAdriatico", 15.6, 42.9, 0.75),
    ("Mar\nIonio", 18.8, 37.9, 0.8),
    ("Mar\nEgeo", 25.0, 38.9, 0.8),
    ("Golfo di\nBiscaglia", -3.6, 45.0, 0.75),
]


def puzzle_map(data, warp):
    """Final puzzle: the whole map at 480 x 360 with graticule, seas and a compass."""
    W, H = 480, 360
    cv = render.Canvas(warp, data, W, H, box=(0, 0, 800, 600))
    cols = outside(palette_for(data, BRIGHT), (208, 200, 178))
    sea = (70, 150, 230)
    img = cv.paint(sea, cols, lake=sea, default_land=(208, 200, 178))
    # graticule every 5 degrees, drawn on the sea only
    fine = cv.to_image(img)
    cv.draw_lines(fine, render.graticule(5), (128, 188, 242), 3)
    cv.draw_lines(fine, render.graticule(10), (204, 230, 252), 4)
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
    for name, lon, lat, scale in SEAS:
        x, y = warp.forward(np.array([lon]), np.array([lat]))[0]
        x, y = x * W / 800, y * H / 600
        font = ImageFont.truetype(FONT_BOLD_ITALIC, int(12 * scale * s))
        l, t, r, b = d.multiline_textbbox((x * s, y * s), name, font=font, anchor="mm", align="center",
                                          stroke_width=int(1.5 * s))
        # keep the whole name on the picture
        shift_x = max(0, 3 * s - l) - max(0, r - (W - 3) * s)
        shift_y = max(0, 3 * s - t) - max(0, b - (H - 3) * s)
        d.multiline_text((x * s + shift_x, y * s + shift_y), name, font=font, fill=(235, 245, 255, 255),
                         anchor="mm", align="center", stroke_width=int(1.5 * s),
                         stroke_fill=(20, 70, 140, 255))
    # a small compass in the Atlantic
    ccx, ccy = 24, 46
    for k in range(4):
        ang = -math.pi / 2 + k * math.pi / 2
        tip = (ccx + 17 * math.cos(ang), ccy + 17 * math.sin(ang))
        a1 = (ccx + 5 * math.cos(ang - math.pi / 2), ccy + 5 * math.sin(ang - math.pi / 2))
        a2 = (ccx + 5 * math.cos(ang + math.pi / 2), ccy + 5 * math.sin(ang + math.pi / 2))
        d.polygon([(ccx * s, ccy * s), (a1[0] * s, a1[1] * s), (tip[0] * s, tip[1] * s)],
                  fill=(255, 255, 255, 255))
        d.polygon([(ccx * s, ccy * s), (a2[0] * s, a2[1] * s), (tip[0] * s, tip[1] * s)],
                  fill=(200, 40, 40, 255) if k == 0 else (20, 60, 120, 255))
    font = ImageFont.truetype(FONT_BOLD, 9 * s)
    d.text((ccx * s, (ccy - 23) * s), "N", font=font, fill=(255, 255, 255, 255), anchor="mm",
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
