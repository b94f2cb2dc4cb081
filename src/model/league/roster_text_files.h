#pragma once
// A league's players as comma-separated text: the roster file (every player
// of every organisation and the eligible free agents, one line each) that
// can be edited outside the game and read back, the pitch list of the
// historical pitchers, and the real uniform numbers of a season. Each
// operation answers with the text the caller shows.

#include <cstdint>

#include "platform/kelm_string.h"

class FOLDER;
class LEAGUE;
class PLAYER;

// Writes the roster file into the league folder's import_export folder.
KELM_STRING export_roster_text_file(LEAGUE* league, const char* file_name);
// Reads a roster file back: moves the players between teams, overwrites
// their data, then lets the computer redo the rosters.
KELM_STRING import_roster_text_file(LEAGUE* league, const FOLDER* folder, const char* file_name);
// Writes pitches.csv: the pitchers with a historical id and their pitch
// potentials on a 0-5 scale. A single space on success.
KELM_STRING export_player_id_text_file(LEAGUE* league, const char* file_name);
// The roster file's data line of the player, without the line end.
void write_roster_line(PLAYER* player, KELM_STRING* line);
// A pitch potential on the 0-5 scale of pitches.csv.
int32_t pitch_potential_grade(int32_t potential);
// The real uniform numbers of the league's season from UniNumbers.csv of its
// historical database folder; nothing when the file is missing.
void read_uniform_numbers(LEAGUE* league);
