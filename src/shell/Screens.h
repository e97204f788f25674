#pragma once
// The game's screens, filled into the table every screen starts others through
// (common/Screens.h): the shell is the one layer that knows them all.

#include "common/Screens.h"

namespace screens {

// Fills in the table: MainMenu and the levels of the list of levels (weddingMain does this).
void installGameTable();

}  // namespace screens
