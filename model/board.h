// The board's geometry and colour roles. Every member function of Fenster1 that paints the
// board (rendering, entry, propagation, trial, history, solver, printing) takes them from here,
// so that a cell, its digit and its colours are named in one place.
//
// Geometry in canvas pixels (on the printed page, in points from the board's corner): 30-pixel
// cells, the cell of row r, column c with its origin at ((c − 1) × 30, (r − 1) × 30); the grid
// of 81 shared cell outlines covers 271 × 271 pixels.
#pragma once

#include "toolkit/types.h"

namespace board {

inline constexpr int kCellPitch = 30;

// The board canvas: the grid, and a strip right of and below it that only a new game paints.
inline constexpr int kCanvasWidth = 272;
inline constexpr int kCanvasHeight = 278;

// The origin of the cells of a column and of a row (both counted from 1).
constexpr int cellX(int column) { return (column - 1) * kCellPitch; }
constexpr int cellY(int row) { return (row - 1) * kCellPitch; }

// A rectangle as the drawing operations take it.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The outline that a cell with origin (x0, y0) adds to the grid: one pitch and one pixel wide,
// so that neighbours share their edge lines.
constexpr Rect gridOutline(int x0, int y0) { return {x0, y0, kCellPitch + 1, kCellPitch + 1}; }
// Everything between the cell's four grid lines; its outermost ring is the selection frame.
constexpr Rect interior(int x0, int y0) { return {x0 + 1, y0 + 1, kCellPitch - 1, kCellPitch - 1}; }
// The interior inside the selection frame.
constexpr Rect innerArea(int x0, int y0) { return {x0 + 2, y0 + 2, kCellPitch - 3, kCellPitch - 3}; }

// The text origin (left end of the baseline) of the digit of the cell with origin (x0, y0).
constexpr int digitX(int x0) { return x0 + 11; }
constexpr int digitY(int y0) { return y0 + 19; }

// ---- Colour roles ----
// Grid lines, the printed grid, and the digits of draw_numbers and of the printed page from the
// start of play on (cur_Color).
inline constexpr Color kGrid{0, 0, 0};
// The background of every cell, and of the whole canvas at a new game.
inline constexpr Color kCellBackground{236, 236, 236};
// Paints over the previous selection frame.
inline constexpr Color kWhiteRing{255, 255, 255};
inline constexpr Color kSelectionFrame{0, 0, 240};
// A given typed in entry mode, and the trial digit.
inline constexpr Color kTypedDigit{0, 0, 255};
// A digit filled in by forced-move propagation.
inline constexpr Color kForcedDigit{0, 127, 0};
// The digits of the solver's grid, while it searches and when it has solved.
inline constexpr Color kSolverDigit{100, 0, 0};

}  // namespace board
