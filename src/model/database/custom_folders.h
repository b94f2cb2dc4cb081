#pragma once
// The custom data folders a game may use in place of the installed ones
// (database, jerseys, ballcaps, logos, photos), as the database information
// page and the new-game page let the user choose them.

#include <cstdint>

class DATABASE;

// Points the custom folder of the index (0 database, 1 jerseys, 2 ballcaps,
// 3 logos, 4 photos) at an existing directory, making the folder record
// when the game has none. False, with nothing changed, for a missing
// database, an index out of range, a path that is no existing directory, a
// folder the saved game would not keep (custom_folder_is_kept: one outside
// the game's data folders) or a record that cannot be made.
bool set_custom_folder(DATABASE* database, int32_t index, const char* absolute_path);
