// Page setup and printing: one page with the grid, the digits of the working grid and the move
// log, drawn in points. The setup text is kept for the run only and handed back unchanged.
#include "model/basic.h"
#include "model/board.h"
#include "model/board_painter.h"
#include "model/control_names.h"
#include "model/fenster1.h"
#include "toolkit/menu_ops.h"
#include "toolkit/printing_ops.h"
#include "toolkit/runtime.h"

using namespace basic;

namespace {

// The board's corner on the page, in points from the page's top-left corner.
constexpr int kMargin = 60;
// The move log's text origin (the left end of its first baseline), right of the board.
constexpr int kLogX = 350;
constexpr int kLogY = 70;

std::unique_ptr<PrinterSetup> newPrinterSetup() {
  std::unique_ptr<Object> object = RuntimeNewObject(RuntimeLookupClass("PrinterSetup"));
  if (auto* setup = dynamic_cast<PrinterSetup*>(object.get())) {
    object.release();
    return std::unique_ptr<PrinterSetup>(setup);
  }
  return nullptr;
}

}  // namespace

bool Fenster1::AblageSeiteeinrichten_Action() {
  enableMenuItems();
  Pagesetup = newPrinterSetup();  // releases the previous one
  if (!printer_config.empty()) printerSetupStringSetter(Pagesetup.get(), printer_config);
  if (printerSetupPageSetup(Pagesetup.get())) printer_config = printerSetupStringGetter(Pagesetup.get());
  return false;
}

bool Fenster1::AblageDrucken_Action() {
  enableMenuItems();
  if (!printer_config.empty()) printerSetupStringSetter(Pagesetup.get(), printer_config);
  std::unique_ptr<PrintedPage> page = RuntimeOpenPrinterDialog(Pagesetup.get());
  if (!page) return false;
  Graphics* g = page->graphics();

  draw_grid(g, kMargin, kMargin);

  // The same painter as the screen's, at the page's margin, keeping no record of the page.
  board::Painter cells(this, g, nullptr, cur_Color, kMargin, kMargin);
  for (int r = 1; r <= 9; ++r) {
    const std::string& row = feld[static_cast<std::size_t>(r)];
    for (int j = 1; j <= 9; ++j) {
      const char ch = row[static_cast<std::size_t>(j)];
      if (board::isDigit(ch)) cells.put(r, j, ch, board::Role::Plain);
      RuntimeShowWindow(this);
      RuntimeBackgroundTask();
    }
    RuntimeBackgroundTask();
  }

  const std::string log = editTextGetter(RuntimeControlReference(this, control_name::kMoveLog));
  if (!log.empty()) RuntimeGraphicsDrawString(g, log, kLogX, kLogY, 0);
  return false;  // the page goes to the printer as `page` lets go of it
}
