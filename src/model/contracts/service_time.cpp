// A player's rights in contract matters: his major league service years
// against the league's arbitration and free-agency minimums, and the share
// of players one year short of arbitration who reach it early.

#include <algorithm>
#include <utility>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

uint32_t service_time_generation = 0;

bool LEAGUE::is_pre_arbitration(const PLAYER* player) const
{
    if (!player)
        return false;
    const int32_t a = rules_salary_arbitration_minimum_years;
    const int32_t f = rules_fa_minimum_years;
    const int32_t y = player->mlb_service_years;
    if (a == 0)
        return f > 0 && y < f;
    return f != 0 && y < a;
}

bool LEAGUE::is_free_agent_eligible(const PLAYER* player) const
{
    return player && rules_fa_minimum_years > 0 && player->mlb_service_years >= rules_fa_minimum_years;
}

bool LEAGUE::is_arbitration_eligible(const PLAYER* player) const
{
    const int32_t a = rules_salary_arbitration_minimum_years;
    const int32_t f = rules_fa_minimum_years;
    if (!player || a == 0 || f == 0)
        return false;
    const int32_t y = player->mlb_service_years;
    if (a <= y && y < f)
        return true;
    // The ranking belongs to the league; a const question may still build it.
    return y == a - 1 && const_cast<LEAGUE*>(this)->is_early_arbitration_eligible(player, false);
}

void LEAGUE::forget_early_arbitration_ranking()
{
    early_arbitration_ids.clear();
    early_arbitration_rules = -1;
}

bool LEAGUE::is_early_arbitration_eligible(const PLAYER* player, bool any_time)
{
    if (!current_database)
        return false;
    WORLD* world = current_database->world;
    if (!any_time && (league_state != LEAGUE_STATE_OFFSEASON || !world ||
                      !world->is_event_upcoming(LEAGUE_EVENT_FREE_AGENCY_FILING, league_id, 0)))
        return false;
    const int32_t a = rules_salary_arbitration_minimum_years;
    if (!player || player->mlb_service_years != a - 1)
        return false;

    // The ranking only moves with the day, the season, the rules and the
    // service figures: build it once for all of them.
    const CALENDAR_DATE today = world ? world->current_date : CALENDAR_DATE();
    const int32_t rules = a * 2 + (cba_2012_rules ? 1 : 0);
    if (early_arbitration_rules != rules || early_arbitration_season != season_year ||
        early_arbitration_generation != service_time_generation || !early_arbitration_date.equals(today)) {
        std::vector<std::pair<int32_t, int32_t>> ranking;  // (service days, id)
        const PTRARRAY& active = current_database->active_players;
        for (int32_t i = 0; i < active.count; ++i) {
            const auto* p = static_cast<const PLAYER*>(active.get(i));
            if (!p || p->retired || p->deleted || p->mlb_service_years != a - 1 ||
                p->mlb_service_days_this_year <= 0 || !p->has_batting_line(season_year, -1, league_id))
                continue;
            ranking.emplace_back(p->mlb_service_days, p->id);
        }
        std::sort(ranking.begin(), ranking.end(), [](const auto& x, const auto& y) { return x > y; });
        const int32_t n = static_cast<int32_t>(ranking.size());
        const int32_t c = round_to_int(n * (cba_2012_rules ? 0.22 : 0.17));
        // The first c + 1 qualify, and every later one tied with position c.
        early_arbitration_ids.clear();
        int32_t remembered = 0;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t key = ranking[static_cast<size_t>(i)].first;
            if (i > c && key < remembered)
                break;
            if (i >= c && remembered == 0)
                remembered = key;
            early_arbitration_ids.push_back(ranking[static_cast<size_t>(i)].second);
        }
        std::sort(early_arbitration_ids.begin(), early_arbitration_ids.end());
        early_arbitration_rules = rules;
        early_arbitration_season = season_year;
        early_arbitration_generation = service_time_generation;
        early_arbitration_date = today;
    }
    return std::binary_search(early_arbitration_ids.begin(), early_arbitration_ids.end(), player->id);
}

bool LEAGUE::will_be_free_agent(const PLAYER* player) const
{
    const int32_t f = rules_fa_minimum_years;
    if (!player || f == 0)
        return false;
    const int32_t y = player->mlb_service_years;
    if (y >= f)
        return true;
    if (y != f - 1 || league_state >= LEAGUE_STATE_PLAYOFFS)
        return false;
    const int32_t d = rules_min_service_days;
    // A league without service days gives nobody his missing year.
    if (d <= 0)
        return false;
    const int32_t missing = d - (player->mlb_service_days % d);
    if (d - player->mlb_service_days_this_year < missing)
        return false;
    WORLD* world = current_database ? current_database->world : nullptr;
    const LEAGUE_EVENT* end = world ? world->find_event(league_id, LEAGUE_EVENT_REGULAR_SEASON_ENDS) : nullptr;
    if (!end)
        return false;
    return end->start_date.days_since(world->current_date) >= missing;
}
