// The players of the proposer's organisation who make a proposal work, and
// whether a club would take a player's salary on.

#include "model/contracts/trade_search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_actions.h"
#include "model/team/team.h"

// Tries out trades by putting one candidate at a time into a trial TRADE and keeping those that
// are valid and that the clubs evaluate well enough. find_deal_makers looks through the proposer's
// organisation for a player to add to a given trade, while field_shop_offers looks through other
// clubs for a return for one shopped player. Both copy the club's player list before the first
// evaluation, sort it by career value and run the evaluation last. would_take_player is the salary
// test of the first search.
bool TEAM::would_take_player(const PLAYER* player, int32_t salary)
{
    if (!player)
        return false;
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league || (league->parent_league_id == 0 && !league->rules_financials))
        return true;
    // Enough free budget settles it. With 500,000 free and a salary of 800,000 the club takes him
    // only if he fills a need.
    if (int64_t(compute_free_budget()) >= int64_t(salary))
        return true;
    return player_fills_need(player, 0, 0);
}

std::vector<PLAYER*> find_deal_makers(const TRADE& trade, TRADE_SEARCH_STEP_FN step, void* step_data)
{
    std::vector<PLAYER*> hits;
    DATABASE* database = current_database;
    TEAM* own = database ? database->get_team(trade.team_id[0]) : nullptr;
    TEAM* partner = database ? database->get_team(trade.team_id[1]) : nullptr;
    if (!own || !partner)
        return hits;
    // The working list is the team's: the evaluations below rebuild it, so
    // the candidates are taken out first.
    own->build_organization_list();
    std::vector<PLAYER*> candidates;
    candidates.reserve(size_t(own->player_list.count));
    for (int32_t i = 0; i < own->player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(own->player_list.get(i)); player && !player->deleted)
            candidates.push_back(player);
    // Lowest career value first, so the search stops with the least valuable players that suffice;
    // equal values keep their list order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const PLAYER* a, const PLAYER* b) { return a->values.career_value < b->values.career_value; });
    TRADE tried;
    const auto makes_it_work = [&](PLAYER* candidate) {
        if (candidate->trade_status == TRADE_STATUS_UNTOUCHABLE || partner->is_not_interested(candidate->id))
            return false;
        // One trial trade is reused, so it must be reset from the original each time or earlier
        // candidates would pile up in it.
        tried = trade;
        if (!tried.add_owned_player(candidate->id))
            return false;
        // Only given by the user: a player of the partner's organisation
        // would have gone to side 1.
        bool on_side_0 = false;
        for (int32_t slot = 0; slot < TRADE_PLAYERS_USED; ++slot)
            on_side_0 = on_side_0 || tried.player_id[0][slot] == candidate->id;
        // The order matters for cost and meaning: the trade must be valid and the salary welcome
        // before side 1, the partner, evaluates it. The looser form of is_valid leaves out the
        // strict player checks.
        return on_side_0 && tried.is_valid(false) &&
               partner->would_take_player(candidate, candidate->get_current_salary()) && tried.evaluate_trade(1) >= 1;
    };
    int32_t looked_at = 0;
    for (PLAYER* candidate : candidates) {
        if (makes_it_work(candidate))
            hits.push_back(candidate);
        // Counts every candidate looked at, also the rejected ones, so the callback keeps coming
        // through long stretches without a hit.
        if (step && ++looked_at % TRADE_SEARCH_STEP == 0)
            step(step_data);
        if (int32_t(hits.size()) >= TRADE_SEARCH_MOST_HITS)
            break;
    }
    return hits;
}

namespace {

constexpr int32_t SHOP_TALENT_AGE = 27;
constexpr int32_t SHOP_SAME_POSITION_YEARS = 5;
constexpr int32_t SHOP_REBUILDING_OLDEST = 29;
constexpr int32_t SHOP_WIN_NOW_YOUNGEST = 25;
constexpr double SHOP_WIN_NOW_SHARE = 0.8;
constexpr double SHOP_WINDOW_LOW = 0.8;
constexpr double SHOP_WINDOW_HIGH = 1.3;
constexpr int32_t FOCUS_WIN_NOW = 1;
constexpr int32_t FOCUS_REBUILDING = 2;

// Position 1 is told apart by role, so two such players with different roles are not the same
// position to shop_candidate_fits.
int32_t position_or_role(const PLAYER& player)
{
    return player.position == 1 ? int32_t(player.role) : int32_t(player.position);
}

}  // namespace

