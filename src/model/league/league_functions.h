#pragma once
// The commissioner's bulk operations on a league of the running game that
// the game setup page offers: deleting a league, the inaugural and
// free-agent drafts, the erasing of the game's history, the AI's roster
// rights and the developers' recalculation of every player's values.

#include <cstdint>

class DATABASE;
class HUMAN_MANAGER;
class LEAGUE;
class WORLD;

enum class LEAGUE_DELETE_RESULT : uint8_t {
    DELETED,
    ONLY_LEAGUE,  // refused: the world keeps at least one league
    NO_LEAGUE,    // no such league (or already deleted), nothing done
};

// Deletes the league with its teams and games; its players become free
// agents. The world's last league not marked deleted is refused. Once
// deleted, the last remaining league of the world's list becomes the game's
// current league and is written to *selected (when given).
LEAGUE_DELETE_RESULT delete_league_of_game(DATABASE* database, int32_t league_id, int32_t* selected);

// The number of rounds of an inaugural draft: the largest organisation of
// the league (a team and its filled affiliate slots) times the active
// roster limit (25 when unset); 20 more when that product equals the
// stored limit, so that a league without affiliates drafts past its limit.
int32_t inaugural_draft_rounds(const LEAGUE& league);

// A free-agent pitcher's role as he enters the draft pool, from his starter
// grade (0-4): a starter stays one, so does a closer graded below 3; any
// other pitcher starts with a grade of 3 or more and relieves below.
uint8_t draft_pool_pitcher_role(uint8_t role, int32_t grade);

// Schedules a free-agent draft of 20 rounds for today in the league and,
// when it belongs to an association, in every league of it: a random pick
// order, the pool shown, the earlier free-agent draft events done, a new
// event named after the association (or league) and the old draft log
// deleted. No player is released. The number of leagues scheduled.
int32_t schedule_free_agent_draft(DATABASE* database, LEAGUE* league);

// An inaugural or free-agent draft of the league is scheduled and not yet
// held: today's counts as well as a later one.
bool league_draft_pending(WORLD* world, int32_t league_id);

// Why a league function was refused; OK when it may run or ran.
enum class LEAGUE_FUNCTION_RESULT : uint8_t {
    OK,
    NO_LEAGUE,      // no such league, or a deleted one
    NOT_TOP_LEVEL,  // the inaugural draft fills a top-level league's clubs
    NOT_PRESEASON,  // ... and only before its season has begun
    NOT_DEVELOPER,  // a developer tool while the developer tools are off
};

// In an online league only a commissioner runs the league functions; in
// any other game every manager may.
bool may_run_league_functions(const DATABASE* database);

// Whether the league may release every player into an inaugural draft: a
// top-level league in its preseason.
LEAGUE_FUNCTION_RESULT check_inaugural_draft(const LEAGUE* league);
// Checked as above, then for the league and, when it belongs to an
// association, every league of it: the free agents who last played there
// (or nowhere, or in one of its minor leagues) and then every player of
// its organisations go into its draft pool, pitchers in the role their
// starter grade gives; the inaugural draft is set up for today with
// inaugural_draft_rounds, a random pick order, the pool shown, the draft
// demands and budgets worked out (waived when the draft has no fixed
// budget), the earlier inaugural draft events done, a new event named
// after the association (or league) and the old draft log deleted.
LEAGUE_FUNCTION_RESULT schedule_inaugural_draft(DATABASE* database, LEAGUE* league);

// Every player's statistics, draft record and history file, the history
// of every coach, human manager, team and league, and the game's trades
// go; the queued text lines are written first, so none is left behind to
// come back. The caller saves the game.
void erase_game_history(DATABASE* database);

// A developer tool: every player's stats part of his values and his
// evaluation markers are cleared and his values worked out again, then
// every league's values. Refused while the developer tools are off.
LEAGUE_FUNCTION_RESULT recalculate_all_player_values(DATABASE* database);

// The commissioner's resets of every player of the game.
enum class PLAYER_RESET : uint8_t {
    INJURIES,           // healthy, off the disabled list, no pending diagnosis
    FATIGUE,            // rested: no pitches counted, no fatigue points
    MORALE,             // morale 100, its four components 0
    COMPENSATION,       // free agents: no compensation type
    SERVICE_TIME,       // no service years or days, options or experience
};
void reset_all_players(DATABASE* database, PLAYER_RESET reset);

// The computer may make no roster move for any of the league's own teams
// (their affiliates in other leagues keep theirs).
void forbid_ai_roster_moves(const LEAGUE& league);
// The computer may again make roster moves for every team of the league and
// each of their affiliates, human-run or not.
void allow_ai_roster_moves(DATABASE* database, const LEAGUE& league);
// The manager runs every team of the league: a team another human ran loses
// its general manager as when he is fired, and that manager is left without
// a club (else he would hold a club that is no longer his). The caller
// checks the commissioner's rights. The number of teams taken.
int32_t take_control_of_league_teams(DATABASE* database, const LEAGUE& league, HUMAN_MANAGER* manager);
// Every team of the game goes back to the computer, free to make its moves,
// and every human manager is left without a club.
void release_all_teams_to_computer(DATABASE* database);
