#!/usr/bin/python3
"""Tests of the dot and symbol checks and of the letters drawn larger.

Usage: /usr/bin/python3 -m unittest discover -s tools/photos -p 'test_*.py'
"""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import mapdraw as M                 # noqa: E402
from make_photos import mark_problems, OWN_MARGIN   # noqa: E402


def dot(x, y, r=3.6):
    return ("dot", (x - r, y - r, x + r, y + r), (x, y))


class MarkProblems(unittest.TestCase):
    # (case, labels as (text, box, own mark), marks, faults expected)
    CASES = [
        ("a name beside its dot, another dot further off",
         [("Linz", (105, 94, 130, 106), 0)], [dot(100, 100), dot(160, 100)], 0),
        ("one name over two dots",
         [("Esztergom", (384, 173, 449, 187), 0)], [dot(416.8, 190.2), dot(446.2, 190.4)], 1),
        ("the name nearer a neighbour's dot than its own",
         [("Londra", (204, 111, 275, 130), 0)], [dot(240, 146, 6.5), dot(220, 104)], 1),
        # the name lies 4 px from its dot; a second dot below it
        ("a second dot half a pixel inside the margin",
         [("A", (104, 94, 130, 106), 0)], [dot(100, 100), dot(115, 106 + 4 + OWN_MARGIN - 0.5)], 1),
        ("a second dot half a pixel outside the margin",
         [("A", (104, 94, 130, 106), 0)], [dot(100, 100), dot(115, 106 + 4 + OWN_MARGIN + 0.5)], 0),
        ("two dots, each with a name on its far side",
         [("A", (70, 94, 96, 106), 0), ("B", (124, 94, 150, 106), 1)],
         [dot(100, 100), dot(120, 100)], 0),
        ("a sea name between two dots belongs to neither",
         [("Mare", (90, 94, 130, 106), None)], [dot(85, 100), dot(135, 100)], 0),
        ("a summit on a country name",
         [("CIPRO", (190, 158, 260, 172), None), ("Troodos", (140, 150, 188, 162), 1)],
         [dot(300, 100), ("peak", (195, 155, 206, 163), (200, 160))], 1),
        ("a summit and a boat clear of the names",
         [("Troodos", (209, 155, 250, 167), 0)],
         [("peak", (195, 155, 206, 163), (200, 160)), ("boat", (289, 140, 311, 162), (300, 151))],
         0),
        ("a dot under another name",
         [("Vác", (430, 184, 452, 196), 1)], [dot(440, 190, 2.8), dot(425, 190, 2.8)], 2),
        ("a smoothed edge that touches a name",
         [("Polis", (150, 130, 175, 141.7), 0)], [dot(160, 144.2, 2.8)], 0),
    ]

    def test_cases(self):
        for case, labels, marks, expected in self.CASES:
            with self.subTest(case):
                self.assertEqual(len(mark_problems(labels, marks)), expected,
                                 mark_problems(labels, marks))


class LargerLetters(unittest.TestCase):
    def test_eth_stands_taller_than_o_diaeresis_on_the_same_baseline(self):
        for path in (M.F_SANS, M.F_SANS_B):
            with self.subTest(path):
                f = M.font(path, 11)
                eth = M.text_image("ð", f, (0, 0, 0))
                o = M.text_image("ö", f, (0, 0, 0))
                self.assertGreaterEqual(eth.size[1], o.size[1] + 1)
                # the images are cut to the ink: the "a" must reach the bottom
                word = M.text_image("að", f, (0, 0, 0), tracking=0.6)
                a = word.crop((0, 0, 5, word.size[1])).getbbox()
                self.assertLessEqual(word.size[1] - a[3], 1)


if __name__ == "__main__":
    unittest.main()
