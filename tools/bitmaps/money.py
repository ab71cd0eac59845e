"""Euro notes and coins: our own simple designs in each denomination's colours."""
import math

import numpy as np
from PIL import Image, ImageDraw

from bmlib import (SS, WHITE, SQUARE_BLUE, EU_BLUE, EU_YELLOW, canvas, down, font,
                   lerp, shade, star_points, star_ring, radial, paste_masked,
                   ellipse_mask, save_opaque)

# value, (width, height), light tint, strong colour, dark ink
NOTES = {
    201: (50, (153, 84), (0xFB, 0xD2, 0x9C), (0xF0, 0x8A, 0x24), (0x9A, 0x42, 0x00)),
    202: (500, (174, 88), (0xE2, 0xCC, 0xEE), (0x9C, 0x5C, 0xC0), (0x4E, 0x1C, 0x72)),
    203: (20, (146, 78), (0xC4, 0xD8, 0xF6), (0x4C, 0x7C, 0xD4), (0x12, 0x30, 0x86)),
    204: (10, (138, 73), (0xF6, 0xC6, 0xC0), (0xDC, 0x4C, 0x48), (0x8E, 0x10, 0x18)),
    205: (5, (131, 67), (0xD6, 0xDE, 0xD2), (0x8C, 0x9C, 0x88), (0x3C, 0x4A, 0x3E)),
}

GOLD = ((0xFF, 0xEC, 0x9C), (0xE0, 0xBC, 0x48), (0x8C, 0x6A, 0x12))
SILVER = ((0xFA, 0xFA, 0xFA), (0xC4, 0xC8, 0xCE), (0x60, 0x66, 0x70))
COPPER = ((0xF8, 0xBC, 0x94), (0xCC, 0x72, 0x40), (0x6E, 0x30, 0x12))

# label, value text, sub text, inner metal, outer metal (None = one metal)
COINS = [
    ("2 €", "2", "EURO", GOLD, SILVER),
    ("1 €", "1", "EURO", SILVER, GOLD),
    ("0.50 €", "50", "EURO CENT", GOLD, None),
    ("0.20 €", "20", "EURO CENT", GOLD, None),
    ("0.10 €", "10", "EURO CENT", GOLD, None),
    ("0.05 €", "5", "EURO CENT", COPPER, None),
    ("0.02 €", "2", "EURO CENT", COPPER, None),
    ("0.01 €", "1", "EURO CENT", COPPER, None),
]
# Diameters in pixels, in the real coins' proportions (2 euro = 100).
DIAMETERS = [100, 92, 95, 88, 78, 84, 74, 64]
COIN_IDS = range(206, 214)   # on the money windows' blue, in 100 x 100 boxes
PRIZE_IDS = range(500, 508)  # on the quizzes' white, each box as large as its coin


# ---------------------------------------------------------------- notes

def _fit_text(draw, text, fnt_name, max_w, max_h):
    size = max_h
    while size > 4:
        f = font(fnt_name, size)
        b = draw.textbbox((0, 0), text, font=f)
        if b[2] - b[0] <= max_w and b[3] - b[1] <= max_h:
            return f
        size -= 1
    return font(fnt_name, 4)


def _text_at(draw, xy, text, f, fill, anchor="mm", stroke=0, stroke_fill=None):
    draw.text(xy, text, font=f, fill=fill, anchor=anchor,
              stroke_width=stroke, stroke_fill=stroke_fill)


