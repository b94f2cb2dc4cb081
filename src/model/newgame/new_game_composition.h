#pragma once
// What the "Create Game" view of the new-game page does to the world being
// composed: its first year, which moves every dated thing of the world
// along, and the standard leagues, each a set of real leagues added and
// removed together by their ids.

#include <cstdint>
#include <span>

#include "model/league/league_rules.h"

class DATABASE;
class LEAGUE;
class CALENDAR_DATE;

constexpr int32_t FIRST_WORLD_START_YEAR = 1800;
constexpr int32_t LAST_WORLD_START_YEAR = 3000;

// The start year, clamped into 1800..3000, and the world moved to it: the
// six season dates of every league (roster expansion, amateur draft,
// trading deadline, amateur free agent reveal, rule 5 draft, all-star game),
// a fictional league's historical year and the world's date take it, but
// only for a year below 3000, the last year a season can be played in;
// every scheduled game takes it, and every league event moves by the change
// and the first old year in its name becomes the new one. A date on
// 29 February that the new year lacks becomes the 28th. The year stored.
int32_t set_world_start_year(DATABASE* database, int32_t year);

// After a historical league is imported: the world starts in that year.
// Only four season dates of each league follow (roster expansion, amateur
// draft, trading deadline, amateur free agent reveal); games and events
// move as above; the world's date keeps its day and month.
void move_world_to_imported_season(DATABASE* database, int32_t year);

// One row of "Add Standard Leagues": its caption, the builders in the order
// the parents need, the ids they add and the id selected afterwards.
struct STANDARD_LEAGUE_SET {
    const char* caption;
    void (*build)(DATABASE* database);
    std::span<const int32_t> league_ids;
    int32_t selected_id;
};
std::span<const STANDARD_LEAGUE_SET> standard_league_sets();

// A set counts as included while its selected league is in the world.
bool standard_league_set_included(const DATABASE* database, const STANDARD_LEAGUE_SET& set);
// Builds the set's leagues; unless the real names are kept, every added
// league's teams get fictional nicknames. The id to select (0 without a
// database).
int32_t add_standard_league_set(DATABASE* database, const STANDARD_LEAGUE_SET& set, bool keep_it_real);
// Removes every league of the set from the world.
void remove_standard_league_set(DATABASE* database, const STANDARD_LEAGUE_SET& set);

// The dates of a league that the new game's league tabs set: the league's
// own (league_rules.h), stored without the running game's calendar.
using NEW_GAME_LEAGUE_DATE = LEAGUE_DATE;
enum NEW_GAME_DATE_RESULT : int32_t {
    NEW_GAME_DATE_SET = LEAGUE_DATE_SET,
    NEW_GAME_DATE_MOVED_TO_MARCH = LEAGUE_DATE_MOVED_TO_MARCH,
    NEW_GAME_DATE_UNSET = LEAGUE_DATE_UNSET,
    NEW_GAME_DATE_LEAGUE_DELETED = LEAGUE_DATE_LEAGUE_DELETED,
};
NEW_GAME_DATE_RESULT set_new_game_league_date(LEAGUE& league, NEW_GAME_LEAGUE_DATE kind, const CALENDAR_DATE& date);
