#pragma once
// Whether a visible player, or a hidden one, ends his career in the yearly
// retirement pass: the facts the pass gathers about him and the rules that
// weigh them. Kept apart from the pass so that every rule can be checked
// on its own.

#include <cstdint>

struct RETIREMENT_FACTS {
    int32_t age = 0;
    int32_t current_year = 0;
    bool hidden = false;
    bool free_agent = false;
    bool injured = false;
    bool career_ended = false;
    bool announced = false;  // retirement_announced
    int32_t experience = 0;
    int32_t last_line_year = 0;  // 0: no line at all

    // The pass's league L.
    bool league_historical = false;  // L replays history
    bool history_mode = false;       // ... and retires players according to it
    int32_t history_year = 0;        // L's season year
    bool in_league = false;          // his league is L
    bool line_after_history_year = false;

    bool has_main_league = false;
    int32_t main_rating = 0;  // 20-80 overall in the main league

    bool has_organization = false;  // the league of his organisation (O)
    int32_t level = 10;             // his team's level; 10 none or not this year
    bool has_own_league = false;    // C
    int32_t own_league_year = 0;
    bool own_league_historical = false;
    double season_performance = 0.0;  // S, in O's season year
    int32_t seed1 = 0;
    int32_t mlb_service_years = 0;
    int32_t current_salary = 0;
    int32_t overall_value = 0;
    int32_t reference_value = 0;  // O's value of his position or role (R)
    bool meets_hall_of_fame = false;
    bool pitcher = false;
    int32_t season_games = 0;  // his regular-season line of this season in O
    double season_era = 0.0;
    double season_average = 0.0;
    double league_era = 0.0;  // O's season totals
    double league_average = 0.0;
    int32_t career_wins = 0;  // in O
    int32_t career_hits = 0;
    int32_t career_home_runs = 0;
};

// The rules from the hidden player's test on; candidacy is the caller's.
// Draws as the rules ask for them.
bool decide_player_retirement(const RETIREMENT_FACTS& f);
