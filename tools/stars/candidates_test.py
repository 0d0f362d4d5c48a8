#!/usr/bin/python3
"""Tests the quiet magnitudes, the close-double rule and the magnitude cut on small fixtures of
BSC rows."""

import unittest

from candidates import candidates_by_constellation, combined_magnitude, magnitude100, parse_bsc

# Dec, RA, magnitude, name, HR as in the BSC. 0.0163 degrees is 0.98', 0.0170 is 1.02'.
FIXTURE = """\
#    Dec      RA   Mag         Name  BSN     HD    SAO
 20.0000 10.0000  5.22 "   Alp Tst" 9001  00000      0
 20.0163 10.0000  5.22 "   Alp Tst" 9002  00000      0
 30.0000 11.0000  4.00 "   Bet Tst" 9003  00000      0
 30.0170 11.0000  4.50 "   Gam Tst" 9004  00000      0
 40.0090 12.0000  5.00 "   Del Tst" 9007  00000      0
 40.0000 12.0000  3.00 "   Del Tst" 9005  00000      0
 39.9920 12.0000  4.00 "   Del Tst" 9006  00000      0
 50.0000 13.0000  5.90 "   Eps Tst" 9008  00000      0
 49.9900 13.0000  5.90 "   Eps Tst" 9009  00000      0
 60.0000 14.0000  5.80 "   Zet Tst" 9010  00000      0
 20.0000 10.0000  4.80 "   Eta Oth" 9011  00000      0
"""


# A nova listed at its outburst, and a flaring star 0.54' from a steady one.
VARIABLES_FIXTURE = """\
 20.0000 10.0000  2.00 "   Alp Var" 9101  00000      0
 30.0000 11.0000  4.00 "   Bet Var" 9102  00000      0
 40.0000 12.0000  3.00 "   Gam Var" 9103  00000      0
 40.0090 12.0000  5.00 "   Del Var" 9104  00000      0
"""
QUIET_MAGNITUDES = {9101: 10.8, 9103: 12.0}


def fixture_stars(fixture=FIXTURE):
    stars = parse_bsc(fixture.splitlines())
    for star in stars:
        star["con"] = star["name_con"]
    return stars


class CandidatesTest(unittest.TestCase):
    def test_close_components_merge_into_the_brightest_with_their_combined_light(self):
        run = candidates_by_constellation(fixture_stars())["Tst"]
        self.assertEqual([(p["hr"], p["mag100"], p["components"]) for p in run], [
            (9005, 252, [9006, 9007]),  # triple: one point at the brightest, all three lights
            (9003, 400, []),            # pair 1.02' apart: two points, each its own light
            (9001, 447, [9002]),        # pair 0.98' apart: 5.22 + 5.22, ranked on 4.47
            (9004, 450, []),
            (9008, 515, [9009]),        # 5.90 + 5.90 passes the 5.70 cut; 5.80 alone does not
        ])

    def test_quiet_magnitudes_replace_the_peaks_before_the_light_is_summed(self):
        run = candidates_by_constellation(fixture_stars(VARIABLES_FIXTURE), QUIET_MAGNITUDES)["Var"]
        self.assertEqual([(p["hr"], p["mag100"], p["components"]) for p in run], [
            (9102, 400, []),
            (9104, 500, [9103]),  # the steady star is the brighter point and hosts the faded one
        ])

    def test_stars_of_other_constellations_stay_apart(self):
        self.assertEqual([p["hr"] for p in candidates_by_constellation(fixture_stars())["Oth"]],
                         [9011])

    def test_combined_magnitudes_in_hundredths(self):
        cases = [  # (component magnitudes, combined magnitude x 100)
            ([1.98], 198),
            ([-0.01, 1.33], -29),
            ([5.22, 5.22], 447),
            ([3.65, 3.68], 291),
        ]
        for magnitudes, expected in cases:
            with self.subTest(magnitudes=magnitudes):
                self.assertEqual(magnitude100(combined_magnitude(magnitudes)), expected)

    def test_hundredths_round_halves_away_from_zero(self):
        for magnitude, expected in [(0.125, 13), (-0.125, -13), (-0.124, -12)]:
            with self.subTest(magnitude=magnitude):
                self.assertEqual(magnitude100(magnitude), expected)


if __name__ == "__main__":
    unittest.main()
