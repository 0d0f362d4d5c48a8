#!/usr/bin/python3
"""Prints the outside reference values of tests/sky_reference_test.cpp and each body's accuracy.

Run by hand (the test keeps the printed values): /usr/bin/python3 with python3-astropy, with
the bodies to print as arguments (zenith, sun, mercury ... pluto) or none for all; each planet
takes a few minutes.

Zenith: Greenwich mean sidereal time by the IAU 1982 expression (Meeus, Astronomical
Algorithms, 2nd ed., eq. 12.4) gives the right ascension of the zenith of date for the time taken
as UT at longitude 0; IAU 1976 precession (Lieske et al. 1977, Meeus eq. 21.2-21.4) carries it
to the equator and equinox of 23 September 1999, 0h.

Sun and planets: astropy's built-in ephemeris (the ERFA routines epv00 for the earth and plan94,
Simon et al. 1994, for Mercury to Neptune, both made for 1000-3000) gives the sun's ecliptic
longitude referred to the mean equinox of 23 September 1999 and each planet's elongation (its
longitude minus the sun's, east positive). Pluto, which astropy has only from a downloaded
ephemeris, comes from the Keplerian elements of E. M. Standish (JPL, "Keplerian Elements for
Approximate Positions of the Major Planets", table 1, made for 1800-2050; they agree with
astropy to 0.2 degrees for the other planets). Dates are read as TT; the difference from UT,
minutes at most, is far below every tolerance.

Events: every greatest elongation and conjunction of Mercury and Venus, every opposition and
conjunction of Mars to Pluto, and the sun on every day, over the years 1900-2100 that the model
was made for and the centuries around them. At each event (rounded to the hour) the program's
model is computed here as the program computes it; its lowest and highest difference from the
reference in each span of years, rounded outward to the tenth of a degree, are the body's
tolerance for that kind of event. The rows
printed for the test are the events of largest difference either way and a few spread over the
span, so that moving a body by more than its tolerance fails a row.
"""
import math
import sys
import warnings

import numpy as np
from astropy.coordinates import GeocentricMeanEcliptic, get_body, solar_system_ephemeris
from astropy.time import Time
from astropy.utils import iers

iers.conf.auto_download = False
warnings.simplefilter("ignore")  # ERFA's "dubious year" for dates outside the leap-second table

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


ZENITHS = [(52, 1, 1, 1700, 0, 0), (60, 15, 7, 1800, 3, 0), (-30, 1, 1, 1900, 12, 0),
           (10, 1, 6, 1950, 18, 0), (52, 23, 9, 1999, 0, 0), (52, 1, 1, 2000, 22, 0),
           (0, 21, 6, 2010, 12, 0), (-33, 15, 3, 2026, 6, 30), (52, 1, 1, 2026, 0, 0),
           (52, 1, 1, 2050, 0, 0), (40, 1, 7, 2100, 0, 0), (52, 31, 12, 2100, 23, 59)]

# --- The program's model, as astro/ computes it (Gregorian dates only: 1600 and later). ---

SOLAR_DAYS_PER_SIDEREAL_YEAR = 365.2563657
MODEL_OBLIQUITY = 23.5
TRUE_OBLIQUITY = 23.43929  # the test reads the model's sun on the true ecliptic
CUMULATIVE_DAYS = [0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334]
# letter, name, reference date (day, month, year), orbit ratio, synodic period, inner model
PLANETS = [("m", "mercury", (29, 2, 1984), 0.387, 115.87707, True),
           ("v", "venus", (10, 6, 1984), 0.723, 583.92365, True),
           ("r", "mars", (7, 7, 1985), 1.523, 779.93425, False),
           ("j", "jupiter", (20, 1, 1985), 5.202, 398.88361, False),
           ("s", "saturn", (2, 11, 1984), 9.538, 378.09152, False),
           ("u", "uranus", (5, 1, 1992), 19.218, 369.6562, False),
           ("n", "neptune", (9, 1, 1993), 30.11, 367.48603, False),
           ("p", "pluto", (22, 11, 1994), 39.44, 366.73671, False)]


