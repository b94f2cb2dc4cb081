// The organisation tree: adopting and releasing affiliates, the step up to the
// next higher team, the organisation's calendar tests and the scouting
// director's reports of a human team.

#include <algorithm>
#include <span>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/free_agency_day.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/team/opening_days.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

TEAM* find_team(int32_t team_id)
{
    if (team_id <= 0 || current_database == nullptr)
        return nullptr;
    return current_database->get_team(team_id);
}

const LEAGUE* find_league(int32_t league_id)
{
    if (current_database == nullptr || current_database->world == nullptr)
        return nullptr;
    return current_database->world->get_league(league_id);
}

// Every player of the team's roster list and every coach working for the team
// join the organisation of the top team given.
void move_people_to_organization(TEAM* team, int32_t organization_id)
{
    team->build_roster_list();
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team->player_list.get(i));
        if (player)
            player->organization_id = organization_id;
    }
    if (current_database == nullptr)
        return;
    const PTRARRAY& coaches = current_database->coaches;
    for (int32_t i = 0; i < coaches.count; ++i) {
        auto* coach = static_cast<COACH*>(coaches.get(i));
        if (coach && coach->team_id == team->team_id)
            coach->organization_id = organization_id;
    }
}

// The same league strength get_affiliate_list leaves in its affiliates.
double league_strength(int32_t league_id)
{
    const LEAGUE* league = find_league(league_id);
    if (league == nullptr)
        return 0.0;
    return league->ml_equivalencies_avg + league->ml_equivalencies_hr + league->ml_equivalencies_bb;
}

int compare_affiliate_items(const void* a, const void* b, void*)
{
    return compare_affiliates(static_cast<const TEAM*>(a), static_cast<const TEAM*>(b));
}

// A season of the event's league opens today.
bool opens_season_today(const WORLD& world, const LEAGUE_EVENT* event)
{
    return event && !event->deleted && !event->event_over && event->type == LEAGUE_EVENT_REGULAR_SEASON_BEGINS &&
           event->start_date.equals(world.current_date);
}

// One of the leagues (0 stands for any) is the event's.
bool names_event_league(int32_t event_league_id, std::span<const int32_t> leagues)
{
    for (int32_t league_id : leagues)
        if (league_id == 0 || event_league_id == league_id)
            return true;
    return false;
}

// True when today is opening day of one of the leagues.
bool has_opening_day_today(const WORLD& world, std::span<const int32_t> leagues)
{
    for (int32_t i = 0; i < world.league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world.league_events.get(i));
        if (opens_season_today(world, event) && names_event_league(event->league_id, leagues))
            return true;
    }
    return false;
}

// The leagues of the events that open a season today, in the events' order,
// gathered under an open steady scope for the world they were walked in.
struct STEADY_OPENINGS {
    uint32_t serial = 0;        // the last scope opened
    uint32_t open = 0;          // the open outermost scope, 0 for none
    uint32_t gathered_for = 0;  // the scope the leagues were gathered in
    const WORLD* world = nullptr;
    std::vector<int32_t> leagues;
};

STEADY_OPENINGS& steady_openings()
{
    static STEADY_OPENINGS openings;
    return openings;
}

// The leagues opening today, walked once a scope; null with no scope open.
const std::vector<int32_t>* steady_opening_leagues(const WORLD& world)
{
    STEADY_OPENINGS& s = steady_openings();
    if (s.open == 0)
        return nullptr;
    if (s.gathered_for != s.open || s.world != &world) {
        s.leagues.clear();
        for (int32_t i = 0; i < world.league_events.count; ++i) {
            const auto* event = static_cast<const LEAGUE_EVENT*>(world.league_events.get(i));
            if (opens_season_today(world, event))
                s.leagues.push_back(event->league_id);
        }
        s.gathered_for = s.open;
        s.world = &world;
    }
    return &s.leagues;
}

}  // namespace

void TEAM::add_affiliate(int32_t affiliate_id, bool adopt)
{
    for (int32_t id : affiliates) {
        if (id == affiliate_id)
            return;
    }
    for (int32_t& slot : affiliates) {
        if (slot == 0) {
            slot = affiliate_id;
            break;
        }
    }
    if (!adopt)
        return;
    TEAM* affiliate = find_team(affiliate_id);
    if (affiliate == nullptr || affiliate == this)
        return;
    affiliate->parent_team_id = team_id;
    move_people_to_organization(affiliate, team_id);
}

