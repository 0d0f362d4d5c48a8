#!/usr/bin/python3
"""Writes data/stars.csv, the star catalogue, from the Bright Star Catalogue.

Input: the BSC (5th revised edition, J2000) as shipped by Debian's xplanet package. Each star's
constellation comes from the IAU boundaries via astropy. A nova or Mira variable that the BSC
lists at the peak of an outburst or of its cycle is taken at its quiet brightness
(QUIET_MAGNITUDES). The components of a close double are one point with their combined light
(candidates.py). Every constellation gets its brightest points of magnitude 5.70 or brighter, as
many as its entry in CONSTELLATIONS says; the run starts with the stars lettered alpha to
epsilon in that order, then the others brightest first. A few entries carry hand-set values
(HAND_SET) and a few stars carry marks (MARKS_*). The last run, Argo, copies the runs of Carina,
Puppis and Vela.

Usage: /usr/bin/python3 tools/stars/make_stars.py [output.csv]   (default: data/stars.csv)
"""

import sys
from pathlib import Path

import astropy.units as u
from astropy.coordinates import SkyCoord, get_constellation

from candidates import (DEGREES_PER_HOUR, candidates_by_constellation, parse_bsc,
                        separation_deg)

BSC_PATH = "/usr/share/xplanet/stars/BSC"
DEFAULT_OUTPUT = Path(__file__).resolve().parents[2] / "data" / "stars.csv"
HEADER = "index,raHours,decDegrees,magnitude100,mark,constellation,letter,source"
NO_LETTER = 32

# (IAU abbreviation, number of catalogue stars), numbered 1..88 in this order.
CONSTELLATIONS = [
    ("And", 16), ("Ant", 3), ("Aps", 5), ("Aqr", 13), ("Aql", 11), ("Ara", 8), ("Ari", 10),
    ("Aur", 12), ("Boo", 17), ("Cae", 2), ("Cam", 5), ("Cnc", 5), ("CVn", 3), ("CMa", 14),
    ("CMi", 3), ("Cap", 7), ("Car", 19), ("Cas", 12), ("Cen", 24), ("Cep", 14), ("Cet", 15),
    ("Cha", 4), ("Cir", 3), ("Col", 5), ("Com", 3), ("CrA", 4), ("CrB", 7), ("Crv", 5),
    ("Crt", 8), ("Cru", 6), ("Cyg", 18), ("Del", 6), ("Dor", 5), ("Dra", 15), ("Equ", 4),
    ("Eri", 22), ("For", 3), ("Gem", 16), ("Gru", 9), ("Her", 30), ("Hor", 3), ("Hya", 14),
    ("Hyi", 7), ("Ind", 6), ("Lac", 2), ("Leo", 13), ("LMi", 4), ("Lep", 13), ("Lib", 7),
    ("Lup", 12), ("Lyn", 5), ("Lyr", 5), ("Men", 4), ("Mic", 2), ("Mon", 6), ("Mus", 6),
    ("Nor", 4), ("Oct", 3), ("Oph", 11), ("Ori", 26), ("Pav", 9), ("Peg", 15), ("Per", 16),
    ("Phe", 7), ("Pic", 3), ("Psc", 16), ("PsA", 7), ("Pup", 13), ("Pyx", 3), ("Ret", 3),
    ("Sge", 5), ("Sgr", 20), ("Sco", 23), ("Scl", 4), ("Sct", 4), ("Ser", 15), ("Sex", 3),
    ("Tau", 26), ("Tel", 3), ("Tri", 3), ("TrA", 5), ("Tuc", 5), ("UMa", 21), ("UMi", 8),
    ("Vel", 15), ("Vir", 13), ("Vol", 5), ("Vul", 3),
]
ARGO = 89
ARGO_SOURCES = ["Car", "Pup", "Vel"]
ARGO_PUPPIS_LETTER = 224  # the first Puppis copy is labelled alpha

# Code page 437 labels: alpha..epsilon wherever the BSC gives the letter (on the brightest
# star of that letter in the constellation), and eight single labels on named stars.
GREEK_LETTERS = {"Alp": 224, "Bet": 225, "Gam": 231, "Del": 235, "Eps": 238}
SPECIAL_LABELS = {  # (constellation, Bayer letter, superscript) -> code
    ("Aur", "The", ""): 233,
    ("Ser", "The", "1"): 233,
    ("Sgr", "Sig", ""): 229,
    ("Cet", "Omi", ""): 111,
    ("Ori", "Zet", ""): 122,
    ("Ori", "Kap", ""): 107,
    ("Cyg", "Pi", "1"): 49,
    ("Cyg", "Pi", "2"): 50,
}

