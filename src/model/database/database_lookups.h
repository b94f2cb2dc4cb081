#pragma once
// Lookups across the current database's lists, money texts and the id
// rewrites a purge needs. The lookups of one database by id are DATABASE
// members (database.h); these are the ones the Parts name as free functions.

#include <cstdint>

class DATABASE;
class ID_CHANGE_MAP;
class KELM_STRING;
class PERSON;
class SCHEDULED_GAME;
class TEAM;

// The 0-based index, in the team's league, of the sub-league whose
// divisions list the team (resolved in the current database); 0 when the
// team, its league or such a division is missing.
int32_t get_team_sub_league_index(int32_t team_id);

// The season year of the league; else of the main league; else of the
// league current_league_id names; else the year of the world's date (0
// without a current database).
int32_t get_league_season_year(int32_t league_id);

// Name and, when it has one, " " and the nickname; " " for a null team or an
// empty name. From a ring of three.
const char* get_team_name_and_nickname(const TEAM* team);

// "$1,234", "£1.234" and the like back to the base unit: the first "$" and
// the first pound sign, then every "," and "." are dropped, the leading
// digits taken and divided by the currency rate. 0 for an empty text.
int32_t parse_money_text(const char* text, DATABASE* database);

// The setup pages' amounts: the first "$" and the first pound sign (the
// Latin-1 byte 0xA3) and every "," are dropped, the leading decimal number
// (sign, point and exponent) taken and divided by the world's financial
// coefficient, of which 0 counts as 1. 0 for an empty text, and for a
// result that is not finite.
double parse_decimal_text(const char* text, DATABASE* database);

// The latest played game, not deleted, in which the team was home or away
// (by date; of two on one day either); null when there is none.
SCHEDULED_GAME* find_last_game_of_team(DATABASE* database, int32_t team_id);

// In the current database: kind 0 a player, 1 a coach, 2 a human manager;
// null for an id out of range or another kind.
PERSON* get_person_by_kind(int32_t id, int32_t kind);

// The main league's name and, when the database has a world, ", " and the
// world's date in date style 2: what the save lists show of a game.
void describe_save(DATABASE* database, KELM_STRING* text);

// Copies the installed report pictures ($MYCUSTDATA/templates/images) into
// the current league's images folder, overwriting.
void refresh_league_report_images();

// After a purge renumbered the records: the open trades take their teams'
// and players' new ids (a trade whose team is gone is removed and freed),
// the messages their players' and teams' new ids.
void update_ids_in_trades_and_messages(DATABASE* database, const ID_CHANGE_MAP* map);
