#!/usr/bin/python3
"""Button pictures and small icons of the window designs.

Each picture is drawn on a canvas four times its size and scaled down, so
the shapes stay clean at 50 x 50. Pictures are transparent PNGs, except the
board's exit picture, a JPEG on the button's grey.
"""
import math

from PIL import Image, ImageDraw

from design_common import (EU_BLUE, GOLD, NAVY, downscale, emoji, fit_font, font,
                           paste_centered, save_jpeg, save_png, text_centered, WHITE)

S = 4            # supersampling factor
BTN = 50         # button pictures are 50 x 50
RED = (221, 35, 35)
DARK_RED = (140, 10, 10)
GREEN = (40, 170, 60)
DARK_GREEN = (10, 100, 30)
BOARD_GREY = (0x80, 0x80, 0x80)


def canvas(size=BTN):
    return Image.new("RGBA", (size * S, size * S), (0, 0, 0, 0))


def finish(img, size=BTN):
    return downscale(img, size, size)


def disc(d, cx, cy, r, fill, ring=None, ring_w=0):
    if ring:
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=ring)
        r -= ring_w
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=fill)


def exit_picture():
    """A door with a red arrow leading out of it."""
    img = Image.new("RGBA", (BTN * S, BTN * S), BOARD_GREY + (255,))
    door = emoji("\U0001F6AA", 44 * S)
    img.alpha_composite(door, (3 * S, 3 * S))
    d = ImageDraw.Draw(img)
    # a bold arrow pointing right, white-edged so it stands out on the door
    y, x0, x1 = 30 * S, 17 * S, 48 * S
    shaft, head = 6 * S, 12 * S
    pts = [(x0, y - shaft / 2), (x1 - head, y - shaft / 2), (x1 - head, y - head),
           (x1, y), (x1 - head, y + head), (x1 - head, y + shaft / 2), (x0, y + shaft / 2)]
    d.polygon(pts, fill=RED, outline=WHITE, width=2 * S)
    return finish(img).convert("RGB")


def help_picture():
    """A question mark on a blue disc ringed in gold."""
    img = canvas()
    d = ImageDraw.Draw(img)
    c = BTN * S / 2
    disc(d, c, c, 24 * S, EU_BLUE, GOLD, 3 * S)
    text_centered(d, c, c + S, "?", font(36 * S), WHITE, S, NAVY)
    return finish(img)


def start_picture():
    """A white 'play' triangle on a green disc: start the game."""
    img = canvas()
    d = ImageDraw.Draw(img)
    c = BTN * S / 2
    disc(d, c, c, 24 * S, GREEN, DARK_GREEN, 2 * S)
    r = 14 * S
    pts = [(c - r * 0.6, c - r), (c + r * 1.05, c), (c - r * 0.6, c + r)]
    d.polygon(pts, fill=WHITE)
    return finish(img)


def word_sign(word, badge):
    """A red sign bearing a word, with a small tick or cross badge."""
    img = canvas()
    d = ImageDraw.Draw(img)
    m = 2 * S
    d.rounded_rectangle([m, 6 * S, BTN * S - m, 40 * S], radius=7 * S, fill=DARK_RED)
    d.rounded_rectangle([m + S * 1.5, 6 * S + S * 1.5, BTN * S - m - S * 1.5, 40 * S - S * 1.5],
                        radius=6 * S, fill=RED, outline=WHITE, width=2 * S)
    f = fit_font(d, word, 36 * S, 22 * S)
    text_centered(d, BTN * S / 2, 23 * S, word, f, WHITE, S, DARK_RED)
    # the badge at the lower right corner
    bx, by, br = 40 * S, 40 * S, 9 * S
    if badge == "yes":
        disc(d, bx, by, br, GREEN, WHITE, 1.5 * S)
        d.line([(bx - 4.5 * S, by), (bx - 1 * S, by + 4 * S), (bx + 5 * S, by - 4.5 * S)],
               fill=WHITE, width=round(2.6 * S), joint="curve")
    else:
        disc(d, bx, by, br, WHITE, RED, 1.5 * S)
        k = 4 * S
        d.line([(bx - k, by - k), (bx + k, by + k)], fill=RED, width=round(2.6 * S))
        d.line([(bx - k, by + k), (bx + k, by - k)], fill=RED, width=round(2.6 * S))
    return finish(img)


def octagon(cx, cy, r):
    return [(cx + r * math.cos(math.radians(22.5 + 45 * k)),
             cy + r * math.sin(math.radians(22.5 + 45 * k))) for k in range(8)]