def day_count(day, month, year):
    """The program's day number of a Gregorian date."""
    offset = (np.where(month < 3, (year - 1581) // 4 - (year - 1501) // 100 + (year - 1201) // 400,
                       (year - 1580) // 4 - (year - 1500) // 100 + (year - 1200) // 400))
    return 365 * year + offset + np.take(CUMULATIVE_DAYS, month) + day + 19


def model_days(dates, reference):
    """Days from the reference date (day, month, year) to the dates and their hours."""
    day, month, year, hour = dates
    return day_count(day, month, year) - day_count(*reference) + hour / 24


def frac(x):
    return np.fmod(x, 1)


def wrap(degrees):
    """The angle in degrees brought into [-180, 180)."""
    return (degrees + 180) % 360 - 180


def model_sun_longitude(dates):
    t = frac(model_days(dates, (23, 9, 1999)) / SOLAR_DAYS_PER_SIDEREAL_YEAR) * 2 * np.pi
    # The ecliptic from the autumn point (RA 12h) toward the winter point (RA 18h, dec -23.5).
    winter_dec = math.radians(-MODEL_OBLIQUITY)
    x = np.sin(t) * math.cos(winter_dec) * math.sin(-1.5 * math.pi)
    y = -np.cos(t) + np.sin(t) * math.cos(winter_dec) * math.cos(-1.5 * math.pi)
    z = np.sin(t) * math.sin(winter_dec)
    ra = -np.arctan2(x, y)
    dec = np.arcsin(z)
    e = math.radians(TRUE_OBLIQUITY)
    return np.degrees(np.arctan2(np.sin(ra) * math.cos(e) + np.tan(dec) * math.sin(e),
                                 np.cos(ra))) % 360


def model_elongation(planet, dates):
    """The model's elongation of the planet in degrees, east positive."""
    _, _, reference, a, period, inner = planet
    m = frac(model_days(dates, reference) / period) * 2 * np.pi
    if inner:
        west = np.arctan(a * np.sin(-m) / (a * np.cos(m) + 1))
    else:
        q, s = a * np.cos(m) + 1, a * np.sin(m)
        west = np.where(q > 0, np.arctan(s / q), np.arctan(s / q) + np.pi)
    return wrap(-np.degrees(west))


# --- The references. ---

# Standish's table 1: a (AU), e, I, L, longitude of perihelion, of the node (degrees) at J2000,
# and their rates per Julian century.
KEPLER_ELEMENTS = {
    "earth": ([1.00000261, 0.01671123, -0.00001531, 100.46457166, 102.93768193, 0.0],
              [0.00000562, -0.00004392, -0.01294668, 35999.37244981, 0.32327364, 0.0]),
    "pluto": ([39.48211675, 0.24882730, 17.14001206, 238.92903833, 224.06891629, 110.30393684],
              [-0.00031596, 0.00005170, 0.00004818, 145.20780515, -0.04062942, -0.01183482]),
}


def kepler_position(name, jd):
    """Heliocentric ecliptic position (J2000) in AU from Standish's elements."""
    values, rates = KEPLER_ELEMENTS[name]
    t = (jd - J2000) / 36525
    a, e, incl, mean_longitude, perihelion, node = (v + r * t for v, r in zip(values, rates))
    anomaly = np.radians(wrap(mean_longitude - perihelion))
    eccentric = anomaly + e * np.sin(anomaly)
    for _ in range(30):
        eccentric -= (eccentric - e * np.sin(eccentric) - anomaly) / (1 - e * np.cos(eccentric))
    xp, yp = a * (np.cos(eccentric) - e), a * np.sqrt(1 - e * e) * np.sin(eccentric)
    w, n, i = np.radians(perihelion - node), np.radians(node), np.radians(incl)
    x = ((np.cos(w) * np.cos(n) - np.sin(w) * np.sin(n) * np.cos(i)) * xp +
         (-np.sin(w) * np.cos(n) - np.cos(w) * np.sin(n) * np.cos(i)) * yp)
    y = ((np.cos(w) * np.sin(n) + np.sin(w) * np.cos(n) * np.cos(i)) * xp +
         (-np.sin(w) * np.sin(n) + np.cos(w) * np.cos(n) * np.cos(i)) * yp)
    return x, y


def ecliptic_longitude(body, times):
    frame = GeocentricMeanEcliptic(equinox=Time("1999-09-23T00:00", scale="tt"), obstime=times)
    with solar_system_ephemeris.set("builtin"):
        return get_body(body, times).transform_to(frame).lon.deg


class Days:
    """Every day of the years at 0h, with the sun's longitude on each."""

    def __init__(self, first_year, last_year):
        start = Time(f"{first_year}-01-01", scale="tt").jd
        self.jd = np.arange(start, Time(f"{last_year + 1}-01-01", scale="tt").jd, 1.0)
        self.times = Time(self.jd, format="jd", scale="tt")
        self.sun = ecliptic_longitude("sun", self.times)


def true_elongation(name, times, sun=None):
    """The planet's elongation in degrees, east positive (sun: its longitudes at the times)."""
    if name == "pluto":
        ex, ey = kepler_position("earth", times.jd)
        px, py = kepler_position("pluto", times.jd)
        return wrap(np.degrees(np.arctan2(py - ey, px - ex) - np.arctan2(-ey, -ex)))
    if sun is None:
        sun = ecliptic_longitude("sun", times)
    return wrap(ecliptic_longitude(name, times) - sun)


def to_hour(times):
    """The times rounded to the hour, and their (day, month, year, hour) arrays."""
    rounded = Time(np.round(times.jd * 24 - 12) / 24 + 0.5, format="jd", scale="tt")
    ymdhms = rounded.ymdhms
    dates = (ymdhms["day"].astype(int), ymdhms["month"].astype(int),
             ymdhms["year"].astype(int), ymdhms["hour"].astype(int))
    return rounded, dates


def crossings(jd, e, target, direction=0):
    """The times at which the elongation passes target degrees (rising: direction 1)."""
    d = wrap(e - target)
    passing = (np.sign(d[:-1]) != np.sign(d[1:])) & (np.abs(d[:-1]) < 90)
    if direction:
        passing &= np.sign(d[1:] - d[:-1]) == direction
    i = np.nonzero(passing)[0]
    return jd[i] + d[i] / (d[i] - d[i + 1])


def extremes(jd, e):
    """The times of the greatest elongations, east and west."""
    found = []
    for side in (1, -1):
        mid = side * e[1:-1]
        i = np.nonzero((mid >= side * e[:-2]) & (mid > side * e[2:]) & (mid > 10))[0] + 1
        curvature = e[i - 1] - 2 * e[i] + e[i + 1]
        found.append(jd[i] + 0.5 * (e[i - 1] - e[i + 1]) / np.where(curvature == 0, 1, curvature))
    return np.concatenate(found)


# The events of each kind: the letter the test gives it and what it is.
INNER_EVENTS = [("E", "greatest elongations"), ("I", "inferior conjunctions"),
                ("S", "superior conjunctions")]
OUTER_EVENTS = [("O", "oppositions"), ("C", "conjunctions"), ("Q", "quadratures")]


def events(name, inner, days):
    """Times of each kind of the planet's events over the days."""
    e = true_elongation(name, days.times, None if name == "pluto" else days.sun)
    jd = days.jd
    if inner:
        found = [extremes(jd, e), crossings(jd, e, 0, -1), crossings(jd, e, 0, 1)]
        kinds = INNER_EVENTS
    else:
        found = [crossings(jd, e, 180), crossings(jd, e, 0),
                 np.concatenate([crossings(jd, e, 90), crossings(jd, e, -90)])]
        kinds = OUTER_EVENTS
    return [(kind, Time(np.sort(t), format="jd", scale="tt")) for (kind, _), t in zip(kinds, found)]


def error_range(errors):
    """The lowest and highest difference in degrees, each rounded outward to the tenth and at
    least 0.05 beyond it."""
    return (math.floor((np.min(errors) - 0.05) * 10) / 10,
            math.ceil((np.max(errors) + 0.05) * 10) / 10)


def sample_rows(errors, picks):
    """Indices of the largest differences either way and of picks more spread over them."""
    spread = np.linspace(0, len(errors) - 1, picks).round().astype(int)
    return sorted(set(spread) | {int(np.argmax(errors)), int(np.argmin(errors))})


CORE = (1900, 2100)


def in_span(years, span):
    """Whether each year counts to the span; the core's years count only to the core."""
    inside = (years >= span[0]) & (years <= span[1])
    if span != CORE:
        inside &= (years < CORE[0]) | (years > CORE[1])
    return inside


def print_planet(planet, days, wide, picks=2):
    letter, name, _, _, _, inner = planet
    tolerances, rows = [], []
    for kind, times in events(name, inner, days):
        times, dates = to_hour(times)
        reference = true_elongation(name, times)
        errors = wrap(model_elongation(planet, dates) - reference)
        for span in (CORE, wide):
            inside = np.nonzero(in_span(dates[2], span))[0]
            low, high = error_range(errors[inside])
            tolerances.append(f"{{'{letter}', '{kind}', {span[0]}, {span[1]}, {low:.1f}L, "
                              f"{high:.1f}L}},  // {len(inside)} events")
            rows += [f"{{'{letter}', '{kind}', {dates[0][i]}, {dates[1][i]}, {dates[2][i]}, "
                     f"{dates[3][i]}, {reference[i]:.2f}L}},  // {errors[i]:+.2f}"
                     for i in (inside[j] for j in sample_rows(errors[inside], picks))]
    print(f"// {name}")
    print("\n".join(tolerances))
    print("\n".join(rows))


def print_sun(days, wide, picks=6):
    _, dates = to_hour(days.times)
    errors = wrap(model_sun_longitude(dates) - days.sun)
    print("// sun")
    rows = []
    for span in (CORE, wide):
        inside = np.nonzero(in_span(dates[2], span))[0]
        low, high = error_range(errors[inside])
        print(f"{{{span[0]}, {span[1]}, {low:.1f}L, {high:.1f}L}},")
        rows += [f"{{{dates[0][i]}, {dates[1][i]}, {dates[2][i]}, {dates[3][i]}, "
                 f"{days.sun[i]:.2f}L}},  // {errors[i]:+.2f}"
                 for i in (inside[j] for j in sample_rows(errors[inside], picks))]
    print("\n".join(rows))


def print_zeniths():
    print(f"sidereal time at the reference date: {sidereal_time_degrees(REFERENCE):.5f} degrees")
    for latitude, day, month, year, hour, minute in ZENITHS:
        jd = julian_day(year, month, day, hour, minute)
        ra, dec = precess(sidereal_time_degrees(jd), latitude, jd, REFERENCE)
        print(f"{{{{{latitude}, {day}, {month}, {year}, {hour}, {minute}}}, {ra:.5f}L, "
              f"{dec:.5f}L}},")


WIDE = (1600, 2400)
# Standish's elements are made for 1800-2050; the span ends with the core's.
PLUTO_WIDE = (1800, 2100)
# The bodies named on the command line (sun, mercury ... pluto), or all of them.
wanted = sys.argv[1:] or ["zenith", "sun"] + [planet[1] for planet in PLANETS]
if "zenith" in wanted:
    print_zeniths()
days = Days(*WIDE) if set(wanted) - {"zenith", "pluto"} else None
if "sun" in wanted:
    print_sun(days, WIDE)
for planet in PLANETS:
    if planet[1] == "pluto" and "pluto" in wanted:
        print_planet(planet, Days(*PLUTO_WIDE), PLUTO_WIDE)
    elif planet[1] in wanted:
        print_planet(planet, days, WIDE)
