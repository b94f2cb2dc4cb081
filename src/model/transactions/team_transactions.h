#pragma once
// Switches of the roster transactions that reach across teams.

#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

// The user's override of prevent_any_moves: the team page raises it around
// one of its actions that hand one team's roster work to the computer (set
// up this roster, manage this minor-league system). While it is raised a
// team's prevent_any_moves does not keep the computer out. It is raised only
// through a USER_MOVE_OVERRIDE held for the action, so that every way out
// of the action lowers it again.
bool user_move_override_raised();

class USER_MOVE_OVERRIDE {
public:
    USER_MOVE_OVERRIDE();
    // Puts back the state it found: an override already raised by an outer
    // action stays raised.
    ~USER_MOVE_OVERRIDE();
    USER_MOVE_OVERRIDE(const USER_MOVE_OVERRIDE&) = delete;
    USER_MOVE_OVERRIDE& operator=(const USER_MOVE_OVERRIDE&) = delete;

private:
    bool was_raised;
};

// The application setting locked_team_override, off by default: while it
// is on, the computer sets the lineups and pitching staff of a human team
// that prevent_any_moves locks, as that team's manager lets it.
extern bool locked_team_override;

// The kinds of decision TEAM::ai_may_manage is asked about; each is a
// delegation switch of the human manager.
enum AI_DECISION_KIND : int32_t {
    AI_KIND_ROSTER_MOVES = 0,
    AI_KIND_LINEUPS = 1,
    AI_KIND_MINOR_SIGNINGS = 2,
    AI_KIND_TRANSACTIONS = 3,
    AI_KIND_TRADES = 4,
    AI_KIND_MINOR_LINEUPS = 5,
    AI_KIND_MINOR_PROMOTIONS = 6,
};

// Whether the computer may set a human team's lineups and pitching staff:
// its prevent_any_moves lets it only under locked_team_override (the user's
// move override does not reach this), and its manager's switches decide.
bool computer_may_set_lineups(const TEAM& team);

// How much the computer favours keeping the player in the league: his
// salary tier, contract, service time, Hall of Fame standing, draft year,
// options and a Rule 5 pick's must-be-active mark.
double player_keep_bonus(const LEAGUE* league, const PLAYER* player);
// The lowest salary that reaches a tier of the keep bonus (INT64_MAX
// without a league): most players earn less, and a run pricing all its
// players reads the tiers once instead of once for each of them.
int64_t lowest_keep_tier_salary(const LEAGUE* league);
// As player_keep_bonus, given lowest_keep_tier_salary(league) as the
// league's tiers now stand.
double player_keep_bonus(const LEAGUE* league, const PLAYER* player, int64_t lowest_tier_salary);
// The team's focus (win now, rebuilding) on the player's service time,
// potential and age.
double team_focus_bonus(const TEAM* team, PLAYER* player);
// How many disabled-list passes have moved a player or drawn their working
// list anew: while it stands, no pass has changed a roster list or the
// working list.
uint64_t disabled_list_move_count();
// A top team's roster status flags as update_roster_status_flags sets them,
// read from its working list, which must hold the organisation list as
// build_organization_list would draw it now.
void update_listed_roster_status_flags(TEAM& team);
