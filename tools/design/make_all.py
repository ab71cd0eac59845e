#!/usr/bin/python3
"""Regenerate every window-design picture under resources/design (except the maps)."""
import make_cards
import make_dice
import make_flag
import make_icons
import make_logos

if __name__ == "__main__":
    make_logos.marquee_logo()
    make_logos.page_logo()
    make_flag.make()
    make_icons.make()
    make_dice.make()
    make_cards.make()
