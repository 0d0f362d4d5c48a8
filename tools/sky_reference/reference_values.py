#!/usr/bin/env python3
"""Prints the outside reference values of tests/sky_reference_test.cpp.

Zenith: Greenwich mean sidereal time by the IAU 1982 expression (Meeus, Astronomical
Algorithms, 2nd ed., eq. 12.4) gives the right ascension of the zenith of date for the time taken
as UT at longitude 0; IAU 1976 precession (Lieske et al. 1977, Meeus eq. 21.2-21.4) carries it
to the equator and equinox of 23 September 1999, 0h.

Sun: the low-precision formulas for the sun of the Astronomical Almanac (section C, 0.01 degree
from 1950 to 2050), the longitude referred to the equinox of 23 September 1999 with the IAU 1976
general precession in longitude, 5029.0966 arcseconds per Julian century.
"""
import math

SECONDS_PER_DEGREE = 3600


def julian_day(year, month, day, hour=0, minute=0):
    """Julian day of a Gregorian date and UT (Meeus eq. 7.1)."""
    if month <= 2:
        year -= 1
        month += 12
    century = year // 100
    gregorian = 2 - century + century // 4
    return (math.floor(365.25 * (year + 4716)) + math.floor(30.6001 * (month + 1)) + day +
            gregorian - 1524.5 + (hour + minute / 60) / 24)


J2000 = 2451545.0
REFERENCE = julian_day(1999, 9, 23)


def sidereal_time_degrees(jd):
    t = (jd - J2000) / 36525
    return (280.46061837 + 360.98564736629 * (jd - J2000) + 0.000387933 * t * t -
            t ** 3 / 38710000) % 360


def precess(ra, dec, jd_from, jd_to):
    """Right ascension and declination in degrees from the equinox of jd_from to jd_to."""
    big_t = (jd_from - J2000) / 36525
    t = (jd_to - jd_from) / 36525
    rate = 2306.2181 + 1.39656 * big_t - 0.000139 * big_t ** 2
    zeta = (rate * t + (0.30188 - 0.000344 * big_t) * t * t + 0.017998 * t ** 3)
    z = (rate * t + (1.09468 + 0.000066 * big_t) * t * t + 0.018203 * t ** 3)
    theta = ((2004.3109 - 0.85330 * big_t - 0.000217 * big_t ** 2) * t -
             (0.42665 + 0.000217 * big_t) * t * t - 0.041833 * t ** 3)
    zeta, z, theta = (math.radians(a / SECONDS_PER_DEGREE) for a in (zeta, z, theta))
    ra, dec = math.radians(ra), math.radians(dec)
    a = math.cos(dec) * math.sin(ra + zeta)
    b = math.cos(theta) * math.cos(dec) * math.cos(ra + zeta) - math.sin(theta) * math.sin(dec)
    c = math.sin(theta) * math.cos(dec) * math.cos(ra + zeta) + math.cos(theta) * math.sin(dec)
    return (math.degrees(math.atan2(a, b) + z)) % 360, math.degrees(math.asin(c))


def sun_longitude_degrees(jd):
    """The sun's ecliptic longitude, referred to the equinox of 23 September 1999."""
    n = jd - J2000
    mean_longitude = 280.460 + 0.9856474 * n
    anomaly = math.radians(357.528 + 0.9856003 * n)
    of_date = mean_longitude + 1.915 * math.sin(anomaly) + 0.020 * math.sin(2 * anomaly)
    return (of_date - 5029.0966 / SECONDS_PER_DEGREE * (jd - REFERENCE) / 36525) % 360


ZENITHS = [(52, 1, 1, 1700, 0, 0), (60, 15, 7, 1800, 3, 0), (-30, 1, 1, 1900, 12, 0),
           (10, 1, 6, 1950, 18, 0), (52, 23, 9, 1999, 0, 0), (52, 1, 1, 2000, 22, 0),
           (0, 21, 6, 2010, 12, 0), (-33, 15, 3, 2026, 6, 30), (52, 1, 1, 2026, 0, 0),
           (52, 1, 1, 2050, 0, 0), (40, 1, 7, 2100, 0, 0), (52, 31, 12, 2100, 23, 59)]
SUNS = [(1, 1, 1990, 0), (10, 4, 1994, 0), (20, 3, 2000, 12), (22, 3, 2009, 0),
        (6, 10, 2017, 12), (21, 6, 2024, 0), (4, 4, 2040, 0), (18, 10, 2049, 12)]

print(f"sidereal time at the reference date: {sidereal_time_degrees(REFERENCE):.5f} degrees")
for latitude, day, month, year, hour, minute in ZENITHS:
    jd = julian_day(year, month, day, hour, minute)
    ra, dec = precess(sidereal_time_degrees(jd), latitude, jd, REFERENCE)
    print(f"{{{{{latitude}, {day}, {month}, {year}, {hour}, {minute}}}, {ra:.5f}L, {dec:.5f}L}},")
for day, month, year, hour in SUNS:
    print(f"{{{day}, {month}, {year}, {hour}, "
          f"{sun_longitude_degrees(julian_day(year, month, day, hour)):.4f}L}},")
