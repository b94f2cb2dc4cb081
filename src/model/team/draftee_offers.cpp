// The user's offers to his unsigned draft picks: their state, the amounts
// they are judged by and the checks before one goes to the player.

#include "model/team/draftee_offers.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"

// An unanswered offer is looked at before patience. With a patience of two, the second offer
// brings the counter to 2 but the talks stay pending until he answers; only then does 2 >= 2 break
// them off.
DRAFTEE_TALKS draftee_talks(const PLAYER& player, int32_t team_id)
{
    const SIGNING_RECORD& offer = player.signing_record_a;
    if (offer.byte5 && !offer.byte3)
        return DRAFTEE_PENDING;
    if (player.signing_bonus_counter >= player.get_draft_signing_patience(team_id))
        return DRAFTEE_BROKEN_OFF;
    return DRAFTEE_AWAITING_OFFER;
}

// Any answer code other than 0 and 1 counts as a refusal, even one that has no named reason.
bool draftee_turned_down(const PLAYER& player)
{
    const SIGNING_RECORD& offer = player.signing_record_a;
    return offer.byte3 && offer.byte4 != 0 && offer.byte4 != 1;
}

DRAFTEE_TURN_DOWN draftee_turn_down_reason(const PLAYER& player)
{
    if (!draftee_turned_down(player))
        return DRAFTEE_TURN_DOWN_NONE;
    // Codes outside 2 to 6 become NONE, so NONE alone does not prove that he accepted or has not
    // answered; ask draftee_turned_down for that.
    const int32_t code = player.signing_record_a.byte4;
    return code >= DRAFTEE_TURN_DOWN_BONUS && code <= DRAFTEE_TURN_DOWN_FEWER_YEARS
               ? static_cast<DRAFTEE_TURN_DOWN>(code)
               : DRAFTEE_TURN_DOWN_NONE;
}

DRAFTEE_TERMS draftee_terms(const PLAYER& player)
{
    const SIGNING_RECORD& offer = player.signing_record_a;
    return {offer.value1, offer.byte1 != 0, offer.byte2, offer.value2};
}

int32_t draftee_slot_class(const PLAYER& player, const LEAGUE& league)
{
    // The two conditions add one step between them, never two: a supplemental pick of round 2 in a
    // league with a supplemental round is class 3, and an ordinary first-rounder there stays in
    // class 1.
    int32_t bonus_class = player.draft_round;
    if (player.draft_supplemental || (player.draft_round > 1 && league.draft_has_supplemental_round))
        ++bonus_class;
    return bonus_class;
}

int64_t draftee_slot_bonus(const PLAYER& player, const LEAGUE& league)
{
    return league.get_draft_bonus_demand(draftee_slot_class(player, league), player.draft_pick);
}

// Picks are looked up by id in current_database, and an id that finds no player adds nothing;
// without a current database the sum is 0. Answered offers drop out because draftee_talks no
// longer calls them pending.
int64_t sum_pending_draftee_offers(const TEAM& team)
{
    int64_t sum = 0;
    for (int32_t i = 0; i < team.unsigned_draft_picks.count; ++i) {
        const auto* id = static_cast<const int32_t*>(team.unsigned_draft_picks.get(i));
        const PLAYER* pick = id && current_database ? current_database->get_player(*id) : nullptr;
        // Widened before the addition: a bonus of 2,000,000,000 and a salary of 500,000,000 each
        // fit 32 bits, but their sum does not.
        if (pick && draftee_talks(*pick, team.team_id) == DRAFTEE_PENDING)
            sum += static_cast<int64_t>(pick->signing_record_a.value1) + pick->signing_record_a.value2;
    }
    return sum;
}

int64_t draftee_budget_room(const TEAM& team)
{
    const int64_t pending = sum_pending_draftee_offers(team);
    // With a draft budget of 5,000,000, a free budget of 3,000,000 and 700,000 in pending offers,
    // the room is 4,300,000.
    return std::max<int64_t>(team.finances.draft_budget, team.compute_free_budget(nullptr, true)) - pending;
}

DRAFTEE_OFFER_FACTS draftee_offer_facts(const TEAM& team, const PLAYER& player)
{
    DRAFTEE_OFFER_FACTS facts;
    // The bonus demand the draftee answers by; draft_demand is the
    // fixed-budget draft's salary and is not stored.
    facts.demand = player.amateur_value;
    // Without a league the slot bonus and minimum salary stay 0 and no contract is demanded.
    if (const LEAGUE* league = league_by_id(team.league_id)) {
        facts.slot_bonus = draftee_slot_bonus(player, *league);
        facts.minimum_salary = league->rules_minimum_salary;
        facts.demands_contract = player.will_hold_out(league->league_id);
    }
    if (facts.demands_contract) {
        // Filled through 32-bit locals because the facts keep the salary in 64 bits, so its
        // address cannot be passed. When he does not hold out, both demanded amounts stay 0.
        int32_t years = 0;
        int32_t salary = 0;
        player.calc_holdout_contract(&years, &salary);
        facts.demanded_years = years;
        facts.demanded_salary = salary;
    }
    facts.budget_room = draftee_budget_room(team);
    return facts;
}

