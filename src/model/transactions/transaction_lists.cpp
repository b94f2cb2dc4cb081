/*
 * Builds the player, coach and signing lists for a league's transaction pages by walking the
 * database or the league's own arrays and keeping the entries that pass each filter. The
 * collectors that fill a caller's array do nothing when it is null, and otherwise empty it first,
 * so results never pile up between calls. Demands work in steps: refresh_listed_demands stores a
 * figure in each player's draft_demand, which keep_minor_league_demands and
 * compare_players_by_contract_demand then read, so the refresh has to come first and again
 * whenever the team changes.
 */
#include "model/transactions/transaction_lists.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_trans.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "platform/ptrarray.h"

namespace {

// The limit itself is outside the window: a signing 119 days old is listed, one 120 days old is
// not.
constexpr int32_t RECENT_SIGNING_DAYS = 120;
constexpr uint8_t TRANSACTION_FREE_AGENT_SIGNING = 0;
constexpr uint8_t TRADING_BLOCK = 2;

// A league directly under the page's league that is no feeder's draft
// league: its minor leaguers count with "Include minor leaguers".
bool is_minor_league_of(DATABASE& database, int32_t league_id, const LEAGUE& league)
{
    // Id 0 means the player is in no league, so there is nothing to look up.
    if (league_id == 0)
        return false;
    const LEAGUE* own = database.get_league(league_id);
    return own && own->parent_league_id == league.league_id && own->feeding_league_id == 0;
}

}  // namespace

bool shown_in_transaction_lists(const PLAYER& player)
{
    return !player.deleted && !player.hidden;
}

// With include_retired the walk covers all players and also takes those who merely have statistics
// in the league; without it only active players are read, and past statistics don't count.
void collect_league_players(DATABASE& database, const LEAGUE& league, bool include_retired,
                            bool include_minor_leaguers, PTRARRAY* out)
{
    if (!out)
        return;
    out->remove_all();
    const int32_t id = league.league_id;
    if (include_retired) {
        for (int32_t i = 0; i < database.players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database.players.data[i]);
            if (!player || !shown_in_transaction_lists(*player))
                continue;
            const bool taken = player->league_id == id || player->has_stats_in_league_cached(&league) ||
                               (include_minor_leaguers && is_minor_league_of(database, player->league_id, league));
            // Being in an international complex overrides a match on league or statistics unless
            // minor leaguers are wanted.
            if (!taken || (player->is_in_international_complex() && !include_minor_leaguers))
                continue;
            out->add(player);
        }
        return;
    }
    for (int32_t i = 0; i < database.active_players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database.active_players.data[i]);
        if (!player || !shown_in_transaction_lists(*player))
            continue;
        if (player->is_in_international_complex() && !include_minor_leaguers)
            continue;
        // A free agent may no longer carry this league's id, so his last league places him here.
        if (player->league_id == id || (player->last_league_id == id && player->free_agent) ||
            (include_minor_leaguers && is_minor_league_of(database, player->league_id, league)))
            out->add(player);
    }
}

void collect_trading_block(DATABASE& database, const LEAGUE& league, PTRARRAY* out)
{
    if (!out)
        return;
    out->remove_all();
    for (int32_t i = 0; i < database.active_players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database.active_players.data[i]);
        if (!player || !shown_in_transaction_lists(*player) || player->league_id == 0 ||
            player->trade_status != TRADING_BLOCK)
            continue;
        if (player->league_id == league.league_id) {
            out->add(player);
            continue;
        }
        // Players of a child league count here without an option, and feeder leagues are not
        // screened out as they are in is_minor_league_of.
        const LEAGUE* parent = get_parent_league(player->league_id, &database);
        if (parent && parent->league_id == league.league_id)
            out->add(player);
    }
}

void collect_free_agents_by_name(const LEAGUE& league, PTRARRAY* out)
{
    if (!out)
        return;
    out->remove_all();
    PTRARRAY all(64);
    league.get_free_agents(&all);
    for (int32_t i = 0; i < all.count; ++i) {
        auto* player = static_cast<PLAYER*>(all.data[i]);
        if (player && shown_in_transaction_lists(*player))
            out->add(player);
    }
    out->sort(&compare_persons_by_name, nullptr);
}

