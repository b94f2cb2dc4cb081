// The Caribbean and Mexican winter leagues: independent leagues of clubs
// without nicknames, on the shared rule set with no room for foreigners.

#include "model/league/league.h"
#include "model/newgame/preset_league_tables.h"

namespace {

constexpr uint8_t WINTER = 8;

// These clubs give three arguments where the affiliated clubs give a parent too. The empty
// nickname has to be written out because the abbreviation comes after it.
constexpr PRESET_CLUB DOMINICAN_CLUBS[] = {
    preset_club("Aguilas", "", "AGU"),   preset_club("Azucareros", "", "AZU"), preset_club("Escogido", "", "ESC"),
    preset_club("Estrellas", "", "EST"), preset_club("Gigantes", "", "GIG"),   preset_club("Licey", "", "LIC"),
};
constexpr PRESET_CLUB PUERTO_RICAN_CLUBS[] = {
    preset_club("Caguas", "", "CAG"), preset_club("Carolina", "", "CAR"), preset_club("Mayaguez", "", "MAY"),
    preset_club("Ponce", "", "PON"),  preset_club("San Juan", "", "SJU"), preset_club("Santurce", "", "SAN"),
};
constexpr PRESET_CLUB MEXICAN_CLUBS[] = {
    preset_club("Culiacan", "", "CUL"), preset_club("Guasave", "", "GUA"), preset_club("Hermosillo", "", "HER"),
    preset_club("Mazatlan", "", "MAZ"), preset_club("Mexicali", "", "MEX"), preset_club("Mochis", "", "MOC"),
    preset_club("Navojoa", "", "NAV"),  preset_club("Obregon", "", "OBR"),
};
constexpr PRESET_CLUB VENEZUELAN_EAST[] = {
    preset_club("Caribes de Oriente", "", "CAR"),
    preset_club("Leones de Caracas", "", "LEO"),
    preset_club("Magallanes", "", "MAG"),
    preset_club("Tiburones de la Guaira", "", "TIB"),
};
constexpr PRESET_CLUB VENEZUELAN_WEST[] = {
    preset_club("Aguilas de Zulia", "", "AGU"),
    preset_club("Cardenales de Lara", "", "CAR"),
    preset_club("Pastora de los Llanos", "", "PAS"),
    preset_club("Tigres de Aragua", "", "TIG"),
};

// A league without divisions still gets one unnamed division, since clubs can be reached only
// through a division. The Venezuelan League alone has two named ones.
constexpr PRESET_DIVISION DOMINICAN_DIVISIONS[] = {{"", DOMINICAN_CLUBS}};
constexpr PRESET_DIVISION PUERTO_RICAN_DIVISIONS[] = {{"", PUERTO_RICAN_CLUBS}};
constexpr PRESET_DIVISION MEXICAN_DIVISIONS[] = {{"", MEXICAN_CLUBS}};
constexpr PRESET_DIVISION VENEZUELAN_DIVISIONS[] = {{"Division Oriental", VENEZUELAN_EAST},
                                                    {"Division Occidental", VENEZUELAN_WEST}};

constexpr PRESET_SUB_LEAGUE DOMINICAN_SUB_LEAGUES[] = {{"", "", true, DOMINICAN_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE PUERTO_RICAN_SUB_LEAGUES[] = {{"", "", true, PUERTO_RICAN_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE MEXICAN_SUB_LEAGUES[] = {{"", "", true, MEXICAN_DIVISIONS}};
constexpr PRESET_SUB_LEAGUE VENEZUELAN_SUB_LEAGUES[] = {{"", "", true, VENEZUELAN_DIVISIONS}};

// The shared independent rule set with the league's own service time and
// no foreigners.
constexpr PRESET_RULES winter_rules(uint16_t min_service_days)
{
    // This is a copy, so the shared rule set stays as it is for its other users.
    PRESET_RULES rules = INDEPENDENT_RULES;
    rules.min_service_days = min_service_days;
    // The assignment runs from right to left and puts zero into all three limits, the overall one
    // and those for pitchers and hitters.
    rules.foreigner_limit = rules.foreigner_pitcher_limit = rules.foreigner_hitter_limit = 0;
    return rules;
}
// These must be objects at namespace scope: the league table stores their addresses, and a
// constexpr pointer needs a target with static storage.
constexpr PRESET_RULES DOMINICAN_RULES = winter_rules(50);
constexpr PRESET_RULES PUERTO_RICAN_RULES = winter_rules(40);
constexpr PRESET_RULES MEXICAN_RULES = winter_rules(70);
constexpr PRESET_RULES VENEZUELAN_RULES = winter_rules(60);

// Trades until the end of the year.
void set_winter_dates(LEAGUE* league, const PRESET_LEAGUE&, int32_t start_year)
{
    // The preset goes unnamed because it is not needed, but the signature has to fit
    // PRESET_VALUES. A start year of 2013 gives 30 December 2013.
    set_preset_date(&league->trade_deadline_date, start_year, 12, 30);
}

// Trades and call-ups until the end of the year.
void set_winter_dates_with_call_ups(LEAGUE* league, const PRESET_LEAGUE& preset, int32_t start_year)
{
    set_winter_dates(league, preset, start_year);
    set_preset_date(&league->roster_expand_date, start_year, 12, 30);
}

// The types must fit the start members of PRESET_LEAGUE, because a narrowing conversion inside
// braces does not compile.
struct OPENING {
    int32_t month;
    int32_t day;
    uint16_t weekday;
};

constexpr PRESET_LEAGUE winter(const char* name, const char* abbr, int32_t id, const char* nation,
                               std::span<const PRESET_SUB_LEAGUE> sub_leagues, OPENING opening, uint16_t games,
                               bool balanced, PRESET_VALUES dates, const PRESET_RULES* rules,
                               bool split_season = false)
{
    // No parent league is named, so that member keeps its default, unlike in the minor leagues.
    // The dates function takes the place of the one the minor leagues share.
    return {.name = name, .abbr = abbr, .league_id = id, .level = WINTER, .nation = nation,
            .sub_leagues = sub_leagues, .start_month = opening.month, .start_day = opening.day,
            .start_weekday = opening.weekday, .games_per_team = games, .balanced = balanced,
            .set_values = dates, .rules = rules, .split_season = split_season};
}

// The weekday counts from 1 for Sunday, so {10, 18, 6} is the Friday between 18 and 24 October. In
// the two balanced leagues a club has five opponents, and the games divide evenly: 50 / 5 = 10 and
// 40 / 5 = 8. With seven opponents, 62 and 68 do not.
constexpr PRESET_LEAGUE LEAGUES[] = {
    winter("Dominican Winter League", "DOM", 61, "Dominican Republic", DOMINICAN_SUB_LEAGUES, {10, 18, 6}, 50,
           true, set_winter_dates_with_call_ups, &DOMINICAN_RULES),
    winter("Puerto Rican Winter League", "PUE", 62, "Puerto Rico", PUERTO_RICAN_SUB_LEAGUES, {11, 12, 3}, 40,
           true, set_winter_dates_with_call_ups, &PUERTO_RICAN_RULES),
    winter("Venezuelan Winter League", "VEN", 63, "Venezuela", VENEZUELAN_SUB_LEAGUES, {10, 5, 5}, 62, false,
           set_winter_dates, &VENEZUELAN_RULES),
    winter("Mexican Winter League", "MXW", 64, "Mexico", MEXICAN_SUB_LEAGUES, {10, 7, 2}, 68, false,
           set_winter_dates, &MEXICAN_RULES, true),
};

}  // namespace

std::span<const PRESET_LEAGUE> preset_winter_league_tables() { return LEAGUES; }
