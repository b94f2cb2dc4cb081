#pragma once
// A league's own settings as the league settings editor changes them: its
// level, nation, region and parent league, its texts, its divisions' and
// clubs' names, and the counts of an invented league's structure. Each
// checks what it is given and, when it changes nothing, says why in *why
// (when given).

#include <cstdint>

#include "model/codes.h"

class DATABASE;
class KELM_STRING;
class LEAGUE;
class TEAM;
struct NEW_GAME_COUNTS;

constexpr int32_t LEAGUE_LEVEL_FIRST = 1;  // the major leagues
constexpr int32_t LEAGUE_LEVEL_LAST = LEVEL_HIGH_SCHOOL;

// The texts a league names itself and its awards by.
enum LEAGUE_TEXT : int32_t {
    LEAGUE_TEXT_NAME,
    LEAGUE_TEXT_ABBREVIATION,
    LEAGUE_TEXT_PITCHER_AWARD,
    LEAGUE_TEXT_HITTER_AWARD,
    LEAGUE_TEXT_ROOKIE_AWARD,
    LEAGUE_TEXT_DEFENSE_AWARD,
    LEAGUE_TEXT_CUSTOM_AWARD,
};
// The text; null for a text the league has not.
const KELM_STRING* league_text(const LEAGUE& league, LEAGUE_TEXT which);
// False, nothing changed, without a league or a text, or for a text the
// league has not.
bool set_league_text(LEAGUE* league, LEAGUE_TEXT which, const char* text, const char** why = nullptr);

// A club's texts besides its name (rename_team, league_names.h).
enum TEAM_TEXT : int32_t {
    TEAM_TEXT_NICKNAME,
    TEAM_TEXT_ABBREVIATION,
    TEAM_TEXT_HISTORICAL_ID,
    TEAM_TEXT_HISTORICAL_FRANCHISE_ID,
};
const KELM_STRING* team_text(const TEAM& team, TEAM_TEXT which);
bool set_team_text(TEAM* team, TEAM_TEXT which, const char* text, const char** why = nullptr);

// The division of that sub-league and index takes the name. False, nothing
// changed, for a division the league has not or a null text.
bool rename_division(LEAGUE* league, int32_t sub_league, int32_t division, const char* text,
                     const char** why = nullptr);

// The league's level (1 to 10) and the talent modifiers that follow it; in
// a running game its clubs take the level too. Refused outside the range.
bool set_league_level(DATABASE* database, LEAGUE* league, int32_t level, bool running_game,
                      const char** why = nullptr);
// The league's nation. A league being composed moves with its clubs
// (move_league_to_nation); a running league keeps its clubs and only its
// player origins follow. Refused for a nation the world has not.
bool set_league_nation(DATABASE* database, LEAGUE* league, int32_t nation_id, bool running_game,
                       const char** why = nullptr);
// The league's home region (0: none), as set_league_nation does its nation.
bool set_league_region(DATABASE* database, LEAGUE* league, int32_t region_id, bool running_game,
                       const char** why = nullptr);
// The league's parent league (0: not affiliated). A league left without a
// parent takes its clubs out of the organisations they belonged to.
// Refused for the league itself, and for a parent that is not a top league
// there (not marked deleted, without a parent of its own).
bool set_parent_league(DATABASE* database, LEAGUE* league, int32_t parent_league_id, const char** why = nullptr);
// The other league can be the league's parent: another top league, not
// marked deleted.
bool league_may_be_parent_of(const LEAGUE& parent, const LEAGUE& league);

// The counts of the league's structure in the plan: its sub-leagues, the
// divisions of each and the clubs of each division; division slots beyond
// the league's own get 2 clubs.
void read_structure_plan(const LEAGUE& league, NEW_GAME_COUNTS* plan);

enum STRUCTURE_COUNT : int32_t { STRUCTURE_SUB_LEAGUES, STRUCTURE_DIVISIONS, STRUCTURE_TEAMS };
// One count of an invented league's structure: the plan takes it (a second
// sub-league starts as a copy of the first) and the league is built again
// from the plan under its id (reshape_fictional_league). Refused, plan and
// league unchanged, for a count outside 1 to 2 sub-leagues, 1 to 50
// divisions or 2 to 50 clubs, for a sub-league or division the plan has
// not, and for a league that cannot be reshaped.
bool set_structure_count(DATABASE* database, int32_t league_id, NEW_GAME_COUNTS* plan, STRUCTURE_COUNT which,
                         int32_t sub_league, int32_t division, int32_t count, const char** why = nullptr);
