"""Sprites of the award ceremony (each a picture and its mask): the laurel
wreath, the trophy, the congratulations card and the fourteen special prizes;
also the product logo and its mask."""
import math

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from bmlib import (SS, EU_BLUE, EU_YELLOW, canvas, down, emoji, font, shade,
                   star_points, star_ring, save_sprite)

OUTLINE = (0x1E, 0x1E, 0x28)

# special prize k: picture 346 + 2k, mask 347 + 2k
PRIZES = [
    ("globe", "\U0001F30D"),
    ("compass", "\U0001F9ED"),
    ("map", "\U0001F5FA\uFE0F"),
    ("medal", "\U0001F3C5"),
    ("backpack", "\U0001F392"),
    ("telescope", "\U0001F52D"),
    ("camera", "\U0001F4F7"),
    ("kite", "\U0001FA81"),
    ("football", "\u26BD"),
    ("bicycle", "\U0001F6B2"),
    ("sailing boat", "\u26F5"),
    ("steam train", "\U0001F682"),
    ("teddy bear", "\U0001F9F8"),
    ("books", "\U0001F4DA"),
]


def sticker(rgba, white=3, dark=1.5):
    """Give a drawing a white border and a thin dark rim, hard-edged outside."""
    a = np.asarray(rgba)[..., 3].astype(np.float32) / 255.0
    h, w = a.shape

    def grow(r):
        yy, xx = np.mgrid[-math.ceil(r):math.ceil(r) + 1, -math.ceil(r):math.ceil(r) + 1]
        return ndimage.binary_dilation(a >= 0.3, structure=(xx * xx + yy * yy) <= r * r + 0.3)

    inner, outer = (grow(white) if white > 0 else None), grow(white + dark)
    base = np.zeros((h, w, 4), np.uint8)
    base[outer] = OUTLINE + (255,)
    if white > 0:
        base[inner] = (255, 255, 255, 255)
    out = Image.fromarray(base, "RGBA")
    out.alpha_composite(rgba)
    return out


# ---------------------------------------------------------------- wreath

