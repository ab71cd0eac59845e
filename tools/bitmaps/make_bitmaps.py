#!/usr/bin/python3
"""Regenerate every bitmap in resources/bitmaps (all but the title strip 103),
the two cursors in resources/cursors and the program icon.

usage: make_bitmaps.py [--sheet OUT.png]
"""
import argparse

import bmlib
import ceremony
import money
import people
import pointers


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--sheet", help="also write a contact sheet of the results here")
    args = ap.parse_args()
    bmlib.ensure_dirs()
    made = {}
    for module in (money, people, ceremony, pointers):
        made.update(module.make_all())
    print("wrote %d pictures, 2 cursors and the icon" % len(made))
    if args.sheet:
        import contact_sheet
        print(contact_sheet.sheet(args.sheet, 2))


if __name__ == "__main__":
    main()
