// The leagues of the United States that play a short summer season: the two
// short-season Single-A leagues and the Appalachian rookie league.

#include "model/newgame/preset_league_tables.h"

namespace {

// The two names after the abbreviation give the major-league parent by city and nickname. It takes
// both to tell parents apart: Brooklyn and Staten Island share New York and differ in Mets and
// Yankees. Where a sixth argument is given it names a town, as Fishkill for Hudson Valley.
constexpr PRESET_CLUB NYP_MCNAMARA[] = {
    preset_club("Aberdeen", "IronBirds", "ABE", "Baltimore", "Orioles"),
    preset_club("Brooklyn", "Cyclones", "BRO", "New York", "Mets"),
    preset_club("Hudson Valley", "Renegades", "HUD", "Tampa Bay", "Rays", "Fishkill"),
    preset_club("Staten Island", "Yankees", "STI", "New York", "Yankees", "New York"),
};
constexpr PRESET_CLUB NYP_PINCKNEY[] = {
    preset_club("Auburn", "Doubledays", "AUB", "Toronto", "Blue Jays"),
    preset_club("Batavia", "Muckdogs", "BAT", "Miami", "Marlins"),
    preset_club("Jamestown", "Jammers", "JAM", "Pittsburgh", "Pirates"),
    preset_club("Mahoning Valley", "Scrappers", "MAH", "Cleveland", "Indians", "Niles"),
    preset_club("State College", "Spikes", "STC", "St. Louis", "Cardinals", "State College"),
    preset_club("Williamsport", "Crosscutters", "WIL", "Philadelphia", "Phillies"),
};
constexpr PRESET_CLUB NYP_STEDLER[] = {
    preset_club("Lowell", "Spinners", "LOW", "Boston", "Red Sox"),
    preset_club("Connecticut", "Tigers", "CON", "Detroit", "Tigers"),
    preset_club("Tri-City", "ValleyCats", "TRI", "Houston", "Astros"),
    preset_club("Vermont", "Lake Monsters", "VER", "Washington", "Nationals", "Burlington"),
};
// This league has a Tri-City club too. It carries TRC where the New York-Penn club carries TRI, so
// the abbreviations tell the two apart although the club names are the same.
constexpr PRESET_CLUB NWL_EAST[] = {
    preset_club("Boise", "Hawks", "BOI", "Chicago", "Cubs", "Boise City"),
    preset_club("Spokane", "Indians", "SPO", "Texas", "Rangers"),
    preset_club("Tri-City", "Dust Devils", "TRC", "Colorado", "Rockies"),
    preset_club("Hillsboro", "Hops", "HIL", "Arizona", "Diamondbacks"),
};
// Vancouver writes nullptr for the town because C++ arguments go by position: the seventh cannot
// be given without the sixth.
constexpr PRESET_CLUB NWL_WEST[] = {
    preset_club("Eugene", "Emeralds", "EUG", "San Diego", "Padres"),
    preset_club("Everett", "AquaSox", "EVE", "Seattle", "Mariners"),
    preset_club("Salem-Keizer", "Volcanoes", "SKE", "San Francisco", "Giants", "Salem"),
    preset_club("Vancouver", "Canadians", "VAN", "Oakland", "Athletics", nullptr, true),
};
// Five clubs cannot all be paired inside their own division. On a day when all ten clubs play, at
// least one game has to cross to the other division.
constexpr PRESET_CLUB APP_EAST[] = {
    preset_club("Bluefield", "Orioles", "BLU", "Baltimore", "Orioles"),
    preset_club("Burlington", "Royals", "BUR", "Kansas City", "Royals"),
    preset_club("Danville", "Braves", "DAN", "Zuzorev", "Braves"),
    preset_club("Pulaski", "Mariners", "PUL", "Seattle", "Mariners"),
    preset_club("Princeton", "Rays", "PRI", "Tampa Bay", "Rays"),
};
constexpr PRESET_CLUB APP_WEST[] = {
    preset_club("Greeneville", "Astros", "MAR", "Houston", "Astros"),
    preset_club("Bristol", "White Sox", "BRI", "Chicago", "White Sox"),
    preset_club("Elizabethton", "Twins", "ELI", "Minnesota", "Twins"),
    preset_club("Johnson City", "Cardinals", "JOH", "St. Louis", "Cardinals"),
    preset_club("Kingsport", "Mets", "KIN", "New York", "Mets"),
};

constexpr PRESET_DIVISION NYP_DIVISIONS[] = {
    {"McNamara Division", NYP_MCNAMARA}, {"Pinckney Division", NYP_PINCKNEY}, {"Stedler Division", NYP_STEDLER}};
constexpr PRESET_DIVISION NWL_DIVISIONS[] = {{"East Division", NWL_EAST}, {"West Division", NWL_WEST}};
constexpr PRESET_DIVISION APP_DIVISIONS[] = {{"East Division", APP_EAST}, {"West Division", APP_WEST}};

// The empty name and abbreviation stand for a league with no conferences; the one entry just
// carries the divisions.
constexpr PRESET_SUB_LEAGUE NYP_SUB_LEAGUES[] = {{"", "", true, NYP_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE NWL_SUB_LEAGUES[] = {{"", "", true, NWL_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE APP_SUB_LEAGUES[] = {{"", "", true, APP_DIVISIONS}};

// Each opens on the Tuesday from 19 June on.
constexpr PRESET_LEAGUE summer(const char* name, const char* abbr, int32_t id, uint8_t level,
                               std::span<const PRESET_SUB_LEAGUE> sub_leagues, uint16_t games, double raise)
{
    // Weekdays count from 1 for Sunday, so 3 is Tuesday. The opening falls between 19 and 25 June:
    // if the 19th is a Wednesday, the season opens on the 25th.
    return {.name = name, .abbr = abbr, .league_id = id, .level = level,
            .parent_league_id = PRESET_MAJOR_LEAGUES_ID, .sub_leagues = sub_leagues,
            .start_month = 6, .start_day = 19, .start_weekday = 3,
            .games_per_team = games, .inter_league = false, .balanced = false,
            .equivalency_raise = raise, .set_values = set_preset_minor_league_values};
}

// Clubs times games must be even, since a game counts for two clubs: 14 x 76 / 2 = 532, 8 x 76 / 2
// = 304 and 10 x 68 / 2 = 340 games.
constexpr PRESET_LEAGUE LEAGUES[] = {
    summer("New York-Penn League", "NYP", 40, 5, NYP_SUB_LEAGUES, 76, 0.0),
    summer("Northwest League", "NWL", 41, 5, NWL_SUB_LEAGUES, 76, 0.0),
    // The Appalachian League plays a little stronger than a rookie league.
    summer("Appalachian League", "APP", 50, 6, APP_SUB_LEAGUES, 68, 0.01),
};

}  // namespace

// The span points into a constant array that lives as long as the program, so a caller may keep
// it.
std::span<const PRESET_LEAGUE> preset_short_season_league_tables() { return LEAGUES; }
