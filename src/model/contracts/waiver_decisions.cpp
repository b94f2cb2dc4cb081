// The computer general manager around waivers: the players it claims off
// the league's waiver list and the claimed players of its own it pulls back.

#include "model/contracts/ideal_roster.h"
#include "model/contracts/scouted_working_values.h"
#include "model/contracts/team_roster_fit.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/roster_office_letters.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/transactions/team_transactions.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

constexpr double CLAIM_TALENT_FACTOR = 1.15;
constexpr double PULL_BACK_TALENT_FACTOR = 1.1;
constexpr int32_t CLAIM_AGE_LIMIT = 25;
// A salary this many times his demand, or this much above it, is not worth
// a claim.
constexpr int32_t SALARY_DEMAND_MULTIPLE = 3;
constexpr int64_t SALARY_DEMAND_EXCESS = 2000000;

// He asks so much less than he is paid that taking over his contract is a
// bad bargain.
bool overpaid(PLAYER& p, const LEAGUE& league)
{
    const int64_t salary = p.get_current_salary();
    if (!league.rules_financials || salary <= 0)
        return false;
    int32_t demand = 0;
    int32_t years = 0;
    p.compute_contract_demand(league.league_id, false, &demand, &years);
    return salary > int64_t(SALARY_DEMAND_MULTIPLE) * demand || salary - demand > SALARY_DEMAND_EXCESS;
}

}  // namespace

bool TEAM::computer_decides_waivers() const
{
    return parent_team_id == 0 && ai_may_manage(AI_KIND_TRANSACTIONS);
}

bool TEAM::ai_claim_waiver_players()
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!league || !computer_decides_waivers())
        return false;
    if (league->league_state == LEAGUE_STATE_PLAYOFFS && is_still_in_season())
        return false;
    if (league->rules_waiver_period_length == 0)
        return false;

    // The roster-fit tests price the organisation once for all candidates,
    // and a claim moves nobody, so its scaled values and pool, and its side
    // of the 40-man ranking, are kept too. The kept sides are reused from
    // pass to pass for their room, each pass starting with nothing known.
    SCOUTED_VALUES_STEP step;
    static ORGANIZATION_FIT fit;
    static FORTY_MAN_FIT forty_man_fit;
    fit.known = false;
    fit.values_serial = 0;
    fit.claims_known = false;
    fit.base.known = false;
    forty_man_fit.known = false;
    forty_man_fit.drawn = nullptr;
    forty_man_fit.none_after = false;
    forty_man_fit.roster_side = &fit;
    bool claimed = false;
    // The players of the list the team may claim, before the league's own
    // checks.
    const auto open_to_claim = [this](const PLAYER* p) {
        return p && !p->deleted && p->is_on_waivers && p->organization_id != team_id && p->claimed_team_id != team_id;
    };
    // The last place of the list holding one (-1: not looked for yet), and
    // of one the 40-man test may be asked of: young enough, and not the
    // team's own former player.
    int32_t last_open = -1;
    int32_t last_young = -1;
    const auto young_to_claim = [&](const PLAYER* p) {
        return open_to_claim(p) && p->age < CLAIM_AGE_LIMIT && p->last_organization_id != team_id;
    };
    // A claim moves nobody: the league's waiver step carries it out later.
    for (int32_t i = 0; i < league->waiver_players.count; ++i) {
        auto* p = static_cast<PLAYER*>(league->waiver_players.get(i));
        if (!open_to_claim(p))
            continue;
        // A player in a pending trade with the team is passed over whatever
        // he is worth.
        if (!league->check_foreigner_rules(p->id, team_id, true, false) ||
            DATABASE::player_offered_in_trade(p->id, team_id))
            continue;
        // The kept sides serve the candidates after the one who works them
        // out: for the last the list may hold, a side not yet kept would
        // serve nobody, and he is judged by the tests alone.
        const auto last_place = [&](int32_t* place, const auto& holds) {
            if (*place < 0) {
                *place = league->waiver_players.count - 1;
                while (*place > i && !holds(static_cast<const PLAYER*>(league->waiver_players.get(*place))))
                    --*place;
            }
            return *place;
        };
        const bool last = i >= last_place(&last_open, open_to_claim);
        bool wanted = would_make_roster(p, true, true, last && !fit.known ? nullptr : &fit);
        const int32_t reference = position_table_value(league->position_potential_avg, *p);
        // The roster test has just drawn the organisation list for its kept
        // side, or found the working list to be it.
        forty_man_fit.drawn = fit.known ? &fit.players : nullptr;
        if (p->age < CLAIM_AGE_LIMIT)
            forty_man_fit.none_after = i >= last_place(&last_young, young_to_claim);
        // His age rules most candidates out, so it is asked before whether
        // he could refuse the assignment: that question writes nothing but
        // the team's record key, which each reader brings up to date itself.
        if (!wanted)
            wanted = p->values.talent_value > round_to_int(CLAIM_TALENT_FACTOR * reference) &&
                     p->last_organization_id != team_id && p->age < CLAIM_AGE_LIMIT &&
                     !p->can_refuse_assignment(team_id) &&
                     (league->rules_secondary_roster_limit == 0 || would_make_40_man_roster(p, &forty_man_fit));
        if (!wanted)
            continue;
        // What decides a claim may value anyone: the next candidate's test
        // puts the organisation's kept values back.
        settle_forty_man_values(&forty_man_fit);
        fit.values_serial = 0;
        if (overpaid(*p, *league))
            continue;
        if (p->contract.is_major && !owner_approves_contract(&p->contract))
            continue;
        if (claim_player_off_waivers(p))
            claimed = true;
        // Claiming may move his claim, or end it, whatever the answer.
        fit.forget_claims();
    }
    // Whoever comes next reads the organisation as the last test left it.
    settle_forty_man_values(&forty_man_fit);
    return claimed;
}

bool TEAM::ai_pull_back_claimed_players()
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!league || !computer_decides_waivers())
        return false;
    SCOUTED_VALUES_STEP step;
    bool pulled_back = false;
    for (int32_t i = 0; i < league->waiver_players.count; ++i) {
        auto* p = static_cast<PLAYER*>(league->waiver_players.get(i));
        if (!p || p->organization_id != team_id || p->claimed_team_id == 0 || p->irrevocable_waivers)
            continue;
        const int32_t average = position_table_value(league->position_value_avg, *p);
        const bool worth_keeping = p->values.talent_value > round_to_int(PULL_BACK_TALENT_FACTOR * average) ||
                                   would_make_roster(p, true, false);
        if (!worth_keeping || p->can_refuse_assignment(team_id))
            continue;
        // The claimant hears that the waiving team took him back.
        TEAM* claimant = database->get_team(p->claimed_team_id);
        if (claimant && claimant->human_team)
            compose_waiver_claim_withdrawn(this, claimant, p);
        p->clear_waiver_state();
        pulled_back = true;
    }
    return pulled_back;
}
