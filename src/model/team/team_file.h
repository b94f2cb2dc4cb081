#pragma once
// The team files of online leagues: "team_<id>.duva" in the league folder,
// carried between an owner's machine and the league's host. The file holds
// what the owner of a human-run organisation controls: the team parts of the
// team and its affiliates, its players' and staff's team-controlled data,
// the manager's settings, the day's offers, scouting reports, waiver claims
// and the draft board. No header, no byte-order byte: little-endian.

#include <cstdint>
#include <string>

class CALENDAR_DATE;
class DATA_DEVICE;
class PTRARRAY;
class TEAM;

// The layout written and the only one read.
constexpr int32_t TEAM_FILE_FORMAT = 58;

// Result codes of import_team_file: the layout's own table (each part
// unreadable, naming an id the game does not know, or not applying; the
// texts are team_file_error_text's).
enum : int32_t {
    TEAM_FILE_IMPORTED = 0,                  // read and applied
    TEAM_FILE_NOT_OPENED = 1,                // no file, or it could not be opened
    TEAM_FILE_WRONG_DATE = 2,
    TEAM_FILE_WRONG_GAMES = 3,
    TEAM_FILE_WRONG_TEAM = 4,
    TEAM_FILE_WRONG_FORMAT = 5,              // not the layout written
    TEAM_FILE_TEAM_UNREADABLE = 100,
    TEAM_FILE_AFFILIATE_UNKNOWN = 110,
    TEAM_FILE_AFFILIATE_UNREADABLE = 111,
    TEAM_FILE_AFFILIATE_NOT_LOADED = 112,    // (text only)
    TEAM_FILE_PLAYER_UNKNOWN = 120,
    TEAM_FILE_PLAYER_UNREADABLE = 121,
    TEAM_FILE_PLAYER_NOT_LOADED = 122,       // a checked part that would not apply
    TEAM_FILE_COACH_UNKNOWN = 130,
    TEAM_FILE_COACH_UNREADABLE = 131,
    TEAM_FILE_COACH_NOT_LOADED = 132,
    TEAM_FILE_MANAGER_UNKNOWN = 140,
    TEAM_FILE_MANAGER_UNREADABLE = 141,
    TEAM_FILE_MANAGER_NOT_LOADED = 142,
    TEAM_FILE_OFFER_UNREADABLE = 150,
    TEAM_FILE_OFFER_PLAYER_UNKNOWN = 151,
    TEAM_FILE_OFFER_NOT_LOADED = 152,        // (text only)
    TEAM_FILE_OFFER_PLAYER_GONE = 153,       // the offer's player left the game between the passes
    TEAM_FILE_REPORT_UNREADABLE = 160,
    TEAM_FILE_REPORT_NOT_LOADED = 161,       // (text only)
    TEAM_FILE_CLAIM_UNREADABLE = 170,        // a claim unreadable or naming nobody
    TEAM_FILE_COACH_OFFER_UNREADABLE = 180,
    TEAM_FILE_COACH_OFFER_COACH_UNKNOWN = 181,
    TEAM_FILE_COACH_OFFER_NOT_LOADED = 182,  // (text only)
    TEAM_FILE_COACH_OFFER_COACH_GONE = 183,  // the offer's coach left the game between the passes
    TEAM_FILE_CHECKSUM_MISMATCH = 999,

    // Beyond the layout's own table: a file that reads whole but reaches
    // beyond the importing organisation or holds values out of range.
    TEAM_FILE_TEAM_REFUSED = 101,        // the team part names outsiders or values out of range
    TEAM_FILE_AFFILIATE_REFUSED = 113,   // not an affiliate slot, or listed twice
    TEAM_FILE_PLAYER_REFUSED = 123,      // outside the organisation and its picks, or listed twice
    TEAM_FILE_COACH_REFUSED = 133,       // not of the organisation's staff, or listed twice
    TEAM_FILE_MANAGER_REFUSED = 143,     // not the team's human manager
    TEAM_FILE_OFFER_REFUSED = 154,       // a contract offer another team made
    TEAM_FILE_REPORT_REFUSED = 162,      // a scouting report not by the organisation's scouts
    TEAM_FILE_CLAIM_REFUSED = 171,       // a claim on a player not on waivers
    TEAM_FILE_COACH_OFFER_REFUSED = 184, // a coach offer another team made
    TEAM_FILE_DRAFT_LIST_FAILED = 190,   // the draft board cannot be read
    TEAM_FILE_DRAFT_LIST_REFUSED = 191,  // a board entry naming nobody or out of range
};

// "team_" + the team id + ".duva".
std::string team_file_name(const TEAM* team);
// The text of an import result code; "" for 0 and 1 (1 is a file that
// could not be opened), "Unknown error" for a code without a text.
const char* team_file_error_text(int32_t code);
// Deletes the team's file from the league folder; false when nothing was
// deleted.
bool delete_team_file(const TEAM* team);
// Renames the team's file to its name + ".imported_" + YYYYMMDD_HHMMSS of
// the wall clock (or of the given time). False when the file is missing,
// the new name is taken or the rename fails; the file then stays as it was.
bool mark_team_file_imported(const TEAM* team);
bool mark_team_file_imported(const TEAM* team, const CALENDAR_DATE& when);

// The team part: the team-controlled fields of one team (lineups, depth
// charts, pitching staff, strategy, roster lists, staff ids, switches,
// ticket price, the four transaction texts, budgets, nation and trade
// lists). The reader reads the whole part aside and changes the team only
// when it is whole and every id and value is in range for the organisation
// (team_file_part.cpp); false changes nothing.
bool write_team_file_data(TEAM* team, DATA_DEVICE* device);
bool read_team_file_data(TEAM* team, DATA_DEVICE* device);

// The day's lists a team file carries; each list is emptied first and
// receives views of the records (nothing is owned).
// Contract offers of the database, not withdrawn, made by the team,
// submitted, unanswered and dated today.
void collect_todays_contract_offers(PTRARRAY* list, int32_t team_id);
// COACH_CONTRACT offers dated today made by the team (with also_received,
// also those for a job at the team), of coaches neither deleted nor retired.
void collect_todays_coach_offers(PTRARRAY* list, int32_t team_id, bool also_received);
// Scouting reports dated today that name a player, made by a scout working
// for the team: the organisation's own list and the scouting sets.
void collect_todays_scouting_reports(PTRARRAY* list, int32_t team_id);

// Writes the team's file into the league folder: an earlier file of the name
// is deleted first, the new one is written beside it, synced and renamed
// into place, so the folder never holds a partial file. Sets the team's
// team_file_date. False when the file could not be written whole.
bool export_team_file(TEAM* team);
// Reads the team's file once, checks all of it against the game and the
// organisation, and only then applies it, reconciles the organisation's
// players and staff and, once a day, replays the transaction texts. 0 on
// success, 1 when the file cannot be opened, else the code of the first
// fault (team_file_error_text); every fault found in the check changes
// nothing.
int32_t import_team_file(TEAM* team);

// What becomes of a team file once it was imported (the application's
// "handle_team_files_after_import", the world's team_export_handling).
enum : int32_t {
    TEAM_FILE_KEEP_AFTER_IMPORT = 0,
    TEAM_FILE_DELETE_AFTER_IMPORT = 1,
    TEAM_FILE_RENAME_AFTER_IMPORT = 2,
};
// import_team_file, then on success the file is deleted or given its
// imported name as the handling says (any other value keeps it); a failed
// import leaves the file where it was, to be looked at or sent again.
int32_t import_team_file_and_settle(TEAM* team, int32_t after_import);
