#!/usr/bin/python3
"""Shared lettering of the product title "QUABEL DROVELAN".

draw_logo(width, height, background=None) -> RGBA PIL image
draw_logo_mask(width, height) -> black-on-white "L" image, black where the logo is drawn
picture_and_mask(rgba) -> (RGB picture on white, L mask) that match pixel for pixel

Deep EU blue letters (#003399) with a gold outline (#FFCC00) beside a small
ring of twelve yellow stars. Tall boxes get two lines, wide boxes one line.
"""
import math
from PIL import Image, ImageDraw, ImageFont

BLUE = (0x00, 0x33, 0x99, 255)
GOLD = (0xFF, 0xCC, 0x00, 255)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
WORDS = ("QUABEL", "DROVELAN")
SS = 4  # supersampling factor
ALPHA_CUT = 128  # alpha at or above which a pixel counts as drawn


def star_points(cx, cy, r_out, r_in=None, rotation=-90.0):
    """Vertices of a five-pointed star centred at (cx, cy), first point up."""
    if r_in is None:
        r_in = r_out * 0.382
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 36.0)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def draw_star_ring(draw, cx, cy, radius, star_r, fill=GOLD, outline=BLUE, width=1):
    """Twelve stars on a circle, as on the European flag."""
    for k in range(12):
        a = math.radians(k * 30.0 - 90.0)
        pts = star_points(cx + radius * math.cos(a), cy + radius * math.sin(a), star_r)
        draw.polygon(pts, fill=fill, outline=outline, width=max(1, int(width)))


def _text_block(lines, size):
    font = ImageFont.truetype(FONT, size)
    stroke = max(1, round(size / 12))
    boxes = [font.getbbox(t, stroke_width=stroke) for t in lines]
    widths = [b[2] - b[0] for b in boxes]
    ascent, descent = font.getmetrics()
    cap = font.getbbox("H")
    line_h = (cap[3] - cap[1]) + 2 * stroke
    gap = round(line_h * 0.22)
    return font, stroke, boxes, widths, line_h, gap


def _layout(width, height, lines_wanted=None):
    """Choose one or two lines and a font size so the logo fills the box."""
    two = width / max(1, height) < 3.6 if lines_wanted is None else lines_wanted == 2
    lines = list(WORDS) if two else [" ".join(WORDS)]
    margin = max(1, round(min(width, height) * 0.05))
    avail_w = width - 2 * margin
    avail_h = height - 2 * margin
    best = None
    lo, hi = 4, 2000
    while lo <= hi:
        size = (lo + hi) // 2
        font, stroke, boxes, widths, line_h, gap = _text_block(lines, size)
        text_h = line_h * len(lines) + gap * (len(lines) - 1)
        ring_d = text_h  # the star ring is as tall as the text block
        ring_gap = round(line_h * 0.3)
        total_w = ring_d + ring_gap + max(widths)
        if total_w <= avail_w and text_h <= avail_h:
            best = (size, lines, text_h, ring_d, ring_gap, total_w)
            lo = size + 1
        else:
            hi = size - 1
    if best is None:
        best = (4, lines) + (0, 0, 0, 0)
    return best


def draw_logo(width, height, background=None, lines=None):
    """The title lettering fitted to width x height; background None = transparent.

    lines forces one or two lines; by default tall boxes get two.
    """
    W, H = width * SS, height * SS
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    size, lines, text_h, ring_d, ring_gap, total_w = _layout(W, H, lines)
    font, stroke, boxes, widths, line_h, gap = _text_block(lines, size)
    d = ImageDraw.Draw(img)
    x0 = (W - total_w) / 2
    y0 = (H - text_h) / 2
    # star ring at the left, as tall as the text
    ring_r = ring_d / 2
    star_r = ring_d * 0.105
    draw_star_ring(d, x0 + ring_r, y0 + ring_r, ring_r - star_r, star_r,
                   width=max(1, stroke * 0.45))
    tx = x0 + ring_d + ring_gap
    cap = font.getbbox("H")
    block_w = max(widths)
    for i, t in enumerate(lines):
        b = boxes[i]
        lx = tx + (block_w - widths[i]) / 2 - b[0]
        ly = y0 + i * (line_h + gap) + stroke - cap[1]
        d.text((lx, ly), t, font=font, fill=BLUE, stroke_width=stroke, stroke_fill=GOLD)
    img = img.resize((width, height), Image.LANCZOS)
    if background is not None:
        bg = Image.new("RGBA", (width, height), background)
        bg.alpha_composite(img)
        img = bg
    return img


def picture_and_mask(rgba, background=(255, 255, 255)):
    """Flatten an RGBA drawing on white and give its mask (black where drawn).

    A pixel is drawn when its alpha reaches ALPHA_CUT; drawn pixels keep their
    colour blended on white (never pure white), undrawn pixels become white.
    """
    rgba = rgba.convert("RGBA")
    w, h = rgba.size
    pic = Image.new("RGB", (w, h), background)
    mask = Image.new("L", (w, h), 255)
    src = rgba.load()
    pp = pic.load()
    mp = mask.load()
    for y in range(h):
        for x in range(w):
            r, g, b, a = src[x, y]
            if a >= ALPHA_CUT:
                f = a / 255.0
                c = tuple(round(v * f + bg * (1 - f)) for v, bg in zip((r, g, b), background))
                if c == (255, 255, 255):
                    c = (254, 254, 254)
                pp[x, y] = c
                mp[x, y] = 0
    return pic, mask


def draw_logo_mask(width, height):
    """Black-on-white mask of draw_logo(width, height): black where the logo is drawn."""
    return picture_and_mask(draw_logo(width, height))[1]


if __name__ == "__main__":
    import sys
    w, h = (int(sys.argv[1]), int(sys.argv[2])) if len(sys.argv) > 2 else (370, 134)
    draw_logo(w, h, (255, 255, 255, 255)).save("/tmp/logo_%dx%d.png" % (w, h))
    draw_logo_mask(w, h).save("/tmp/logo_%dx%d_mask.png" % (w, h))
