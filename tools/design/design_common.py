#!/usr/bin/python3
"""Helpers shared by the window-design picture tools: paths, colours,
emoji rendering, supersampled drawing and sprite/mask pairs."""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "resources", "design")
sys.path.insert(0, os.path.join(ROOT, "tools", "common"))

import logo  # noqa: E402  (shared title lettering)

EU_BLUE = (0x00, 0x33, 0x99)
GOLD = (0xFF, 0xCC, 0x00)
NAVY = (0x00, 0x1A, 0x5E)
WHITE = (255, 255, 255)

FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_SIZE = 109  # the one bitmap strike the colour emoji font carries


def out_path(*parts):
    path = os.path.join(OUT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save_png(img, *parts):
    path = out_path(*parts)
    img.save(path, optimize=True)
    return path


def save_jpeg(img, *parts, quality=92):
    path = out_path(*parts)
    img.convert("RGB").save(path, quality=quality, subsampling=0)
    return path


def font(size, path=FONT_BOLD):
    return ImageFont.truetype(path, size)


def emoji(text, size=None):
    """Render one emoji (tightly cropped RGBA); size scales the longer side."""
    f = ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE)
    img = Image.new("RGBA", (EMOJI_SIZE * 2, EMOJI_SIZE * 2), (0, 0, 0, 0))
    ImageDraw.Draw(img).text((EMOJI_SIZE // 4, EMOJI_SIZE // 4), text, font=f,
                             embedded_color=True)
    img = img.crop(img.getbbox())
    if size is not None:
        w, h = img.size
        k = size / max(w, h)
        img = img.resize((max(1, round(w * k)), max(1, round(h * k))), Image.LANCZOS)
    return img


def paste_centered(dst, src, cx, cy):
    dst.alpha_composite(src, (round(cx - src.width / 2), round(cy - src.height / 2)))


def downscale(img, width, height):
    return img.resize((width, height), Image.LANCZOS)


def text_centered(draw, cx, cy, text, fnt, fill, stroke=0, stroke_fill=None):
    """Draw text with its ink box centred at (cx, cy)."""
    b = draw.textbbox((0, 0), text, font=fnt, stroke_width=stroke)
    x = cx - (b[0] + b[2]) / 2
    y = cy - (b[1] + b[3]) / 2
    draw.text((x, y), text, font=fnt, fill=fill, stroke_width=stroke,
              stroke_fill=stroke_fill)


def fit_font(draw, text, max_w, max_h, path=FONT_BOLD, stroke_ratio=0.0):
    """Largest font whose ink box of text fits max_w x max_h."""
    lo, hi, best = 4, 1000, 4
    while lo <= hi:
        mid = (lo + hi) // 2
        f = font(mid, path)
        s = round(mid * stroke_ratio)
        b = draw.textbbox((0, 0), text, font=f, stroke_width=s)
        if b[2] - b[0] <= max_w and b[3] - b[1] <= max_h:
            best, lo = mid, mid + 1
        else:
            hi = mid - 1
    return font(best, path)


def flatten(rgba, background):
    """RGBA drawing composited on an opaque background colour."""
    bg = Image.new("RGBA", rgba.size, tuple(background) + (255,))
    bg.alpha_composite(rgba.convert("RGBA"))
    return bg.convert("RGB")


def sprite_pair(rgba, edge_colour=None):
    """Picture on white and black-on-white mask from one RGBA drawing.

    A pixel belongs to the sprite when its alpha reaches logo.ALPHA_CUT.
    Sprite pixels are composited on edge_colour (or on white when None) and
    never left pure white unless the drawing itself is white there; pixels
    outside the sprite are white.
    """
    rgba = rgba.convert("RGBA")
    alpha = rgba.getchannel("A").point(lambda a: 255 if a >= logo.ALPHA_CUT else 0)
    mask = alpha.point(lambda a: 0 if a else 255).convert("L")
    under = edge_colour if edge_colour is not None else WHITE
    pic = flatten(rgba, under)
    white = Image.new("RGB", rgba.size, WHITE)
    pic = Image.composite(pic, white, alpha)
    return pic, mask
