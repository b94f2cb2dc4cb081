// The major leagues: one league of two sub-leagues and thirty clubs, with
// the rules, dates and playoff format of the real game.

#include <algorithm>
#include <cstring>

#include "model/league/league.h"
#include "model/newgame/preset_league_tables.h"
#include "model/transactions/draft.h"
#include "platform/calendar_date.h"

namespace {

constexpr uint8_t MAJOR_LEAGUE_LEVEL = 1;

// The fourth and fifth fields, where the minor-league tables name a parent club, stay empty
// because these clubs have none. A city left out is a null pointer, not an empty string. Canadian
// is the last argument, so Toronto has to pass an explicit nullptr for the city to reach it.
constexpr PRESET_CLUB club(const char* name, const char* nickname, const char* abbr, const char* city = nullptr,
                           bool canadian = false)
{
    return {name, nickname, abbr, "", "", city, canadian};
}

// A club's name alone does not identify it across these six tables: New York, Chicago and Los
// Angeles each occur twice. The nickname and the abbreviation tell them apart, as with NYA for the
// Yankees and NYN for the Mets.
constexpr PRESET_CLUB AC_EAST[] = {
    club("Baltimore", "Orioles", "BAL"),
    club("Boston", "Red Sox", "BOS"),
    club("New York", "Yankees", "NYA", "New York"),
    club("Tampa Bay", "Rays", "TB", "Tampa"),
    club("Toronto", "Blue Jays", "TOR", nullptr, true),
};
constexpr PRESET_CLUB AC_CENTRAL[] = {
    club("Chicago", "White Sox", "CHA", "Chicago"),
    club("Cleveland", "Indians", "CLE"),
    club("Detroit", "Tigers", "DET"),
    club("Kansas City", "Royals", "KC"),
    club("Minnesota", "Twins", "MIN", "Minneapolis"),
};
constexpr PRESET_CLUB AC_WEST[] = {
    club("Houston", "Astros", "HOU"),
    club("Los Angeles", "Angels", "ANA", "Los Angeles"),
    club("Oakland", "Athletics", "OAK"),
    club("Seattle", "Mariners", "SEA"),
    club("Texas", "Rangers", "TEX", "Arlington"),
};
constexpr PRESET_CLUB NC_EAST[] = {
    club("Zuzorev", "Braves", "ATL"),
    club("Miami", "Marlins", "MIA", "Miami"),
    club("New York", "Mets", "NYN", "New York"),
    club("Philadelphia", "Phillies", "PHI"),
    club("Washington", "Nationals", "WSH"),
};
constexpr PRESET_CLUB NC_CENTRAL[] = {
    club("Chicago", "Cubs", "CHN", "Chicago"),
    club("Cincinnati", "Reds", "CIN"),
    club("Milwaukee", "Brewers", "MIL"),
    club("Pittsburgh", "Pirates", "PIT"),
    club("St. Louis", "Cardinals", "STL", "St. Louis"),
};
constexpr PRESET_CLUB NC_WEST[] = {
    club("Arizona", "Diamondbacks", "ARI", "Phoenix"),
    club("Colorado", "Rockies", "COL", "Denver"),
    club("Los Angeles", "Dodgers", "LA", "Los Angeles"),
    club("San Diego", "Padres", "SD"),
    club("San Francisco", "Giants", "SF"),
};

constexpr PRESET_DIVISION AC_DIVISIONS[] = {
    {"Eastern Division", AC_EAST},
    {"Central Division", AC_CENTRAL},
    {"Western Division", AC_WEST},
};
constexpr PRESET_DIVISION NC_DIVISIONS[] = {
    {"Eastern Division", NC_EAST},
    {"Central Division", NC_CENTRAL},
    {"Western Division", NC_WEST},
};
// The position in this array is the sub-league number that the playoff bracket uses: 0 for the
// American Conference, 1 for the National Conference.
constexpr PRESET_SUB_LEAGUE SUB_LEAGUES[] = {
    {"American Conference", "AC", true, AC_DIVISIONS},
    {"National Conference", "NC", false, NC_DIVISIONS},
};

// The playoffs: a one-game wild-card round between the fourth and fifth
// seeds of each sub-league, then best-of-five and two best-of-seven rounds.
constexpr int32_t ROUNDS = 4;
// Indexed by round, like the two arrays below. An initialiser with fewer than ROUNDS values would
// still compile and leave the missing rounds at 0, so a change to ROUNDS has to be carried into
// all three.
constexpr uint16_t BEST_OF[ROUNDS] = {1, 5, 7, 7};
// 0 for the single game; 3 is "2 home, 2 away, 1 home" for a best of five
// and "2 home, 3 away, 2 home" for a best of seven.
constexpr uint16_t HOME_PATTERN[ROUNDS] = {0, 3, 3, 3};
constexpr const char* ROUND_NAMES[ROUNDS] = {"Wildcard Series", "Division Series", "League Series",
                                             "Championship Series"};
// Must equal the number of rows in AC_DIVISIONS and NC_DIVISIONS. With the wild cards it gives 3 +
// 2 = 5 qualifiers for each sub-league, the seeds 1 to 5 used in PAIRINGS.
constexpr int32_t DIVISIONS = 3;
constexpr int32_t WILD_CARDS = 2;
constexpr uint8_t SEEDING_BY_WINNING_PERCENTAGE = 1;
// Lies outside the seeds 1 to 5, so it cannot be mistaken for one.
constexpr int16_t EMPTY_SIDE = 255;

// A first-round pairing of one sub-league: a seed against a seed, or a bye
// for the second side when the first is empty.
struct PAIRING {
    int16_t first_seed;
    int16_t second_seed;
};
// Each seed from 1 to 5 occurs once. The order of the rows becomes the order of the bracket
// entries: the game of 5 against 4 stands next to the bye of seed 1, and seeds 3 and 2 stand
// together.
constexpr PAIRING PAIRINGS[] = {{EMPTY_SIDE, 1}, {5, 4}, {EMPTY_SIDE, 3}, {EMPTY_SIDE, 2}};

// A day that the month lacks becomes the 1st, not the month's last day: 31 in a month of 30 days
// gives 1.
int32_t day_in_month(int32_t year, int32_t month, int32_t day)
{
    return day <= get_days_in_month(year, month) ? day : 1;
}

// Serves as the set_values hook of the table below; the unnamed parameter is there only to fit
// that signature. Unlike the playoff setup, it does not check l for null.
void set_major_league_values(LEAGUE* l, const PRESET_LEAGUE&, int32_t start_year)
{
    l->rules_active_roster_limit = 25;
    l->rules_expanded_roster_limit = 40;
    l->rules_secondary_roster_limit = 40;
    l->rules_waiver_period_length = 3;
    l->rules_dfa_period_length = 10;
    l->rules_min_service_days = 172;
    l->start_fantasy_draft = 1;
    l->rules_fa_minimum_years = 6;
    l->rules_salary_arbitration_minimum_years = 3;
    l->rules_minor_league_fa_minimum_years = 6;
    l->rules_fa_compensation = l->rules_rule_5 = l->rules_minor_league_options = l->rules_amateur_draft = 1;
    l->rules_financials = l->rules_trading = l->rules_spring_training = 1;
    l->rules_foreigner_limit = 0;
    l->rules_foreigner_pitcher_limit = l->rules_foreigner_hitter_limit = 0;

    // A negative start year counts as year 0 in all three dates below.
    const int32_t year = std::max(start_year, 0);
    // The arguments run month, year, day, so this is 5 June of the start year; the next two are 1
    // December and 1 September.
    l->draft_date.set_date_time(6, year, day_in_month(year, 6, 5), 0, 0, 0);
    l->rule_5_draft_date.set_date_time(12, year, 1, 0, 0, 0);
    l->roster_expand_date.set_date_time(9, year, 1, 0, 0, 0);
    l->rules_amateur_draft_rounds = 30;
    l->draft_generate_rounds = 31;  // the draft's rounds and one more
    // The draft object may be absent. When it exists it holds its own number of rounds, which has
    // to agree with rules_amateur_draft_rounds above.
    if (l->amateur_draft)
        l->amateur_draft->rounds = 30;

    l->strategy_closers = l->strategy_relievers = l->strategy_ph_pitchers = 2;      // "Very Often"
    l->strategy_ph_position = l->strategy_bunting = l->strategy_hit_and_run = -1;   // "Rarely"
    l->strategy_stamina = -1;                                                       // "Low"
    l->foreigner_percentage = 0;
    l->strategy_stealing = l->strategy_defensive_subs = 0;                          // "Normal"
    l->rotation_size = 5;
    l->cba_2012_rules = 1;
    l->enable_league_evolution();
}

}  // namespace

