"""Shared helpers of the bitmap generators: paths, fonts, supersampled
canvases, stars, emoji glyphs and the picture/mask pair of a sprite."""
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
BITMAPS = os.path.join(ROOT, "resources", "bitmaps")
CURSORS = os.path.join(ROOT, "resources", "cursors")
sys.path.insert(0, os.path.join(ROOT, "tools", "common"))

SS = 4  # supersampling factor of vector drawings
ALPHA_CUT = 0.5  # a sprite pixel is drawn when its coverage reaches this

WHITE = (255, 255, 255)
NEAR_WHITE = (250, 250, 250)  # white inside a sprite, kept apart from the see-through white
SQUARE_BLUE = (0, 0, 255)  # the board squares' and money windows' blue
EU_BLUE = (0x00, 0x33, 0x99)
EU_YELLOW = (0xFF, 0xCC, 0x00)

FONT_DIR = "/usr/share/fonts/truetype"
FONTS = {
    "sans": FONT_DIR + "/dejavu/DejaVuSans.ttf",
    "sans-bold": FONT_DIR + "/dejavu/DejaVuSans-Bold.ttf",
    "narrow-bold": FONT_DIR + "/liberation/LiberationSansNarrow-Bold.ttf",
    "serif-bold": FONT_DIR + "/liberation/LiberationSerif-Bold.ttf",
    "emoji": FONT_DIR + "/noto/NotoColorEmoji.ttf",
}
EMOJI_PPEM = 109  # the only strike size of the colour emoji font


def font(name, size):
    return ImageFont.truetype(FONTS[name], max(1, int(round(size))))


def ensure_dirs():
    os.makedirs(BITMAPS, exist_ok=True)
    os.makedirs(CURSORS, exist_ok=True)


def bitmap_path(pic_id):
    return os.path.join(BITMAPS, "%d.png" % pic_id)


# ---------------------------------------------------------------- geometry

def star_points(cx, cy, r_out, r_in=None, rotation=-90.0):
    """Vertices of a five-pointed star, first tip at `rotation` degrees."""
    if r_in is None:
        r_in = r_out * 0.382
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 36.0)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star_ring(draw, cx, cy, radius, star_r, fill=EU_YELLOW, count=12, start=-90.0):
    """Stars evenly set on a circle, upright as on the European flag."""
    for k in range(count):
        a = math.radians(start + k * 360.0 / count)
        draw.polygon(star_points(cx + radius * math.cos(a), cy + radius * math.sin(a), star_r),
                     fill=fill)


def lerp(c0, c1, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c0, c1))


def shade(c, f):
    """Darken (f < 1) or lighten (f > 1) an RGB colour."""
    if f <= 1:
        return tuple(int(round(v * f)) for v in c)
    return tuple(int(round(v + (255 - v) * (f - 1))) for v in c)


# ---------------------------------------------------------------- canvases

def canvas(w, h, fill=(0, 0, 0, 0)):
    """A supersampled RGBA canvas for a w x h picture, and its drawer."""
    img = Image.new("RGBA", (w * SS, h * SS), fill)
    return img, ImageDraw.Draw(img)


def down(img, w, h):
    """Bring a supersampled canvas to its final size."""
    return img.resize((w, h), Image.LANCZOS)


def radial(w, h, cx, cy, r, inner, outer, power=1.0):
    """RGBA image with a radial colour ramp from `inner` at the centre to `outer` at r."""
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    t = np.clip(np.hypot(x - cx, y - cy) / r, 0, 1) ** power
    inner = np.array(inner, np.float32)
    outer = np.array(outer, np.float32)
    rgb = inner[None, None, :] * (1 - t[..., None]) + outer[None, None, :] * t[..., None]
    a = np.full((h, w, 1), 255, np.float32)
    return Image.fromarray(np.concatenate([rgb, a], axis=2).round().astype(np.uint8), "RGBA")


def paste_masked(dst, src, mask):
    """Put `src` (RGBA) onto `dst` where the L-mode `mask` is set."""
    m = Image.fromarray((np.asarray(src)[..., 3].astype(np.uint16)
                         * np.asarray(mask) // 255).astype(np.uint8), "L")
    dst.paste(src, (0, 0), m)


def ellipse_mask(size, box):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).ellipse(box, fill=255)
    return m


# ---------------------------------------------------------------- emoji

_EMOJI = None


def emoji(seq, height=None, width=None):
    """One colour emoji glyph cropped to its ink, optionally scaled to fit a box."""
    global _EMOJI
    if _EMOJI is None:
        _EMOJI = ImageFont.truetype(FONTS["emoji"], EMOJI_PPEM,
                                    layout_engine=ImageFont.Layout.RAQM)
    im = Image.new("RGBA", (200, 200), (0, 0, 0, 0))
    ImageDraw.Draw(im).text((100, 100), seq, font=_EMOJI, embedded_color=True, anchor="mm")
    im = im.crop(im.getbbox())
    if height is not None or width is not None:
        f = min(height / im.height if height else 1e9, width / im.width if width else 1e9)
        im = im.resize((max(1, round(im.width * f)), max(1, round(im.height * f))),
                       Image.LANCZOS)
    return im


# ---------------------------------------------------------------- saving

def save_opaque(img, pic_id, background=WHITE):
    """Save a picture with no mask, flattened on `background`."""
    img = img.convert("RGBA")
    bg = Image.new("RGBA", img.size, background + (255,))
    bg.alpha_composite(img)
    bg.convert("RGB").save(bitmap_path(pic_id), optimize=True)
    return bg.convert("RGB")


def sprite_pair(rgba, outline=None, outline_width=0):
    """Split an RGBA drawing into (picture, mask) for two-blit sprite drawing.

    A pixel belongs to the sprite when its alpha reaches ALPHA_CUT (after an
    optional outline grows the shape by `outline_width` pixels). Sprite pixels
    keep their own, un-premultiplied colour so no white fringe shows; those
    that are pure white become NEAR_WHITE. Everything else is white in the
    picture and white in the mask, so that mask black <=> picture not white.
    """
    a = np.asarray(rgba.convert("RGBA")).astype(np.float32) / 255.0
    rgb, alpha = a[..., :3], a[..., 3]
    inside = alpha >= ALPHA_CUT
    if outline is not None and outline_width > 0:
        r = outline_width
        yy, xx = np.mgrid[-r:r + 1, -r:r + 1]
        disk = (xx * xx + yy * yy) <= r * r + 0.5
        grown = ndimage.binary_dilation(alpha >= 0.25, structure=disk)
        oc = np.array(outline, np.float32) / 255.0
        # glyph colour laid over the outline colour
        col = rgb * alpha[..., None] + oc[None, None, :] * (1 - alpha[..., None])
        col = np.where(inside[..., None], rgb, col)
        rgb, inside = col, grown
    pic = np.full(rgb.shape, 255, np.uint8)
    vals = np.clip(np.round(rgb * 255), 0, 255).astype(np.uint8)
    pic[inside] = vals[inside]
    white = inside & np.all(pic == 255, axis=2)
    pic[white] = NEAR_WHITE
    mask = np.where(inside, 0, 255).astype(np.uint8)
    return Image.fromarray(pic, "RGB"), Image.fromarray(mask, "L")


def save_sprite(rgba, pic_id, mask_id, **kw):
    pic, mask = sprite_pair(rgba, **kw)
    pic.save(bitmap_path(pic_id), optimize=True)
    mask.convert("1").save(bitmap_path(mask_id), optimize=True)
    return pic, mask
