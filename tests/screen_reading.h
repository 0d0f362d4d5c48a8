// Test helpers that read what the program shows: console rows, and text drawn in the cells of
// the graphics screen (recognised from the glyph pixels), with its colour.
#pragma once

#include <cstring>
#include <string>

#include "screen/fonts.h"
#include "screen/video.h"
#include "shell/display.h"

inline std::string ConsoleRow(int row) {
  std::string text;
  for (int column = 1; column <= kTextColumns; ++column) {
    text += static_cast<char>(Video.cells[(row - 1) * kTextColumns + column - 1].ch);
  }
  return text;
}

inline uint8_t ConsoleForeground(int column, int row) {
  return Video.cells[(row - 1) * kTextColumns + column - 1].attr & 0x0F;
}

// Top-left pixel of a graphics-screen cell.
inline int CellLeft(int column) {
  return (column - 1) * CellWidth;
}
inline int CellTop(int row) {
  return ScreenHeight - CellHeight * (26 - row);
}

// The character whose 8 x 8 glyph the visible page shows in the cell, or '?' when none fits.
inline char CellChar(int column, int row) {
  uint8_t rows[8] = {};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (VisiblePixel(CellLeft(column) + x, CellTop(row) + y) != 0) rows[y] |= 0x80 >> x;
    }
  }
  for (int c = 32; c < 256; ++c) {
    if (std::memcmp(rows, kFont8x8[c], 8) == 0) return static_cast<char>(c);
  }
  for (int c = 1; c < 32; ++c) {
    if (std::memcmp(rows, kFont8x8[c], 8) == 0) return static_cast<char>(c);
  }
  return '?';
}

inline std::string CellText(int row, int first_column, int last_column) {
  std::string text;
  for (int column = first_column; column <= last_column; ++column) text += CellChar(column, row);
  return text;
}

// The colour of the first set pixel of the cell, 0 when the cell is blank.
inline uint8_t CellColour(int column, int row) {
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const uint8_t colour = VisiblePixel(CellLeft(column) + x, CellTop(row) + y);
      if (colour != 0) return colour;
    }
  }
  return 0;
}
