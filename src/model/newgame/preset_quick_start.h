#pragma once
// The start screen's major-league quick start without a package yet: the
// league built as the headless new game builds it and written as the
// package that every later quick start copies.

#include <cstdint>
#include <string>

#include "model/newgame/headless_new_game.h"
#include "model/newgame/quick_start_package.h"

class FOLDER;

// The league the first quick start builds: the real leagues of the United
// States, inaugural draft and auto-save as a new game has them.
HEADLESS_NEW_GAME_OPTIONS preset_quick_start_league();

// The number of steps build_preset_quick_start reports to the observer of
// the league's options (the start's steps, then the package's).
int32_t preset_quick_start_step_count();

// Builds the game <name> from the league's options (saved; afterwards the
// current, open game) and writes it as the preset package of the games
// folder (make_quickstart). False with the refusal when the game could not
// be built (a start that failed leaves no folder) or saved. *package is the
// package's result: a failed write leaves the game as it is and no package.
bool build_preset_quick_start(const HEADLESS_NEW_GAME_OPTIONS& league, const char* name, const FOLDER& games,
                              QUICK_START_RESULT* package, std::string* refusal);
