// The professional leagues abroad: the Mexican, Taiwanese, Cuban and Korean
// leagues and the Japanese top league, independent leagues each with its own
// rule set, and the Japanese farm league under its top league.

#include "model/league/league.h"
#include "model/newgame/preset_league_tables.h"

namespace {

// Levels go unchanged into league_level when the builder makes the league, and a lower number
// stands for a higher league: the Japanese top league has 1 and its farm league 2.
constexpr uint8_t MAJOR_LEAGUE = 1;
constexpr uint8_t TRIPLE_A = 2;
constexpr uint8_t INTERNATIONAL = 7;
// Used both as the top league's own id and as the farm league's parent id, so the two cannot drift
// apart. The create function for this league in preset_leagues.cpp passes the same 2 as a plain
// number and must change with it.
constexpr int32_t NIPPON_PROFESSIONAL_ID = 2;

// These rows give no parent and no city. The builder then looks for a city with the club's own
// name in the league's nation, and a name that none of its cities bears leaves the club with city
// 0.
constexpr PRESET_CLUB MEX_MADERO[] = {
    preset_club("Chihuahua", "Tuneros", "CHI"),       preset_club("Laguna", "Vaqueros", "AGU"),
    preset_club("Nuevo Laredo", "Tecolotes", "NL"),   preset_club("Mexico", "Diablos Rojos", "MEX"),
    preset_club("Monclova", "Acereros", "MOC"),       preset_club("Monterrey", "Sultanes", "MON"),
    preset_club("Reynosa", "Broncos", "REY"),         preset_club("Saltillo", "Saraperos", "SAL"),
};
constexpr PRESET_CLUB MEX_HIDALGO[] = {
    preset_club("Quintana Roo", "Tigres", "QR"),      preset_club("Campeche", "Piratas", "CAM"),
    preset_club("Minatitlan", "Petroleros", "MIN"),   preset_club("Oaxaca", "Guerreros", "OAX"),
    preset_club("Puebla", "Pericos", "PUE"),          preset_club("Tabasco", "Olmecas", "TAB"),
    preset_club("Veracruz", "Rojos del Aguila", "VER"), preset_club("Yucatan", "Leones", "YUC"),
};

// The farm tables below find these clubs by exact name and nickname, so a club renamed here must
// be renamed in the parent columns there too, or its farm club loses its link.
constexpr PRESET_CLUB NPB_PACIFIC[] = {
    preset_club("Chiba", "Marines", "CHI"),         preset_club("Fukuoka", "Hawks", "FD"),
    preset_club("Hokkaido", "Ham Fighters", "NIP"), preset_club("Orix", "Buffaloes", "ORI"),
    preset_club("Tohoku", "Golden Eagles", "TOH"),  preset_club("Seibu", "Lions", "SEI"),
};
constexpr PRESET_CLUB NPB_CENTRAL[] = {
    preset_club("Chunichi", "Dragons", "CHU"), preset_club("Hanshin", "Tigers", "HAN"),
    preset_club("Hiroshima", "Carp", "HIR"),   preset_club("Tokyo", "Swallows", "YAK"),
    preset_club("Yokohama", "BayStars", "YOK"), preset_club("Yomiuri", "Giants", "YOM"),
};

// Each farm club is the affiliate of the top-league club of its name but
// two: the Shonan SeaRex of Yokohama's and the Surpass of Orix's.
constexpr PRESET_CLUB NGN_EASTERN[] = {
    preset_club("Chiba", "Marines", "CHI", "Chiba", "Marines"),
    preset_club("Hokkaido", "Ham Fighters", "NIP", "Hokkaido", "Ham Fighters"),
    preset_club("Tohoku", "Golden Eagles", "RAK", "Tohoku", "Golden Eagles"),
    preset_club("Seibu", "Lions", "SEI", "Seibu", "Lions"),
    preset_club("Shonan", "SeaRex", "SHO", "Yokohama", "BayStars"),
    preset_club("Yomiuri", "Giants", "YOM", "Yomiuri", "Giants"),
};
// The split of the farm league does not follow the top league's: Fukuoka's parent plays in the
// Pacific League and Hanshin's in the Central. Parents are matched by text and not by position, so
// the rows may be reordered freely. The abbreviation takes no part in the match, as FUK here and
// FD above show.
constexpr PRESET_CLUB NGN_WESTERN[] = {
    preset_club("Chunichi", "Dragons", "CHU", "Chunichi", "Dragons"),
    preset_club("Fukuoka", "Hawks", "FUK", "Fukuoka", "Hawks"),
    preset_club("Hanshin", "Tigers", "HAN", "Hanshin", "Tigers"),
    preset_club("Hiroshima", "Carp", "HIR", "Hiroshima", "Carp"),
    preset_club("Surpass", "Buffaloes", "SUR", "Orix", "Buffaloes"),
    preset_club("Tokyo", "Swallows", "YAK", "Tokyo", "Swallows"),
};

// Several of these clubs bear a company's name instead of a place's, yet no row names a city, so
// the lookup still runs on the club name and gives 0 where no Taiwanese city matches.
constexpr PRESET_CLUB TPBL_CLUBS[] = {
    preset_club("Brother", "Elephants", "BRO"),   preset_club("China-Trust", "Whales", "TRU"),
    preset_club("Macato", "Cobras", "MAC"),       preset_club("Sinon", "Bulls", "SIN"),
    preset_club("Uni-President", "Lions", "UNI"), preset_club("First Securities", "Agan", "FS"),
};

// The Cuban clubs have no nicknames.
constexpr PRESET_CLUB CBL_GROUP_A[] = {
    preset_club("Isla de la Juventud", "", "IJV"),
    preset_club("Matanzas", "", "MTZ"),
    preset_club("Metropolitanos", "", "MET", "", "", "Havanna"),
    preset_club("Pinar del Rio", "", "PRI"),
};
constexpr PRESET_CLUB CBL_GROUP_B[] = {
    preset_club("Cienfuegos", "", "CFG"),
    preset_club("Habana", "", "HAB"),
    preset_club("Industriales", "", "IND"),
    preset_club("Sancti Spiritus", "", "SSP"),
};
// Villa Clara is a province, so its row names Santa Clara as the city to look up. The two empty
// texts before it fill the parent's name and nickname, which come ahead of the city in the
// argument order.
constexpr PRESET_CLUB CBL_GROUP_C[] = {
    preset_club("Camaguey", "", "CMG"),
    preset_club("Ciego de Avila", "", "CAB"),
    preset_club("Las Tunas", "", "LTU"),
    preset_club("Villa Clara", "", "VCL", "", "", "Santa Clara"),
};
constexpr PRESET_CLUB CBL_GROUP_D[] = {
    preset_club("Granma", "", "GRA", "", "", "Bayamo"),
    preset_club("Guantanamo", "", "GTM"),
    preset_club("Holguin", "", "HOL"),
    preset_club("Santiago de Cuba", "", "SCU"),
};

// Two clubs are called Seoul, and only the nickname tells the Bears from the Twins. The spelling
// of a name matters beyond display, because it is also the text searched for among the nation's
// cities.
constexpr PRESET_CLUB KBO_CLUBS[] = {
    preset_club("Seoul", "Bears", "DOO"),  preset_club("Taejon", "Eagles", "HAN"),
    preset_club("Suwon", "Unicorns", "HYU"), preset_club("Kwangju", "Tigers", "KIA"),
    preset_club("Seoul", "Twins", "LG"),   preset_club("Pusan", "Giants", "LOT"),
    preset_club("Taegu", "Lions", "SAM"),  preset_club("Inchon", "Wyverns", "SK"),
};

// The order of the divisions decides their ids, which the builder counts from 1: Madero becomes 1
// and Hidalgo 2.
constexpr PRESET_DIVISION MEX_DIVISIONS[] = {{"Madero Division", MEX_MADERO}, {"Hidalgo Division", MEX_HIDALGO}};
// A sub-league reaches its clubs only through a division, so one that is not divided still needs a
// single division, here without a name.
constexpr PRESET_DIVISION NPB_PACIFIC_DIVISIONS[] = {{"", NPB_PACIFIC}};
constexpr PRESET_DIVISION NPB_CENTRAL_DIVISIONS[] = {{"", NPB_CENTRAL}};
constexpr PRESET_DIVISION NGN_EASTERN_DIVISIONS[] = {{"", NGN_EASTERN}};
constexpr PRESET_DIVISION NGN_WESTERN_DIVISIONS[] = {{"", NGN_WESTERN}};
constexpr PRESET_DIVISION TPBL_DIVISIONS[] = {{"Taiwan Professional Baseball League", TPBL_CLUBS}};
// Division ids start again in each sub-league: groups A and B get 1 and 2, and so do groups C and
// D.
constexpr PRESET_DIVISION CBL_WEST_DIVISIONS[] = {{"Group A", CBL_GROUP_A}, {"Group B", CBL_GROUP_B}};
constexpr PRESET_DIVISION CBL_EAST_DIVISIONS[] = {{"Group C", CBL_GROUP_C}, {"Group D", CBL_GROUP_D}};
constexpr PRESET_DIVISION KBO_DIVISIONS[] = {{"", KBO_CLUBS}};

constexpr PRESET_SUB_LEAGUE MEX_SUB_LEAGUES[] = {{"", "", true, MEX_DIVISIONS}};
// The Central League bats its pitchers.
constexpr PRESET_SUB_LEAGUE NPB_SUB_LEAGUES[] = {{"Pacific League", "JPL", true, NPB_PACIFIC_DIVISIONS},
                                                 {"Central League", "JCL", false, NPB_CENTRAL_DIVISIONS}};
// Both farm sub-leagues use the designated hitter, so the farm clubs of Central League clubs play
// by another batting rule than their parents.
constexpr PRESET_SUB_LEAGUE NGN_SUB_LEAGUES[] = {{"Eastern League", "EL", true, NGN_EASTERN_DIVISIONS},
                                                 {"Western League", "WL", true, NGN_WESTERN_DIVISIONS}};
// One sub-league with one division, the shape for which preset_playoff_mode answers 1; the Korean
// league has it too. Splitting the clubs into two divisions would turn that answer into 0.
constexpr PRESET_SUB_LEAGUE TPBL_SUB_LEAGUES[] = {{"", "", true, TPBL_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE CBL_SUB_LEAGUES[] = {{"Zona Occidental", "ZOC", true, CBL_WEST_DIVISIONS},
                                                 {"Zona Oriental", "ZOR", true, CBL_EAST_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE KBO_SUB_LEAGUES[] = {{"", "", true, KBO_DIVISIONS}};

// The values are positional and must keep the field order of PRESET_RULES. The budgets are again
// 30 and 45 times the coach's salary: 30 x 42000 = 1260000 and 45 x 42000 = 1890000. Both -1
// values leave the league's own setting alone.
constexpr PRESET_RULES TAIWAN_RULES = {
    25, 0, 0, 0, 0, 125, 1, 0, false, true, 1, 3, 1, 2,
    {25000, 35000, 42000, 50000, 65000, 75000, 85000, 100000},
    42000, 1260000, 1890000, 5000, 6.0, 100000, 100000, 50000, 0, 0, -1, -1, 3.0, 6,
};
// The -1 after the two true values leaves both free agent switches between leagues as they were,
// while the 0 for the post-season roster rules is written and turns them off.
constexpr PRESET_RULES NIPPON_RULES = {
    25, 40, 40, 3, 10, 155, 9, 2, true, true, -1, 4, 2, 2,
    {50000, 70000, 100000, 200000, 300000, 400000, 1000000, 4000000},
    100000, 1000000, 1500000, 24000, 15.0, 7000000, 7000000, 300000, 0, 0, 0, -1, 3.0, 10,
};
// The second false turns off finances and trading together, since one field drives both rules. The
// salaries and budgets are written all the same.
constexpr PRESET_RULES CUBAN_RULES = {
    25, 0, 0, 0, 0, 100, 0, 0, false, false, 0, 1, 1, 1,
    {1825, 2150, 2485, 2700, 3000, 3200, 3500, 3800},
    3500, 17500, 17500, 6300, 1.0, 0, 5000, 5000, 0, 0, -1, 0, 0.0, 10,
};
// Of the rule sets in this table, this is the one with revenue sharing on and a cash maximum above
// zero.
constexpr PRESET_RULES KOREAN_RULES = {
    25, 0, 0, 0, 0, 125, 9, 3, false, true, 1, 2, 1, 1,
    {20000, 35000, 50000, 75000, 100000, 125000, 170000, 200000},
    50000, 500000, 500000, 15000, 15.0, 1000000, 1000000, 500000, 1, 1000000, -1, -1, 5.0, 10,
};

// The Japanese draft in November and its Rule 5 draft in December.
void set_nippon_dates(LEAGUE* league, const PRESET_LEAGUE&, int32_t start_year)
{
    // Runs as the league's set_values step, after the default season dates and the opening day, so
    // these dates are the ones that stay.
    set_preset_date(&league->draft_date, start_year, 11, 1);
    set_preset_date(&league->rule_5_draft_date, start_year, 12, 1);
}

// A season across the new year: trades and call-ups until mid-January.
void set_cuban_dates(LEAGUE* league, const PRESET_LEAGUE&, int32_t start_year)
{
    // Opening day is 15 November of the start year, so both dates belong to the next one: a start
    // in 2013 gives 15 January 2014. Without the added year they would lie ten months before the
    // season.
    set_preset_date(&league->trade_deadline_date, start_year + 1, 1, 15);
    set_preset_date(&league->roster_expand_date, start_year + 1, 1, 15);
}

// Entry r replaces the length of playoff round r after the default format is set. Rounds past the
// end of the list keep their default, as do all rounds of a league without a list.
constexpr uint16_t TWO_SEVENS[] = {7, 7};
constexpr uint16_t ONE_SEVEN[] = {7};

// Designated initializers must follow the order in which PRESET_LEAGUE declares its fields, and a
// field left out takes its default. The Cuban league needs wild_cards_always because its two
// divisions in each sub-league would otherwise give playoff mode 0. The farm league names no
// rules, so no rule set is written over the cleared block it starts from.
constexpr PRESET_LEAGUE LEAGUES[] = {
    {.name = "Mexican League", .abbr = "MEX", .league_id = 6, .level = INTERNATIONAL, .nation = "Mexico",
     .sub_leagues = MEX_SUB_LEAGUES, .start_month = 3, .start_day = 20, .start_weekday = 3,
     .games_per_team = 110, .best_of = TWO_SEVENS, .rules = &INDEPENDENT_RULES, .split_season = true},
    {.name = "Nippon Professional Baseball League", .abbr = "NPB", .league_id = NIPPON_PROFESSIONAL_ID,
     .level = MAJOR_LEAGUE, .nation = "Japan", .sub_leagues = NPB_SUB_LEAGUES,
     .start_month = 3, .start_day = 24, .start_weekday = 7, .games_per_team = 144, .inter_league = true,
     .set_values = set_nippon_dates, .best_of = ONE_SEVEN, .rules = &NIPPON_RULES},
    {.name = "Nippon Baseball Ni-Gun League", .abbr = "NGN", .league_id = 12, .level = TRIPLE_A,
     .parent_league_id = NIPPON_PROFESSIONAL_ID, .nation = "Japan", .sub_leagues = NGN_SUB_LEAGUES,
     .start_month = 3, .start_day = 22, .start_weekday = 7, .games_per_team = 96, .inter_league = true},
    {.name = "Taiwan Professional Baseball League", .abbr = "TPBL", .league_id = 5, .level = INTERNATIONAL,
     .nation = "Taiwan", .sub_leagues = TPBL_SUB_LEAGUES, .start_month = 3, .start_day = 15, .start_weekday = 7,
     .games_per_team = 100, .balanced = true, .best_of = ONE_SEVEN, .rules = &TAIWAN_RULES},
    {.name = "Cuban Baseball League", .abbr = "CBL", .league_id = 7, .level = INTERNATIONAL, .nation = "Cuba",
     .sub_leagues = CBL_SUB_LEAGUES, .start_month = 11, .start_day = 15, .start_weekday = 6,
     .games_per_team = 90, .inter_league = true, .balanced = true, .set_values = set_cuban_dates,
     .wild_cards_always = true, .rules = &CUBAN_RULES},
    {.name = "Korean Baseball Organization", .abbr = "KBO", .league_id = 4, .level = INTERNATIONAL,
     .nation = "South Korea", .sub_leagues = KBO_SUB_LEAGUES, .start_month = 4, .start_day = 5,
     .start_weekday = 7, .games_per_team = 126, .balanced = true, .rules = &KOREAN_RULES},
};

}  // namespace

// The table has static storage, so the span and pointers to its rows stay valid for the whole run;
// get_preset_league hands out such pointers.
std::span<const PRESET_LEAGUE> preset_foreign_league_tables() { return LEAGUES; }