// Overwrites draft_demand on the shared player objects, so the figures hold for one team at a
// time.
void refresh_listed_demands(PTRARRAY& players, int32_t team_id)
{
    for (int32_t i = 0; i < players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(players.data[i]))
            player->draft_demand = player->get_expected_salary(team_id);
}

void keep_minor_league_demands(PTRARRAY* players)
{
    if (!players)
        return;
    // Walks backwards so that a removal shifts only entries already checked. Null entries go too,
    // and a demand of zero or less stays.
    for (int32_t i = players->count - 1; i >= 0; --i) {
        const auto* player = static_cast<const PLAYER*>(players->data[i]);
        if (!player || player->draft_demand > 0)
            players->remove_at(i);
    }
}

void collect_upcoming_free_agents(const LEAGUE& league, PTRARRAY* out)
{
    if (!out)
        return;
    out->remove_all();
    PTRARRAY teams(32);
    league.get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.data[t]);
        if (!team)
            continue;
        // Rebuilds the team's own player_list, so whatever order or content it had before this
        // call is lost.
        team->build_organization_list();
        for (int32_t i = 0; i < team->player_list.count; ++i) {
            auto* player = static_cast<PLAYER*>(team->player_list.data[i]);
            if (!player || !shown_in_transaction_lists(*player) || player->contract_extension.years != 0)
                continue;
            // Exactly one year must remain: 3 years with current_year 2 gives 1 and passes, while
            // current_year 1 gives 2 and is skipped.
            if (player->contract.years - player->contract.current_year != 1 || !league.will_be_free_agent(player))
                continue;
            out->add(player);
        }
    }
}

// Puts the highest demand first and settles equal demands by name. Comparing instead of
// subtracting avoids overflow on large salaries.
int compare_players_by_contract_demand(const void* a, const void* b, void*)
{
    const auto* x = static_cast<const PLAYER*>(a);
    const auto* y = static_cast<const PLAYER*>(b);
    if (x->draft_demand != y->draft_demand)
        return x->draft_demand > y->draft_demand ? -1 : 1;
    return compare_persons_by_name_in_list(x, y, 0);
}

void collect_available_personnel(DATABASE& database, PTRARRAY* out)
{
    if (!out)
        return;
    out->remove_all();
    for (int32_t i = 0; i < database.coaches.count; ++i) {
        auto* coach = static_cast<COACH*>(database.coaches.data[i]);
        if (coach && !coach->deleted && !coach->retired && coach->team_id == 0)
            out->add(coach);
    }
}

std::vector<RECENT_SIGNING> collect_recent_signings(DATABASE& database, const LEAGUE& league,
                                                    const CALENDAR_DATE& today)
{
    std::vector<RECENT_SIGNING> rows;
    // Reads from the end of the log, so later entries come first. Old lines are skipped rather
    // than ending the loop, so the log need not be in date order.
    for (int32_t i = league.transactions.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const LEAGUE_TRANS*>(league.transactions.data[i]);
        if (!line || line->type != TRANSACTION_FREE_AGENT_SIGNING ||
            today.days_since(line->date) >= RECENT_SIGNING_DAYS)
            continue;
        const PLAYER* player = database.get_player(line->player_id);
        if (!player || !database.get_team(line->team_id))
            continue;
        // The value comes from the contract the player holds now, not from the log line, so two
        // signings of one player within the window show the same total and years.
        const int64_t total = player->contract.get_total_value();
        if (total <= 0)
            continue;
        rows.push_back({line->date, line->player_id, line->team_id, total, player->contract.years});
    }
    return rows;
}

// Whole-number division drops the remainder: 10,000,000 over 3 years gives 3,333,333. Zero or
// negative years give 0 instead of dividing.
int64_t annual_contract_value(int64_t total_value, int32_t years)
{
    return years > 0 ? total_value / years : 0;
}
