// The Rule 5 draft's order, its pool of unprotected players, and the move
// from pick to pick until a round passes without a pick.

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/transactions/draft_common.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/list_order.h"

using namespace draft_common;

namespace {

// A designated player with more major-league years than this may refuse an
// outright assignment and so is nobody's to draft.
constexpr int32_t DESIGNATED_SERVICE_LIMIT = 3;

std::vector<TEAM*> existing_teams(const PTRARRAY& list)
{
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.get(i)); team && !team->deleted)
            teams.push_back(team);
    return teams;
}

}  // namespace

// An association id alone is not enough: the association must exist and have its sharing switched
// on. Otherwise null sends the callers below back to the draft's own league.
const ASSOCIATION* RULE5_DRAFT::shared_association() const
{
    if (association_id <= 0 || current_database == nullptr)
        return nullptr;
    const ASSOCIATION* association = current_database->get_association(association_id);
    return association && association->shared_rule5_draft ? association : nullptr;
}

LEAGUE* RULE5_DRAFT::get_draft_league() const
{
    if (const ASSOCIATION* association = shared_association())
        if (LEAGUE* first = association->get_first_league())
            return first;
    return league_by_id(league_id);
}

std::vector<LEAGUE*> RULE5_DRAFT::get_draft_leagues() const
{
    std::vector<LEAGUE*> leagues;
    if (const ASSOCIATION* association = shared_association()) {
        PTRARRAY list;
        association->get_leagues(&list);
        for (int32_t i = 0; i < list.count; ++i)
            if (auto* league = static_cast<LEAGUE*>(list.get(i)); league && !league->deleted)
                leagues.push_back(league);
        // A shared association without a single undeleted league falls through to the draft's own
        // league.
        if (!leagues.empty())
            return leagues;
    }
    if (LEAGUE* own = league_by_id(league_id))
        leagues.push_back(own);
    return leagues;
}

std::vector<TEAM*> RULE5_DRAFT::get_draft_teams() const
{
    PTRARRAY list;
    if (const ASSOCIATION* association = shared_association()) {
        association->get_teams(&list);
        return existing_teams(list);
    }
    if (const LEAGUE* own = league_by_id(league_id))
        own->get_teams(&list, true);
    return existing_teams(list);
}

// Lays out every round in the same team order, with places counted from 1 again in each round.
// Teams 7, 4 and 9 over two rounds give places 1, 2, 3 for round 1 and the same for round 2.
// advance_pick relies on this unbroken numbering: the first place it cannot find means the round
// is over.
void RULE5_DRAFT::build_picks(const std::vector<TEAM*>& order)
{
    clear_picks();
    const int32_t round_count = std::clamp<int32_t>(rounds, 0, DRAFT_MAX_ROUNDS);
    for (int32_t round = 1; round <= round_count; ++round) {
        int32_t place = 0;
        for (const TEAM* team : order) {
            auto* pick = new RULE5_PICK{round, ++place, team->team_id};
            if (!picks.add(pick))
                delete pick;
        }
    }
    current_round = 1;
    current_pick = 1;
    last_drafted_player_id = 0;
}

void RULE5_DRAFT::create_draft_order()
{
    std::vector<TEAM*> order = get_draft_teams();
    // Leaving before build_picks keeps the existing picks and the current position, since
    // build_picks would clear them.
    if (order.empty())
        return;
    for (TEAM* team : order)
        team->update_last_season_pct();
    // The worst record first; equal records keep the league's order.
    sort_list(&order, compare_teams_by_playoff_sort_key, 1);
    build_picks(order);
}

void RULE5_DRAFT::create_random_draft_order()
{
    std::vector<TEAM*> remaining = get_draft_teams();
    if (remaining.empty())
        return;
    std::vector<TEAM*> order;
    order.reserve(remaining.size());
    while (!remaining.empty()) {
        // Draws without putting back, so each team comes up exactly once. The draw counts from 1
        // and the vector from 0: with three teams left, a draw of 2 takes index 1 and leaves two
        // for the next turn.
        const int32_t r = rand_1_to_n(static_cast<int32_t>(remaining.size()));
        order.push_back(remaining[static_cast<size_t>(r - 1)]);
        remaining.erase(remaining.begin() + (r - 1));
    }
    build_picks(order);
}

