#pragma once
// The real leagues a new game can start from. Every preset league is one
// table of its structure and clubs run through one builder, which adds the
// league, its sub-leagues, divisions and clubs to a database and gives the
// league its defaults, dates and playoff format; the league's own settings
// come from its table's hooks. The minor leagues find their clubs' parents
// by name among the teams already built, so the major leagues come first.

#include <cstdint>
#include <span>

class DATABASE;
class LEAGUE;

// The league that holds the two major leagues, every minor league's parent.
constexpr int32_t PRESET_MAJOR_LEAGUES_ID = 1;

// A club as a preset league lists it. A club without a parent names none
// (two empty texts); the city is looked up by the club's own name unless
// the table gives another text.
struct PRESET_CLUB {
    const char* name;
    const char* nickname;
    const char* abbr;
    const char* parent_name = "";
    const char* parent_nickname = "";
    const char* city = nullptr;  // null: the club's name
    bool canadian = false;       // the club plays in the nation named "Canada"
};

struct PRESET_DIVISION {
    const char* name;
    std::span<const PRESET_CLUB> clubs;
};

struct PRESET_SUB_LEAGUE {
    const char* name;
    const char* abbr;
    bool designated_hitter;
    std::span<const PRESET_DIVISION> divisions;
};

struct PRESET_LEAGUE;
struct PRESET_RULES;

// A league's own settings, written once its opening day is set.
using PRESET_VALUES = void (*)(LEAGUE* league, const PRESET_LEAGUE& preset, int32_t start_year);

struct PRESET_LEAGUE {
    const char* name;
    const char* abbr;
    int32_t league_id;
    uint8_t level;
    // A league with a parent league is a minor league: normal statistics
    // detail and its rules cleared for its own values to fill. 0: a top or
    // independent league.
    int32_t parent_league_id = 0;
    // The nation the league and its clubs play in, found by its name or its
    // short name; null: the United States. A name no nation bears leaves
    // the league and its clubs without a nation.
    const char* nation = nullptr;
    std::span<const PRESET_SUB_LEAGUE> sub_leagues = {};
    // The preferred opening day in the world's start year, and the weekday
    // the season opens on (1 Sunday to 7 Saturday).
    int32_t start_month = 4;
    int32_t start_day = 1;
    uint16_t start_weekday = 1;
    // The schedule, written with the league's own settings.
    uint16_t games_per_team = 0;
    bool inter_league = false;
    bool balanced = false;
    // Added to each of the six equivalency factors right after the level's
    // talent modifiers.
    double equivalency_raise = 0.0;
    // The league's own settings, once its opening day is set; may be null.
    PRESET_VALUES set_values = nullptr;
    // Wild cards whatever the divisions; else the rule of preset_playoff_mode.
    bool wild_cards_always = false;
    // The series lengths of the first rounds that differ from the default
    // playoff format.
    std::span<const uint16_t> best_of = {};
    // What the league changes of the default playoff format; may be null.
    void (*finish)(LEAGUE* league) = nullptr;
    // An independent league's rule set, written after the playoff format
    // with the league's own mix of origins; null: none.
    const PRESET_RULES* rules = nullptr;
    // The two halves of the season are switched on last, so the default
    // playoff format is computed without them.
    bool split_season = false;
};

// Adds the league with its clubs to the database and returns it (owned by
// the world's league list). A database without a world, or whose world has
// no nation, is constructed first. A parent club that is not in the
// database is reported once (DATABASE::get_team_id's box) and the club made
// without one; a city no city of the club's nation bears, or a nation that
// does not exist, leaves the club without a city. Cities and nations are
// never created. Null only without a database. Building a league twice adds
// it twice.
LEAGUE* build_preset_league(DATABASE* database, const PRESET_LEAGUE& preset);

// The table of the preset league of that id; null for none.
const PRESET_LEAGUE* get_preset_league(int32_t league_id);

