// The sentences said about the player's steps, from the game's state before and after a step.
#include "window/spoken_steps.h"

#include <memory>

#include "model/basic.h"
#include "model/control_names.h"
#include "model/fenster1.h"
#include "model/grid.h"
#include "model/menu_table.h"
#include "toolkit/runtime.h"
#include "window/accessible_board.h"

using namespace basic;

namespace spoken_steps {

namespace {

// Counts only cells holding 1 to 9, so empty cells ('0') add nothing. Each comparison adds its
// bool as 0 or 1.
int digitsOf(const Fenster1& w) {
  int n = 0;
  for (int row = 1; row <= 9; ++row) {
    const std::string& line = w.feld[static_cast<std::size_t>(row)];
    for (int column = 1; column <= 9; ++column)
      n += grid::cellAt(line, column) >= '1' && grid::cellAt(line, column) <= '9';
  }
  return n;
}

// Rows 1 to 9 joined together. Used only to compare the grid before and after a step.
std::string feldText(const Fenster1& w) {
  std::string text;
  for (int row = 1; row <= 9; ++row) text += w.feld[static_cast<std::size_t>(row)];
  return text;
}

std::string logText(const Fenster1& w) {
  // The const_cast only satisfies the lookup's signature. The field is read, not written.
  return editTextGetter(RuntimeControlReference(const_cast<Fenster1*>(&w), control_name::kMoveLog));
}

// For example, cells(1) gives "1 Feld", while cells(0) and cells(3) give "0 Felder" and "3
// Felder".
std::string cells(int n) { return n == 1 ? "1 Feld" : Str(n) + " Felder"; }

// The command a button key presses: a refused access key is named as its button keeps it.
std::string commandOfKey(const std::string& key) {
  // A key with no access-key entry yields "". The beeped branch of ended then stays silent for it.
  for (const accessible_board::AccessKey& k : accessible_board::kAccessKeys) {
    if (key == k.key) return k.caption;
  }
  return {};
}

}  // namespace

Before before(const Fenster1& w) {
  Before b;
  b.editMode = w.edit_mode;
  // An untested trial digit counts as shown, so both sides of a difference in ended count on the
  // same basis.
  b.shown = digitsOf(w) + (w.untested_trial() != 0 ? 1 : 0);
  b.grid = feldText(w);
  b.log = logText(w);
  return b;
}

std::string begun(const UserStep& step) {
  // Only solving is announced as it begins.
  if (step.kind == UserStep::Kind::Menu && step.name == menu_table::kAblageLsen.name)
    return "Lösen läuft. Esc hält an.";
  return {};
}

std::string ended(const Fenster1& w, const Before& b, const UserStep& step) {
  const int shown = digitsOf(w) + (w.untested_trial() != 0 ? 1 : 0);
  // A step counts as changed if it altered the grid text or switched entry mode. Only menu and
  // drop steps use this.
  const bool changed = b.grid != feldText(w) || b.editMode != w.edit_mode;
  switch (step.kind) {
    case UserStep::Kind::Key: {
      // A refused digit is checked before a refused access key. Digits are not in kAccessKeys in
      // any case.
      if (step.beeped && step.name.size() == 1 && step.name[0] >= '1' && step.name[0] <= '9')
        return step.name + " ist hier nicht möglich";
      if (step.beeped) {
        const std::string command = commandOfKey(step.name);
        if (!command.empty()) return command + " ist jetzt nicht möglich";
      }
      if (b.editMode && !w.edit_mode) return "Eingabe beendet";
      return {};
    }
    case UserStep::Kind::Button: {
      // For example, 20 digits shown before and 41 after gives "Start: 21 Felder gefüllt".
      if (step.name == control_name::kStartButton) return "Start: " + cells(shown - b.shown) + " gefüllt";
      if (step.name == control_name::kTestButton) {
        if (step.beeped) return "Test ist jetzt nicht möglich";
        return "Test: " + cells(shown - b.shown) + " gefüllt";
      }
      if (step.name == control_name::kTakeButton) {
        if (step.beeped) return "Kein Platz für einen weiteren Zug";
        // Mid counts from 1, so b.log.size() + 1 is the first character appended by the step.
        // Trailing CR and LF are trimmed so only the new move is spoken.
        std::string line = Mid(logText(w), static_cast<int>(b.log.size()) + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        return "Genommen: " + line;
      }
      // The difference is reversed, because a reset empties cells.
      if (step.name == control_name::kResetButton) return "Zurückgesetzt: " + cells(b.shown - shown) + " wieder leer";
      return {};
    }
    case UserStep::Kind::Menu:
      // Checked before the changed test: solving speaks only when stopped, whether or not the
      // board changed.
      if (step.name == menu_table::kAblageLsen.name) return step.stopped ? "Lösen angehalten" : "";
      if (!changed) return {};
      if (step.name == menu_table::kBearbeitenWiderrufen.name)
        return "Zug widerrufen: " + cells(b.shown - shown) + " wieder leer";
      if (step.name == menu_table::kBearbeitenAllesaufAnfang.name) return "Alles auf Anfang: die Stellung nach Start";
      if (step.name == menu_table::kAblageNeuesSpiel.name) return "Neues Spiel: Vorgaben eingeben";
      if (step.name == menu_table::kAblageLaden.name) return "Geladen: " + cells(shown) + " gefüllt";
      return {};
    case UserStep::Kind::Drop:
      return changed ? "Geladen: " + cells(shown) + " gefüllt" : "";
    case UserStep::Kind::Cell: {
      // Speaks only outside entry mode, for a selected cell that is still empty.
      if (w.edit_mode || w.glob_z < 1 || w.glob_z > 9 || w.glob_s < 1 || w.glob_s > 9) return {};
      if (grid::cellAt(w.feld[static_cast<std::size_t>(w.glob_z)], w.glob_s) != '0') return {};
      const std::string candidates = w.candidates_from_sets(w.glob_s, w.glob_z, Fenster1::BoxBy::Cells);
      if (candidates.empty()) return "Gewählt, hier geht keine Ziffer";
      std::string text = "Gewählt, möglich:";
      // For example, candidates "137" become "Gewählt, möglich: 1 3 7".
      for (char d : candidates) (text += ' ') += d;
      return text;
    }
  }
  return {};
}

void install(Fenster1& w) {
  // The snapshot is shared by both callbacks. begun must run before ended for the same step, or
  // ended compares against the previous step's state.
  auto kept = std::make_shared<Before>();
  AccessibleSpeech speech;
  speech.begun = [&w, kept](const UserStep& step) {
    *kept = before(w);
    return begun(step);
  };
  speech.ended = [&w, kept](const UserStep& step) { return ended(w, *kept, step); };
  windowAccessibleSpeechSetter(&w, std::move(speech));
}

}  // namespace spoken_steps