void TEAM::remove_affiliate(int32_t affiliate_id, bool release)
{
    for (int32_t& slot : affiliates) {
        if (slot == affiliate_id)
            slot = 0;
    }
    if (!release)
        return;
    TEAM* affiliate = find_team(affiliate_id);
    if (affiliate == nullptr || affiliate == this)
        return;
    affiliate->parent_team_id = 0;
    move_people_to_organization(affiliate, affiliate->team_id);
}

bool TEAM::is_lowest_affiliate() const
{
    const TEAM* parent = parent_team_id != 0 ? find_team(parent_team_id) : nullptr;
    if (parent == nullptr)
        return false;
    return parent->get_lowest_affiliate() == this;
}

TEAM* TEAM::get_next_higher_team() const
{
    TEAM* parent = parent_team_id != 0 ? find_team(parent_team_id) : nullptr;
    if (parent == nullptr)
        return nullptr;
    PTRARRAY list(TEAM_AFFILIATE_SLOTS + 1);
    parent->get_affiliate_list(&list);
    parent->team_sort_value = league_strength(parent->league_id);
    list.add(parent);
    list.sort(compare_affiliate_items);
    for (int32_t i = list.count - 1; i >= 0; --i) {
        auto* team = static_cast<TEAM*>(list.get(i));
        if (team && team->level < level)
            return team;
    }
    return nullptr;
}

bool TEAM::organization_in_regular_season() const
{
    const LEAGUE* own = find_league(league_id);
    if (own && own->league_state == 2)
        return true;
    for (int32_t id : affiliates) {
        const TEAM* affiliate = id > 0 ? find_team(id) : nullptr;
        const LEAGUE* league = affiliate ? find_league(affiliate->league_id) : nullptr;
        if (league && league->league_state == 2)
            return true;
    }
    return false;
}

bool TEAM::organization_has_opening_day_today() const
{
    if (current_database == nullptr || current_database->world == nullptr)
        return false;
    const WORLD& world = *current_database->world;
    // Under a steady scope most days open no season at all: no level of the
    // organisation is looked up then.
    const std::vector<int32_t>* opening = steady_opening_leagues(world);
    if (opening && opening->empty())
        return false;
    // The leagues of the organisation are asked in one walk over the
    // events: an event of any of them answers as the walk for that league
    // alone would.
    int32_t leagues[1 + TEAM_AFFILIATE_SLOTS];
    int32_t count = 0;
    leagues[count++] = league_id;
    for (int32_t id : affiliates)
        if (const TEAM* affiliate = id > 0 ? find_team(id) : nullptr)
            leagues[count++] = affiliate->league_id;
    const std::span<const int32_t> organisation(leagues, size_t(count));
    if (!opening)
        return has_opening_day_today(world, organisation);
    return std::any_of(opening->begin(), opening->end(),
                       [&](int32_t event_league_id) { return names_event_league(event_league_id, organisation); });
}

STEADY_OPENING_DAYS::STEADY_OPENING_DAYS()
{
    STEADY_OPENINGS& s = steady_openings();
    outermost = open_outermost_scope(s.serial, s.open);
}

STEADY_OPENING_DAYS::~STEADY_OPENING_DAYS()
{
    if (outermost)
        steady_openings().open = 0;
}

void TEAM::refresh_director_scouting_reports()
{
    if (current_database == nullptr || current_database->world == nullptr)
        return;
    if (!current_database->world->settings.complete_scouting || !human_team)
        return;
    const int32_t director_id = get_scouting_director();
    if (director_id <= 0 || current_database->get_coach(director_id) == nullptr)
        return;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(players.get(i));
        if (player == nullptr || player->retired)
            continue;
        SCOUTING_REPORT* report = current_database->find_scouting_report(director_id, player->id);
        if (report) {
            SCOUTING_REPORT::update_report(report, false);
            continue;
        }
        report = new SCOUTING_REPORT();
        report->player_id = player->id;
        report->scout_id = director_id;
        current_database->add_scouting_report(report);
        SCOUTING_REPORT::scout_player(player->id, report, director_id, false);
    }
}
