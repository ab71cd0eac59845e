"""The twelve player portraits and the little figure holding an OK sign."""
from PIL import ImageOps

from bmlib import SS, canvas, down, emoji, font, radial, save_opaque, shade

# id, emoji sequence, backdrop colour. Player 1 has 124-129, player 2 130-135.
PORTRAITS = [
    (124, "\U0001F467\U0001F3FB", (0xFF, 0xD6, 0xE8)),                  # girl with pigtails
    (125, "\U0001F9D1\U0001F3FD\u200D\u2708\uFE0F", (0xBF, 0xE4, 0xFF)),  # pilot
    (126, "\U0001F475\U0001F3FB", (0xE4, 0xD4, 0xFF)),                  # grandmother
    (127, "\U0001F9D1\U0001F3FF\u200D\U0001F680", (0x2C, 0x3E, 0x8C)),  # astronaut
    (128, "\U0001F9D1\U0001F3FC\u200D\U0001F33E", (0xC8, 0xF0, 0xB0)),  # farmer, straw hat
    (129, "\U0001F469\U0001F3FD\u200D\U0001F9B1", (0xFF, 0xE6, 0xA8)),  # woman, curly hair
    (130, "\U0001F466\U0001F3FF", (0xFF, 0xE0, 0xB0)),                  # boy
    (131, "\U0001F478\U0001F3FC", (0xFF, 0xC8, 0xD8)),                  # princess
    (132, "\U0001F9D4\U0001F3FE", (0xC8, 0xEC, 0xE8)),                  # bearded man
    (133, "\U0001F9D1\U0001F3FB\u200D\U0001F3A8", (0xFF, 0xF2, 0xB8)),  # painter with a palette
    (134, "\U0001F9D1\U0001F3FB\u200D\U0001F9B0", (0xC8, 0xDC, 0xFF)),  # red-haired
    (135, "\U0001F9D9\U0001F3FB", (0xD8, 0xC8, 0xF4)),                  # wizard
]
PORTRAIT_SIZE = 56


def make_portrait(seq, backdrop):
    n = PORTRAIT_SIZE
    img = radial(n, n, n / 2, n * 0.4, n * 0.75, shade(backdrop, 1.45), backdrop)
    face = emoji(seq, height=50, width=54)
    img.alpha_composite(face, ((n - face.width) // 2, n - face.height))
    return img


def make_ok_figure():
    """A child holding up a round green sign that reads OK, on the buttons' pale green."""
    n = 50
    img, d = canvas(n, n, (0xC0, 0xFF, 0xC0, 255))
    u = SS
    # stick, then the sign at its top
    d.rounded_rectangle([24 * u, 14 * u, 27 * u, 27 * u], radius=u, fill=(0x8B, 0x5A, 0x2B),
                        outline=(0x4A, 0x2C, 0x10), width=u // 2)
    d.ellipse([19 * u, 0.5 * u, 48.5 * u, 30 * u], fill=(0x1E, 0x9E, 0x3A),
              outline=(0x0B, 0x4A, 0x18), width=u)
    d.ellipse([21.5 * u, 3 * u, 46 * u, 27.5 * u], outline=(255, 255, 255), width=u)
    d.text((33.8 * u, 15.4 * u), "OK", font=font("sans-bold", 11.5 * u), fill=(255, 255, 255),
           anchor="mm")
    img = down(img, n, n)
    # the raised hand of the mirrored glyph grips the stick
    child = ImageOps.mirror(emoji("\U0001F64B\U0001F3FD", height=31))
    img.alpha_composite(child, (2, n - child.height))
    return img


def make_all():
    out = {}
    for pic_id, seq, backdrop in PORTRAITS:
        out[pic_id] = save_opaque(make_portrait(seq, backdrop), pic_id)
    out[399] = save_opaque(make_ok_figure(), 399)
    return out


if __name__ == "__main__":
    from bmlib import ensure_dirs
    ensure_dirs()
    make_all()
