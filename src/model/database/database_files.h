#pragma once
// The list files of a league folder: players.dat and retired.dat, teams.dat,
// coaches.dat, human_managers.dat, offers.dat, trades.dat, parks.dat,
// weather.dat and scouting.dat. Each list has a
// loader, a saver and a clear operation that frees its records.
//
// A list file is the common .dat header (a bare 32-bit record count in
// leagues whose data version is below 5) followed by the records as their
// classes write them. Loaders start by clearing their list, so loading twice
// never duplicates records. A record that does not read, a file cut anywhere,
// a count larger than what is left of the file, or a header version outside
// 1 .. the version this program writes makes the loader fail: it closes its
// files, frees what it had read of that list and leaves the kind's version as
// it was. An optional file that is there but empty or unreadable fails too;
// only a missing one counts as an empty list (retired.dat included).

#include <cstdint>

// The newest layout of names.dat.
constexpr int32_t NAMES_FILE_VERSION = 2;

class DATABASE;
class FOLDER;
class KELM_STRING;
class PARK;

// Player ids are positions in the list; a file naming an id this far beyond
// the records it holds is damaged, and filling the gap would allocate
// millions of blank players.
constexpr int32_t PLAYER_ID_GAP_LIMIT = 100000;

bool load_players(DATABASE* database);
bool save_players(DATABASE* database);
// Fills players_staging and retired_staging from players; always true.
bool split_players_for_saving(DATABASE* database);
void clear_player_staging_lists(DATABASE* database);
void clear_players(DATABASE* database);
// Gives every id from 1 to the highest id in the sorted players list a slot,
// with a blank player where none was read.
void fill_player_id_gaps(DATABASE* database);

bool load_teams(DATABASE* database);
bool save_teams(DATABASE* database);
void clear_teams(DATABASE* database);

bool load_coaches(DATABASE* database);
bool save_coaches(DATABASE* database);
void clear_coaches(DATABASE* database);

bool load_human_managers(DATABASE* database);
bool save_human_managers(DATABASE* database);
void clear_human_managers(DATABASE* database);

bool load_contract_offers(DATABASE* database);
bool save_contract_offers(DATABASE* database);
void clear_contract_offers(DATABASE* database);

bool load_trades(DATABASE* database);
bool save_trades(DATABASE* database);
void clear_trades(DATABASE* database);

bool load_parks(DATABASE* database);
// The park's climate from the weather record of its home team's place: the
// first team playing in it, its city and the city's state.
void assign_park_weather(DATABASE* database, PARK* park);
bool save_parks(DATABASE* database);
void clear_parks(DATABASE* database);
void clear_park_models(DATABASE* database);

bool load_weather(DATABASE* database);
bool save_weather(DATABASE* database);
void clear_weather(DATABASE* database);

bool load_scouting_sets(DATABASE* database);
// Copies a damaged file aside before its readable part is used, so the next
// save cannot take the only copy of what could not be read. The copy is
// named by unused_damaged_file_name (time-stamped, so an earlier copy is
// never overwritten) and reported by report_damaged_file. False when no copy
// could be made.
bool keep_damaged_file(const FOLDER* folder, const char* name, const char* log_name);
// A name no entry of the folder has: the name followed by ".damaged" (only
// with plain_first, while it is free), else by ".damaged_" and the current
// time as the incident folders carry it ("2025-03-01 14_05_09"), with "_2",
// "_3" ... when that is taken too. Empty when no name is free.
KELM_STRING unused_damaged_file_name(const FOLDER* folder, const char* name, bool plain_first);
// Says in the log (forced) and in one "Warning" box (box name
// "damaged_file_kept") that the file could not be read completely, and
// where it was kept (kept_name null or empty: that it could not be kept).
void report_damaged_file(const FOLDER* folder, const char* name, const char* kept_name, const char* log_name);

// games_in_progress.dat: the world's real-time day state behind a header
// whose format version is the data version itself.
bool load_games_in_progress(DATABASE* database);
bool save_games_in_progress(DATABASE* database);
bool save_scouting_sets(DATABASE* database);
void clear_scouting_sets(DATABASE* database);

void clear_injuries(DATABASE* database);
void clear_off_field_injuries(DATABASE* database);

// Logs, twice and even with logging off, that a record of the kind names an
// id that does not exist; the caller sets the field to 0.
void validate_record_ids(const char* kind, int32_t id, const char* field, int32_t value);
