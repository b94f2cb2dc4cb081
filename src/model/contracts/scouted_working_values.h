#pragma once
// The working copy of a player's values that the computer's general
// managers judge him by: his value block as one of the club's staff sees it.

#include <cstdint>

#include "model/player/player.h"
#include "platform/number_texts.h"

class LEAGUE;
struct PRICED_STARTER_BARS;
struct STARTER_BAR;
class PTRARRAY;
class TEAM;

// Refreshes the scouted working values (PLAYER::scouted_values) of every
// player of the list (PLAYER references; a null one is passed over) as the
// evaluator, a coach id, sees them: his ratings priced through the
// evaluator's preferences as update_scouted_values_for_players prices them
// (kept for the open day as it keeps them). Without an evaluator (0 or an
// id naming no coach) they are his own values, the truth.
void update_scouted_ratings_for_players(int32_t evaluator_id, const PTRARRAY* list);

// The staff member a team's general-manager decisions look through: its
// manager when a human runs it, else its general manager.
int32_t team_viewer_id(const TEAM& team);

// Prices the scouted block of every player of the list (none: the team's
// player_list; PLAYER references) with the staff member (0 or an unknown id:
// nobody's preferences) as scout. The player's own block is left alone.
void update_scouted_values_for_players(int32_t staff_id, const PTRARRAY* list, TEAM* team);
// The same for the count players laid out from players on (a null one is
// passed over). keep_days: a pricing afresh is kept for the rest of the open
// day, as every other pricing is; false for a caller whose players nobody
// asks of the same viewer again that day, which saves the keeping (a
// pricing already kept is taken back all the same).
void update_scouted_values_for_players(int32_t staff_id, PLAYER* const* players, int32_t count,
                                       bool keep_days = true);
void update_scouted_values_for_player(int32_t staff_id, PLAYER* player);
// The same with the main league looked up by the caller; bars (none: not
// kept) gets the starter bars a pricing afresh judged a pitcher by.
void update_scouted_values_for_player(int32_t staff_id, PLAYER* player, const LEAGUE* main,
                                      PRICED_STARTER_BARS* bars = nullptr);

// While one lives, a player's scouted block is priced once per viewer and
// later requests take that pricing back (the decisions of one evaluation
// change no ratings, only the scouted copy). Nested steps share the
// outermost one.
class SCOUTED_VALUES_STEP {
public:
    SCOUTED_VALUES_STEP();
    ~SCOUTED_VALUES_STEP();
    SCOUTED_VALUES_STEP(const SCOUTED_VALUES_STEP&) = delete;
    SCOUTED_VALUES_STEP& operator=(const SCOUTED_VALUES_STEP&) = delete;
};

// The serial of the open evaluation step (0: none is open): what was
// worked out under one holds while the same serial is open.
uint32_t open_scouted_values_step();

// While one lives, no player's ratings, height, throws or triples share
// change, no league's values are rebuilt and no staff member's judgement
// changes (the computer managers' daily step: roster moves, claims, trims,
// clauses and moods): a viewer's pricing of a player is kept for the step
// as it is for a free-agency day, while his league, age, position and
// stats parts stay as they were. Nested ones share the outermost.
class STEADY_RATINGS_STEP {
public:
    STEADY_RATINGS_STEP();
    ~STEADY_RATINGS_STEP();
    STEADY_RATINGS_STEP(const STEADY_RATINGS_STEP&) = delete;
    STEADY_RATINGS_STEP& operator=(const STEADY_RATINGS_STEP&) = delete;

private:
    bool outermost = false;
};

// A player's ratings moved while a free-agency day, a steady-ratings step
// or an evaluation step may be open (a storyline's effects land in the
// middle of them): what those keep (pricings, grades, deals, roles) is
// keyed on everything but the ratings, so each open one goes on under a
// fresh serial and everything is asked afresh.
void renew_open_keep_scopes();

// The serial of the open free-agency day or steady-ratings step (0: none
// is open): neither adds, removes or revalues a league, so what is worked
// out of the leagues alone may be kept under it.
uint32_t open_steady_leagues_serial();

// The player's position code for the league (update_current_stats_summary),
// worked out once per evaluation step. main: the main league; talent_bar as
// for update_current_stats_summary.
int32_t stats_position_code(PLAYER* player, int32_t league_id, const LEAGUE* main,
                            const STARTER_BAR* talent_bar = nullptr);

// The player's starter grade (PLAYER::rate_as_starting_pitcher), worked out
// once per evaluation step for each of the two kinds. main: the main league;
// bar: the bar that grade is judged against as the caller worked it out
// (none: worked out here).
int32_t starter_grade_in_step(const PLAYER* player, int32_t league_id, bool potential, const LEAGUE* main,
                              const STARTER_BAR* bar = nullptr);

// Scales the named scouted values of the player by (1 + f), each rounded
// half away from zero, after keeping the unscaled overall value in
// scouted_overall_before: overall, offensive and pitching values, and the
// pitching value against left-handers (talent_too: the talent value instead).
// In line: the roster tests scale every player of a club's list, most by 0.
[[gnu::always_inline]] inline void scale_scouted_values(PLAYER* player, double f, bool talent_too)
{
    PLAYER_VALUES& v = player->scouted_values;
    player->scouted_overall_before = v.overall_value;
    // A factor of 0 leaves every value as it is (each gains a rounded 0).
    if (f == 0)
        return;
    const auto scaled = [f](int16_t value) { return int16_t(value + round_half_away(f * value)); };
    v.overall_value = scaled(v.overall_value);
    v.offensive_value = scaled(v.offensive_value);
    v.pitching_value = scaled(v.pitching_value);
    if (talent_too)
        v.talent_value = scaled(v.talent_value);
    else
        v.pitching_value_vsl = scaled(v.pitching_value_vsl);
}
