#pragma once
// The moments at which the simulation offers the storyline engine a chance
// to start a storyline: a team clinches, a player is traded, a season starts.
// Storylines name them in their XML by the lower-case names of the event
// table; traces and the statistics pages show them in upper case.

#include <cstdint>

class DATABASE;
class KELM_STRING;
class LEAGUE;

// The trigger events, 0..95. Ids without a constant have no name.
enum TRIGGER_EVENT : int32_t {
    TRIGGER_NOT_SET = 0,
    TRIGGER_ALLSTAR_ANNOUNCEMENT = 1,
    TRIGGER_ALLSTAR_GAME = 2,
    TRIGGER_ARBITRATION_HEARINGS = 3,
    TRIGGER_BATTER_OF_MONTH = 4,
    TRIGGER_BATTER_OF_YEAR = 5,
    TRIGGER_EXPANSION_DRAFT = 6,
    TRIGGER_FANTASY_DRAFT = 7,
    TRIGGER_FIELDER_OF_YEAR = 8,
    TRIGGER_FREE_AGENTS_FILE = 9,
    TRIGGER_GOOD_PLAYER_FILES_FOR_FA = 10,
    TRIGGER_MANAGER_OF_YEAR = 11,
    TRIGGER_OFFSEASON_START = 12,
    TRIGGER_PITCHER_OF_MONTH = 13,
    TRIGGER_PITCHER_OF_YEAR = 14,
    TRIGGER_PLAYER_ASKS_FOR_EXTENSION = 15,
    TRIGGER_PLAYER_DEMANDS_TRADE = 16,
    TRIGGER_PLAYER_OF_WEEK = 17,
    TRIGGER_PLAYER_UNHAPPY_WITH_ROLE = 18,
    TRIGGER_PLAYOFF_START = 19,
    TRIGGER_PRESEASON_START = 20,
    TRIGGER_PROTECTION_LISTS = 21,
    TRIGGER_ROOKIE_DRAFT = 22,
    TRIGGER_ROOKIE_DRAFT_DEADLINE = 23,
    TRIGGER_ROOKIE_DRAFT_POOL = 24,
    TRIGGER_ROOKIE_OF_MONTH = 25,
    TRIGGER_ROOKIE_OF_YEAR = 26,
    TRIGGER_ROSTER_EXPANSION = 27,
    TRIGGER_RULE_5_DRAFT = 28,
    TRIGGER_SEASON_ENDS = 29,
    TRIGGER_SEASON_START = 30,
    TRIGGER_SPRING_START = 31,
    TRIGGER_TEAM_WINS_CHAMPIONSHIP = 32,
    TRIGGER_TRADING_DEADLINE = 33,
    TRIGGER_TWO_PLAYERS_BRAWL = 34,
    TRIGGER_WINTER_MEETINGS_ENDS = 35,
    TRIGGER_WINTER_MEETINGS_START = 36,
    TRIGGER_PLAYER_ANNOUNCES_RETIREMENT = 37,
    TRIGGER_HALL_OF_FAME_ANNOUNCEMENT = 38,
    TRIGGER_PLAYER_FILES_FOR_FA = 39,
    TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY = 40,
    TRIGGER_PLAYER_MORALE_DECREASES_TO_ANGRY = 41,
    TRIGGER_PLAYOFF_ENDS = 42,
    TRIGGER_FREE_AGENT_PLAYER_SIGNS_CONTRACT = 43,
    TRIGGER_PLAYER_SIGNS_EXTENSION = 44,
    TRIGGER_PLAYER_RETIRES = 45,
    TRIGGER_PLAYER_TRADED = 46,
    TRIGGER_PLAYER_DRAFTED = 47,
    TRIGGER_PLAYER_PLACED_ON_WAIVERS = 49,
    TRIGGER_PLAYER_CLAIMED_OFF_WAIVERS = 50,
    TRIGGER_PLAYER_RELEASED = 51,
    TRIGGER_PLAYER_SUSPENDED = 55,
    TRIGGER_PLAYER_COMMITS_MULTIPLE_ERRORS_IN_GAME = 56,
    TRIGGER_PLAYER_ISSUES_OVER_5_WALKS_IN_GAME = 57,
    TRIGGER_PLAYER_REACHES_EVERY_1000TH_HIT_STARTING_AT_2000 = 58,
    TRIGGER_PLAYER_REACHES_EVERY_100TH_HR_STARTING_AT_300 = 59,
    TRIGGER_PLAYER_REACHES_EVERY_1000TH_RBI_STARTING_AT_1000 = 60,
    TRIGGER_PLAYER_REACHES_EVERY_100TH_SB_STARTING_AT_500 = 61,
    TRIGGER_PLAYER_REACHES_EVERY_100TH_W_STARTING_AT_200 = 62,
    TRIGGER_PLAYER_REACHES_EVERY_1000TH_K_STARTING_AT_2000 = 63,
    TRIGGER_PLAYER_REACHES_EVERY_100TH_S_STARTING_AT_400 = 64,
    TRIGGER_MANAGER_HIRED = 65,
    TRIGGER_MANAGER_FIRED = 66,
    TRIGGER_MANAGER_RESIGNS = 67,
    TRIGGER_MANAGER_RETIRES = 68,
    TRIGGER_COACH_HIRED = 69,
    TRIGGER_COACH_FIRED = 70,
    TRIGGER_COACH_RESIGNS = 71,
    TRIGGER_COACH_RETIRES = 72,
    TRIGGER_RETIRED_PLAYER_BECOMES_COACH = 73,
    TRIGGER_RETIRED_PLAYER_BECOMES_MANAGER = 74,
    TRIGGER_RETIRED_PLAYER_BECOMES_GM = 75,
    TRIGGER_RETIRED_PLAYER_BECOMES_SCOUTING_DIRECTOR = 76,
    TRIGGER_LEAGUE_ANNOUNCES_EXPANSION = 78,
    TRIGGER_TEAM_RELOCATES = 79,
    TRIGGER_TEAM_CHANGES_NAME = 80,
    TRIGGER_TEAM_MARKET_SIZE_INCREASES = 87,
    TRIGGER_TEAM_MARKET_SIZE_DECREASES = 88,
    TRIGGER_TEAM_FAN_LOYALTY_INCREASES = 89,
    TRIGGER_TEAM_FAN_LOYALTY_DECREASES = 90,
    TRIGGER_TEAM_ELIMINATED_FROM_POSTSEASON_CONTENTION = 91,
    TRIGGER_TEAM_CLINCHES_POSTSEASON_BERTH = 92,
    TRIGGER_TEAM_CLINCHES_DIVISION_TITLE = 93,
    TRIGGER_TEAM_WINS_GAME = 94,
    TRIGGER_TEAM_LOSES_GAME = 95,
};

constexpr int32_t TRIGGER_EVENT_COUNT = 96;
// The event frequency table also covers ids with no event behind them.
constexpr int32_t TRIGGER_FREQUENCY_COUNT = 120;

// The id of a trigger event name (trimmed, lower-cased, compared exactly);
// 0 for an unknown name. "not_set" is no name storylines can use.
int32_t trigger_event_from_name(const char* name);
// The display name: the name in upper case, "NOT_SET" for 0, and
// "#unknown trigger ID" for an id without a name.
void get_trigger_event_name(int32_t event, KELM_STRING* text);
// The trigger event of a league event type; 0 for a type without one.
int32_t trigger_event_for_league_event(int32_t league_event_type);
// The line a fall of computed morale (1..100) from before to after crosses:
// the unhappy line (below 30 from above it) first, else the angry line
// (below 10 from above it); 0 when it crosses neither.
int32_t morale_fall_trigger(int32_t before, int32_t after);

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
