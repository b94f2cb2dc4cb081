// The Triple-A and Double-A leagues of the United States: five minor
// leagues under the major leagues, each club an affiliate of a major-league
// club.

#include "model/newgame/preset_league_tables.h"

namespace {

// The 14 clubs of this league and the 16 of the Pacific Coast League share out 30 major-league
// parents with none named twice. A change of affiliation in one table therefore needs its
// counterpart in another, or a parent ends up with two clubs at this level and another with none.
constexpr PRESET_CLUB IL_NORTH[] = {
    preset_club("Buffalo", "Bisons", "BUF", "Toronto", "Blue Jays"),
    preset_club("Lehigh Valley", "IronPigs", "LV", "Philadelphia", "Phillies", "Allentown"),
    preset_club("Pawtucket", "Red Sox", "PAW", "Boston", "Red Sox"),
    preset_club("Rochester", "Red Wings", "ROC", "Minnesota", "Twins"),
    preset_club("Scranton WB", "RailRiders", "SCR", "New York", "Yankees"),
    preset_club("Syracuse", "Chiefs", "SYR", "Washington", "Nationals"),
};
constexpr PRESET_CLUB IL_SOUTH[] = {
    preset_club("Charlotte", "Knights", "CHR", "Chicago", "White Sox"),
    preset_club("Durham", "Bulls", "DUR", "Tampa Bay", "Rays"),
    preset_club("Norfolk", "Tides", "NOR", "Baltimore", "Orioles"),
    preset_club("Gwinnett", "Braves", "RIC", "Zuzorev", "Braves"),
};
constexpr PRESET_CLUB IL_WEST[] = {
    preset_club("Columbus", "Clippers", "COL", "Cleveland", "Indians"),
    preset_club("Indianapolis", "Indians", "IND", "Pittsburgh", "Pirates"),
    preset_club("Louisville", "Bats", "LOU", "Cincinnati", "Reds"),
    preset_club("Toledo", "Mud Hens", "TOL", "Detroit", "Tigers"),
};
// The Pacific Coast League is split twice, into two conferences and then into two divisions each,
// so its clubs stand in four tables of four. The middle part of the name, AC or PC, tells which
// conference a table belongs to.
constexpr PRESET_CLUB PCL_AC_NORTH[] = {
    preset_club("Iowa", "Cubs", "IOW", "Chicago", "Cubs"),
    preset_club("Memphis", "Redbirds", "MEM", "St. Louis", "Cardinals"),
    preset_club("Nashville", "Sounds", "NAS", "Milwaukee", "Brewers"),
    preset_club("Omaha", "Royals", "OMA", "Kansas City", "Royals"),
};
constexpr PRESET_CLUB PCL_AC_SOUTH[] = {
    preset_club("Albuquerque", "Isotopes", "ALB", "Los Angeles", "Dodgers"),
    preset_club("New Orleans", "Zephyrs", "NO", "Miami", "Marlins"),
    preset_club("Oklahoma City", "RedHawks", "OKL", "Texas", "Rangers", "Oklahoma City"),
    preset_club("Round Rock", "Express", "RR", "Houston", "Astros"),
};
constexpr PRESET_CLUB PCL_PC_NORTH[] = {
    preset_club("Colorado Springs", "Sky Sox", "CS", "Colorado", "Rockies"),
    preset_club("Portland", "Beavers", "POR", "San Diego", "Padres"),
    preset_club("Salt Lake", "Bees", "SL", "Los Angeles", "Angels"),
    preset_club("Tacoma", "Rainiers", "TAC", "Seattle", "Mariners"),
};
// LV is Las Vegas here and Lehigh Valley in the International League. Abbreviations repeat between
// leagues, so a club cannot be found by its abbreviation alone.
constexpr PRESET_CLUB PCL_PC_SOUTH[] = {
    preset_club("Fresno", "Grizzlies", "FRE", "San Francisco", "Giants"),
    preset_club("Las Vegas", "51s", "LV", "New York", "Mets"),
    preset_club("Sacramento", "River Cats", "SAC", "Oakland", "Athletics"),
    preset_club("Reno", "Aces", "REN", "Arizona", "Diamondbacks"),
};
// The three leagues from here on have 12, 10 and 8 clubs, which again makes 30 parents, each named
// once. Two clubs called Portland appear in this file, both with the abbreviation POR: one in the
// Pacific Coast League under San Diego and this one under Boston.
constexpr PRESET_CLUB EL_NORTHERN[] = {
    preset_club("Binghamton", "Mets", "BIN", "New York", "Mets"),
    preset_club("New Britain", "Rock Cats", "NBR", "Minnesota", "Twins"),
    preset_club("New Hampshire", "Fisher Cats", "NHA", "Toronto", "Blue Jays", "Manchester"),
    preset_club("Richmond", "Flying Squirrels", "RCH", "San Francisco", "Giants"),
    preset_club("Portland", "Sea Dogs", "POR", "Boston", "Red Sox"),
    preset_club("Trenton", "Thunder", "TRE", "New York", "Yankees"),
};
constexpr PRESET_CLUB EL_SOUTHERN[] = {
    preset_club("Akron", "Aeros", "AKR", "Cleveland", "Indians"),
    preset_club("Altoona", "Curve", "ALT", "Pittsburgh", "Pirates"),
    preset_club("Bowie", "Baysox", "BOW", "Baltimore", "Orioles"),
    preset_club("Erie", "SeaWolves", "ERI", "Detroit", "Tigers"),
    preset_club("Harrisburg", "Senators", "HAR", "Washington", "Nationals"),
    preset_club("Reading", "Fightin Phils", "REA", "Philadelphia", "Phillies"),
};
// Both divisions of this league have five clubs, so a day on which all ten play needs at least one
// game between the divisions.
constexpr PRESET_CLUB SL_NORTH[] = {
    preset_club("Pensacola", "Blue Wahoos", "PEN", "Cincinnati", "Reds", "Pensacola"),
    preset_club("Chattanooga", "Lookouts", "CHA", "Los Angeles", "Dodgers"),
    preset_club("Huntsville", "Stars", "HUN", "Milwaukee", "Brewers"),
    preset_club("Tennessee", "Smokies", "TEN", "Chicago", "Cubs", "Knoxville"),
    preset_club("Jackson", "Generals", "JG", "Seattle", "Mariners", "Jackson"),
};
constexpr PRESET_CLUB SL_SOUTH[] = {
    preset_club("Birmingham", "Barons", "BIR", "Chicago", "White Sox"),
    preset_club("Mississippi", "Braves", "MIS", "Zuzorev", "Braves", "Greeneville"),
    preset_club("Mobile", "BayBears", "MOB", "Arizona", "Diamondbacks"),
    preset_club("Montgomery", "Biscuits", "MON", "Tampa Bay", "Rays"),
    preset_club("Jacksonville", "Suns", "JAC", "Miami", "Marlins"),
};
constexpr PRESET_CLUB TL_NORTH[] = {
    preset_club("Northwest Arkansas", "Naturals", "ARK", "Los Angeles", "Angels", "Little Rock"),
    preset_club("Springfield", "Cardinals", "SPF", "St. Louis", "Cardinals"),
    preset_club("Tulsa", "Drillers", "TUL", "Colorado", "Rockies"),
    preset_club("Arkansas", "Travelers", "ARK", "Kansas City", "Royals", "Springdale"),
};
constexpr PRESET_CLUB TL_SOUTH[] = {
    preset_club("Frisco", "RoughRiders", "FRI", "Texas", "Rangers"),
    preset_club("Midland", "RockHounds", "MID", "Oakland", "Athletics"),
    preset_club("San Antonio", "Missions", "SAN", "San Diego", "Padres"),
    preset_club("Corpus Christi", "Hooks", "CC", "Houston", "Astros"),
};

// The International League is the one league here with three divisions, and they are uneven: six
// clubs in the north, four in the south and four in the west.
constexpr PRESET_DIVISION IL_DIVISIONS[] = {
    {"North Division", IL_NORTH}, {"South Division", IL_SOUTH}, {"West Division", IL_WEST}};
// Both conferences use the same two division names, so a division of this league is known by its
// conference and name together.
constexpr PRESET_DIVISION PCL_AC_DIVISIONS[] = {{"North Division", PCL_AC_NORTH}, {"South Division", PCL_AC_SOUTH}};
constexpr PRESET_DIVISION PCL_PC_DIVISIONS[] = {{"North Division", PCL_PC_NORTH}, {"South Division", PCL_PC_SOUTH}};
constexpr PRESET_DIVISION EL_DIVISIONS[] = {{"Northern Division", EL_NORTHERN}, {"Southern Division", EL_SOUTHERN}};
constexpr PRESET_DIVISION SL_DIVISIONS[] = {{"North Division", SL_NORTH}, {"South Division", SL_SOUTH}};
constexpr PRESET_DIVISION TL_DIVISIONS[] = {{"North Division", TL_NORTH}, {"South Division", TL_SOUTH}};

// The first two values are the name and abbreviation of a conference. They stay empty for a league
// without one, as the filled-in Pacific Coast entries show by contrast.
constexpr PRESET_SUB_LEAGUE IL_SUB_LEAGUES[] = {{"", "", true, IL_DIVISIONS}};
// Two entries make this the one league of the file with more than one sub-league. The array is
// passed on as a span, so the count of two goes along with it.
constexpr PRESET_SUB_LEAGUE PCL_SUB_LEAGUES[] = {{"American Conference", "AC", true, PCL_AC_DIVISIONS},
                                                 {"Pacific Conference", "PC", true, PCL_PC_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE EL_SUB_LEAGUES[] = {{"", "", true, EL_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE SL_SUB_LEAGUES[] = {{"", "", true, SL_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE TL_SUB_LEAGUES[] = {{"", "", true, TL_DIVISIONS}};

// Every one opens on the Thursday from 5 April on.
constexpr PRESET_LEAGUE minor(const char* name, const char* abbr, int32_t id, uint8_t level,
                              std::span<const PRESET_SUB_LEAGUE> sub_leagues, uint16_t games, bool inter_league,
                              bool split_season)
{
    // No equivalency raise is named here, so that member keeps its default from PRESET_LEAGUE; the
    // initializers that are named have to follow the order of declaration. Weekday 5 is Thursday,
    // counting from 1 for Sunday: if 5 April is a Friday, the season opens on the 11th, the latest
    // day possible.
    return {.name = name, .abbr = abbr, .league_id = id, .level = level,
            .parent_league_id = PRESET_MAJOR_LEAGUES_ID, .sub_leagues = sub_leagues,
            .start_month = 4, .start_day = 5, .start_weekday = 5,
            .games_per_team = games, .inter_league = inter_league, .balanced = false,
            .set_values = set_preset_minor_league_values, .split_season = split_season};
}

// The last two values of a row are inter_league and split_season, two plain bools that the
// compiler would accept in either order. Clubs times games is even throughout: 14 x 144 / 2 = 1008
// games, then 1152, 852, 700 and 560. The ids are the leagues' own numbers and must stay distinct,
// also from those in the sibling tables.
constexpr PRESET_LEAGUE LEAGUES[] = {
    minor("International League", "IL", 10, 2, IL_SUB_LEAGUES, 144, true, false),
    minor("Pacific Coast League", "PCL", 11, 2, PCL_SUB_LEAGUES, 144, false, false),
    minor("Eastern League", "EL", 20, 3, EL_SUB_LEAGUES, 142, false, false),
    minor("Southern League", "SL", 21, 3, SL_SUB_LEAGUES, 140, false, true),
    minor("Texas League", "TEX", 22, 3, TL_SUB_LEAGUES, 140, false, true),
};

}  // namespace

// The span refers to the constant array itself; nothing is built or copied on a call, and it holds
// for the whole run of the program.
std::span<const PRESET_LEAGUE> preset_upper_minor_league_tables() { return LEAGUES; }
