// The yearly top prospects list of a top league and the farm-system rank
// it gives each organisation.

#include <cmath>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/award_news.h"
#include "model/player/player.h"
#include "model/season/league_farm_rankings.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t PROSPECT_AGE_LIMIT = 26;
constexpr int32_t PROSPECT_SERVICE_DAYS = 45;
constexpr int32_t LISTED_PROSPECTS = 100;

int32_t current_year()
{
    if (current_database && current_database->world)
        return current_database->world->current_date.year;
    return 0;
}

const LEAGUE* league_of(int32_t league_id)
{
    return current_database ? current_database->get_league(league_id) : nullptr;
}

int compare_prospects(const void* a, const void* b, void*)
{
    const auto* pa = static_cast<const PLAYER*>(a);
    const auto* pb = static_cast<const PLAYER*>(b);
    if (pa->values.talent_value != pb->values.talent_value)
        return pa->values.talent_value > pb->values.talent_value ? -1 : 1;
    if (pa->values.overall_value != pb->values.overall_value)
        return pa->values.overall_value > pb->values.overall_value ? -1 : 1;
    return pa->id < pb->id ? -1 : (pa->id > pb->id ? 1 : 0);
}

int compare_stored_rank(const void* a, const void* b, void*)
{
    uint16_t ra = static_cast<const PLAYER*>(a)->prospect_rank;
    uint16_t rb = static_cast<const PLAYER*>(b)->prospect_rank;
    return ra < rb ? -1 : (ra > rb ? 1 : 0);
}

int compare_scores(const void* a, const void* b, void*)
{
    int64_t ka = static_cast<const TEAM*>(a)->playoff_sort_key;
    int64_t kb = static_cast<const TEAM*>(b)->playoff_sort_key;
    return ka > kb ? -1 : (ka < kb ? 1 : 0);
}

}  // namespace

bool is_prospect(const PLAYER& player, int32_t year)
{
    CALENDAR_DATE new_year;
    new_year.set_date(1, year, 1);
    return player.date_of_birth.years_between(new_year) < PROSPECT_AGE_LIMIT
           && player.mlb_service_days < PROSPECT_SERVICE_DAYS;
}

// Until scouting reports carry a prospect value, prospects are ordered by
// talent, then by today's value, then by id; the rank value is the talent
// of the kind asked for (a pitcher's for kind 12 and up, or for a pitcher
// under kind 0).
void rank_prospects(PTRARRAY* list, int32_t, int32_t kind)
{
    if (!list)
        return;
    for (int32_t i = 0; i < list->count; ++i) {
        auto* p = static_cast<PLAYER*>(list->get(i));
        if (!p)
            continue;
        const bool pitching = kind >= 12 || (kind == 0 && p->position == 1);
        p->rank_value = pitching ? p->values.pitching_value_talent : p->values.talent_value;
    }
    list->sort(compare_prospects);
}

int32_t farm_system_points(int32_t place)
{
    int32_t extra = 0;
    if (place < 3)
        extra = 40;
    else if (place < 5)
        extra = 35;
    else if (place < 10)
        extra = 25;
    else if (place < 15)
        extra = 15;
    else if (place < 20)
        extra = 10;
    else if (place < 30)
        extra = 7;
    else if (place < 40)
        extra = 4;
    else if (place < 50)
        extra = 2;
    return extra + static_cast<int32_t>(std::lround((100 - place) / 5.0)) + 1;
}

void LEAGUE::rank_prospects()
{
    DATABASE* database = current_database;
    if (!database)
        return;
    const int32_t year = current_year();
    PTRARRAY list;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player || player->retired || player->deleted || player->team_id == 0)
            continue;
        const LEAGUE* own = league_of(player->league_id);
        if (!own || (own->league_id != league_id && own->parent_league_id != league_id))
            continue;
        // A feeder league's players keep what they have.
        if (own->feeding_league_id != 0)
            continue;
        player->prospect_rank = 0;
        if (is_prospect(*player, year))
            list.add(player);
    }
    ::rank_prospects(&list, season_year, 0);
    const bool creating = database == creation_database;
    for (int32_t i = 0; i < list.count; ++i) {
        auto* player = static_cast<PLAYER*>(list.get(i));
        player->prospect_rank = static_cast<uint16_t>(i + 1);
        if (i < LISTED_PROSPECTS && !creating) {
            std::string line = "Named the #" + std::to_string(i + 1) + " prospect in the " + abbr.c_str();
            player->add_history_line(line.c_str(), 0);
        }
    }
    send_top_prospects_news(&list, this);
}

int32_t LEAGUE::get_farm_system_rank(int32_t team_id)
{
    DATABASE* database = current_database;
    if (!database)
        return 0;
    const bool annually = !database->world || database->world->settings.top_prospect_list_mode == 0;
    const int32_t year = current_year();
    PTRARRAY pool;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player || player->retired || player->deleted || player->organization_id <= 0)
            continue;
        const TEAM* organisation = database->get_team(player->organization_id);
        if (!organisation || organisation->league_id != league_id || !is_prospect(*player, year))
            continue;
        if (annually && player->prospect_rank == 0)
            continue;
        pool.add(player);
    }
    if (annually)
        pool.sort(compare_stored_rank);
    else
        ::rank_prospects(&pool, season_year, 0);

    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t)
        static_cast<TEAM*>(teams.get(t))->playoff_sort_key = 0;
    for (int32_t i = 0; i < pool.count && i < LISTED_PROSPECTS; ++i) {
        auto* player = static_cast<PLAYER*>(pool.get(i));
        for (int32_t t = 0; t < teams.count; ++t) {
            auto* team = static_cast<TEAM*>(teams.get(t));
            if (team->team_id == player->organization_id)
                team->playoff_sort_key += farm_system_points(i);
        }
    }
    teams.sort(compare_scores);
    for (int32_t t = 0; t < teams.count; ++t)
        if (static_cast<TEAM*>(teams.get(t))->team_id == team_id)
            return t + 1;
    return 0;
}
