"""Reads an xwd screenshot of the X screen for the window tests.

  screenshot.py fraction FILE TOP BOTTOM   fraction of lit pixels in a horizontal band
                                           (TOP, BOTTOM as fractions of the screen height)
  screenshot.py bounds FILE                "left top right bottom" of the lit pixels
  screenshot.py coloured FILE              how many pixels have more than one component lit
                                           (none in a picture of shades of one colour)
"""
import struct
import sys

LIT_LEVEL = 40  # of 255, per colour component


def read_pixels(path):
    """The width, the height and a function giving the components of row y."""
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    bits_per_pixel, bytes_per_line, ncolors = header[11], header[12], header[19]
    pixels = header_size + ncolors * 12
    step = bits_per_pixel // 8

    def row(y):
        start = pixels + y * bytes_per_line
        line = data[start:start + width * step]
        return [line[x:x + 3] for x in range(0, len(line), step)]

    return width, height, row


def read_xwd(path):
    """The width, the height and a function giving whether each pixel of row y is lit."""
    width, height, pixels = read_pixels(path)
    return width, height, lambda y: [max(pixel) > LIT_LEVEL for pixel in pixels(y)]


def fraction(path, top, bottom):
    _, height, row = read_xwd(path)
    lit = total = 0
    for y in range(int(float(top) * height), int(float(bottom) * height)):
        samples = row(y)[::2]
        total += len(samples)
        lit += sum(samples)
    print(lit / max(total, 1))


def bounds(path):
    width, height, row = read_xwd(path)
    left, top, right, bottom = width, height, -1, -1
    for y in range(height):
        xs = [x for x, lit in enumerate(row(y)) if lit]
        if xs:
            left, right = min(left, xs[0]), max(right, xs[-1])
            top, bottom = min(top, y), max(bottom, y)
    print(left, top, right, bottom)


def coloured(path):
    _, height, row = read_pixels(path)
    print(sum(sum(c > LIT_LEVEL for c in pixel) > 1 for y in range(height) for pixel in row(y)))


if __name__ == "__main__":
    {"fraction": fraction, "bounds": bounds, "coloured": coloured}[sys.argv[1]](*sys.argv[2:])
