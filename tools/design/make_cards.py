#!/usr/bin/python3
"""The turning card: front (Avanti), back (Retro) and their common mask
(Nero) at the eight widths 59 * (i + 1), all 510 pixels tall.

Picture 7 is the card face-on; the narrower ones are the same card squeezed
horizontally. The front is a white card with a yellow border, a map of
Europe and the title logo; the back is blue with a yellow border, the logo
and a ring of stars. Both faces share one rounded outline, so one mask per
width serves both.
"""
import math

from PIL import Image, ImageDraw

from design_common import EU_BLUE, GOLD, NAVY, logo, save_png
from europe_map import europe_map

W, H = 472, 510
SS = 2
RADIUS = 30
EDGE = 3      # navy outermost line
BORDER = 16   # yellow border inside it


def outline_alpha():
    """The card's rounded outline at full width, antialiased."""
    a = Image.new("L", (W * SS, H * SS), 0)
    ImageDraw.Draw(a).rounded_rectangle([0, 0, W * SS - 1, H * SS - 1],
                                        radius=RADIUS * SS, fill=255)
    return a.resize((W, H), Image.LANCZOS)


def card_base(inside):
    """Navy edge, yellow border and the given inside colour, supersampled."""
    img = Image.new("RGB", (W * SS, H * SS), NAVY)
    d = ImageDraw.Draw(img)
    e, b, r = EDGE * SS, (EDGE + BORDER) * SS, RADIUS * SS
    d.rounded_rectangle([e, e, W * SS - 1 - e, H * SS - 1 - e], radius=r - e, fill=GOLD)
    d.rounded_rectangle([b, b, W * SS - 1 - b, H * SS - 1 - b], radius=r - b, fill=inside)
    # a thin navy line inside the yellow border
    d.rounded_rectangle([b, b, W * SS - 1 - b, H * SS - 1 - b], radius=r - b,
                        outline=NAVY, width=2 * SS)
    return img


def front():
    img = card_base((255, 255, 255)).resize((W, H), Image.LANCZOS).convert("RGBA")
    inner = EDGE + BORDER + 2
    img.alpha_composite(logo.draw_logo(W - 2 * inner - 24, 112, lines=2), (inner + 12, inner + 8))
    mx, my, mw, mh = inner + 14, 150, W - 2 * (inner + 14), H - 150 - inner - 16
    d = ImageDraw.Draw(img)
    d.rectangle([mx - 3, my - 3, mx + mw + 2, my + mh + 2], fill=NAVY)
    img.paste(europe_map(mw, mh), (mx, my))
    return img.convert("RGB")


def back():
    img = card_base(EU_BLUE)
    d = ImageDraw.Draw(img)
    cx, cy = W * SS / 2, H * SS / 2
    # a large ring of twelve stars around a white plate that carries the logo
    ring, star = 165 * SS, 24 * SS
    for k in range(12):
        a = math.radians(k * 30 - 90)
        d.polygon(logo.star_points(cx + ring * math.cos(a), cy + ring * math.sin(a), star),
                  fill=GOLD)
    pw, ph = 250 * SS, 104 * SS
    d.rounded_rectangle([cx - pw / 2, cy - ph / 2, cx + pw / 2, cy + ph / 2],
                        radius=18 * SS, fill=(255, 255, 255), outline=GOLD, width=4 * SS)
    img = img.resize((W, H), Image.LANCZOS).convert("RGBA")
    img.alpha_composite(logo.draw_logo(230, 88, lines=2), (round(W / 2 - 115), round(H / 2 - 44)))
    return img.convert("RGB")


def squeeze(face_rgb, alpha, width):
    """The face at a narrower width: picture on white and mask, sharing one outline."""
    rgb = face_rgb.resize((width, H), Image.LANCZOS)
    a = alpha.resize((width, H), Image.LANCZOS).point(lambda v: 255 if v >= logo.ALPHA_CUT else 0)
    white = Image.new("RGB", (width, H), (255, 255, 255))
    pic = Image.composite(rgb, white, a)
    mask = a.point(lambda v: 0 if v else 255)
    return pic, mask


def make():
    alpha = outline_alpha()
    faces = {"Avanti": front(), "Retro": back()}
    for i in range(8):
        width = 59 * (i + 1)
        mask = None
        for name, face in faces.items():
            pic, m = squeeze(face, alpha, width)
            save_png(pic, "FormRotazioneCarta", "%s%d.png" % (name, i))
            mask = m
        save_png(mask, "FormRotazioneCarta", "Nero%d.png" % i)


if __name__ == "__main__":
    make()