def figure_with_sign(kind):
    """A person holding up a sign on a stick: a red STOP octagon or a green OK disc."""
    img = canvas()
    person = emoji("\U0001F64B", 30 * S)   # person raising a hand
    px, py = BTN * S - person.width, BTN * S - person.height
    # the raised hand sits near the top left of the emoji; the stick crosses it
    hand = (px + person.width * 0.2, py + person.height * 0.2)
    cx, cy, r = 13.5 * S, 13.5 * S, 13 * S
    img.alpha_composite(person, (round(px), round(py)))
    d = ImageDraw.Draw(img)
    d.line([hand, (cx, cy)], fill=(110, 70, 30), width=round(2.4 * S))
    cond = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
    if kind == "stop":
        d.polygon(octagon(cx, cy, r), fill=WHITE)
        d.polygon(octagon(cx, cy, r - 1.3 * S), fill=RED)
        f = fit_font(d, "STOP", 2 * r * 0.84, 2 * r * 0.5, path=cond)
        text_centered(d, cx, cy, "STOP", f, WHITE)
    else:
        disc(d, cx, cy, r, GREEN, WHITE, 1.3 * S)
        f = fit_font(d, "OK", 2 * r * 0.74, 2 * r * 0.56)
        text_centered(d, cx, cy, "OK", f, WHITE)
    return finish(img)


def gift_picture():
    img = canvas()
    paste_centered(img, emoji("\U0001F381", 46 * S), BTN * S / 2, BTN * S / 2)
    return finish(img)


def close_picture():
    """A red cross on a white disc."""
    img = canvas()
    d = ImageDraw.Draw(img)
    c = BTN * S / 2
    disc(d, c, c, 23 * S, WHITE, RED, 2 * S)
    paste_centered(img, emoji("\u274C", 30 * S), c, c)
    return finish(img)


def arrow_icon():
    """A fat gold arrow pointing down at the portrait below it, 32 x 32."""
    n = 32
    img = Image.new("RGBA", (n * S, n * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = n * S / 2
    shaft, head = 6 * S, 14 * S
    top, neck, tip = 2 * S, 15 * S, 30 * S
    pts = [(c - shaft, top), (c + shaft, top), (c + shaft, neck), (c + head, neck),
           (c, tip), (c - head, neck), (c - shaft, neck)]
    d.polygon(pts, fill=GOLD, outline=NAVY, width=2 * S)
    return downscale(img, n, n)


def plane_icon(size):
    """The plane emoji reduced to a 16-colour icon with a hard-edged transparency."""
    big = Image.new("RGBA", (size * S, size * S), (0, 0, 0, 0))
    paste_centered(big, emoji("\u2708\ufe0f", round(size * S * 0.96)), size * S / 2, size * S / 2)
    small = downscale(big, size, size)
    alpha = small.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    rgb = Image.new("RGB", small.size, WHITE)
    rgb.paste(small.convert("RGB"), mask=small.getchannel("A"))
    rgb = rgb.quantize(colors=15, method=Image.MEDIANCUT, dither=Image.NONE).convert("RGB")
    rgb.putalpha(alpha)
    return rgb


def placeholder_portrait():
    """Grey head-and-shoulders silhouette, 56 x 56, shown until a portrait loads."""
    n = 56
    img = Image.new("RGB", (n * S, n * S), (205, 210, 220))
    d = ImageDraw.Draw(img)
    c = n * S / 2
    d.ellipse([c - 26 * S, 36 * S, c + 26 * S, 80 * S], fill=(120, 128, 145))
    d.ellipse([c - 12 * S, 9 * S, c + 12 * S, 35 * S], fill=(120, 128, 145))
    return downscale(img, n, n)


def make():
    save_jpeg(exit_picture(), "common", "esci50.jpg")
    save_png(help_picture(), "common", "aiuto50.png")
    save_png(start_picture(), "Splash", "CmdOK.png")
    save_png(word_sign("SÌ", "yes"), "FormMessaggi", "cmdRisposta1.png")
    save_png(word_sign("NO", "no"), "FormMessaggi", "cmdRisposta2.png")
    save_png(figure_with_sign("ok"), "FormInfo", "cmdRisposta.png")
    save_png(figure_with_sign("stop"), "FormPremiazione", "cmdRisposta6.png")
    save_png(gift_picture(), "FormCitta", "CmdSorpresa.png")
    save_png(close_picture(), "FormCitta", "cmdExit.png")
    save_png(arrow_icon(), "FormQuabel", "ImgFreccia.png")
    save_png(plane_icon(32), "FormImprevisti", "ImgAereo.png")
    save_png(plane_icon(16), "FormImprevisti", "ImgAereo16.png")
    save_png(placeholder_portrait(), "FormQuabel", "PicGiocatore.png")


if __name__ == "__main__":
    make()
