#!/usr/bin/python3
"""Prints the outside reference of the look at a constellation in tests/look_at_test.cpp.

Run by hand (the test keeps the printed rows): /usr/bin/python3 with python3-astropy, in the
repository's top folder.

The centre of each constellation is the sum of the directions of its stars in data/stars.csv,
read on the equator and equinox of 23 September 1999, the catalogue's. For each, of the
latitudes -60, -30, 0, 30 and 60 and the whole hours of 21 March 2025 (UT at longitude 0, where
local mean time is UT), the place and hour where astropy's altitude of that centre is highest is
printed with astropy's altitude and azimuth there (no refraction), as a row of the test's table.
"""
import csv
import math
import warnings
from collections import defaultdict

import numpy as np
import astropy.units as u
from astropy.coordinates import FK5, AltAz, EarthLocation, SkyCoord
from astropy.time import Time
from astropy.utils import iers

iers.conf.auto_download = False
iers.conf.auto_max_age = None
iers.conf.iers_degraded_accuracy = "warn"  # UT1 - UTC, under a second, taken as 0
warnings.simplefilter("ignore")  # of that, and of the polar motion taken as its mean

LATITUDES = [-60, -30, 0, 30, 60]
HOURS = list(range(24))
CATALOGUE_EQUINOX = Time("1999-09-23T00:00:00", scale="tt")


def centres():
    sums = defaultdict(lambda: np.zeros(3))
    with open("data/stars.csv") as stars:
        for row in csv.DictReader(stars):
            ra = math.radians(float(row["raHours"]) * 15)
            dec = math.radians(float(row["decDegrees"]))
            sums[int(row["constellation"])] += [math.cos(dec) * math.cos(ra),
                                                 math.cos(dec) * math.sin(ra), math.sin(dec)]
    for number in sorted(sums):
        x, y, z = sums[number]
        yield number, math.degrees(math.atan2(y, x)) % 360, math.degrees(math.atan2(z, math.hypot(x, y)))


def main():
    times = Time([f"2025-03-21T{hour:02d}:00:00" for hour in HOURS], scale="utc")
    for number, ra, dec in centres():
        centre = SkyCoord(ra=ra * u.deg, dec=dec * u.deg, frame=FK5(equinox=CATALOGUE_EQUINOX))
        best = None
        for latitude in LATITUDES:
            place = EarthLocation(lat=latitude * u.deg, lon=0 * u.deg, height=0 * u.m)
            seen = centre.transform_to(AltAz(obstime=times, location=place, pressure=0))
            hour = int(np.argmax(seen.alt.deg))
            if best is None or seen.alt.deg[hour] > best[2]:
                best = (latitude, hour, seen.alt.deg[hour], seen.az.deg[hour])
        latitude, hour, altitude, azimuth = best
        print(f"    {{{number}, {latitude}, {hour}, {altitude:.2f}, {azimuth:.2f}}},")


if __name__ == "__main__":
    main()
