#pragma once
// What a manager's hand does to his club's lists outside the day's runs: the
// rotation, the starters of the seven-day plan, the starter of the game about
// to begin, the expansion draft's protected list, and the club going back to
// the computer. Each checks its arguments and reports whether it changed
// anything, so a page or menu only calls it.

#include <cstdint>

#include "model/codes.h"

class DATABASE;
class PTRARRAY;
class LEAGUE;
class PLAYER;
class TEAM;

constexpr int32_t TEAM_ROTATION_SLOTS = ROTATION_SLOTS;

// The player takes rotation slot 0..5, his three pitching-role values
// cleared: a starter moved within the rotation swaps places with the slot's
// holder, a newcomer takes the slot and its holder leaves the rotation.
// False for a slot out of range.
bool set_rotation_slot(TEAM& team, PLAYER& player, int32_t slot);

// The player starts on day 0..6 of the plan, out of that day's lineup.
bool set_seven_day_starter(TEAM& team, int32_t day, int32_t player_id);
// The starter of one day of the plan moves to another: swapped with the
// other day's starter, or copied there with the first day left without one
// (the same day keeps him). False for a day out of range.
bool move_seven_day_starter(TEAM& team, int32_t from_day, int32_t to_day, bool swap);

// The player starts the game about to begin as its pitcher: he holds the
// pitcher's place of the lineup. False when he plays another place of it.
bool set_game_starting_pitcher(TEAM& team, int32_t player_id);

// Marks each player of the club's list who starts in the depth chart of
// the lineup kind (0..3; the first for any other).
void mark_lineup_starters(TEAM& team, int32_t kind = 0);

// The lineup views' in-lineup marks on the club's list: every listed
// player's mark is cleared, then the players of the kind's lineup (0..3)
// and the starters of the depth chart's position rows shown with it (C to
// RF, and DH for the kinds with the designated hitter) are marked; utility
// players, defensive substitutes and the bench rows stay unmarked. A kind
// of TEAM_EVERY_LINEUP marks the players of all four lineups and no chart.
constexpr int32_t TEAM_EVERY_LINEUP = -1;
void mark_lineup_view_players(TEAM& team, int32_t kind);
// The in-lineup mark of the working list for the 7-day lineups: every
// player placed in a day's lineup or as a day's starter.
void mark_seven_day_players(TEAM& team);

// The pitching staff view's marks: every listed player's mark is cleared,
// then the pitchers who hold a rotation slot are marked.
void mark_rotation_players(TEAM& team);

// The bullpen as the pitching staff view lists it: every pitcher of the
// club's list, less the rotation's pitchers unless the club lets its
// starters relieve, by primary role (highest code first), then usage
// (highest first), then pitching value and id as the player lists order
// them. The list is emptied first and owns none of its players.
void list_bullpen_candidates(const TEAM& team, PTRARRAY* out);

// One tendency (a STRATEGY_SETTING) of the strategy cell of a time range
// and score situation, -5..5; anything else is refused.
constexpr int32_t STRATEGY_TENDENCY_LOWEST = -5;
constexpr int32_t STRATEGY_TENDENCY_HIGHEST = 5;
bool set_strategy_setting(TEAM& team, int32_t time, int32_t situation, int32_t setting, int32_t value);

// The general manager's roster preferences, each -10 (the first of the
// pair) to 10 (the second); anything else is refused.
enum ROSTER_PREFERENCE : int32_t {
    PREFER_SPEED_POWER,
    PREFER_AVG_OBP,
    PREFER_DEFENSE_OFFENSE,
    PREFER_PITCHING_HITTING,
    PREFER_VETERANS_PROSPECTS,
};
constexpr int32_t ROSTER_PREFERENCE_LOWEST = -10;
constexpr int32_t ROSTER_PREFERENCE_HIGHEST = 10;
bool set_roster_preference(TEAM& team, ROSTER_PREFERENCE preference, int32_t value);
// 0 for a preference that is none.
int32_t get_roster_preference(const TEAM& team, ROSTER_PREFERENCE preference);

// Puts the player on the organisation's list of players protected from the
// expansion draft. False when the league's number is reached.
bool protect_from_expansion_draft(TEAM& organisation, PLAYER& player, const LEAGUE& league);

// The club a player of the team is traded away to when the manager names
// none: the first other club of the team's league that is neither deleted
// nor an all-star club, as its organisation. Null when there is none.
TEAM* first_trade_partner(const DATABASE& database, const TEAM& team);

// The club goes back to the computer: no human control, no human manager,
// its general manager fired and its scouting reports cleared.
void release_team_to_computer(TEAM& team);

// The draft list slots a round holds: 1..DRAFT_LIST_LAST_SLOT.
constexpr int32_t DRAFT_LIST_LAST_SLOT = 999;
// The round's list of the team's draft lists becomes the players in the
// order given (a scouting director's board), slot 1 first, each entry
// linked "or" with the next when the next player plays the same position
// (pitchers: the same role). Players beyond the last slot are left out.
// False, nothing changed, for a round outside 1..DRAFT_LIST_LAST_SLOT.
bool fill_draft_list_round(TEAM& team, int32_t round, const PTRARRAY& ordered_players);
// The entry at the slot of the round's list is linked "or" with the next
// one (or_with_next) or "and". False, nothing changed, when the list holds
// no entry there.
bool set_draft_list_or(TEAM& team, int32_t round, int32_t slot, bool or_with_next);
