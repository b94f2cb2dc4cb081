#pragma once
// The commissioner's direct edits of one player, one operation per group of
// fields: identity, team, personality and status, injury, roster status,
// and the contract with its extension. Each checks the value against the
// field's range (what its label promises, else what the field can hold)
// and reports whether it stored it; a refused value changes nothing.

#include <cstdint>

class CALENDAR_DATE;
class DATABASE;
class LEAGUE;
class PLAYER;
class PLAYER_CONTRACT;

// ---- Identity.
enum PLAYER_NAME_FIELD : int32_t {
    PLAYER_NAME_FIRST,
    PLAYER_NAME_LAST,
    PLAYER_NAME_NICK,           // an empty text clears the nickname
    PLAYER_NAME_HISTORICAL_ID,  // the historical database's id, kept as typed
};
// First and last names must not be empty; they are found in the names
// database or added to it.
bool set_player_name_text(DATABASE& database, PLAYER& player, PLAYER_NAME_FIELD field, const char* text);

enum PLAYER_IDENTITY_FIELD : int32_t {
    PLAYER_IDENTITY_UNIFORM,             // 0..99
    PLAYER_IDENTITY_HEIGHT,              // centimetres, 1..32767
    PLAYER_IDENTITY_WEIGHT,              // pounds, 1..32767
    PLAYER_IDENTITY_BATS,                // 1 right, 2 left, 3 switch
    PLAYER_IDENTITY_THROWS,              // 1 right, 2 left
    PLAYER_IDENTITY_POSITION_OR_ROLE,    // 2..10 a fielder (role 0), 11..13 a pitcher's role
    PLAYER_IDENTITY_LOCAL_POPULARITY,    // 0..7
    PLAYER_IDENTITY_NATIONAL_POPULARITY, // 0..7
    PLAYER_IDENTITY_POPULARITY_LOCK,     // 0 or 1
    PLAYER_IDENTITY_NATION,              // a nation of the world, or -1 unknown
    PLAYER_IDENTITY_CITY,                // a city of his nation, or 0 none
    PLAYER_IDENTITY_ETHNICITY,           // 1..5; his cached portraits go with the old one
};
bool set_player_identity(DATABASE& database, PLAYER& player, PLAYER_IDENTITY_FIELD field, int64_t value);
// The birth date and with it the age on the day; false for a date after
// the day.
bool set_player_birth_date(PLAYER& player, const CALENDAR_DATE& birth, const CALENDAR_DATE& today);

// ---- Team.
enum PLAYER_TEAM_CHANGE : int32_t {
    PLAYER_TEAM_UNCHANGED = 0,     // already his team
    PLAYER_TEAM_JOINED = 1,        // moved to the team
    PLAYER_TEAM_RELEASED = 2,      // now a free agent without a contract
    PLAYER_TEAM_NOT_FOUND = 3,     // no such team (deleted, all-star): nothing changed
    PLAYER_TEAM_NO_ROOM = 4,       // the team's roster list is full: nothing changed
};
// Team 0 releases him (his contract and extension cleared); another team
// takes him from his own keeping his contract, made a minor-league one when
// the new team has a parent organisation, and the computer sorts that
// team's roster once.
PLAYER_TEAM_CHANGE change_player_team(DATABASE& database, PLAYER& player, int32_t team_id);

// ---- Personality, morale, suspension, draft lists.
enum PLAYER_STATUS_FIELD : int32_t {
    PLAYER_STATUS_LEADERSHIP,          // personality, 1..200 each
    PLAYER_STATUS_PLAY_FOR_WINNER,
    PLAYER_STATUS_LOYALTY,
    PLAYER_STATUS_GREED,
    PLAYER_STATUS_WORK_ETHIC,
    PLAYER_STATUS_INTELLIGENCE,
    PLAYER_STATUS_MORALE_TEAM_PERFORMANCE,    // morale parts, -500..500
    PLAYER_STATUS_MORALE_TEAM_TRANSACTIONS,
    PLAYER_STATUS_MORALE_PLAYER_PERFORMANCE,
    PLAYER_STATUS_MORALE_ROLE,                // -5000..5000
    PLAYER_STATUS_SUSPENDED,                  // the flag, 0 or 1
    PLAYER_STATUS_GAMES_SUSPENDED,            // 0..32767; the flag follows
    PLAYER_STATUS_DRAFT_LIST_UNAVAILABLE,     // 0 or 1
};
bool set_player_status(PLAYER& player, PLAYER_STATUS_FIELD field, int64_t value);

