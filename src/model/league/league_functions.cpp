#include "model/league/league_functions.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team_actions.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/txt_file_cache.h"

namespace {

constexpr int32_t DEFAULT_ROSTER_LIMIT = 25;
constexpr int32_t EXTRA_ROUNDS = 20;

LEAGUE* live_league(const WORLD* world, int32_t index)
{
    auto* league = static_cast<LEAGUE*>(world->leagues.get(index));
    return league && !league->deleted ? league : nullptr;
}

int32_t live_league_count(const WORLD* world)
{
    int32_t count = 0;
    for (int32_t i = 0; i < world->leagues.count; ++i)
        count += live_league(world, i) ? 1 : 0;
    return count;
}

constexpr int16_t RESET_MORALE = 100;  // the morale of level 60

void heal(PLAYER* player)
{
    player->injury_text.set("");
    player->injury_is_injured = 0;
    player->injury_dtd_injury = 0;
    player->injury_career_ending = 0;
    player->injury_dl_left = 0;
    player->injury_left = 0;
    player->injury_id = 0;
    player->dtd_injury_effect = 0;
    player->injury_pending_days = 0;
    player->injury_pending_id = 0;
    player->injury_pending_career_ending = 0;
    player->injury_pending_dtd = 0;
    player->injury_pending_dtd_effect = 0;
    player->injury_length = 0;
    player->injury_setbacks = 0;
}

void rest(PLAYER* player)
{
    std::fill(std::begin(player->fatigue_pitches), std::end(player->fatigue_pitches), uint16_t(0));
    player->fatigue_spare = 0;
    player->fatigue_points = 0;
    player->fatigue_played_today = 0;
}

void erase_service_time(PLAYER* player)
{
    player->mlb_service_years = 0;
    player->secondary_service_years = 0;
    player->pro_service_years = 0;
    player->mlb_service_days = 0;
    player->secondary_service_days = 0;
    player->pro_service_days = 0;
    player->mlb_service_days_this_year = 0;
    player->secondary_service_days_this_year = 0;
    player->pro_service_days_this_year = 0;
    player->options_used = 0;
    player->option_used_this_year = 0;
    player->experience = 0;
}

constexpr int32_t FREE_AGENT_DRAFT_ROUNDS = 20;
constexpr int32_t EVENT_INAUGURAL_DRAFT = 1;
constexpr int32_t EVENT_FREE_AGENT_DRAFT = 28;

const ASSOCIATION* association_of(const WORLD* world, const LEAGUE& league)
{
    if (league.association_id <= 0 || league.association_id > world->associations.count)
        return nullptr;
    return static_cast<const ASSOCIATION*>(world->associations.get(league.association_id - 1));
}

}  // namespace

LEAGUE_DELETE_RESULT delete_league_of_game(DATABASE* database, int32_t league_id, int32_t* selected)
{
    WORLD* world = database ? database->world : nullptr;
    const LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league || league->deleted)
        return LEAGUE_DELETE_RESULT::NO_LEAGUE;
    if (live_league_count(world) < 2)
        return LEAGUE_DELETE_RESULT::ONLY_LEAGUE;
    database->delete_league(league_id, false);
    int32_t last = 0;
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (const LEAGUE* remaining = live_league(world, i))
            last = remaining->league_id;
    current_league_id = last;
    if (selected)
        *selected = last;
    return LEAGUE_DELETE_RESULT::DELETED;
}

int32_t inaugural_draft_rounds(const LEAGUE& league)
{
    const int32_t limit = league.rules_active_roster_limit ? league.rules_active_roster_limit : DEFAULT_ROSTER_LIMIT;
    PTRARRAY teams;
    league.get_teams(&teams, true);
    int32_t largest = 0;
    for (int32_t i = 0; i < teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(teams.get(i)))
            largest = std::max(largest, 1 + team->count_affiliates());
    const int32_t rounds = largest * limit;
    return rounds == league.rules_active_roster_limit ? rounds + EXTRA_ROUNDS : rounds;
}

uint8_t draft_pool_pitcher_role(uint8_t role, int32_t grade)
{
    if (role == ROLE_STARTER || (role == ROLE_CLOSER && grade < STARTER_GRADE))
        return role;
    return grade >= STARTER_GRADE ? ROLE_STARTER : ROLE_RELIEVER;
}

void forbid_ai_roster_moves(const LEAGUE& league)
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(teams.get(i)))
            team->prevent_any_moves = 1;
}