// The playoff mode a preset league starts with, from its first sub-league's
// number of divisions D: 1 (division winners and wild cards) when D is odd
// and at least 3, or when the league has one sub-league of one division;
// else 0 (division winners only).
uint16_t preset_playoff_mode(const LEAGUE& league);

// A minor league's rules block, from the rule switches to the money and
// roster settings, all 0 but the preferred opening weekday and the average
// attendance, which keep their values.
void clear_preset_rules_block(LEAGUE* league);

// The playoff format of the major leagues: four rounds (a one-game wild-card
// round, then best of five, seven and seven) of the three division winners
// and two wild cards of each of two sub-leagues, seeded, with byes for the
// top three seeds; an unbalanced schedule with inter-league games. Any
// league of two sub-leagues of 15 clubs gets it too.
void set_major_league_playoff_setup(LEAGUE* league);

// The two major leagues as the two sub-leagues of league 1, with the thirty
// clubs (team ids 1 to 30 in a database without teams).
void create_preset_major_leagues(DATABASE* database);

// The minor leagues of the United States, each one league with its clubs
// and their parents, which must be built before them.
void create_preset_international_league(DATABASE* database);   // 10
void create_preset_pacific_coast_league(DATABASE* database);   // 11
void create_preset_eastern_league(DATABASE* database);         // 20
void create_preset_southern_league(DATABASE* database);        // 21
void create_preset_texas_league(DATABASE* database);           // 22
void create_preset_california_league(DATABASE* database);      // 30
void create_preset_carolina_league(DATABASE* database);        // 31
void create_preset_florida_state_league(DATABASE* database);   // 32
void create_preset_midwest_league(DATABASE* database);         // 33
void create_preset_south_atlantic_league(DATABASE* database);  // 34
void create_preset_new_york_penn_league(DATABASE* database);   // 40
void create_preset_northwest_league(DATABASE* database);       // 41
void create_preset_appalachian_league(DATABASE* database);     // 50
void create_preset_arizona_league(DATABASE* database);         // 51
void create_preset_gulf_coast_league(DATABASE* database);      // 52
void create_preset_pioneer_league(DATABASE* database);         // 53

// The fall league (60), built into the creation database; its clubs have
// neither nickname nor parent.
void create_preset_arizona_fall_league();

// The leagues abroad, each in the nation of its name: independent leagues
// with their own rule sets, but the Japanese farm league, a minor league of
// the Japanese top league, which must be built before it.
void create_preset_mexican_league(DATABASE* database);               // 6
void create_preset_nippon_professional_league(DATABASE* database);   // 2
void create_preset_nippon_ni_gun_league(DATABASE* database);         // 12
void create_preset_taiwan_league(DATABASE* database);                // 5
void create_preset_cuban_league(DATABASE* database);                 // 7
void create_preset_korean_league(DATABASE* database);                // 4

// The winter leagues, independent leagues of clubs without nicknames.
void create_preset_dominican_winter_league(DATABASE* database);     // 61
void create_preset_puerto_rican_winter_league(DATABASE* database);  // 62
void create_preset_venezuelan_winter_league(DATABASE* database);    // 63
void create_preset_mexican_winter_league(DATABASE* database);       // 64

// Gives the teams of one league fictional nicknames.
using PRESET_NICKNAME_PASS = void (*)(DATABASE* database, int32_t league_id);

// The real leagues of the United States, in the order the parents need (the
// major leagues first); then, unless the real names are kept, the teams of
// each of them get fictional nicknames through the pass (null:
// DATABASE::assign_team_nick_names). The first form keeps the real names as
// app.cfg's "keep_it_real" says: absent or 1 keeps them.
void create_preset_united_states_leagues(DATABASE* database);
// What the new-game page does when its switch goes off: the leagues of the
// United States set removed by id (DATABASE::delete_league), so that a
// builder run again does not add them a second time.
void remove_preset_united_states_leagues(DATABASE* database);
void create_preset_united_states_leagues(DATABASE* database, bool keep_it_real, PRESET_NICKNAME_PASS pass);