// Lies outside the unnamed namespace, so other code can call it on its own. A null league is
// ignored. Qualifiers and bracket are cleared before they are filled, so nothing of an earlier
// format remains in them. It also sets the two schedule rules, which must agree with .balanced and
// .inter_league in MAJOR_LEAGUES.
void set_major_league_playoff_setup(LEAGUE* l)
{
    if (!l)
        return;
    l->rules_schedule_balanced = 0;
    l->rules_schedule_inter_league = 1;
    l->playoff_rounds = ROUNDS;
    l->playoff_wildcards = WILD_CARDS;
    l->playoff_mode = 1;
    for (int32_t r = 0; r < ROUNDS; ++r) {
        l->round_best_of[r] = BEST_OF[r];
        l->round_home_pattern[r] = HOME_PATTERN[r];
        l->round_names[r].set(ROUND_NAMES[r]);
    }
    l->custom_playoffs = 1;
    l->asg_home_field = 1;

    // The division winners and the two best others of each sub-league; the
    // wild cards' row is the last row of the table.
    std::memset(l->playoff_qualifiers, 0, sizeof l->playoff_qualifiers);
    // Rows 0 to 2 get a 1 in column 0 for the division winner, and the last row gets a 1 in
    // columns 0 and 1, which makes ten qualifiers over both sub-leagues. The last row must lie
    // beyond the division rows, or the two loops would mark the same cell.
    for (int32_t s = 0; s < 2; ++s) {
        for (int32_t d = 0; d < DIVISIONS; ++d)
            l->playoff_qualifiers[s][d][0] = 1;
        for (int32_t w = 0; w < WILD_CARDS; ++w)
            l->playoff_qualifiers[s][LEAGUE_QUALIFIER_ROWS - 1][w] = 1;
    }
    l->round_matchup[0] = SEEDING_BY_WINNING_PERCENTAGE;
    l->later_rounds_reseed = 0;
    l->wildcards_seeded_lowest = 1;

    // The loop further down writes only matchup 0 of eight entries; this reset gives every other
    // slot its default value.
    for (auto& entry : l->playoff_bracket)
        for (auto& matchup : entry)
            for (PLAYOFF_SLOT& side : matchup)
                side = PLAYOFF_SLOT{};
    // Runs on across both sub-leagues, so the entry is 4 * s plus the pairing's index: the
    // National Conference's game of 5 against 4 lands in entry 5.
    int32_t k = 0;
    for (uint8_t s = 0; s < 2; ++s) {
        for (const PAIRING& pairing : PAIRINGS) {
            PLAYOFF_SLOT* sides = l->playoff_bracket[k++][0];
            sides[0].seed = pairing.first_seed;
            sides[0].sub_league = s;
            // The bye flag sits on the empty side, not on the seed that advances: {EMPTY_SIDE, 1}
            // gives side 0 the flag and side 1 the seed 1.
            sides[0].bye = pairing.first_seed == EMPTY_SIDE ? 1 : 0;
            sides[1].seed = pairing.second_seed;
            sides[1].sub_league = s;
        }
    }
}

namespace {

// The table's finish hook: the playoff setup plus the player origins, which a direct call of the
// setup leaves alone.
void set_major_league_playoffs(LEAGUE* l)
{
    set_major_league_playoff_setup(l);
    // New players come from the major leagues' usual mix of nations.
    l->set_default_player_origins(true, false);
}

// Designated initialisers must follow the declaration order of PRESET_LEAGUE, and members not
// named here take their defaults.
constexpr PRESET_LEAGUE MAJOR_LEAGUES[] = {{
    .name = "Major American League", .abbr = "MAL", .league_id = PRESET_MAJOR_LEAGUES_ID,
    .level = MAJOR_LEAGUE_LEVEL, .sub_leagues = SUB_LEAGUES,
    .start_month = 4, .start_day = 1, .start_weekday = 1,  // 1 April, a Sunday
    .games_per_team = 162, .inter_league = true, .balanced = false,
    .set_values = set_major_league_values, .finish = set_major_league_playoffs,
}};

}  // namespace

// The span points into a constant array with static storage, so it stays valid for the whole run.
std::span<const PRESET_LEAGUE> preset_major_league_table() { return MAJOR_LEAGUES; }