def _leaf(d, x, y, ang, length, width, fill, vein):
    """An almond leaf from (x, y) along angle `ang` (radians)."""
    ca, sa = math.cos(ang), math.sin(ang)
    left, right = [], []
    n = 14
    for i in range(n + 1):
        t = i / n
        hw = width / 2 * math.sin(math.pi * t) ** 0.8
        px, py = x + ca * length * t, y + sa * length * t
        left.append((px - sa * hw, py + ca * hw))
        right.append((px + sa * hw, py - ca * hw))
    d.polygon(left + right[::-1], fill=fill, outline=vein, width=max(1, SS // 2))
    d.line([(x, y), (x + ca * length * 0.85, y + sa * length * 0.85)], fill=vein,
           width=max(1, SS // 2))


def make_wreath():
    w, h = 160, 143
    img, d = canvas(w, h)
    cx, cy = 80 * SS, 72 * SS
    R = 55 * SS
    greens = [(0x3C, 0xA0, 0x3C), (0x2E, 0x8B, 0x34), (0x56, 0xB8, 0x4A)]
    vein = (0x17, 0x50, 0x1C)
    for side in (-1, 1):
        # the branch: from the bottom up one side, leaving a gap at the top
        pts = []
        for i in range(61):
            deg = 100 - i * 2.55  # 100 deg (bottom) to about -53 deg (top)
            pts.append((cx + side * R * math.cos(math.radians(deg)),
                        cy + R * math.sin(math.radians(deg))))
        d.line(pts, fill=(0x6B, 0x4A, 0x1E), width=3 * SS, joint="curve")
        for i in range(2, 60, 4):
            px, py = pts[i]
            nx, ny = pts[i + 1]
            growth = math.atan2(ny - py, nx - px)
            size = 1.0 - 0.35 * i / 60
            for k, tilt in enumerate((-0.75, 0.75)):
                _leaf(d, px, py, growth + tilt, 24 * SS * size, 10 * SS * size,
                      greens[(i // 4 + k) % 3], vein)
        # a berry or two
        for i in (16, 40):
            bx, by = pts[i]
            d.ellipse([bx - 3 * SS, by - 3 * SS, bx + 3 * SS, by + 3 * SS],
                      fill=(0xD0, 0x30, 0x30), outline=(0x70, 0x10, 0x10))
    # red bow at the bottom
    bx, by = cx, cy + R + 1 * SS
    red, dark_red = (0xE5, 0x39, 0x35), (0x7F, 0x10, 0x10)
    for s in (-1, 1):
        d.polygon([(bx, by), (bx + s * 8 * SS, by + 12 * SS), (bx + s * 14 * SS, by + 9 * SS),
                   (bx + s * 4 * SS, by)], fill=shade(red, 0.85), outline=dark_red, width=SS)
        d.polygon([(bx, by), (bx + s * 20 * SS, by - 9 * SS), (bx + s * 21 * SS, by + 6 * SS)],
                  fill=red, outline=dark_red, width=SS)
    d.ellipse([bx - 5 * SS, by - 5 * SS, bx + 5 * SS, by + 5 * SS], fill=red, outline=dark_red,
              width=SS)
    # gold star in the gap at the top
    d.polygon(star_points(cx, cy - R - 2 * SS, 11 * SS), fill=EU_YELLOW,
              outline=(0x9A, 0x6A, 0x00), width=SS)
    return down(img, w, h)


# ---------------------------------------------------------------- trophy

GOLD_STOPS = [(-1.0, (0x8A, 0x5A, 0x00)), (-0.55, (0xE8, 0xB0, 0x20)),
              (-0.32, (0xFF, 0xF4, 0xB0)), (-0.1, (0xF6, 0xC8, 0x30)),
              (0.5, (0xD8, 0x98, 0x10)), (1.0, (0x7A, 0x4C, 0x00))]


def _gold(W, H, cx, hw):
    """Metallic gold texture whose sheen runs across a part centred at cx."""
    t = np.clip((np.arange(W, dtype=np.float32) - cx) / hw, -1, 1)
    xs = [s for s, _ in GOLD_STOPS]
    rgb = np.stack([np.interp(t, xs, [c[i] for _, c in GOLD_STOPS]) for i in range(3)], -1)
    row = np.concatenate([rgb, np.full((W, 1), 255.0)], -1)
    return Image.fromarray(np.broadcast_to(row, (H, W, 4)).round().astype(np.uint8), "RGBA")


def _fill_gold(img, shape_fn, cx, hw):
    m = Image.new("L", img.size, 0)
    shape_fn(ImageDraw.Draw(m))
    img.paste(_gold(img.width, img.height, cx, hw), (0, 0), m)


def make_trophy():
    w, h = 242, 246
    img, d = canvas(w, h)
    u = SS
    cx = 121 * u
    line = (0x6A, 0x40, 0x00)

    # plinth with the title
    d.rounded_rectangle([38 * u, 204 * u, 204 * u, 243 * u], radius=4 * u, fill=(0x1A, 0x3A, 0x8A),
                        outline=(0x0A, 0x18, 0x40), width=2 * u)
    d.rectangle([38 * u, 204 * u, 204 * u, 209 * u], fill=(0x2C, 0x54, 0xB0))
    f = font("sans-bold", 12.5 * u)
    d.text((cx, 226 * u), "QUABEL DROVELAN", font=f, fill=EU_YELLOW, anchor="mm")

    # handles: thick gold loops on both sides of the bowl
    for s in (-1, 1):
        box = [cx + s * 62 * u - 34 * u, 34 * u, cx + s * 62 * u + 34 * u, 112 * u]
        ring = Image.new("L", img.size, 0)
        rd = ImageDraw.Draw(ring)
        rd.ellipse(box, outline=255, width=11 * u)
        img.paste(_gold(img.width, img.height, cx + s * 75 * u, 30 * u), (0, 0), ring)
        d.ellipse(box, outline=line, width=u)
        ib = [box[0] + 11 * u, box[1] + 11 * u, box[2] - 11 * u, box[3] - 11 * u]
        d.ellipse(ib, outline=line, width=u)

    # bowl: wide at the rim, narrowing to the stem
    top, bottom = 16 * u, 138 * u
    bowl = []
    for i in range(41):
        t = i / 40
        y = top + (bottom - top) * t
        hw = 12 * u + 64 * u * math.cos(t * math.pi / 2) ** 0.75
        bowl.append((cx + hw, y))
    bowl_pts = bowl + [(2 * cx - x, y) for x, y in bowl[::-1]]
    _fill_gold(img, lambda dd: dd.polygon(bowl_pts, fill=255), cx, 76 * u)
    d.polygon(bowl_pts, outline=line, width=u)
    # rim
    d.ellipse([cx - 77 * u, top - 7 * u, cx + 77 * u, top + 7 * u], fill=(0xB0, 0x78, 0x08),
              outline=line, width=u)
    d.ellipse([cx - 71 * u, top - 4 * u, cx + 71 * u, top + 4 * u], fill=(0x80, 0x50, 0x00))

    # stem, knot and foot
    _fill_gold(img, lambda dd: dd.rectangle([cx - 11 * u, 136 * u, cx + 11 * u, 176 * u],
                                            fill=255), cx, 14 * u)
    d.rectangle([cx - 11 * u, 136 * u, cx + 11 * u, 176 * u], outline=line, width=u)
    _fill_gold(img, lambda dd: dd.ellipse([cx - 22 * u, 148 * u, cx + 22 * u, 162 * u],
                                          fill=255), cx, 24 * u)
    d.ellipse([cx - 22 * u, 148 * u, cx + 22 * u, 162 * u], outline=line, width=u)
    foot = [(cx - 16 * u, 174 * u), (cx + 16 * u, 174 * u), (cx + 52 * u, 196 * u),
            (cx + 52 * u, 205 * u), (cx - 52 * u, 205 * u), (cx - 52 * u, 196 * u)]
    _fill_gold(img, lambda dd: dd.polygon(foot, fill=255), cx, 54 * u)
    d.polygon(foot, outline=line, width=u)

    # medallion on the bowl: the ring of stars on blue
    my, mr = 70 * u, 30 * u
    d.ellipse([cx - mr - 3 * u, my - mr - 3 * u, cx + mr + 3 * u, my + mr + 3 * u],
              fill=(0xFF, 0xE6, 0x80), outline=line, width=u)
    d.ellipse([cx - mr, my - mr, cx + mr, my + mr], fill=EU_BLUE)
    star_ring(d, cx, my, mr * 0.72, mr * 0.13)
    f1 = font("serif-bold", 30 * u)
    d.text((cx, my + u), "1", font=f1, fill=EU_YELLOW, anchor="mm")
    return down(img, w, h)


# ---------------------------------------------------------------- congratulations

def make_congratulations():
    import logo
    w, h = 381, 286
    img, d = canvas(w, h)
    u = SS
    cx, cy = 190.5 * u, 156 * u
    # a yellow burst behind everything
    pts = []
    for i in range(48):
        r = 1.0 if i % 2 == 0 else 0.80
        a = math.radians(i * 7.5 - 90)
        pts.append((cx + 188 * u * r * math.cos(a), cy + 128 * u * r * math.sin(a)))
    d.polygon(pts, fill=(0xFF, 0xD5, 0x30), outline=(0xC0, 0x80, 0x00), width=2 * u)
    # confetti on the burst
    rng = np.random.default_rng(7)
    colours = [(0xE5, 0x39, 0x35), (0x1E, 0x88, 0xE5), (0x43, 0xA0, 0x47), (0x8E, 0x24, 0xAA),
               (0xFB, 0x8C, 0x00)]
    for i in range(70):
        a = rng.uniform(0, 2 * math.pi)
        rr = rng.uniform(0.62, 0.78)
        x, y = cx + 188 * u * rr * math.cos(a), cy + 128 * u * rr * math.sin(a)
        s = rng.uniform(2.5, 4.5) * u
        ang = rng.uniform(0, math.pi)
        c = colours[i % len(colours)]
        dx, dy = math.cos(ang) * s, math.sin(ang) * s
        d.line([(x - dx, y - dy), (x + dx, y + dy)], fill=c, width=int(2.5 * u))
    # the card
    card = [44 * u, 82 * u, 337 * u, 236 * u]
    d.rounded_rectangle([card[0] + 4 * u, card[1] + 5 * u, card[2] + 4 * u, card[3] + 5 * u],
                        radius=18 * u, fill=(0x9A, 0x70, 0x00))
    d.rounded_rectangle(card, radius=18 * u, fill=(0xFF, 0xFF, 0xF4), outline=EU_BLUE, width=4 * u)
    d.rounded_rectangle([card[0] + 7 * u, card[1] + 7 * u, card[2] - 7 * u, card[3] - 7 * u],
                        radius=12 * u, outline=EU_YELLOW, width=2 * u)
    f = font("sans-bold", 31 * u)
    d.text((cx, 122 * u), "COMPLIMENTI!", font=f, fill=EU_BLUE, anchor="mm",
           stroke_width=2 * u, stroke_fill=EU_YELLOW)
    f2 = font("sans-bold", 15 * u)
    d.text((cx, 158 * u), "dagli autori di", font=f2, fill=(0x30, 0x30, 0x30), anchor="mm")
    img = down(img, w, h)
    lg = logo.draw_logo(250, 48)
    img.alpha_composite(lg, (round(190.5 - 125), 174))
    # party popper and clapping hands over the card's top corners
    pop = emoji("\U0001F389", height=66)
    img.alpha_composite(pop, (22, 40))
    clap = emoji("\U0001F44F", height=62)
    img.alpha_composite(clap, (w - 22 - clap.width, 42))
    return img


# ---------------------------------------------------------------- prizes

def make_prize(seq):
    n = 150
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    g = emoji(seq, height=128, width=128)
    img.alpha_composite(g, ((n - g.width) // 2, (n - g.height) // 2))
    return sticker(img)


def make_logo():
    import logo
    return logo.draw_logo(174, 63)


def make_all():
    out = {}
    out[101] = save_sprite(make_logo(), 101, 102)
    out[140] = save_sprite(sticker(make_wreath(), white=0, dark=1), 140, 141)
    out[340] = save_sprite(sticker(make_trophy(), white=0, dark=1.5), 340, 341)
    out[344] = save_sprite(sticker(make_congratulations(), white=0, dark=1), 344, 345)
    for k, (_, seq) in enumerate(PRIZES):
        out[346 + 2 * k] = save_sprite(make_prize(seq), 346 + 2 * k, 347 + 2 * k)
    return out


if __name__ == "__main__":
    from bmlib import ensure_dirs
    ensure_dirs()
    make_all()