# Novae and Mira variables that the BSC lists at the peak of an outburst or of their cycle, by
# HR number: each is taken at the faint end of its range in the General Catalogue of Variable
# Stars, and so falls below the 5.70 cut. Mira itself (omicron Cet, 2.0 to 10.1) keeps its BSC
# value, 3.04: the chart labels it, and the Cetus text tells of its rise and fall.
QUIET_MAGNITUDES = {  # HR -> magnitude; the star, its kind and its range, the BSC's value
    5958: 10.8,  # T CrB, recurrent nova, 2.0-10.8; BSC 2.00, the 1866 outburst
    868: 14.3,  # R Hor, Mira variable, 4.7-14.3; BSC 4.00
    7564: 14.2,  # chi Cyg, Mira variable, 3.3-14.2; BSC 4.23
    9066: 13.5,  # R Cas, Mira variable, 4.4-13.5; BSC 4.80
    5080: 10.9,  # R Hya, Mira variable, 3.5-10.9; BSC 4.97
    5894: 14.4,  # R Ser, Mira variable, 5.16-14.4; BSC 5.20
    758: 12.6,  # R Tri, Mira variable, 5.4-12.6; BSC 5.30
    2063: 13.0,  # U Ori, Mira variable, 4.8-13.0; BSC 5.40
    4800: 13.5,  # T UMa, Mira variable, 6.6-13.5; BSC 5.50
    3999: 10.0,  # S Car, Mira variable, 4.5-10.0; BSC 5.60
}

# Entries whose values are set by hand: catalogue index -> (HR number, raHours, decDegrees,
# magnitude100, mark, letter).
HAND_SET = {
    1: (15, 0.112, 28.929, 206, 0, 224),
    111: (2491, 6.733, -16.667, -143, 0, 224),
    135: (2326, 6.459, -52.206, -73, 0, 224),
    271: (8301, 21.700, 51.440, 500, 0, 49),
    519: (2061, 5.920, 7.790, 5, 2, 224),
    525: (2004, 5.790, -9.410, 206, 0, 107),
}
# The last Vela star (and so the last Argo entry): the BSC star nearest to this position,
# with hand-set values (raHours, decDegrees, magnitude100).
VELA_LAST = (9.062, -47.471, 400)

# Marks by constellation and letter code, and by the position of an unlettered star.
MARKS_BY_LETTER = {
    ("CMa", 238): 2, ("Cru", 231): 2, ("Ori", 224): 2, ("Sco", 224): 2,
    ("CMa", 225): 1, ("Cen", 225): 1, ("Cru", 224): 1, ("Cru", 225): 1, ("Gem", 225): 1,
    ("Leo", 224): 1, ("Ori", 225): 1, ("Ori", 231): 1, ("Ori", 238): 1, ("Ori", 122): 1,
    ("Vir", 224): 1,
}
MARKS_BY_POSITION = [  # (constellation, raHours, decDegrees, mark)
    ("Cep", 20.467, 62.874, 1),
    ("Sco", 17.521, -36.970, 1),
    ("UMa", 13.825, 49.591, 1),
    ("Vel", 9.971, -54.706, 1),
]

def read_bsc(path):
    """Returns the stars of the BSC file at path (see candidates.parse_bsc)."""
    with open(path, encoding="ascii") as bsc:
        return parse_bsc(bsc)


def assign_boundaries(stars):
    """Sets each star's "con" to the IAU abbreviation of the constellation containing it."""
    coords = SkyCoord(ra=[s["ra"] * DEGREES_PER_HOUR for s in stars] * u.deg,
                      dec=[s["dec"] for s in stars] * u.deg, frame="fk5", equinox="J2000")
    for star, con in zip(stars, get_constellation(coords, short_name=True)):
        star["con"] = str(con)


def assign_letters(candidates):
    """Sets each candidate's "letter" code; the brightest star of a Bayer letter gets it."""
    for con, run in candidates.items():
        taken = set()
        for star in run:  # brightest first
            star["letter"] = NO_LETTER
            special = SPECIAL_LABELS.get((con, star["bayer"], star["sup"]))
            if special is not None:
                star["letter"] = special
            elif star["bayer"] in GREEK_LETTERS and star["bayer"] not in taken \
                    and star["name_con"] == con:
                star["letter"] = GREEK_LETTERS[star["bayer"]]
                taken.add(star["bayer"])


def nearest(run, ra, dec):
    return min(run, key=lambda s: separation_deg(ra, dec, s["ra"], s["dec"]))