// ---- Injury.
enum PLAYER_INJURY_FIELD : int32_t {
    PLAYER_INJURY_DAYS_LEFT,     // 0..32767: above 0 he is injured from today
    PLAYER_INJURY_DL_DAYS,       // 0..255
    PLAYER_INJURY_DTD_EFFECT,    // per cent, 0..32767; the day-to-day flag follows
    PLAYER_INJURY_CAREER_ENDING, // 0 or 1: set, he is injured from today (999 days when none were left)
    PLAYER_INJURY_KIND,          // an injury of the database's table, or 0 none
    PLAYER_INJURY_PRONE_OVERALL, // proneness, 1..200 each
    PLAYER_INJURY_PRONE_BACK,
    PLAYER_INJURY_PRONE_LEGS,
    PLAYER_INJURY_PRONE_ARM,
};
constexpr int32_t CAREER_ENDING_DAYS = 999;
bool set_player_injury(DATABASE& database, PLAYER& player, PLAYER_INJURY_FIELD field, int64_t value,
                       const CALENDAR_DATE& today);

// ---- Roster status.
enum PLAYER_ROSTER_FIELD : int32_t {
    PLAYER_ROSTER_FREE_AGENT_TYPE,     // 0 none, 2 type B, 3 type A, 4 compensation
    PLAYER_ROSTER_SERVICE_DAYS,        // 0..32767; the service years follow
    PLAYER_ROSTER_40_MAN_DAYS,         // the same for the 40-man roster
    PLAYER_ROSTER_PRO_SERVICE_YEARS,   // 0..255; 0 also clears this year's pro days
    PLAYER_ROSTER_OPTIONS_USED,        // 0..32767; clears the option used this year
    PLAYER_ROSTER_OPTION_THIS_YEAR,    // 0 or 1
    PLAYER_ROSTER_PLAYOFF_ELIGIBLE,    // 0 or 1
};
// The league whose roster rules hold for him: his league's top league, or
// when that is not found his last league's; null when neither is found.
LEAGUE* player_roster_league(DATABASE& database, const PLAYER& player);
// Days of service to one service year: the league's, 172 when it sets 0.
int32_t service_days_per_year(const LEAGUE* league);
// The service days need his roster league; false without one.
bool set_player_roster_status(DATABASE& database, PLAYER& player, PLAYER_ROSTER_FIELD field, int64_t value);

// ---- Contract and extension.
enum PLAYER_CONTRACT_FIELD : int32_t {
    PLAYER_CONTRACT_MAJOR,                  // 0 or 1; for the extension, 0 wipes it
    PLAYER_CONTRACT_NON_GUARANTEED,         // 0 or 1
    PLAYER_CONTRACT_GUARANTEED_IF_PROMOTED, // 0 or 1
    PLAYER_CONTRACT_SIGNING_YEAR,           // any year
    PLAYER_CONTRACT_LENGTH,                 // 1..10 (the extension 0..10); a current year past it becomes 0
    PLAYER_CONTRACT_CURRENT_YEAR,           // 0-based, below the length
    PLAYER_CONTRACT_SALARY,                 // index: the 0-based year; money
    PLAYER_CONTRACT_OPTIONAL,               // index: the option (1 the last year); 1 a team option, 0 none
    PLAYER_CONTRACT_OPTION_TYPE,            // 0 none, 1 player, 2 team, 3 vesting (its statistic preset)
    PLAYER_CONTRACT_VESTING_STAT,           // 0..4
    PLAYER_CONTRACT_VESTING_NEEDED,         // a negative amount becomes 0
    PLAYER_CONTRACT_BUYOUT,                 // money; a negative amount becomes 0
    PLAYER_CONTRACT_PROMISE,                // 0 none, 1 starting lineup, 11 rotation, 13 closer (12 read as 13)
    PLAYER_CONTRACT_HITTER_AWARD_BONUS,     // money each
    PLAYER_CONTRACT_PITCHER_AWARD_BONUS,
    PLAYER_CONTRACT_ALL_STAR_BONUS,
    PLAYER_CONTRACT_MINIMUM_PA,             // 0..32767
    PLAYER_CONTRACT_MINIMUM_PA_BONUS,
    PLAYER_CONTRACT_MINIMUM_IP,             // 0..32767
    PLAYER_CONTRACT_MINIMUM_IP_BONUS,
    PLAYER_CONTRACT_NO_TRADE,               // 0 or 1
};
bool edit_player_contract(PLAYER& player, bool extension, PLAYER_CONTRACT_FIELD field, int32_t index,
                          int64_t value);
// A major-league contract of no years is one of one year; true when it
// was mended.
bool mend_contract_length(PLAYER& player);
// The option a contract year may carry: 1 for the last year, 0 for the year
// before it when the last year has an option (or the last but one is also
// the first after the first year); -1 for a year without one.
int32_t contract_option_index(const PLAYER_CONTRACT& contract, int32_t year);
// The vesting statistic a new vesting option starts with: games started for
// a starter, games finished for a closer, innings for another pitcher,
// plate appearances for a fielder.
int32_t preset_vesting_stat(const PLAYER& player);
