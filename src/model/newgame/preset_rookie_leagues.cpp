// The rookie leagues of the clubs' spring complexes and of the Rockies, and
// the fall league of prospects in the Phoenix area.

#include "model/newgame/preset_league_tables.h"

namespace {

// The arguments are the club's name, nickname and abbreviation, then the parent's name and
// nickname, then an optional city. The parent's pair repeats an entry of the major leagues' table
// and has to be spelled as it is there. Both parts are needed: "Chicago" alone fits the Cubs and
// the White Sox.
constexpr PRESET_CLUB AZL_EAST[] = {
    preset_club("Arizona (ARI)", "Diamondbacks", "AAR", "Arizona", "Diamondbacks", "Tempe"),
    preset_club("Mesa", "Cubs", "MEC", "Chicago", "Cubs", "Mesa"),
    preset_club("Phoenix (OAK)", "Athletics", "PXA", "Oakland", "Athletics", "Phoenix"),
    preset_club("Scottsdale", "Giants", "SCO", "San Francisco", "Giants"),
    preset_club("Tempe", "Angels", "TEM", "Los Angeles", "Angels", "Tempe"),
};
constexpr PRESET_CLUB AZL_CENTRAL[] = {
    preset_club("Goodyear", "Reds", "GY", "Cincinnati", "Reds", "Sarasota"),
    preset_club("Arizona (CLE)", "Indians", "AIN", "Cleveland", "Indians", "Sarasota"),
    preset_club("Arizona (LA)", "Dodgers", "ADO", "Los Angeles", "Dodgers", "Glendale"),
    preset_club("Arizona (MIL)", "Brewers", "ABR", "Milwaukee", "Brewers", "Phoenix"),
};
// Two clubs play in Peoria, so the parent's abbreviation in brackets keeps their names apart; the
// Jupiter and Fort Myers clubs below are handled the same way.
constexpr PRESET_CLUB AZL_WEST[] = {
    preset_club("Arizona (TEX)", "Rangers", "ARA", "Texas", "Rangers", "Surprise"),
    preset_club("Peoria (SEA)", "Mariners", "PSE", "Seattle", "Mariners", "Peoria"),
    preset_club("Peoria (SD)", "Padres", "PSD", "San Diego", "Padres", "Peoria"),
    preset_club("Surprise", "Royals", "SUR", "Kansas City", "Royals", "Surprise"),
};
constexpr PRESET_CLUB GCL_EAST[] = {
    preset_club("Viera", "Nationals", "VIE", "Washington", "Nationals"),
    preset_club("Jupiter (MIA)", "Marlins", "JUP", "Miami", "Marlins", "Jupiter"),
    preset_club("Jupiter (STL)", "Cardinals", "JSL", "St. Louis", "Cardinals", "Jupiter"),
    preset_club("Port St. Lucie", "Mets", "PS", "New York", "Mets"),
};
// The Yankees have two clubs in this league, one here and one in the Northwest. Both share the
// name "Tampa (NYA)" and the parent, so only the digit in nickname and abbreviation separates
// them.
constexpr PRESET_CLUB GCL_NORTHEAST[] = {
    preset_club("Kissimmee", "Astros", "KA", "Houston", "Astros"),
    preset_club("Lake Buena Vista", "Braves", "LBV", "Zuzorev", "Braves", "Lake Buena Vista"),
    preset_club("Lakeland", "Tigers", "LAK", "Detroit", "Tigers"),
    preset_club("Tampa (NYA)", "Yankees2", "GNY2", "New York", "Yankees"),
};
// Abbreviations are distinct within a league but not across leagues: CLE is Clearwater here and
// Cleveland in the major leagues.
constexpr PRESET_CLUB GCL_NORTHWEST[] = {
    preset_club("Bradenton", "Pirates", "BRA", "Pittsburgh", "Pirates"),
    preset_club("Clearwater", "Phillies", "CLE", "Philadelphia", "Phillies"),
    preset_club("Dunedin", "Blue Jays", "DUN", "Toronto", "Blue Jays"),
    preset_club("Tampa (NYA)", "Yankees1", "GNY1", "New York", "Yankees"),
};
constexpr PRESET_CLUB GCL_SOUTH[] = {
    preset_club("Fort Myers (BOS)", "Red Sox", "FMS", "Boston", "Red Sox", "Fort Myers"),
    preset_club("Fort Myers (MIN)", "Twins", "FMT", "Minnesota", "Twins", "Fort Myers"),
    preset_club("Port Charlotte", "Rays", "PC", "Tampa Bay", "Rays"),
    preset_club("Sarasota", "Orioles", "SAR", "Baltimore", "Orioles", "Sarasota"),
};
// A parent can have clubs in several of these leagues: the Reds own Billings here and Goodyear in
// the Arizona League.
constexpr PRESET_CLUB PIO_NORTHERN[] = {
    preset_club("Billings", "Mustangs", "BIL", "Cincinnati", "Reds"),
    preset_club("Great Falls", "Voyagers", "GFA", "Chicago", "White Sox"),
    preset_club("Helena", "Brewers", "HEL", "Milwaukee", "Brewers"),
    preset_club("Missoula", "Osprey", "MIS", "Arizona", "Diamondbacks"),
};
constexpr PRESET_CLUB PIO_SOUTHERN[] = {
    preset_club("Grand Junction", "Rockies", "GJ", "Colorado", "Rockies"),
    preset_club("Idaho Falls", "Chukars", "IDA", "Kansas City", "Royals"),
    preset_club("Ogden", "Raptors", "OGD", "Los Angeles", "Dodgers"),
    preset_club("Orem", "Owlz", "ORM", "Los Angeles", "Angels"),
};
// The fall league's clubs have neither nickname nor parent.
constexpr PRESET_CLUB AFL_EASTERN[] = {
    preset_club("Mesa", "", "MES"),
    preset_club("Phoenix", "", "PHO"),
    preset_club("Scottsdale", "", "SCO"),
};
constexpr PRESET_CLUB AFL_WESTERN[] = {
    preset_club("Grand Canyon", "", "GCA"),
    preset_club("Maryvale", "", "MAR"),
    preset_club("Peoria", "", "PEO"),
};

// Divisions need not be of equal size: this league has 5 + 4 + 4 = 13 clubs.
constexpr PRESET_DIVISION AZL_DIVISIONS[] = {
    {"East Division", AZL_EAST}, {"Central Division", AZL_CENTRAL}, {"West Division", AZL_WEST}};
constexpr PRESET_DIVISION GCL_DIVISIONS[] = {{"East Division", GCL_EAST},
                                             {"Northeast Division", GCL_NORTHEAST},
                                             {"Northwest Division", GCL_NORTHWEST},
                                             {"South Division", GCL_SOUTH}};
constexpr PRESET_DIVISION PIO_DIVISIONS[] = {{"Northern Division", PIO_NORTHERN}, {"Southern Division", PIO_SOUTHERN}};
constexpr PRESET_DIVISION AFL_DIVISIONS[] = {{"Eastern Division", AFL_EASTERN}, {"Western Division", AFL_WESTERN}};

// Each of the four leagues has a single sub-league, which is why minor() can set inter_league to
// false for all of them.
constexpr PRESET_SUB_LEAGUE AZL_SUB_LEAGUES[] = {{"", "", true, AZL_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE GCL_SUB_LEAGUES[] = {{"", "", true, GCL_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE PIO_SUB_LEAGUES[] = {{"", "", true, PIO_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE AFL_SUB_LEAGUES[] = {{"", "", true, AFL_DIVISIONS}};

constexpr uint8_t ROOKIE = 6;
constexpr uint8_t WINTER = 8;

// The weekday counts from 1 for Sunday, as in the major leagues' entry. {6, 22, 6} is therefore
// Friday, 22 June, which fits a year with 1 April on a Sunday: 82 days later is 11 weeks and 5
// days.
struct OPENING {
    int32_t month;
    int32_t day;
    uint16_t weekday;
};

// Fills in what the four leagues share: the major leagues as parent, no play between sub-leagues
// and the common minor-league values. No finish hook is named, so that member keeps its default.
// The initialisers must stay in the declaration order of PRESET_LEAGUE, which is why split_season
// comes after set_values.
constexpr PRESET_LEAGUE minor(const char* name, const char* abbr, int32_t id, uint8_t level,
                              std::span<const PRESET_SUB_LEAGUE> sub_leagues, OPENING opening, uint16_t games,
                              bool balanced, double raise = 0.0, bool split_season = false)
{
    return {.name = name, .abbr = abbr, .league_id = id, .level = level,
            .parent_league_id = PRESET_MAJOR_LEAGUES_ID, .sub_leagues = sub_leagues,
            .start_month = opening.month, .start_day = opening.day, .start_weekday = opening.weekday,
            .games_per_team = games, .inter_league = false, .balanced = balanced, .equivalency_raise = raise,
            .set_values = set_preset_minor_league_values, .split_season = split_season};
}

// The ids have to stay distinct from one another and from PRESET_MAJOR_LEAGUES_ID, which every
// entry names as its parent. split_season is the last parameter, so a league played in halves must
// also state its raise, even if that is 0.0.
constexpr PRESET_LEAGUE LEAGUES[] = {
    minor("Arizona League", "AZL", 51, ROOKIE, AZL_SUB_LEAGUES, {6, 22, 6}, 56, true),
    minor("Gulf Coast League", "GCL", 52, ROOKIE, GCL_SUB_LEAGUES, {6, 19, 3}, 60, false),
    // The Pioneer League plays a little stronger than its level, in halves.
    minor("Pioneer League", "PIO", 53, ROOKIE, PIO_SUB_LEAGUES, {6, 19, 3}, 76, false, 0.01, true),
    minor("Arizona Fall League", "ARI", 60, WINTER, AFL_SUB_LEAGUES, {4, 1, 2}, 30, true),
};

}  // namespace

// Returns the leagues in the order listed, as a view of a constant array that lives for the whole
// run.
std::span<const PRESET_LEAGUE> preset_rookie_and_fall_league_tables() { return LEAGUES; }
