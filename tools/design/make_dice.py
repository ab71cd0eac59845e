#!/usr/bin/python3
"""The die sprite of the dice window: 13 frames and 13 masks, 98 x 120.

Frame 2v (v = 1..6) is the die seen flat: a blue face with v yellow euro
signs filling the square x 0..97, y 11..108. Frame 0 repeats frame 12.
Odd frame 2v + 1 is the die turning: face v + 1 on the left, face v on the
right (the six standing for face 0), two faces in perspective meeting at the
near vertical edge in the middle. All even masks are one picture, and so are
all odd masks.
"""
import numpy as np
from PIL import Image, ImageDraw

from design_common import GOLD, font, save_png, text_centered

W, H = 98, 120
FACE_TOP = 11           # the flat face is the square x 0..97, y 11..108
FACE = 98
SS = 4                  # supersampling factor
FACE_BLUE = (0x10, 0x3C, 0xB4)
EDGE = (0x00, 0x1A, 0x5E)
EURO_GOLD = GOLD
EURO_EDGE = (0x8A, 0x5A, 0x00)

# pip centres in face fractions, the usual die layouts
PIPS = {
    1: [(0.5, 0.5)],
    2: [(0.27, 0.27), (0.73, 0.73)],
    3: [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)],
    4: [(0.27, 0.27), (0.73, 0.27), (0.27, 0.73), (0.73, 0.73)],
    5: [(0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)],
    6: [(0.28, 0.22), (0.72, 0.22), (0.28, 0.5), (0.72, 0.5), (0.28, 0.78), (0.72, 0.78)],
}

# the turning die: left face and right face, corners clockwise from top left;
# the near edge in the middle is taller than the far edges
LEFT_QUAD = [(0, FACE_TOP), (49, 0), (49, H), (0, FACE_TOP + FACE)]
RIGHT_QUAD = [(49, 0), (W, FACE_TOP), (W, FACE_TOP + FACE), (49, H)]


def face_image(v, size=FACE * SS, shade=1.0):
    """Face v drawn flat, size x size, fully opaque."""
    img = Image.new("RGB", (size, size), EDGE)
    d = ImageDraw.Draw(img)
    border = round(size * 0.035)
    blue = tuple(round(c * shade) for c in FACE_BLUE)
    d.rounded_rectangle([border, border, size - 1 - border, size - 1 - border],
                        radius=round(size * 0.12), fill=blue)
    # a soft lighter band along the top gives the face some relief
    hi = tuple(min(255, round(c * shade + 28)) for c in FACE_BLUE)
    d.rounded_rectangle([border * 2, border * 2, size - 1 - border * 2, round(size * 0.2)],
                        radius=round(size * 0.08), fill=hi)
    d.rectangle([border * 2, round(size * 0.12), size - 1 - border * 2, round(size * 0.2)],
                fill=blue)
    glyph = 0.34 if v == 1 else (0.27 if v <= 4 else 0.22)
    f = font(round(size * glyph))
    stroke = max(1, round(size * 0.012))
    gold = tuple(round(c * shade) for c in EURO_GOLD)
    for fx, fy in PIPS[v]:
        text_centered(d, fx * size, fy * size, "€", f, gold, stroke, EURO_EDGE)
    return img


def homography(src, dst):
    """Coefficients for Image.transform(PERSPECTIVE): output (dst) -> input (src)."""
    a = []
    b = []
    for (x, y), (u, v) in zip(dst, src):
        a.append([x, y, 1, 0, 0, 0, -u * x, -u * y])
        a.append([0, 0, 0, x, y, 1, -v * x, -v * y])
        b += [u, v]
    return np.linalg.solve(np.array(a, float), np.array(b, float)).tolist()


def warp_face(face, quad, size):
    s = face.width
    src = [(0, 0), (s, 0), (s, s), (0, s)]
    dst = [(x * SS, y * SS) for x, y in quad]
    coeffs = homography(src, dst)
    rgba = face.convert("RGBA")
    out = rgba.transform(size, Image.PERSPECTIVE, coeffs, Image.BICUBIC,
                         fillcolor=(0, 0, 0, 0))
    shape = Image.new("L", size, 0)
    ImageDraw.Draw(shape).polygon(dst, fill=255)
    out.putalpha(Image.composite(out.getchannel("A"), shape, shape))
    return out


def binary_shape(polygons):
    """The sprite outline: black where drawn, decided at full resolution."""
    big = Image.new("L", (W * SS, H * SS), 0)
    d = ImageDraw.Draw(big)
    for poly in polygons:
        d.polygon([(x * SS, y * SS) for x, y in poly], fill=255)
    small = big.resize((W, H), Image.BOX)
    return small.point(lambda a: 255 if a >= 128 else 0)


def finish(colour_rgb, shape):
    """Picture on white and mask from a colour drawing and its binary shape."""
    white = Image.new("RGB", (W, H), (255, 255, 255))
    pic = Image.composite(colour_rgb, white, shape)
    mask = shape.point(lambda a: 0 if a else 255)
    return pic, mask


def flat_frame(v, shape):
    colour = Image.new("RGB", (W, H), EDGE)
    colour.paste(face_image(v).resize((FACE, FACE), Image.LANCZOS), (0, FACE_TOP))
    return finish(colour, shape)


def turning_frame(left_v, right_v, shape):
    big = Image.new("RGBA", (W * SS, H * SS), EDGE + (255,))
    big.alpha_composite(warp_face(face_image(left_v, shade=1.0), LEFT_QUAD, big.size))
    big.alpha_composite(warp_face(face_image(right_v, shade=0.8), RIGHT_QUAD, big.size))
    d = ImageDraw.Draw(big)
    d.line([(49 * SS, 0), (49 * SS, H * SS)], fill=EDGE, width=SS * 2)  # the near edge
    colour = big.convert("RGB").resize((W, H), Image.LANCZOS)
    return finish(colour, shape)


def make():
    flat_shape = binary_shape([[(0, FACE_TOP), (W, FACE_TOP), (W, FACE_TOP + FACE),
                                (0, FACE_TOP + FACE)]])
    turn_shape = binary_shape([LEFT_QUAD[:2] + RIGHT_QUAD[1:3] + LEFT_QUAD[2:]])
    frames = {}
    for v in range(1, 7):
        frames[2 * v] = flat_frame(v, flat_shape)
    frames[0] = frames[12]
    for v in range(0, 6):
        left = v + 1
        right = v if v > 0 else 6
        frames[2 * v + 1] = turning_frame(left, right, turn_shape)
    for n in range(13):
        pic, mask = frames[n]
        save_png(pic, "Dadi", "DadoBianco%d.png" % n)
        save_png(mask, "Dadi", "DadoNero%d.png" % n)


if __name__ == "__main__":
    make()
