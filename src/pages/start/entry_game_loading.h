#pragma once
// What the start screen and the load-game dialog share when they open a
// saved game.

// True when the league's own folder (its name with ".lg") lies below
// $SAVEDGAMES; nothing is created. With log set, the log says which of the
// two folders was missing.
bool saved_game_folder_exists(const char* name, bool log);