int32_t shop_value(const PLAYER& player)
{
    const int32_t talent = player.values.talent_value;
    const int32_t overall = player.values.overall_value;
    // At 24 with talent 60 and overall 45 the value is 60; at 27 the same player counts 45.
    return player.age < SHOP_TALENT_AGE && talent > overall ? talent : overall;
}

bool shop_candidate_fits(const PLAYER& shopped, const PLAYER& candidate, int32_t focus)
{
    const int32_t years_apart = std::abs(int32_t(candidate.age) - int32_t(shopped.age));
    // A like-for-like swap needs at least 5 years between the two: ages 25 and 29 are refused, 25
    // and 30 go on.
    if (position_or_role(candidate) == position_or_role(shopped) && years_apart < SHOP_SAME_POSITION_YEARS)
        return false;
    // 28 is the oldest age a rebuilding club accepts.
    if (focus == FOCUS_REBUILDING && candidate.age >= SHOP_REBUILDING_OLDEST)
        return false;
    // With talent 70 the bar is 56, so an overall of 56 passes and 55 does not, and he must be at
    // least 25.
    if (focus == FOCUS_WIN_NOW &&
        !(candidate.age >= SHOP_WIN_NOW_YOUNGEST &&
          candidate.values.overall_value >= std::lround(SHOP_WIN_NOW_SHARE * candidate.values.talent_value)))
        return false;
    const int32_t wanted = shop_value(shopped);
    const int32_t value = shop_value(candidate);
    // Both ends are excluded: for a wanted value of 50 the limits are 40 and 65, so 41 to 64 fit.
    return std::lround(SHOP_WINDOW_LOW * wanted) < value && value < std::lround(SHOP_WINDOW_HIGH * wanted);
}

std::vector<TEAM*> shop_partner_teams(const TEAM& own)
{
    std::vector<TEAM*> teams;
    DATABASE* database = current_database;
    const LEAGUE* own_league = database ? database->get_league(own.league_id) : nullptr;
    if (!own_league)
        return teams;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        // Leaves clubs with a parent team and those run by a human out of the search, along with
        // the shopping club itself.
        if (!team || team == &own || team->deleted || team->parent_team_id != 0 || team->human_team ||
            team->allstar_team)
            continue;
        const LEAGUE* league = database->get_league(team->league_id);
        if (!league || league->deleted)
            continue;
        // Trading across leagues needs the permission of both leagues; clubs of the same league
        // qualify without it.
        const bool across = own_league->rules_trades_other_leagues && league->rules_trading &&
                            league->rules_trades_other_leagues;
        if (team->league_id == own.league_id || across)
            teams.push_back(team);
    }
    return teams;
}

std::vector<PLAYER*> field_shop_offers(TEAM& own, const PLAYER& shopped, TRADE_SEARCH_STEP_FN step, void* step_data)
{
    std::vector<PLAYER*> offers;
    // A player outside the club's organisation cannot be offered, so the result is empty.
    if (shopped.organization_id != own.team_id)
        return offers;
    for (TEAM* partner : shop_partner_teams(own)) {
        // The evaluations rebuild the club's working list: its players are
        // taken out first.
        partner->build_organization_list();
        std::vector<PLAYER*> candidates;
        for (int32_t i = 0; i < partner->player_list.count; ++i)
            if (auto* player = static_cast<PLAYER*>(partner->player_list.get(i)); player && !player->deleted)
                candidates.push_back(player);
        // Highest career value first, the reverse of find_deal_makers, so the limit per team keeps
        // the best players who fit.
        std::stable_sort(candidates.begin(), candidates.end(), [](const PLAYER* a, const PLAYER* b) {
            return a->values.career_value > b->values.career_value;
        });
        int32_t made = 0;
        for (PLAYER* candidate : candidates) {
            if (made >= SHOP_OFFERS_PER_TEAM)
                break;
            if (!shop_candidate_fits(shopped, *candidate, own.team_focus))
                continue;
            TRADE tried;
            tried.team_id[0] = own.team_id;
            tried.team_id[1] = partner->team_id;
            // Uses the strict form, so players in an open trade, long injured or marked as not
            // interesting drop out. The shopping club accepts an evaluation down to -1, the
            // partner needs at least 1.
            if (tried.add_player(0, shopped.id) && tried.add_player(1, candidate->id) && tried.is_valid(true) &&
                tried.evaluate_trade(0) >= -1 && tried.evaluate_trade(1) >= 1) {
                offers.push_back(candidate);
                ++made;
            }
        }
        // Called once for each partner, even when it made no offer.
        if (step)
            step(step_data);
    }
    return offers;
}
