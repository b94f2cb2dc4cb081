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

struct PRESET_LEAGUE {
    const char* name;
    const char* abbr;
    int32_t league_id;
    uint8_t level;
    // A minor league has normal statistics detail, the major leagues as its
    // parent and its rules cleared for its own values to fill.
    bool minor;
    std::span<const PRESET_SUB_LEAGUE> sub_leagues;
    // The preferred opening day in the world's start year, and the weekday
    // the season opens on (1 Sunday to 7 Saturday).
    int32_t start_month;
    int32_t start_day;
    uint16_t start_weekday;
    // The league's own settings, once its opening day is set; may be null.
    void (*set_values)(LEAGUE* league, int32_t start_year);
    // What the league changes of the default playoff format, before the
    // roster composition targets are set last; may be null.
    void (*finish)(LEAGUE* league);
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

// Gives the teams of one league fictional nicknames.
using PRESET_NICKNAME_PASS = void (*)(DATABASE* database, int32_t league_id);

// The real leagues of the United States, in the order the parents need (the
// major leagues first); then, unless the real names are kept, the teams of
// each of them get fictional nicknames through the pass (null:
// DATABASE::assign_team_nick_names). The first form keeps the real names as
// app.cfg's "keep_it_real" says: absent or 1 keeps them.
void create_preset_united_states_leagues(DATABASE* database);
void create_preset_united_states_leagues(DATABASE* database, bool keep_it_real, PRESET_NICKNAME_PASS pass);