bool RULE5_DRAFT::is_unprotected(const PLAYER& player, const LEAGUE& draft_league)
{
    if (player.deleted || player.is_on_secondary || player.is_on_dl60 || player.must_be_active)
        return false;
    // Only a designated player is judged by his major-league years: with 3 he can still be
    // drafted, with 4 he cannot.
    if (player.designated_for_assignment && player.mlb_service_years > DESIGNATED_SERVICE_LIMIT)
        return false;
    // The year under way counts as one more. With 5 years of protection, a player with 3
    // professional years is still protected (4 < 5), one with 4 is not (5 < 5 fails).
    if (player.pro_service_years + 1 < player.years_protected_from_rule_5)
        return false;
    return draft_league.check_foreigner_rules(player.id, 0, false, false);
}

void RULE5_DRAFT::build_eligible_player_list()
{
    // Emptied before the league is looked up, so a draft without a league ends with an empty pool
    // rather than a stale one.
    eligible_players.remove_all();
    const LEAGUE* draft_league = get_draft_league();
    if (draft_league == nullptr)
        return;
    for (TEAM* team : get_draft_teams()) {
        // This redraws the team's own player_list, so no caller may be walking that list
        // meanwhile.
        team->build_organization_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (auto* player = static_cast<PLAYER*>(team->player_list.get(i));
                player && is_unprotected(*player, *draft_league))
                eligible_players.add(player);
    }
}

// Answers from the pool as last built, by pointer; is_eligible judges the player as he stands now
// and does not read the pool.
bool RULE5_DRAFT::is_in_pool(const PLAYER* player) const
{
    for (int32_t i = 0; i < eligible_players.count; ++i)
        if (eligible_players.get(i) == player)
            return true;
    return false;
}

bool RULE5_DRAFT::is_eligible(const PLAYER* player) const
{
    const LEAGUE* draft_league = get_draft_league();
    // The player's own state is tested first, which spares redrawing every organisation's list for
    // one who is protected anyway.
    if (player == nullptr || draft_league == nullptr || !is_unprotected(*player, *draft_league))
        return false;
    for (TEAM* team : get_draft_teams()) {
        team->build_organization_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (team->player_list.get(i) == player)
                return true;
    }
    return false;
}

void RULE5_DRAFT::advance_pick()
{
    // Rebuilt before anything else, so the test for an empty pool at the end counts the players
    // left after the pick just made.
    build_eligible_player_list();
    started = 1;
    ++current_pick;
    // With 30 teams, place 31 is not found after the last pick of round 2, so the draft moves to
    // round 3, place 1.
    if (find_pick(current_pick, current_round) == nullptr) {
        ++current_round;
        current_pick = 1;
        // Read before the flag is cleared for the new round; the other way round, every round
        // would look as if nobody had picked.
        const bool nobody_picked = !pick_made_in_round;
        pick_made_in_round = 0;
        if (nobody_picked) {
            end_draft();
            // Returning here keeps the test below from ending the draft a second time.
            return;
        }
    }
    // Rounds count from 1, so with 10 rounds the draft ends when current_round reaches 11.
    if (eligible_players.count == 0 || current_round > rounds)
        end_draft();
}

void RULE5_DRAFT::end_draft()
{
    finished = 1;
    // Without a database or world only the calendar events are skipped; the leagues' pool display
    // and the teams' draft lists are still cleared.
    WORLD* world = current_database ? current_database->world : nullptr;
    for (LEAGUE* league : get_draft_leagues()) {
        league->show_draft_pool = 0;
        if (world)
            world->mark_events_over_today(LEAGUE_EVENT_RULE_5_DRAFT, league->league_id);
    }
    for (TEAM* team : get_draft_teams())
        team->delete_draft_list();
}
