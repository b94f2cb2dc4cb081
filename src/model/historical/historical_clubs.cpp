// The club, park, division and playoff rules both readers of the historical
// Teams table follow.

#include "model/historical/historical_clubs.h"

#include <cstdlib>
#include <cstring>

#include "model/league/league.h"
#include "model/newgame/preset_leagues.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"

namespace {

constexpr const char* DIVISION_NAMES[HISTORICAL_DIVISION_SLOTS] = {"Eastern Division", "Central Division",
                                                                   "Western Division"};
constexpr const char* CANADIAN_CITIES[] = {"Toronto", "Montreal"};

}  // namespace

int32_t historical_division_slot(const char* code)
{
    // The match is exact and case-sensitive; a null code, "E" or a lower-case "c" falls through to
    // slot 0.
    if (code && std::strcmp(code, "C") == 0)
        return 1;
    if (code && std::strcmp(code, "W") == 0)
        return 2;
    return 0;
}

void set_historical_club_home(TEAM* team, WORLD* world)
{
    if (!world) {
        team->nation_id = 0;
        team->city_id = 0;
        return;
    }
    // The USA is set first and replaced on a match. The whole name is compared with the bare city,
    // so the nickname must already be split off.
    team->nation_id = world->get_usa_nation_id();
    for (const char* city : CANADIAN_CITIES)
        if (team->name.equals(city))
            team->nation_id = world->get_nation_id_by_name("Canada");
    // Looked up after the Canadian override, so that Toronto's city is searched for in Canada; a
    // nation that is not found leaves city 0.
    NATION* nation = world->get_nation(team->nation_id);
    team->city_id = nation && !team->name.is_empty() ? nation->get_city_id_by_name(team->name.c_str()) : 0;
}

void set_historical_park_factors(PARK* park, const char* factor_text)
{
    // atof gives 0 for text without a number, which ends as 0.5; "110" gives 210 / 200 = 1.05.
    const double factor = (std::atof(factor_text ? factor_text : "") + 100.0) / 200.0;
    park->avg = park->avg_l = park->avg_r = factor;
    park->d = park->t = factor;
    park->hr = park->hr_r = park->hr_l = factor;
}

void add_historical_divisions(SUB_LEAGUE* sub_league, const std::vector<TEAM*> (&slots)[HISTORICAL_DIVISION_SLOTS],
                              int32_t (&division_ids)[HISTORICAL_DIVISION_SLOTS])
{
    // The id of the last division the sub-league accepted. It moves on only after a successful
    // add, so ids have no gaps: with East empty and the other two filled, division_ids becomes -1,
    // 0, 1.
    int32_t d = -1;
    for (int32_t slot = 0; slot < HISTORICAL_DIVISION_SLOTS; ++slot) {
        division_ids[slot] = -1;
        if (slots[slot].empty())
            continue;
        auto* division = new DIVISION;
        division->id = d + 1;
        if (slot > 0 || !slots[1].empty() || !slots[2].empty())
            division->name.set(DIVISION_NAMES[slot]);
        for (TEAM* team : slots[slot])
            division->add_team_id(team->team_id);
        // A refused division still belongs to this function and is freed; its slot keeps -1 and
        // the next division reuses the id.
        if (!sub_league->divisions.add(division)) {
            delete division;
            continue;
        }
        division_ids[slot] = ++d;
    }
}

void set_historical_playoffs(LEAGUE* league, int32_t year)
{
    league->playoff_mode = preset_playoff_mode(*league);
    league->set_default_playoff_format();
    // The lengths from here on overwrite what the default format has just set, so they must follow
    // it: a two-round 1975 gets 7, then 5.
    if (league->playoff_rounds <= 2)
        league->round_best_of[0] = 7;
    if (year >= 1969 && year <= 1983)
        league->round_best_of[0] = 5;
    if (year == 1903 || (year >= 1919 && year <= 1921))
        league->round_best_of[0] = 9;
}