// Reads only its arguments, so it can be run on any terms without touching a player. The salary
// limit is compared as 2 * salary against 3 * demand to stay in whole numbers: a demand of 600,000
// allows 900,000 and refuses 900,001.
DRAFTEE_OFFER_CHECK check_draftee_offer_terms(const DRAFTEE_TERMS& terms, const DRAFTEE_OFFER_FACTS& facts)
{
    // The owner refuses an over-slot demand paid far above what was asked:
    // twice the bonus, or half as much again as the demanded salary.
    if (facts.demand > facts.slot_bonus &&
        (terms.bonus > 2 * facts.demand || (terms.include_contract && 2 * terms.salary > 3 * facts.demanded_salary)))
        return DRAFTEE_OFFER_OWNER_REFUSES;
    if (terms.bonus <= 0)
        return DRAFTEE_OFFER_NO_BONUS;
    if (terms.include_contract) {
        // Zero is caught ahead of the minimum so that an empty field gets its own message.
        if (terms.salary == 0)
            return DRAFTEE_OFFER_NO_SALARY;
        if (terms.salary < facts.minimum_salary)
            return DRAFTEE_OFFER_SALARY_BELOW_MINIMUM;
        if (terms.years == 0)
            return DRAFTEE_OFFER_NO_YEARS;
    }
    // An offer within the slot bonus passes whatever the room.
    if (terms.bonus > facts.budget_room && terms.bonus + terms.salary > facts.slot_bonus)
        return DRAFTEE_OFFER_OVER_BUDGET;
    // The budget test above sets the bonus alone against the room but bonus plus salary against
    // the slot. With a room of 600,000 and a slot of 800,000, a bonus of 700,000 and a salary of
    // 400,000 fail both: 700,000 > 600,000 and 1,100,000 > 800,000.
    return DRAFTEE_OFFER_OK;
}

const char* draftee_offer_check_text(DRAFTEE_OFFER_CHECK check)
{
    switch (check) {
    case DRAFTEE_OFFER_OK:
        return "Your offer was submitted. The player will respond via mail within the next few days.";
    case DRAFTEE_OFFER_OWNER_REFUSES: return "The owner does not approve this offer. Lower the bonus or salary.";
    case DRAFTEE_OFFER_NO_BONUS: return "Please enter a bonus.";
    case DRAFTEE_OFFER_NO_SALARY: return "Please enter a salary.";
    case DRAFTEE_OFFER_SALARY_BELOW_MINIMUM: return "Please enter a salary which is above the league minimum.";
    case DRAFTEE_OFFER_NO_YEARS: return "Please select the length of the contract.";
    case DRAFTEE_OFFER_OVER_BUDGET:
        return "You are over your draft budget, the owner does not approve this offer because it is over the "
               "recommended slot bonus.";
    // Breaks out to the final return, which also answers for a value outside the enum.
    case DRAFTEE_OFFER_NOT_OPEN: break;
    }
    return "This player is not negotiating with your team.";
}

bool is_open_draftee(const TEAM& team, const PLAYER& player)
{
    // A listed id is not enough: a player who is no longer a free agent is closed to offers even
    // while his id is still in the list.
    if (!player.free_agent)
        return false;
    for (int32_t i = 0; i < team.unsigned_draft_picks.count; ++i) {
        const auto* id = static_cast<const int32_t*>(team.unsigned_draft_picks.get(i));
        if (id && *id == player.id)
            return true;
    }
    return false;
}

// Writes only the four term fields. The answered flag, the answer and the offer counter stay as
// they were, so the reason for his last refusal can still be read while new terms are edited.
bool set_draftee_offer_terms(const TEAM& team, PLAYER& player, const DRAFTEE_TERMS& terms)
{
    if (!is_open_draftee(team, player) || draftee_talks(player, team.team_id) != DRAFTEE_AWAITING_OFFER)
        return false;
    // Checked in 64 bits before the casts below narrow the values; years of -1 would otherwise be
    // stored as 255. Years and salary must be in range even when the contract is left out.
    if (terms.bonus < 0 || terms.bonus > INT32_MAX || terms.salary < 0 || terms.salary > INT32_MAX ||
        terms.years < 0 || terms.years > DRAFTEE_MAX_YEARS)
        return false;
    SIGNING_RECORD& offer = player.signing_record_a;
    offer.value1 = static_cast<int32_t>(terms.bonus);
    offer.byte1 = terms.include_contract ? 1 : 0;
    offer.byte2 = terms.include_contract ? static_cast<uint8_t>(terms.years) : 0;
    // The zero matters to the budget check, which adds the salary without asking whether a
    // contract is included.
    offer.value2 = terms.include_contract ? static_cast<int32_t>(terms.salary) : 0;
    return true;
}

DRAFTEE_TERMS draftee_demand_terms(const TEAM& team, const PLAYER& player)
{
    const DRAFTEE_OFFER_FACTS facts = draftee_offer_facts(team, player);
    DRAFTEE_TERMS terms;
    terms.bonus = facts.demand;
    if (facts.demands_contract) {
        terms.include_contract = true;
        // Clamped to the longest contract, since set_draftee_offer_terms refuses more years than
        // that.
        terms.years = std::clamp(facts.demanded_years, 0, DRAFTEE_MAX_YEARS);
        terms.salary = facts.demanded_salary;
    }
    return terms;
}

DRAFTEE_OFFER_CHECK submit_draftee_offer(const TEAM& team, PLAYER& player)
{
    if (!is_open_draftee(team, player) || draftee_talks(player, team.team_id) != DRAFTEE_AWAITING_OFFER)
        return DRAFTEE_OFFER_NOT_OPEN;
    // The terms come from the player's record as last set. His own offer is not yet pending here,
    // so the budget room is not reduced by it. A failed check returns before anything is
    // registered: no offer is counted and the terms can be changed and sent again.
    const DRAFTEE_OFFER_CHECK check = check_draftee_offer_terms(draftee_terms(player), draftee_offer_facts(team, player));
    if (check != DRAFTEE_OFFER_OK)
        return check;
    player.register_draft_signing_offer();
    return DRAFTEE_OFFER_OK;
}
