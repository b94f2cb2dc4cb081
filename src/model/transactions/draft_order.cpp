// The drafts' pick orders.

#include "model/transactions/draft.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// The association whose common draft this is, or null when the draft is the
// league's own.
const ASSOCIATION* common_association(int32_t association_id)
{
    if (association_id <= 0 || current_database == nullptr)
        return nullptr;
    const ASSOCIATION* association = current_database->get_association(association_id);
    return association && association->shared_amateur_draft ? association : nullptr;
}

LEAGUE* league_of(int32_t league_id)
{
    return current_database ? current_database->get_league(league_id) : nullptr;
}

}  // namespace

int32_t DRAFT::collect_teams(std::vector<TEAM*>* teams) const
{
    teams->clear();
    const LEAGUE* league = league_of(league_id);
    if (!league)
        return 0;
    PTRARRAY list;
    if (const ASSOCIATION* association = common_association(association_id))
        association->get_teams(&list);
    else
        league->get_teams(&list, true);
    for (int32_t i = 0; i < list.count; ++i) {
        TEAM* team = static_cast<TEAM*>(list.get(i));
        if (team && (draft_type != DRAFT_TYPE_EXPANSION || team->expansion_flag))
            teams->push_back(team);
    }
    // The count of the whole list, before the expansion filter. An expansion draft in a league
    // without expansion clubs thus returns more than 0 with teams left empty, and
    // create_draft_order goes on to clear the old picks.
    return list.count;
}

int32_t DRAFT::count_order_teams() const
{
    // Counts the teams after the expansion filter, where count_draft_teams takes in every club of
    // the league or association.
    std::vector<TEAM*> teams;
    collect_teams(&teams);
    return static_cast<int32_t>(teams.size());
}

int32_t DRAFT::count_draft_teams() const
{
    if (const ASSOCIATION* association = common_association(association_id))
        return association->count_teams();
    const LEAGUE* league = league_of(league_id);
    return league ? league->count_teams(-1) : 0;
}

void DRAFT::build_picks(const std::vector<TEAM*>& order)
{
    clear_picks();
    // A negative round count gives no picks, and one above DRAFT_MAX_ROUNDS is cut to it.
    const int32_t round_count = std::clamp<int32_t>(rounds, 0, DRAFT_MAX_ROUNDS);
    for (int32_t round = 1; round <= round_count; ++round) {
        int32_t place = 0;
        for (const TEAM* team : order) {
            auto* pick = new DRAFT_PICK{round, ++place, team->team_id, 0};
            // The list takes over the pick only when add succeeds; otherwise it is freed here.
            if (!picks.add(pick))
                delete pick;
        }
    }
    current_round = 1;
    current_pick = 1;
    last_drafted_player_id = 0;
}

void DRAFT::create_random_draft_order()
{
    std::vector<TEAM*> remaining;
    collect_teams(&remaining);
    if (remaining.empty())
        return;
    std::vector<TEAM*> order;
    order.reserve(remaining.size());
    while (!remaining.empty()) {
        // Draws a 1-based place among the teams left, once even for the last team. With teams 1 2
        // 3 4 the draws 2, 1, 2, 1 give the order 2 1 4 3.
        const int32_t r = rand_1_to_n(static_cast<int32_t>(remaining.size()));
        order.push_back(remaining[static_cast<size_t>(r - 1)]);
        remaining.erase(remaining.begin() + (r - 1));
    }
    build_picks(order);
}

void DRAFT::create_draft_order()
{
    std::vector<TEAM*> teams;
    if (collect_teams(&teams) == 0)
        return;

    // Before this year's first-year draft (or on its day, until it is done)
    // the season just completed decides; any other time the standings do.
    WORLD* world = current_database->world;
    const bool last_season =
        draft_type == DRAFT_TYPE_FIRST_YEAR && world
        && (world->is_event_upcoming(LEAGUE_EVENT_FIRST_YEAR_DRAFT, league_id, 0)
            || world->is_event_today(false, league_id, LEAGUE_EVENT_FIRST_YEAR_DRAFT));
    std::vector<std::pair<int64_t, TEAM*>> keyed;
    keyed.reserve(teams.size());
    bool any_record = false;
    for (TEAM* team : teams) {
        // Either way playoff_sort_key holds the key read below. It is stored in the team and
        // outlives this call; a .600 club gets 600.
        if (last_season)
            team->update_last_season_pct();
        else
            team->playoff_sort_key = round_to_int(team->standing.pct * 1000.0);
        // Looks at the real key, not the 0 put in for a marked club, so the mark does not hide
        // that games were played.
        any_record = any_record || team->playoff_sort_key != 0;
        // draft_mark is the stored flag of a former expansion club that
        // picks first in the next first-year draft.
        keyed.emplace_back(team->draft_mark ? 0 : team->playoff_sort_key, team);
    }

    // Only a draft with neither records nor picks is drawn at random. When picks exist and every
    // key is 0, the sort below keeps the list order and uses no random number.
    if (!any_record && picks.count == 0) {
        create_random_draft_order();
        return;
    }
    // Lowest key first, so keys 600, 400, 500 put the teams in the order 2 3 1. Stable, so equal
    // clubs keep their collected order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TEAM*> order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed)
        order.push_back(entry.second);
    build_picks(order);
    order_compensation_picks();
}

int32_t DRAFT::get_current_pick_bonus() const
{
    const LEAGUE* league = league_of(league_id);
    if (!league)
        return 0;
    // The supplemental round is priced as round 2, by its own index.
    if (in_supplemental_round)
        return league->get_draft_bonus_demand(2, supplemental_index);
    // With compensation picks the supplemental round takes number 2, so every later round is
    // priced one higher: round 3 counts as 4, while round 1 stays 1.
    const int32_t shown_round = current_round + (current_round > 1 && compensation_picks.count > 0 ? 1 : 0);
    return league->get_draft_bonus_demand(shown_round, current_pick);
}
