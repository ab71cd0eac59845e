#!/usr/bin/python3
"""Title pictures: the 174 x 63 marquee logo with its mask (template dialogs)
and the 370 x 134 page logo (information page and newspaper)."""
from PIL import Image

from design_common import logo, save_png


def marquee_logo():
    pic, mask = logo.picture_and_mask(logo.draw_logo(174, 63))
    save_png(pic, "common", "logo174x63.png")
    save_png(mask.convert("1").convert("L"), "common", "logo174x63_mask.png")


def page_logo():
    # The page prints its masthead line over the top right corner and the
    # "info"/"news" word over the bottom right, so the lettering keeps to a band.
    page = Image.new("RGBA", (370, 134), (255, 255, 255, 255))
    page.alpha_composite(logo.draw_logo(362, 84, lines=2), (4, 18))
    save_png(page.convert("RGB"), "common", "logo370x134.png")


if __name__ == "__main__":
    marquee_logo()
    page_logo()
