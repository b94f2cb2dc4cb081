// The league side of signing drafted players: the pool's bonus demands, the
// teams' draft budgets and the daily signing pass.

#include <cstdint>
#include <algorithm>
#include <climits>
#include <string>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

// Highest overall value first; equal values put the higher id first.
int compare_by_value(const void* a, const void* b, void*)
{
    const auto* x = static_cast<const PLAYER*>(a);
    const auto* y = static_cast<const PLAYER*>(b);
    if (x->values.overall_value != y->values.overall_value)
        return x->values.overall_value > y->values.overall_value ? -1 : 1;
    if (x->id != y->id)
        return x->id > y->id ? -1 : 1;
    return 0;
}

void collect_draft_pool(int32_t league_id, PTRARRAY* pool)
{
    pool->remove_all();
    if (current_database == nullptr)
        return;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (player && !player->retired && !player->deleted && player->draft_league_id == league_id)
            pool->add(player);
    }
}

}  // namespace

void LEAGUE::recalculate_draft_demands()
{
    PTRARRAY teams(64);
    get_teams(&teams, true);
    const auto* team = static_cast<const TEAM*>(teams.get(0));
    if (team == nullptr)
        return;
    PTRARRAY pool(1000);
    collect_draft_pool(league_id, &pool);
    for (int32_t i = 0; i < pool.count; ++i) {
        auto* player = static_cast<PLAYER*>(pool.get(i));
        player->draft_demand = round_up_money_amount(player->compute_contract_demand(team).salary[0], false);
    }
}

void LEAGUE::recalculate_draft_budgets()
{
    PTRARRAY pool(1000);
    collect_draft_pool(league_id, &pool);
    pool.sort(compare_by_value);
    const int64_t limit = rules_active_roster_limit == 0 ? 25 : rules_active_roster_limit;
    const int32_t teams = count_teams(-1);
    const int64_t counted = std::min<int64_t>(pool.count, (limit + 5) * teams);
    int64_t sum = 0;
    for (int64_t i = 0; i < counted; ++i)
        sum += static_cast<const PLAYER*>(pool.get(static_cast<int32_t>(i)))->draft_demand;

    int64_t budget = 6LL * rules_player_salary[7];
    if (pool.count > 0 && sum > 0 && teams > 0) {
        const int64_t share = static_cast<int64_t>(static_cast<double>(sum) * 1.1 / teams);
        budget = round_up_money_amount(static_cast<int32_t>(std::min<int64_t>(share, INT32_MAX)), false);
    }
    team_draft_budget = static_cast<int32_t>(std::min<int64_t>(budget, INT32_MAX));
    PTRARRAY league_teams(64);
    get_teams(&league_teams, true);
    for (int32_t i = 0; i < league_teams.count; ++i)
        static_cast<TEAM*>(league_teams.get(i))->fixed_draft_budget = team_draft_budget;
}

void LEAGUE::run_draft_pick_signings()
{
    if (!advanced_draftee_signing || !rules_financials)
        return;
    PTRARRAY teams(64);
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i)
        static_cast<TEAM*>(teams.get(i))->sign_draft_picks();
}

void LEAGUE::sign_draft_picks()
{
    // Incomplete: every lost pick returns to the league's next draft pool.
    // Colleges taking picks, compensation picks, schools and the removal of
    // picks too old to return wait for the draft's compensation list and the
    // player's college record.
    draft_signing_period = 0;
    if (current_database == nullptr)
        return;
    PTRARRAY teams(64);
    get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        for (int32_t i = 0; i < team->unsigned_draft_picks.count; ++i) {
            const auto* id = static_cast<const int32_t*>(team->unsigned_draft_picks.get(i));
            PLAYER* pick = id ? current_database->get_player(*id) : nullptr;
            if (pick == nullptr)
                continue;
            const std::string team_link = team->get_html_link(true);
            pick->add_history_line((std::string("Failed to sign with the ") + team_link
                                    + " organization and will return the next first-year player draft.")
                                       .c_str(),
                                   0);
            const std::string round =
                pick->draft_supplemental ? std::string("supplemental 1st") : std::string(ordinal_text(pick->draft_round));
            team->add_transaction_line(
                (std::string("Failed to sign ") + round + " round draft pick " + pick->get_html_link() + ".").c_str(),
                true, true);
            pick->draft_demand = 0;
            pick->draft_overall_pick = 0;
            pick->draft_round = 0;
            pick->draft_pick = 0;
            pick->draft_team_id = 0;
            pick->draft_year = 0;
            pick->clear_draft_signing_offers();
            pick->draft_league_id = league_id;
            pick->draft_eligible = 1;
        }
        team->clear_draft_pick_list();
    }
}
