"""Parses BSC text lines and chooses the candidate stars of each constellation.

A star that the BSC lists at the peak of an outburst or of a long-period cycle is taken at its
quiet magnitude from a table instead. BSC entries less than 1' apart (the components of a close
double) are one point of light on the chart: it lies at the brightest component and shines with
the light of all of them, m = -2.5 log10(sum of 10^(-0.4 m_i)). Points of magnitude 5.70 or
brighter are candidates. Needs nothing beyond the standard library, so the rules can be tested
on their own.
"""

import math
import re

# Components closer than this to a brighter BSC entry are one point of light on the chart.
COMPONENT_SEPARATION_DEG = 1.0 / 60.0
FAINTEST_MAGNITUDE100 = 570
DEGREES_PER_HOUR = 15.0
MAGNITUDES_PER_DECADE = 2.5
HUNDREDTHS_PER_MAGNITUDE = 100

BSC_LINE = re.compile(r'\s*(-?\d+\.\d+)\s+(\d+\.\d+)\s+(-?\d+\.\d+)\s+"(.{10})"\s+(\d+)')


def parse_bsc(lines):
    """Returns the stars of BSC text lines as dicts: hr, ra (hours), dec (degrees), mag and the
    name fields flamsteed, bayer, sup (superscript) and name_con. Other lines are skipped."""
    stars = []
    for line in lines:
        match = BSC_LINE.match(line)
        if not match:
            continue
        name = match[4]
        stars.append({
            "hr": int(match[5]), "ra": float(match[2]), "dec": float(match[1]),
            "mag": float(match[3]), "flamsteed": name[0:3].strip(),
            "bayer": name[3:6].strip(), "sup": name[6].strip(), "name_con": name[7:10].strip(),
        })
    return stars


def separation_deg(ra1, dec1, ra2, dec2):
    """Returns the angle between two positions (hours, degrees) in degrees."""
    a1, d1, a2, d2 = map(math.radians,
                         (ra1 * DEGREES_PER_HOUR, dec1, ra2 * DEGREES_PER_HOUR, dec2))
    cosine = math.sin(d1) * math.sin(d2) + math.cos(d1) * math.cos(d2) * math.cos(a1 - a2)
    return math.degrees(math.acos(max(-1.0, min(1.0, cosine))))


def combined_magnitude(magnitudes):
    """Returns the magnitude of the summed light of stars of the given magnitudes."""
    flux = sum(10.0 ** (-m / MAGNITUDES_PER_DECADE) for m in magnitudes)
    return -MAGNITUDES_PER_DECADE * math.log10(flux)


def magnitude100(magnitude):
    """Returns the magnitude in hundredths, rounded half away from zero."""
    scaled = magnitude * HUNDREDTHS_PER_MAGNITUDE
    return int(math.copysign(math.floor(abs(scaled) + 0.5), scaled))


def brightness_key(star):
    return (star["mag"], star["hr"])


def merge_close_components(stars):
    """Returns the points of light, brightest first: the stars not within 1' of a brighter
    point of their constellation. Sets on each point "components" (the HR numbers merged into
    it, its own excluded) and "mag100" (the combined light of it and its components)."""
    points_by_con, magnitudes = {}, {}
    for star in sorted(stars, key=brightness_key):
        points = points_by_con.setdefault(star["con"], [])
        host = next((p for p in points if separation_deg(star["ra"], star["dec"], p["ra"],
                                                         p["dec"]) < COMPONENT_SEPARATION_DEG),
                    None)
        if host is None:
            star["components"] = []
            magnitudes[star["hr"]] = [star["mag"]]
            points.append(star)
        else:
            host["components"].append(star["hr"])
            magnitudes[host["hr"]].append(star["mag"])
    merged = [p for points in points_by_con.values() for p in points]
    for point in merged:
        point["mag100"] = magnitude100(combined_magnitude(magnitudes[point["hr"]]))
    return sorted(merged, key=lambda p: (p["mag100"], p["hr"]))


def take_quiet_magnitudes(stars, quiet_magnitudes):
    """Sets the magnitude of every star whose HR number quiet_magnitudes names to that value."""
    for star in stars:
        star["mag"] = quiet_magnitudes.get(star["hr"], star["mag"])


def candidates_by_constellation(stars, quiet_magnitudes=None):
    """Returns constellation -> its points of magnitude 5.70 or brighter, brightest first.
    quiet_magnitudes (HR -> magnitude) replaces peak magnitudes before the light is summed."""
    take_quiet_magnitudes(stars, quiet_magnitudes or {})
    kept = {}
    for point in merge_close_components(stars):
        if point["mag100"] <= FAINTEST_MAGNITUDE100:
            kept.setdefault(point["con"], []).append(point)
    return kept