def apply_marks_and_hand_set(stars, candidates):
    """Sets marks, hand-set values and fixed indices; returns the set of required HR numbers."""
    by_hr = {s["hr"]: s for s in stars}
    for run in candidates.values():
        for star in run:
            star["mark"] = MARKS_BY_LETTER.get((star["con"], star["letter"]), 0)
    required = {s["hr"] for run in candidates.values() for s in run
                if s["letter"] in SPECIAL_LABELS.values() or s["mark"]}
    for con, ra, dec, mark in MARKS_BY_POSITION:
        star = nearest([s for s in stars if s["con"] == con], ra, dec)
        assert star in candidates[con], star
        star["mark"] = mark
        required.add(star["hr"])
    for index, (hr, ra, dec, mag100, mark, letter) in HAND_SET.items():
        star = by_hr[hr]
        assert star in candidates[star["con"]] and star["letter"] == letter, star
        star.update(ra=ra, dec=dec, mag100=mag100, mark=mark, fixed_index=index)
        required.add(hr)
    vela_last = nearest(stars, VELA_LAST[0], VELA_LAST[1])
    assert vela_last in candidates["Vel"] and vela_last["letter"] == NO_LETTER, vela_last
    vela_last.update(ra=VELA_LAST[0], dec=VELA_LAST[1], mag100=VELA_LAST[2], fixed_index="last")
    required.add(vela_last["hr"])
    return required


def order_run(chosen, first_index):
    """Returns the run's stars in catalogue order, honouring fixed indices."""
    letter_order = list(GREEK_LETTERS.values())
    greek = sorted((s for s in chosen if s["letter"] in letter_order and "fixed_index" not in s),
                   key=lambda s: letter_order.index(s["letter"]))
    rest = sorted((s for s in chosen if s not in greek and "fixed_index" not in s),
                  key=lambda s: (s["mag100"], s["hr"]))
    fixed = {}
    for star in chosen:
        if "fixed_index" in star:
            offset = len(chosen) - 1 if star["fixed_index"] == "last" else \
                star["fixed_index"] - first_index
            fixed[offset] = star
    queue = greek + rest
    ordered = [fixed[i] if i in fixed else queue.pop(0) for i in range(len(chosen))]
    assert not queue
    return ordered


def choose_run(con, count, candidates, required):
    """Returns the count brightest candidates of con, with every required star among them."""
    run = candidates[con]
    forced = [s for s in run if s["hr"] in required]
    others = [s for s in run if s["hr"] not in required]
    assert len(forced) <= count, con
    chosen = forced + others[:count - len(forced)]
    assert len(chosen) == count, con
    return chosen


def source_note(star):
    designation = star["bayer"] + star["sup"] if star["bayer"] else star["flamsteed"]
    note = f"HR {star['hr']} {designation} {star['con']}" if designation else \
        f"HR {star['hr']} {star['con']}"
    note += "".join(f" + HR {hr}" for hr in star["components"])
    return note + (" (values set by hand)" if "fixed_index" in star else "")


def catalogue_rows(stars):
    """Returns the catalogue as (ra, dec, mag100, mark, constellation, letter, source) rows."""
    assign_boundaries(stars)
    candidates = candidates_by_constellation(stars, QUIET_MAGNITUDES)
    assign_letters(candidates)
    required = apply_marks_and_hand_set(stars, candidates)
    rows, runs = [], {}
    for number, (con, count) in enumerate(CONSTELLATIONS, start=1):
        ordered = order_run(choose_run(con, count, candidates, required), len(rows) + 1)
        runs[con] = []
        for star in ordered:
            rows.append([star["ra"], star["dec"], star["mag100"], star["mark"], number,
                         star["letter"], source_note(star)])
            runs[con].append(len(rows))
    for con in ARGO_SOURCES:
        for position, index in enumerate(runs[con]):
            copy = rows[index - 1][:]
            copy[4] = ARGO
            if con == "Pup" and position == 0:
                copy[5] = ARGO_PUPPIS_LETTER
            copy[6] += f" copy of {index}"
            rows.append(copy)
    return rows


def format_row(index, row):
    ra, dec, mag100, mark, number, letter, source = row
    ra_text = f"{ra:.3f}"
    if ra_text == "24.000":
        ra_text = "0.000"
    return f"{index},{ra_text},{dec:.3f},{mag100},{mark},{number},{letter},{source}"


def main():
    output = Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_OUTPUT
    rows = catalogue_rows(read_bsc(BSC_PATH))
    lines = [HEADER] + [format_row(i, row) for i, row in enumerate(rows, start=1)]
    output.write_text("\n".join(lines) + "\n", encoding="ascii")


if __name__ == "__main__":
    main()