def make_note(pic_id):
    value, (w, h), tint, strong, ink = NOTES[pic_id]
    W, H = w * SS, h * SS
    img = Image.new("RGBA", (W, H), tint + (255,))
    # diagonal wash from the tint to a paler shade
    y, x = np.mgrid[0:H, 0:W].astype(np.float32)
    t = np.clip((x / W * 0.7 + y / H * 0.3), 0, 1)[..., None]
    pale = np.array(shade(tint, 1.55), np.float32)
    base = np.array(tint, np.float32)
    wash = base * (1 - t) + pale * t
    # fine guilloche waves over the whole note
    waves = 0.5 + 0.5 * np.sin((x / SS) * 0.55 + 3.0 * np.sin((y / SS) * 0.16))
    wash = wash - (waves[..., None] > 0.93) * 18
    img = Image.fromarray(np.dstack([np.clip(wash, 0, 255),
                                     np.full((H, W), 255.0)]).astype(np.uint8), "RGBA")
    d = ImageDraw.Draw(img)
    u = SS  # one final pixel

    # the strong band on the left carrying an arch
    band_w = round(W * 0.42)
    d.rectangle([0, 0, band_w, H], fill=strong)
    ax0, ax1 = round(W * 0.07), round(W * 0.35)
    acx = (ax0 + ax1) / 2
    ar = (ax1 - ax0) / 2
    atop = round(H * 0.30)
    abot = round(H * 0.86)
    light = shade(strong, 1.45)
    d.rectangle([ax0, atop + ar, ax1, abot], fill=light)
    d.pieslice([ax0, atop, ax1, atop + 2 * ar], 180, 360, fill=light)
    inner = round(ar * 0.55)
    d.rectangle([acx - inner, atop + ar, acx + inner, abot], fill=strong)
    d.pieslice([acx - inner, atop + ar - inner, acx + inner, atop + ar + inner], 180, 360,
               fill=strong)
    d.rectangle([ax0 - 2 * u, abot, ax1 + 2 * u, abot + 3 * u], fill=light)
    # keystone star on top of the arch
    d.polygon(star_points(acx, atop + ar * 0.35, ar * 0.22), fill=EU_YELLOW)

    # small flag with the ring of stars, top left
    fw, fh = round(W * 0.16), round(H * 0.24)
    fx, fy = 3 * u, 3 * u
    d.rectangle([fx, fy, fx + fw, fy + fh], fill=EU_BLUE)
    star_ring(d, fx + fw / 2, fy + fh / 2, fh * 0.34, fh * 0.075)

    # the value, large, on the pale side
    vx0, vx1 = band_w + 3 * u, W - 4 * u
    fv = _fit_text(d, str(value), "sans-bold", vx1 - vx0, round(H * 0.50))
    _text_at(d, ((vx0 + vx1) / 2, H * 0.40), str(value), fv, ink,
             stroke=u, stroke_fill=WHITE)
    fe = _fit_text(d, "EURO", "sans-bold", round((vx1 - vx0) * 0.8), round(H * 0.17))
    _text_at(d, ((vx0 + vx1) / 2, H * 0.76), "EURO", fe, strong,
             stroke=max(1, u // 2), stroke_fill=shade(strong, 0.6))
    # the value again, small, on the band's top right and bottom left corners
    fs = font("sans-bold", H * 0.17)
    _text_at(d, (band_w - 2 * u, 3 * u), str(value), fs, WHITE, anchor="ra")
    # three stars under "EURO"
    for k in (-1, 0, 1):
        d.polygon(star_points((vx0 + vx1) / 2 + k * 7 * u, H * 0.91, 2.3 * u), fill=ink)

    # frame: dark line, then a thin pale line inside
    d.rectangle([0, 0, W - 1, H - 1], outline=ink, width=u)
    d.rectangle([2 * u, 2 * u, W - 1 - 2 * u, H - 1 - 2 * u], outline=shade(tint, 1.6),
                width=max(1, u // 2))
    return down(img, w, h)


# ---------------------------------------------------------------- coins

def _metal_disc(D, cx, cy, r, metal, light_dir=(-0.6, -0.8)):
    """A shaded metal disc (RGBA, size D x D)."""
    hi, mid, dark = metal
    lx, ly = cx + light_dir[0] * r * 0.45, cy + light_dir[1] * r * 0.45
    disc = radial(D, D, lx, ly, r * 1.5, hi, mid, power=0.9)
    # darker towards the lower right edge
    y, x = np.mgrid[0:D, 0:D].astype(np.float32)
    t = np.clip(((x - cx) * 0.6 + (y - cy) * 0.8) / r, -1, 1)
    arr = np.asarray(disc).astype(np.float32)
    k = np.clip(t, 0, 1)[..., None] * 0.25
    arr[..., :3] = arr[..., :3] * (1 - k) + np.array(dark, np.float32) * k
    return Image.fromarray(arr.round().astype(np.uint8), "RGBA")


def _flower(cx, cy, r, petals=7, notch=0.06):
    """Outline of the notched coin shape (seven shallow indents)."""
    pts = []
    n = 700
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r
        for p in range(petals):
            c = 2 * math.pi * p / petals - math.pi / 2
            da = math.atan2(math.sin(a - c), math.cos(a - c))
            width = 0.30
            if abs(da) < width:
                rr -= r * notch * (math.cos(da / width * math.pi / 2)) ** 2
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def _emboss(d, xy, text, f, metal, anchor="mm"):
    hi, mid, dark = metal
    x, y = xy
    o = max(1, SS // 2 + 1)
    d.text((x - o, y - o), text, font=f, fill=shade(hi, 1.3), anchor=anchor)
    d.text((x + o, y + o), text, font=f, fill=shade(dark, 0.7), anchor=anchor)
    d.text((x, y), text, font=f, fill=dark, anchor=anchor)


def draw_coin(index, diameter, box, background):
    """Coin `index` of COINS, `diameter` pixels wide, centred in a box x box picture."""
    label, value, sub, inner_metal, outer_metal = COINS[index]
    B = box * SS
    img = Image.new("RGBA", (B, B), background + (255,))
    cx = cy = B / 2
    r = diameter * SS / 2 - SS * 0.5
    notched = label == "0.20 €"
    shape = Image.new("L", (B, B), 0)
    sd = ImageDraw.Draw(shape)
    if notched:
        sd.polygon(_flower(cx, cy, r), fill=255)
    else:
        sd.ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
    rim_metal = outer_metal or inner_metal

    # edge shadow ring, then the face
    edge = _metal_disc(B, cx, cy, r, tuple(shade(c, 0.8) for c in rim_metal))
    paste_masked(img, edge, shape)
    rim = max(2 * SS, r * 0.07)
    face_shape = Image.new("L", (B, B), 0)
    fd = ImageDraw.Draw(face_shape)
    if notched:
        fd.polygon(_flower(cx, cy, r - rim * 0.6), fill=255)
    else:
        fd.ellipse([cx - r + rim * 0.6, cy - r + rim * 0.6, cx + r - rim * 0.6,
                    cy + r - rim * 0.6], fill=255)
    paste_masked(img, _metal_disc(B, cx, cy, r, rim_metal), face_shape)
    d = ImageDraw.Draw(img)
    hi, mid, dark = rim_metal
    # raised rim line
    ir = r - rim
    if not notched:
        d.ellipse([cx - ir, cy - ir, cx + ir, cy + ir], outline=shade(dark, 1.1),
                  width=max(1, SS // 2))

    if outer_metal is not None:
        # bimetal: the inner disc of the other metal
        core_r = r * 0.66
        core = _metal_disc(B, cx, cy, core_r, inner_metal)
        paste_masked(img, core, ellipse_mask((B, B), [cx - core_r, cy - core_r,
                                                      cx + core_r, cy + core_r]))
        d.ellipse([cx - core_r, cy - core_r, cx + core_r, cy + core_r],
                  outline=inner_metal[2], width=max(1, SS // 2))
        star_ring(d, cx, cy, (core_r + ir) / 2, (ir - core_r) * 0.30, fill=dark)
        text_metal = inner_metal
        ty_val, val_h = cy - core_r * 0.16, core_r * 1.05
        ty_sub, sub_h = cy + core_r * 0.62, core_r * 0.26
        sub_w = core_r * 1.2
    else:
        star_ring(d, cx, cy, ir * 0.86, ir * 0.075, fill=dark)
        text_metal = inner_metal
        two = len(value) == 2
        ty_val, val_h = cy - ir * 0.12, ir * (0.95 if two else 1.10)
        ty_sub, sub_h = cy + ir * 0.52, ir * 0.20
        sub_w = ir * 1.25

    fv = font("sans-bold", val_h)
    vb = d.textbbox((0, 0), value, font=fv, anchor="mm")
    maxw = (ir * 1.3) if outer_metal is None else r * 1.05
    if vb[2] - vb[0] > maxw:
        fv = font("sans-bold", val_h * maxw / (vb[2] - vb[0]))
    _emboss(d, (cx, ty_val), value, fv, text_metal)
    fs = font("narrow-bold", sub_h)
    sb = d.textbbox((0, 0), sub, font=fs, anchor="mm")
    if sb[2] - sb[0] > sub_w:
        fs = font("narrow-bold", sub_h * sub_w / (sb[2] - sb[0]))
    d.text((cx, ty_sub), sub, font=fs, fill=text_metal[2], anchor="mm")
    # a thin dark outline all round keeps the coin apart from any background
    if notched:
        d.polygon(_flower(cx, cy, r), outline=shade(dark, 0.8), width=SS)
    else:
        d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=shade(dark, 0.8), width=SS)
    return down(img, box, box)


def make_all():
    out = {}
    for pic_id in NOTES:
        out[pic_id] = save_opaque(make_note(pic_id), pic_id)
    for i, pic_id in enumerate(COIN_IDS):
        img = draw_coin(i, DIAMETERS[i], 100, SQUARE_BLUE)
        out[pic_id] = save_opaque(img, pic_id, SQUARE_BLUE)
    for i, pic_id in enumerate(PRIZE_IDS):
        size = DIAMETERS[i]
        out[pic_id] = save_opaque(draw_coin(i, size, size, WHITE), pic_id, WHITE)
    return out


if __name__ == "__main__":
    from bmlib import ensure_dirs
    ensure_dirs()
    make_all()
