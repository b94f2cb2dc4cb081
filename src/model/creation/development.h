#pragma once
// The weekly development of a player's ratings: set_development_context
// gathers what one player's development depends on (his team, league,
// coaching, playing time, ages and rates), develop_player moves his ratings.

#include <cstdint>

#include "model/creation/body_development.h"

class LEAGUE;
class PERSON;
class PLAYER;
class TEAM;

// Everything the weekly routines read about the person being developed.
// There is one, development_context; each set_development_context
// overwrites it.
struct DEVELOPMENT_CONTEXT {
    PLAYER* development_player = nullptr;  // not owned; null for a non-player
    PERSON* development_person = nullptr;  // set instead for a non-player
    TEAM* development_team = nullptr;
    TEAM* development_organization = nullptr;  // a minor-league affiliate's parent club
    LEAGUE* development_league = nullptr;
    LEAGUE* development_top_league = nullptr;
    bool amateur_slowdown = false;  // young routines run one week in five
    bool accelerated_development = false;
    bool pitching_active = false;
    bool batting_active = false;
    int32_t development_performance = 0;  // season performance, rounded
    int32_t coaching_quality = 0;         // never below 0
    int32_t doctor_quality = 0;
    int32_t fielding_coaching = 0;
    int32_t growth_age = 0;    // last age of the young band
    int32_t decline_age = 0;   // first age of the decline band, at most 43
    int32_t growth_rate = 0;   // 1..15, higher grows faster
    int32_t decline_rate = 0;  // 1..10, higher declines faster
    // Within the week's band step the dependent ratings are rebuilt once,
    // after the pitching and batting routines, instead of after each.
    bool defer_platoon_splits = false;
    bool platoon_splits_pending = false;
};

extern DEVELOPMENT_CONTEXT development_context;

// Fills development_context for the player (his team or last team, its
// organisation and leagues, staff and budget, activity, ages and rates).
// May clear unused fielding experience. False, with no player in the
// context, for a missing, deleted or retired person or one who is not a
// player.
bool set_development_context(PLAYER* player);
// The weekly step of the context's player; does nothing without one. The
// context's player is used up.
void develop_player();

// PLAYER::apply_platoon_splits for a routine that moved a rating, or only
// noted for later while the band step defers it.
void refresh_platoon_splits(PLAYER& player);

// The age routines of the context's player; they read the context's
// coaching_quality. 0 (false) without a player.
int32_t calc_growth_end_age();
int32_t calc_decline_age();  // not yet capped at 43
int32_t calc_growth_rate();
int32_t calc_decline_rate();
bool is_running_decline_due();

// ---- Jumps of the true potentials, for the context's player (each does
// nothing without one).
// The weekly chance of a talent boost or drop, for pitching and batting
// apart, by experience, age, league and value; a hurt player gets none.
void apply_weekly_talent_change();
// Raises true potentials (a big boost more, and it may add a pitch), then
// replays the young development with the boost's coin flips.
void apply_talent_boost(bool big);
// Lowers true potentials; a pitcher's lost stamina and velocity wait in
// pending_stamina and pending_velocity until he is healthy. severe for the
// worst ones; kind says who asked (1 an injury, 0 the weekly drop) and
// changes nothing else.
void apply_injury_rating_effects(bool severe, int kind);
// The internal current rating of a pitch kind he does not throw yet, drawn
// among them; null when he throws every kind a boost can add.
uint8_t* pick_new_pitch();

// Called with each player that develop_player develops; set by tools and
// tests that follow the development. Null: nothing is called.
using DEVELOPMENT_OBSERVER = void (*)(PLAYER* player);
extern DEVELOPMENT_OBSERVER development_observer;
