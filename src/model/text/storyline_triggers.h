#pragma once
// The moments at which the simulation offers the storyline engine a chance
// to start a storyline: a team clinches, a player is traded, a season starts.

#include <cstdint>

class DATABASE;
class LEAGUE;

// The trigger events fired by the season awards.
constexpr int32_t TRIGGER_BATTER_OF_YEAR = 5;    // "batter_of_year"
constexpr int32_t TRIGGER_FIELDER_OF_YEAR = 8;   // "fielder_of_year"
constexpr int32_t TRIGGER_MANAGER_OF_YEAR = 11;  // "manager_of_year"
constexpr int32_t TRIGGER_PITCHER_OF_YEAR = 14;  // "pitcher_of_year"
constexpr int32_t TRIGGER_ROOKIE_OF_YEAR = 26;   // "rookie_of_year"
// And by the weekly and monthly awards.
constexpr int32_t TRIGGER_BATTER_OF_MONTH = 4;   // "batter_of_month"
constexpr int32_t TRIGGER_PITCHER_OF_MONTH = 13; // "pitcher_of_month"
constexpr int32_t TRIGGER_PLAYER_OF_WEEK = 17;   // "player_of_week"
constexpr int32_t TRIGGER_ROOKIE_OF_MONTH = 25;  // "rookie_of_month"

// The trigger events of a player's standing.
constexpr int32_t TRIGGER_PLAYER_DEMANDS_TRADE = 16;        // "player_demands_trade"
constexpr int32_t TRIGGER_HALL_OF_FAME_ANNOUNCEMENT = 38;   // "hall_of_fame_announcement"

// A player's morale falling through the unhappy and the angry line.
constexpr int32_t TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY = 40;  // "player_morale_decreases_to_unhappy"
constexpr int32_t TRIGGER_PLAYER_MORALE_DECREASES_TO_ANGRY = 41;    // "player_morale_decreases_to_angry"

// The trigger events of a team's yearly market and fan changes.
constexpr int32_t TRIGGER_TEAM_MARKET_SIZE_INCREASES = 87;  // "team_market_size_increases"
constexpr int32_t TRIGGER_TEAM_MARKET_SIZE_DECREASES = 88;  // "team_market_size_decreases"
constexpr int32_t TRIGGER_TEAM_FAN_LOYALTY_INCREASES = 89;  // "team_fan_loyalty_increases"
constexpr int32_t TRIGGER_TEAM_FAN_LOYALTY_DECREASES = 90;  // "team_fan_loyalty_decreases"

// The trigger events fired from the daily league checks.
constexpr int32_t TRIGGER_TEAM_ELIMINATED_FROM_POSTSEASON = 91;  // "team_eliminated_from_postseason_contention"
constexpr int32_t TRIGGER_TEAM_CLINCHES_POSTSEASON_BERTH = 92;   // "team_clinches_postseason_berth"
constexpr int32_t TRIGGER_TEAM_CLINCHES_DIVISION_TITLE = 93;     // "team_clinches_division_title"

// Fires one trigger event with the league and up to three (object,
// DATA_OBJECT_TYPE) actor pairs; pairs not given are (null, 0). Nothing
// (false) when storylines are off for the database or it has no engine;
// true when a storyline started.
bool trigger_storyline_event(int32_t event, DATABASE* database, LEAGUE* league,
                             void* object1 = nullptr, int32_t type1 = 0,
                             void* object2 = nullptr, int32_t type2 = 0,
                             void* object3 = nullptr, int32_t type3 = 0);

// Watches every trigger that passes the storyline switch; set by tools and
// tests that follow the events of the day. Null: nothing is called.
using STORYLINE_TRIGGER_OBSERVER = void (*)(int32_t event, LEAGUE* league, void* object1, int32_t type1);
extern STORYLINE_TRIGGER_OBSERVER storyline_trigger_observer;
