// The main window class: all state of a game and every game operation. Its member functions
// live in the folder of their subsystem (model/, game/, window/, files/, app/), so the folders
// read like a table of contents while the class stays whole.
//
// Grid conventions: rows, columns, boxes and character positions count from 1. A row string has
// 10 characters: position 1 is a pad ("0"), the cell of column c is at position c + 1, "0" is an
// empty cell. The grid arrays have elements 0 to 10, of which 1 to 9 are used.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/board_painter.h"
#include "model/grid.h"
#include "toolkit/menu.h"
#include "toolkit/printing.h"
#include "toolkit/types.h"
#include "toolkit/window.h"

struct FolderItem;

class Fenster1 final : public Window {
 public:
  Fenster1();
  ~Fenster1() override;

  // The application's one main window: the instance that exists, or a new one built with the
  // toolkit's default window construction.
  static Fenster1& instance();

  // The history's size: Undo_Memory has the slots 0 to 100.
  static constexpr int kHistorySlots = 101;

  // ---- Properties, in declaration order ----
  StringArray pos_zeile;                    // [r]: digits missing from row r of feld
  StringArray pos_spalte;                   // [c]: digits missing from column c of feld
  StringArray feld;                         // [r]: row r of the working grid (shown and played on)
  StringArray pos_trio;                     // [b]: digits missing from box b of feld
  StringArray org;                          // [r]: row r of the committed grid
  int glob_x = 0;                           // cell origin of the framed cell: (column − 1) × 30
  int glob_y = 0;                           // (row − 1) × 30
  int glob_s = 0;                           // column of the selected cell, 0 when none
  int glob_z = 0;                           // row of the selected cell, 0 when none
  int glob_probe = 0;                       // the trial digit
  StringArray all_trios;                    // [b]: the nine cell characters of box b
  Color cur_Color{0, 0, 0};                 // colour of the digits that draw_numbers draws
  int Undo_Counter = 0;                     // history snapshots in use
  StringArray Undo_Memory;                  // [0 … kHistorySlots − 1]: history snapshots of 90 characters
  std::string printer_config;               // page setup in text form
  std::unique_ptr<PrinterSetup> Pagesetup;  // page-setup object of the printing commands
  bool edit_mode = false;                   // entry mode
  bool flag_bruteSolved = false;            // the solver found a solution

  // What each cell of the board shows, as the painter drew it last.
  board::DrawnBoard drawn;
  // A painter of the board canvas that keeps `drawn`, with cur_Color as the plain colour.
  board::Painter painter();
  // The trial digit shown in the selected cell and not yet tested (its cell still empty in
  // feld, where "Test" can act on it), or 0 when there is none.
  int untested_trial() const;

  // ---- Methods ----
  void draw_game();
  void draw_numbers();
  bool find_uniques();
  void activate_beavels(const std::string& s);
  void mark_square(int row, int column);
  void put_probe_into_field(int digit);
  void reset_field();
  void check_lines_and_rows();
  void check_trios();
  void check_won();
  bool input_field(const std::string& key);
  void first_move();
  void put_init_into_field(int column, int row, const std::string& digit);
  // In entry mode: sets the digit buttons to the candidates of the selected cell.
  void follow_selection();
  std::string ret_possible(int column, int row);
  // How candidates_from_sets reads the box: through its missing-digit set (pos_trio), which
  // must hold the digit, or through its cells (all_trios), which must not.
  enum class BoxBy { MissingSet, Cells };
  // The candidate string of the cell at (column, row) from the missing-digit sets: the digits of
  // the row's set, in its order, that the column's set holds too and that the box allows. The
  // cell itself is not looked at. Yields after every digit it looks at.
  std::string candidates_from_sets(int column, int row, BoxBy box) const;
  void brute_start();
  void brute_recursion(StringArray& candidates, int n, StringArray& grid);
  bool brute_ret_possible(int column, int row, const StringArray& grid, const std::string& digit);
  void brute_draw_numbers(const StringArray& grid);
  void brute_solved(const StringArray& grid);

  // Window events ("#EnableMenuItems", "#KeyDown", "#DropObject", "#Open", "#Layout",
  // "#CreateControls").
  void EnableMenuItems() override;
  bool KeyDown(const std::string& key) override;
  void DropObject(const FolderItem& item) override;
  void Open() override;
  void Layout() override;
  void CreateControls() override;

  // Menu handlers.
  bool BearbeitenAllesaufAnfang_Action();
  bool BearbeitenWiderrufen_Action();
  bool AblageSeiteeinrichten_Action();
  bool AblageDrucken_Action();
  bool AblageNeuesSpiel_Action();
  bool AblageLsen_Action();
  bool AblageSpeichern_Action();
  bool AblageLaden_Action();
  // Loads a file as "Laden" does once the file is chosen: a game file or a puzzle in one of the
  // plain-text forms, checked whole, then play starts from it; a refused file is reported and
  // changes nothing.
  void load_game_or_puzzle(const FolderItem& file);
  bool AblageberBSudoku_Action();

  // Control events.
  void Canvas1_MouseMove(int x, int y);
  bool Canvas1_MouseDown(int x, int y);
  void BevelButton1_Action();
  void BevelButton2_Action();
  void BevelButton3_Action();
  void BevelButton4_Action();
  void BevelButton5_Action();
  void BevelButton6_Action();
  void BevelButton7_Action();
  void BevelButton8_Action();
  void BevelButton9_Action();
  void BevelButton10_Action();
  void BevelButton11_Action();
  void BevelButton12_Action();
  void BevelButton13_Action();
  void BevelButton14_Action();

  // Menu item accessors, named like their items.
  MenuItem* AblageMenu();
  MenuItem* BearbeitenMenu();
  MenuItem* BearbeitenWiderrufen();
  MenuItem* BearbeitenAusschneiden();
  MenuItem* BearbeitenKopieren();
  MenuItem* BearbeitenEinfügen();
  MenuItem* BearbeitenLöschen();
  MenuItem* BearbeitenAllesaufAnfang();
  QuitMenuItem* AblageBeenden();
  AppleMenuItem* AblageberBSudoku();
  MenuItem* AblageNeuesSpiel();
  MenuItem* AblageLaden();
  MenuItem* AblageSpeichern();
  MenuItem* AblageLsen();
  MenuItem* AblageSeiteeinrichten();
  MenuItem* AblageDrucken();

 private:
  // The digit button handlers in one place: given in entry mode, trial digit in play.
  void digit_button(int digit);
  // The 81 cell outlines of the grid, in the grid colour, with the grid's corner at (left, top)
  // of the surface: the board canvas at (0, 0), the printed page at its margin.
  void draw_grid(Graphics* g, int left, int top);

  // The painter of the search that runs, or nullptr; the cells it painted in the search are
  // known once brute_paintedAll is set (the first repaint of a search paints all 81).
  board::SearchPainter* brute_painter = nullptr;
  bool brute_paintedAll = false;

  // The search itself: each cell's place in the grid, and the digits that each row (its pad
  // included), column and box holds as sets, so that trying a candidate reads three words.
  // Cells 1 to 81; the units are those of the grid as it is at the call.
  struct BruteSearch;
  void brute_search(BruteSearch& search, int n);
  // brute_draw_numbers for a grid of which only the cell at `index` of the record can differ
  // from the last repaint of this search, now holding `ch`; and for a grid that did not change.
  void brute_draw_changed_cell(const StringArray& grid, std::size_t index, char ch);
  void brute_draw_unchanged(const StringArray& grid);
};
