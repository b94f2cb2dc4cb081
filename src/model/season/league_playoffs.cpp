#include "model/league/league.h"

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/league/league_event.h"
#include "model/league/standings.h"
#include "model/season/league_offseason.h"
#include "model/season/playoff_series.h"
#include "model/season/playoffs.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/world.h"

namespace {

constexpr int32_t DEFAULT_FINAL_LENGTH = 7;

std::vector<TEAM*> teams_of(const LEAGUE* league)
{
    PTRARRAY teams;
    league->get_teams(&teams, true);
    std::vector<TEAM*> list;
    for (int32_t i = 0; i < teams.count; ++i)
        list.push_back(static_cast<TEAM*>(teams.get(i)));
    return list;
}

ASSOCIATION* association_of(const LEAGUE* league)
{
    if (league->association_id <= 0 || !current_database)
        return nullptr;
    return current_database->get_association(league->association_id);
}

// The winner of the last series of the highest round once every series is
// decided; 0 while one is open or there is none.
int32_t decided_champion(const LEAGUE* league)
{
    const PLAYOFF_SERIES* final_series = nullptr;
    for (int32_t i = 0; i < league->playoff_series.count; ++i) {
        auto* series = static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(i));
        if (!series)
            continue;
        if (!series->finished)
            return 0;
        if (!final_series || series->round >= final_series->round)
            final_series = series;
    }
    return final_series ? final_series->winner : 0;
}

// Every member league has played its regular season out and knows its
// champion, unless it holds no playoffs of its own.
bool members_ready_for_playoffs(const ASSOCIATION* association, WORLD* world)
{
    PTRARRAY leagues;
    association->get_leagues(&leagues);
    for (int32_t i = 0; i < leagues.count; ++i) {
        const LEAGUE* member = static_cast<const LEAGUE*>(leagues.get(i));
        if (member->league_state < LEAGUE_STATE_REGULAR_SEASON || !world->regular_season_over(member->league_id))
            return false;
        if (member->champion_team_id <= 0 && !member->playoffs_disabled)
            return false;
    }
    return true;
}

}  // namespace

bool LEAGUE::setup_playoffs()
{
    if (playoffs_disabled)
        return false;
    std::vector<TEAM*> order = teams_of(this);
    if (order.size() < 2 || !get_game_world())
        return false;
    calculate_standings(this);
    std::stable_sort(order.begin(), order.end(), standings_before_by_pct);
    int32_t length = round_best_of[0] ? round_best_of[0] : DEFAULT_FINAL_LENGTH;
    // A length the series formats do not know would never be decided.
    if (length != 1 && length != 3 && length != 5 && length != 7 && length != 9)
        length = DEFAULT_FINAL_LENGTH;
    clear_playoff_series();
    auto* series = new PLAYOFF_SERIES;
    series->best_of = static_cast<uint8_t>(length);
    series->team_id1 = order[0]->team_id;
    series->team_id0 = order[1]->team_id;
    playoff_series.add(series);
    schedule_series_games(length, default_series_format(length, 3), series->team_id1, series->team_id0);
    return true;
}

bool LEAGUE::record_title_winners()
{
    bool title_decided = playoffs_disabled != 0;
    if (!title_decided) {
        const int32_t champion = decided_champion(this);
        if (champion > 0 && champion_team_id <= 0)
            champion_team_id = champion;
        title_decided = champion_team_id > 0;
    }
    if (!title_decided)
        return false;
    WORLD* world = get_game_world();
    ASSOCIATION* association = association_of(this);
    if (!association || !world || association->disable_playoffs) {
        start_offseason();
        return true;
    }
    if (association->get_first_league() != this)
        return true;
    if (association->playoffs_running && association->champion_id == 0)
        association->record_title_winners();
    if (association->playoffs_running && association->champion_id > 0) {
        association->start_league_offseasons();
        association->playoffs_running = 0;
        return true;
    }
    if (association->playoffs_running || world->is_event_upcoming(LEAGUE_EVENT_OFFSEASON_STARTS, league_id, 0)
        || world->is_event_today(true, league_id, LEAGUE_EVENT_OFFSEASON_STARTS))
        return true;
    if (members_ready_for_playoffs(association, world) && !association->start_playoffs())
        association->start_league_offseasons();
    return true;
}

void LEAGUE::start_offseason()
{
    if (champion_team_id <= 0) {
        const int32_t champion = decided_champion(this);
        if (champion > 0)
            champion_team_id = champion;
    }
    // The calendar counts from the day it is laid out: once posted, a second
    // call before the offseason starts must not move it.
    WORLD* world = get_game_world();
    if (!world || world->is_event_upcoming(LEAGUE_EVENT_OFFSEASON_STARTS, league_id, 0))
        return;
    create_offseason_events(this, world);
}

PLAYOFF_SERIES* LEAGUE::find_playoff_series(int32_t team_id_a, int32_t team_id_b) const
{
    if (PLAYOFF_SERIES* series = find_series_between(playoff_series, team_id_a, team_id_b))
        return series;
    ASSOCIATION* association = association_of(this);
    return association ? association->find_playoff_series(team_id_a, team_id_b) : nullptr;
}

bool LEAGUE::team_in_playoffs(int32_t team_id) const
{
    if (series_list_holds_team(playoff_series, team_id))
        return true;
    ASSOCIATION* association = association_of(this);
    return association && association->team_in_playoffs(team_id);
}

TEAM* LEAGUE::get_team_by_wins_rank(int32_t rank) const
{
    // Will break ties of wins head to head; the standings order stands in.
    std::vector<TEAM*> order = teams_of(this);
    std::stable_sort(order.begin(), order.end(), [](const TEAM* a, const TEAM* b) {
        if (a->standing.w != b->standing.w)
            return a->standing.w > b->standing.w;
        return standings_before_by_pct(a, b);
    });
    if (rank < 1 || rank > static_cast<int32_t>(order.size()))
        return nullptr;
    return order[rank - 1];
}

TEAM* LEAGUE::get_wildcard_team(int32_t sub_league_index, int32_t number) const
{
    if (count_custom_qualifiers(this) > 0)
        return get_custom_wildcard_team(this, sub_league_index, number);
    // Without a custom table the wild cards are the best teams, by the
    // standings order, that do not lead their division.
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    if (!sub_league || number < 1)
        return nullptr;
    std::vector<TEAM*> pool;
    for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
        for (int32_t place = 2;; ++place) {
            TEAM* team = get_team_at_division_place(this, sub_league_index, d, place);
            if (!team)
                break;
            pool.push_back(team);
        }
    }
    std::stable_sort(pool.begin(), pool.end(), standings_before_by_pct);
    return number <= static_cast<int32_t>(pool.size()) ? pool[number - 1] : nullptr;
}

TEAM* LEAGUE::get_division_team_at_position(int32_t sub_league_index, int32_t division_index,
                                            int32_t position) const
{
    return get_team_at_division_place(this, sub_league_index, division_index, position);
}

bool LEAGUE::schedule_tie_breakers()
{
    // Will schedule the games between teams tied for a title.
    return false;
}
