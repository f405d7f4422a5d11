// What a screen reader says about the player's steps beyond the focused cell: one short sentence
// for each command that changes the board as a whole ("Start: 21 Felder gefüllt"), for a digit
// or a button key that is refused, and for the solver's start and stop.
#pragma once

#include <string>

#include "toolkit/accessible.h"

class Fenster1;

namespace spoken_steps {

// The game's state as a step begins, which the sentence at its end compares with.
struct Before {
  bool editMode = false;
  int shown = 0;  // digits the board shows: the grid's and an untested trial digit
  std::string grid;
  std::string log;
};

Before before(const Fenster1& window);
// The sentence for a step that has ended ("" for none) and the one as a step begins.
std::string ended(const Fenster1& window, const Before& before, const UserStep& step);
std::string begun(const UserStep& step);

// Gives the window its speech.
void install(Fenster1& window);

}  // namespace spoken_steps
