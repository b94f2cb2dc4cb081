#pragma once
// Turns a database whose files have been read (or that a new game has just
// built) into the open game: the default league and team of the screens,
// the nation order, the almanac list, the templates, the text engine. May run
// again on the same database.

#include "platform/kelm_string.h"

class DATABASE;

// Ends the program when the text engine cannot be made or no text database
// can be loaded.
void initialize_database(DATABASE* database);

// The folder name of the open game's league.
extern KELM_STRING league_folder_name;
