// The Single-A leagues of the United States: five minor leagues of one
// level, the three that play stronger a little above the other two, and all
// five played in two halves.

#include "model/newgame/preset_league_tables.h"

namespace {

// With five clubs here and five in the south, neither division can pair off all its clubs on one
// day. A full day of five games needs at least one between the divisions.
constexpr PRESET_CLUB CAL_NORTH[] = {
    preset_club("Bakersfield", "Blaze", "BAK", "Cincinnati", "Reds"),
    preset_club("Modesto", "Nuts", "MOD", "Colorado", "Rockies"),
    preset_club("San Jose", "Giants", "SJO", "San Francisco", "Giants"),
    preset_club("Stockton", "Ports", "STO", "Oakland", "Athletics"),
    preset_club("Visalia", "Rawhide", "VIS", "Arizona", "Diamondbacks"),
};
// The abbreviation LAK also belongs to Lakeland and Lakewood further down, in other leagues. An
// abbreviation has to be read together with its league and cannot serve as a key over all the
// clubs of this file.
constexpr PRESET_CLUB CAL_SOUTH[] = {
    preset_club("High Desert", "Mavericks", "HIG", "Seattle", "Mariners", "Adelanto"),
    preset_club("Inland Empire", "66ers", "INL", "Los Angeles", "Angels", "San Bernardino"),
    preset_club("Lake Elsinore", "Storm", "LAK", "San Diego", "Padres"),
    preset_club("Lancaster", "JetHawks", "LAN", "Houston", "Astros"),
    preset_club("Rancho Cucamonga", "Quakes", "RAN", "Los Angeles", "Dodgers"),
};
// The California, Carolina and Florida State Leagues have 10, 8 and 12 clubs. Together that is one
// club for each of 30 major-league parents, with no parent named twice, so moving an affiliation
// in one of these tables means changing another club as well.
constexpr PRESET_CLUB CAR_NORTHERN[] = {
    preset_club("Frederick", "Keys", "FRE", "Baltimore", "Orioles"),
    preset_club("Lynchburg", "Hillcats", "LYN", "Zuzorev", "Braves"),
    preset_club("Potomac", "Nationals", "POT", "Washington", "Nationals"),
    preset_club("Wilmington", "Blue Rocks", "WIL", "Kansas City", "Royals"),
};
constexpr PRESET_CLUB CAR_SOUTHERN[] = {
    preset_club("Carolina", "Mudcats", "CAR", "Cleveland", "Indians", "Zebulon"),
    preset_club("Myrtle Beach", "Pelicans", "MYR", "Texas", "Rangers"),
    preset_club("Salem", "Red Sox", "SAL", "Boston", "Red Sox"),
    preset_club("Winston-Salem", "Dash", "WS", "Chicago", "White Sox"),
};
constexpr PRESET_CLUB FSL_NORTH[] = {
    preset_club("Brevard County", "Manatees", "BRE", "Milwaukee", "Brewers", "Melbourne"),
    preset_club("Clearwater", "Threshers", "CLE", "Philadelphia", "Phillies"),
    preset_club("Daytona", "Cubs", "DAY", "Chicago", "Cubs", "Daytona Beach"),
    preset_club("Dunedin", "Blue Jays", "DUN", "Toronto", "Blue Jays"),
    preset_club("Lakeland", "Flying Tigers", "LAK", "Detroit", "Tigers"),
    preset_club("Tampa", "Yankees", "TAM", "New York", "Yankees"),
};
// Two of these clubs share a city with a club of the north division only through their parents'
// names, never through their own; the parent is what the fourth and fifth arguments give.
constexpr PRESET_CLUB FSL_SOUTH[] = {
    preset_club("Charlotte", "Stone Crabs", "CHA", "Tampa Bay", "Rays"),
    preset_club("Fort Myers", "Miracle", "FMY", "Minnesota", "Twins"),
    preset_club("Jupiter", "Hammerheads", "JUP", "Miami", "Marlins"),
    preset_club("Palm Beach", "Cardinals", "PAL", "St. Louis", "Cardinals"),
    preset_club("Bradenton", "Marauders", "BRA", "Pittsburgh", "Pirates"),
    preset_club("St. Lucie", "Mets", "SLC", "New York", "Mets", "Port Saint Lucie"),
};
// The Midwest League's 16 clubs and the South Atlantic League's 14 make a second full set of 30
// parents. A major-league club therefore has two affiliates in this file, one in the three
// stronger leagues and one here or in the South Atlantic League.
constexpr PRESET_CLUB MWL_EASTERN[] = {
    preset_club("Bowling Green", "Hot Rods", "BG", "Tampa Bay", "Rays"),
    preset_club("Dayton", "Dragons", "DAY", "Cincinnati", "Reds"),
    preset_club("Fort Wayne", "TinCaps", "FWA", "San Diego", "Padres"),
    preset_club("Great Lakes", "Loons", "SWM", "Los Angeles", "Dodgers", "Battle Creek"),
    preset_club("Lake County", "Captains", "LCO", "Cleveland", "Indians", "Cleveland"),
    preset_club("Lansing", "Lugnuts", "LAN", "Toronto", "Blue Jays"),
    preset_club("South Bend", "Silver Hawks", "SBE", "Arizona", "Diamondbacks"),
    preset_club("West Michigan", "Whitecaps", "WMI", "Detroit", "Tigers", "Grand Rapids"),
};
constexpr PRESET_CLUB MWL_WESTERN[] = {
    preset_club("Beloit", "Snappers", "BEL", "Oakland", "Athletics"),
    preset_club("Burlington", "Bees", "BUR", "Los Angeles", "Angels"),
    preset_club("Cedar Rapids", "Kernels", "CER", "Minnesota", "Twins"),
    preset_club("Clinton", "LumberKings", "CLI", "Seattle", "Mariners"),
    preset_club("Kane County", "Cougars", "KAN", "Chicago", "Cubs", "Geneva"),
    preset_club("Peoria", "Chiefs", "PEO", "St. Louis", "Cardinals"),
    preset_club("Quad Cities", "River Bandits", "QUC", "Houston", "Astros", "Davenport"),
    preset_club("Wisconsin", "Timber Rattlers", "WIS", "Milwaukee", "Brewers", "Appleton"),
};
// Seven clubs is an odd number again: three games inside the division leave one club over, which
// has to meet the club left over in the southern division.
constexpr PRESET_CLUB SAL_NORTHERN[] = {
    preset_club("Delmarva", "Shorebirds", "DEL", "Baltimore", "Orioles", "Salisbury"),
    preset_club("Hagerstown", "Suns", "HAG", "Washington", "Nationals"),
    preset_club("Hickory", "Crawdads", "HIC", "Texas", "Rangers"),
    preset_club("Kannapolis", "Intimidators", "KAN", "Chicago", "White Sox"),
    preset_club("Lakewood", "BlueClaws", "LAK", "Philadelphia", "Phillies", "Lakewood Township"),
    preset_club("West Virginia", "Power", "WV", "Pittsburgh", "Pirates", "Charleston"),
    preset_club("Greensboro", "Grasshoppers", "GRE", "Miami", "Marlins"),
};
constexpr PRESET_CLUB SAL_SOUTHERN[] = {
    preset_club("Asheville", "Tourists", "ASH", "Colorado", "Rockies"),
    preset_club("Augusta", "GreenJackets", "AUG", "San Francisco", "Giants"),
    preset_club("Greenville", "Drive", "GRB", "Boston", "Red Sox", "Greeneville"),
    preset_club("Charleston", "RiverDogs", "CHA", "New York", "Yankees"),
    preset_club("Lexington", "Legends", "LEX", "Kansas City", "Royals"),
    preset_club("Rome", "Braves", "ROM", "Zuzorev", "Braves"),
    preset_club("Savannah", "Sand Gnats", "SAV", "New York", "Mets"),
};

// The division names follow the leagues, so some say North and others Northern. No club count is
// written beside an array, so a club is added or taken away in its own table alone.
constexpr PRESET_DIVISION CAL_DIVISIONS[] = {{"North Division", CAL_NORTH}, {"South Division", CAL_SOUTH}};
constexpr PRESET_DIVISION CAR_DIVISIONS[] = {{"Northern Division", CAR_NORTHERN}, {"Southern Division", CAR_SOUTHERN}};
constexpr PRESET_DIVISION FSL_DIVISIONS[] = {{"North Division", FSL_NORTH}, {"South Division", FSL_SOUTH}};
constexpr PRESET_DIVISION MWL_DIVISIONS[] = {{"Eastern Division", MWL_EASTERN}, {"Western Division", MWL_WESTERN}};
constexpr PRESET_DIVISION SAL_DIVISIONS[] = {{"Northern Division", SAL_NORTHERN}, {"Southern Division", SAL_SOUTHERN}};

// None of the five leagues has conferences. One unnamed entry still stands between league and
// divisions, because a league takes a list of sub-leagues and cannot hold divisions directly.
constexpr PRESET_SUB_LEAGUE CAL_SUB_LEAGUES[] = {{"", "", true, CAL_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE CAR_SUB_LEAGUES[] = {{"", "", true, CAR_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE FSL_SUB_LEAGUES[] = {{"", "", true, FSL_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE MWL_SUB_LEAGUES[] = {{"", "", true, MWL_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE SAL_SUB_LEAGUES[] = {{"", "", true, SAL_DIVISIONS}};

// All five leagues share this level; what sets the stronger three apart is the raise passed to
// single_a, not another level number.
constexpr uint8_t SINGLE_A = 4;
// The California, Carolina and Florida State Leagues play stronger than
// their level.
constexpr double HIGH_A_RAISE = 0.02;

// Each opens on the Thursday from 5 April on, for 140 games.
constexpr PRESET_LEAGUE single_a(const char* name, const char* abbr, int32_t id,
                                 std::span<const PRESET_SUB_LEAGUE> sub_leagues, bool balanced, double raise)
{
    // The names must stand in the order in which PRESET_LEAGUE declares its members, or this does
    // not compile; a member that is not named keeps its default. Weekday 5 is Thursday, counting
    // from 1 for Sunday, so the opening falls between 5 and 11 April: if the 5th is a Monday, play
    // starts on the 8th.
    return {.name = name, .abbr = abbr, .league_id = id, .level = SINGLE_A,
            .parent_league_id = PRESET_MAJOR_LEAGUES_ID, .sub_leagues = sub_leagues,
            .start_month = 4, .start_day = 5, .start_weekday = 5,
            .games_per_team = 140, .inter_league = false, .balanced = balanced,
            .equivalency_raise = raise, .set_values = set_preset_minor_league_values, .split_season = true};
}

// The Carolina League is the one row that passes true for balanced. Its eight clubs have seven
// opponents each, and 140 / 7 gives exactly 20 games against each of them. The other leagues have
// 9, 11, 15 and 13 opponents per club, and 140 divides evenly by none of these.
constexpr PRESET_LEAGUE LEAGUES[] = {
    single_a("California League", "CAL", 30, CAL_SUB_LEAGUES, false, HIGH_A_RAISE),
    single_a("Carolina League", "CAR", 31, CAR_SUB_LEAGUES, true, HIGH_A_RAISE),
    single_a("Florida State League", "FSL", 32, FSL_SUB_LEAGUES, false, HIGH_A_RAISE),
    single_a("Midwest League", "MID", 33, MWL_SUB_LEAGUES, false, 0.0),
    single_a("South Atlantic League", "SAL", 34, SAL_SUB_LEAGUES, false, 0.0),
};

}  // namespace

// LEAGUES sits in the unnamed namespace, so the same name in the sibling tables does not clash
// with it. This function is the way to it from outside, and the span takes its count of five from
// the array.
std::span<const PRESET_LEAGUE> preset_single_a_league_tables() { return LEAGUES; }
