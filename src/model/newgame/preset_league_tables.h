#pragma once
// The tables of the preset leagues, each area's in its own source file, and
// what their rows share: the club rows, the values every United States
// minor league writes, and the rule set of an independent league.

#include <cstdint>
#include <span>

#include "model/newgame/preset_leagues.h"

class CALENDAR_DATE;

// A club in its own place, or in the place the text names (null: its own
// name); a minor-league club names its parent by the major-league club's
// name and nickname.
constexpr PRESET_CLUB preset_club(const char* name, const char* nickname, const char* abbr,
                                  const char* parent_name = "", const char* parent_nickname = "",
                                  const char* city = nullptr, bool canadian = false)
{
    return {name, nickname, abbr, parent_name, parent_nickname, city, canadian};
}

// What every preset minor league of the United States writes once its
// opening day is set: an attendance that falls with the level, three-game
// series, seven days on the disabled list, no post-season roster rules and
// the engine held to the league's totals.
void set_preset_minor_league_values(LEAGUE* league, const PRESET_LEAGUE& preset, int32_t start_year);

// The rule set an independent league writes after its playoff format. A
// value of -1 in a switch is not written: the league keeps its own.
struct PRESET_RULES {
    uint16_t active_roster_limit;
    uint16_t secondary_roster_limit;
    uint16_t expanded_roster_limit;
    uint8_t waiver_period_length;
    uint8_t dfa_period_length;
    uint16_t min_service_days;
    uint8_t fa_minimum_years;
    uint8_t salary_arbitration_minimum_years;
    bool fa_compensation;
    bool financials_and_trading;
    int8_t free_agents_between_leagues;  // from and leave other leagues
    uint8_t foreigner_limit;
    uint8_t foreigner_pitcher_limit;
    uint8_t foreigner_hitter_limit;
    uint32_t player_salary[8];  // the first is the minimum salary too
    uint32_t average_coach_salary;
    uint32_t average_scouting_budget;
    uint32_t average_development_budget;
    uint32_t average_attendance;
    double average_ticket_price;
    uint32_t average_national_media_contract;
    uint32_t average_local_media_contract;
    uint32_t average_merchandising_revenue;
    uint8_t revenue_sharing;
    uint32_t cash_maximum;
    int8_t postseason_roster_rules;
    int8_t established_free_agents;  // international established free agents
    double random_origin_percentage;
    uint8_t amateur_draft_rounds;
};

// The rule set the Mexican League writes, which the winter leagues share:
// its budgets are 30 and 45 times its coach's salary.
constexpr uint32_t INDEPENDENT_COACH_SALARY = 42000;
constexpr PRESET_RULES INDEPENDENT_RULES = {
    28, 0, 0, 0, 0, 125, 3, 0, false, true, 1, 5, 2, 3,
    {25000, 35000, 42000, 50000, 65000, 75000, 85000, 100000},
    INDEPENDENT_COACH_SALARY, 30 * INDEPENDENT_COACH_SALARY, 45 * INDEPENDENT_COACH_SALARY,
    5000, 3.0, 100000, 100000, 50000, 0, 0, 0, -1, 5.0, 10,
};

// A date of the year at midnight; the day is kept only when the month has
// that many.
void set_preset_date(CALENDAR_DATE* date, int32_t year, int32_t month, int32_t day);

// Writes the rule set, then the league's own mix of origins (the nations of
// its clubs).
void write_preset_rules(LEAGUE* league, const PRESET_RULES& rules);

// Each area's leagues, in the order they are built.
std::span<const PRESET_LEAGUE> preset_major_league_table();
std::span<const PRESET_LEAGUE> preset_upper_minor_league_tables();   // Triple A and Double A
std::span<const PRESET_LEAGUE> preset_single_a_league_tables();
std::span<const PRESET_LEAGUE> preset_short_season_league_tables();  // and the Appalachian League
std::span<const PRESET_LEAGUE> preset_rookie_and_fall_league_tables();
std::span<const PRESET_LEAGUE> preset_foreign_league_tables();
std::span<const PRESET_LEAGUE> preset_winter_league_tables();