void allow_ai_roster_moves(DATABASE* database, const LEAGUE& league)
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (!team)
            continue;
        team->prevent_any_moves = 0;
        for (const int32_t affiliate_id : team->affiliates)
            if (TEAM* affiliate = affiliate_id > 0 && database ? database->get_team(affiliate_id) : nullptr)
                affiliate->prevent_any_moves = 0;
    }
}

int32_t schedule_free_agent_draft(DATABASE* database, LEAGUE* league)
{
    WORLD* world = database ? database->world : nullptr;
    if (!world || !league)
        return 0;
    // A shared draft runs in every league of the association.
    const ASSOCIATION* association = association_of(world, *league);
    PTRARRAY leagues;
    if (association)
        association->get_leagues(&leagues);
    else
        leagues.add(league);
    const std::string prefix = association ? association->abbreviation.c_str() : league->abbr.c_str();
    const std::string event = prefix + " Free Agent Draft";
    int32_t scheduled = 0;
    for (int32_t i = 0; i < leagues.count; ++i) {
        auto* drafting = static_cast<LEAGUE*>(leagues.get(i));
        DRAFT* draft = drafting ? drafting->free_agent_draft : nullptr;
        if (!draft)
            continue;
        draft->draft_type = DRAFT_TYPE_FREE_AGENT;
        draft->rounds = FREE_AGENT_DRAFT_ROUNDS;
        draft->league_id = drafting->league_id;
        draft->started = 0;
        draft->finished = 0;
        drafting->next_draft_type = DRAFT_TYPE_FREE_AGENT;
        draft->create_random_draft_order();
        drafting->show_draft_pool = 1;
        world->mark_events_done(drafting->league_id, EVENT_FREE_AGENT_DRAFT);
        world->add_event(world->current_date, EVENT_FREE_AGENT_DRAFT, drafting->league_id, event.c_str());
        delete_txt_file(TXT_LEAGUE_DRAFT_LOG, drafting->league_id, 0);
        ++scheduled;
    }
    return scheduled;
}

bool league_draft_pending(WORLD* world, int32_t league_id)
{
    if (!world)
        return false;
    for (const int32_t type : {EVENT_INAUGURAL_DRAFT, EVENT_FREE_AGENT_DRAFT})
        if (world->is_event_today(false, league_id, type) || world->is_event_upcoming(type, league_id, 0))
            return true;
    return false;
}

void reset_all_players(DATABASE* database, PLAYER_RESET reset)
{
    for (int32_t i = 0; database && i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player)
            continue;
        switch (reset) {
        case PLAYER_RESET::INJURIES:
            heal(player);
            break;
        case PLAYER_RESET::FATIGUE:
            rest(player);
            break;
        case PLAYER_RESET::MORALE:
            player->morale = RESET_MORALE;
            player->morale_player_performance = 0;
            player->morale_team_performance = 0;
            player->morale_team_transactions = 0;
            player->morale_player_role = 0;
            break;
        case PLAYER_RESET::COMPENSATION:
            if (player->free_agent)
                player->free_agent_type = 0;
            break;
        case PLAYER_RESET::SERVICE_TIME:
            erase_service_time(player);
            break;
        }
    }
}

int32_t take_control_of_league_teams(DATABASE* database, const LEAGUE& league, HUMAN_MANAGER* manager)
{
    if (!database || !manager || manager->deleted || manager->retired)
        return 0;
    PTRARRAY teams;
    league.get_teams(&teams, true);
    int32_t taken = 0;
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (!team || team->deleted)
            continue;
        if (team->human_id != 0 && team->human_id != manager->id) {
            team->fire_general_manager();
            for (int32_t m = 0; m < database->human_managers.count; ++m) {
                auto* other = static_cast<HUMAN_MANAGER*>(database->human_managers.get(m));
                if (other && other != manager && other->team_id == team->team_id)
                    other->make_free_agent();
            }
        }
        team->human_team = 1;
        team->human_id = manager->id;
        ++taken;
    }
    return taken;
}

void release_all_teams_to_computer(DATABASE* database)
{
    if (!database)
        return;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        if (!team)
            continue;
        team->prevent_any_moves = 0;
        // A club the computer ran keeps its own general manager.
        if (team->human_team || team->human_id != 0)
            release_team_to_computer(*team);
    }
    for (int32_t m = 0; m < database->human_managers.count; ++m)
        if (auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(m)))
            manager->make_free_agent();
}
