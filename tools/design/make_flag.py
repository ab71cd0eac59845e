#!/usr/bin/python3
"""The flag of the European Union, 229 x 155, at the top of the credits strip
of the registration screen.

Geometry of the flag's official description: a blue field, twelve golden
five-pointed stars on an invisible circle whose radius is a third of the
flag's height, each star's points on a circle of radius one eighteenth of the
height, one point upwards, the stars placed like the hours on a clock face.
"""
import math

from PIL import Image, ImageDraw

from design_common import EU_BLUE, GOLD, logo, save_png

W, H = 229, 155
SS = 8


def make():
    img = Image.new("RGB", (W * SS, H * SS), EU_BLUE)
    d = ImageDraw.Draw(img)
    cx, cy = W * SS / 2, H * SS / 2
    ring = H * SS / 3
    star = H * SS / 18
    for hour in range(12):
        a = math.radians(hour * 30 - 90)
        d.polygon(logo.star_points(cx + ring * math.cos(a), cy + ring * math.sin(a), star),
                  fill=GOLD)
    save_png(img.resize((W, H), Image.LANCZOS), "Splash", "picTitoli.png")


if __name__ == "__main__":
    make()
