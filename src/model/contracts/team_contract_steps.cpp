// The teams' contract decisions that the season calendar asks for.

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/extension_offers.h"
#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "model/player/player.h"
#include "model/team/roster_list_append.h"
#include "model/team/team.h"
#include "model/transactions/team_transactions.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {


// The player's contract runs out with this season and nothing follows it.
bool ends_without_extension(const PLAYER& player)
{
    // current_year counts from 0: a three-year contract is in its last season at current_year 2. A
    // minor-league contract fails the test whatever its length.
    const PLAYER_CONTRACT& contract = player.contract;
    return contract.is_major && contract.years - contract.current_year == 1 && player.contract_extension.years == 0;
}

bool too_old_to_rebuild_with(const TEAM& team, const PLAYER& player)
{
    return team.team_focus == FOCUS_REBUILDING && player.age >= 35;
}

int32_t raised_salary(int32_t salary, double factor, bool fine)
{
    // The product is rounded to a whole number and capped at INT32_MAX first; only then is it
    // rounded up to a money amount, so the result can lie a little above salary * factor.
    const int64_t raised = round_to_int(salary * factor);
    return round_up_money_amount(static_cast<int32_t>(std::min<int64_t>(raised, INT32_MAX)), fine);
}

// An extension offer of the team to the player: a raised copy of the one he
// answered, or his own demand. Null when none is made.
void make_extension_offer(TEAM* team, const LEAGUE& league, PLAYER* player, bool organization)
{
    const int32_t team_id = team->team_id;
    const CONTRACT_OFFER* best = DATABASE::get_contract_offer(player->best_contract_offer_id);
    // No second offer while the player's best live offer is already this club's or one of its
    // extension offers is open. The callers' selection doesn't test the open offer for pending
    // free agents, so it has to be tested here.
    if ((best && !best->withdrawn && best->contract_team_id == team_id) ||
        !league.check_foreigner_rules(player->id, team_id, false, false) ||
        player->has_open_offer_from_team(OFFER_KIND_EXTENSION, team_id))
        return;
    // Cleared from here on, even if the offer built from the demand is dropped further down.
    player->trade_status = 0;
    if (const CONTRACT_OFFER* answered = player->find_answered_offer(OFFER_KIND_EXTENSION, team_id)) {
        // Taken by value before find_or_create_offer() runs, so the raise starts from the answered
        // offer as it stood, even if that call hands back the same object.
        const CONTRACT_OFFER previous = *answered;
        CONTRACT_OFFER* composing = player->find_or_create_offer(OFFER_KIND_EXTENSION, team_id, nullptr);
        composing->copy(previous);
        for (int32_t& salary : composing->salary)
            salary = raised_salary(salary, 1.02, true);
        // This path ends here: the limits for organization offers and the owner's approval below
        // apply only to offers built from a demand.
        player->submit_offer(composing);
        return;
    }
    auto* offer = new CONTRACT_OFFER;
    offer->prepare(OFFER_KIND_EXTENSION, team_id, player->id, false);
    CONTRACT_OFFER demand;
    player->get_extension_demand(team_id, &demand);
    // The demand is copied over the whole prepared offer, so the prepared date is kept aside and
    // written back. The kind, club, player and state marks are set again for the same reason.
    const CALENDAR_DATE dated = offer->offer_date;
    offer->copy(demand);
    offer->offer_kind = OFFER_KIND_EXTENSION;
    offer->contract_team_id = team_id;
    offer->player_id = player->id;
    offer->offer_date = dated;
    offer->is_inquiry = 0;
    offer->answered = 0;
    offer->active = 0;
    offer->withdrawn = 0;
    if (organization) {
        PLAYER_CONTRACT flat;
        PLAYER::get_flat_demand_contract(league.league_id, player->id, &flat, false);
        // A demand that averages more than one and a half times the flat one is not met: with a
        // flat average of 1,000,000, an offer averaging 1,500,000 goes on and 1,500,001 is
        // dropped.
        if (round_to_int(1.5 * flat.get_average_salary()) < offer->get_average_salary()) {
            delete offer;
            return;
        }
        // The rule is compared unsigned and capped, so the conversion to int32_t can't turn a huge
        // minimum negative.
        const int32_t minimum = static_cast<int32_t>(std::min<uint32_t>(league.rules_minimum_salary, INT32_MAX));
        for (int32_t& salary : offer->salary) {
            // The draw only for a salary the floor lifts.
            const int32_t raised = raised_salary(salary, 1.01, false);
            // The same test as in organization_extension_salary(), and the two must stay in step:
            // when it is false, that function returns before it reads d, so the 1 passed below has
            // no effect.
            const bool lifted = raised != 0 && raised <= round_to_int(1.5 * minimum);
            salary = organization_extension_salary(salary, minimum, lifted ? rand_1_to_n(5) : 1);
        }
    }
    offer->offer_round = 1;
    // Organization offers skip the owner; the others need his approval before anything can see
    // them.
    if (!organization && !team->owner_approves_offer(offer)) {
        // Added to no list so far, so deleting it leaves no pointer behind.
        delete offer;
        return;
    }
    // Live as it is put in the list, so that its club's live places take it.
    offer->active = 1;
    DATABASE::add_contract_offer(offer);
    // The database and the player now hold the same pointer, so from here on the offer must not be
    // deleted in this function.
    player->contract_offers.add(offer);
}

}  // namespace

bool reaches_free_agency_by_season_end(const LEAGUE& league, const PLAYER& player, int32_t games_left)
{
    const int32_t minimum = league.rules_fa_minimum_years;
    if (minimum == 0)
        return false;
    const int32_t years = player.mlb_service_years;
    if (years >= minimum)
        return true;
    // Only a player exactly one year short can still make it. A zero day count is turned away
    // here, ahead of the division by it.
    if (years + 1 != minimum || league.rules_min_service_days == 0)
        return false;
    // Each game left counts as one service day. With 172 days to a year, 150 days and 22 games
    // left make 172 / 172 = 1 year gained, while 21 games left give 0. Negative games left count
    // as none.
    const int32_t gained = (player.mlb_service_days + std::max(games_left, 0)) / league.rules_min_service_days;
    return years + gained >= minimum;
}

int32_t organization_extension_salary(int32_t salary, int32_t minimum_salary, int32_t d)
{
    // With a minimum of 500,000 the floor is 750,000. A salary of 800,000 becomes 808,000 and
    // stays there; 700,000 becomes only 707,000 and is replaced by 500,000 * (1.5 + 0.02 * d),
    // which is 780,000 for d = 3, each before money rounding. A zero raise is returned as it is,
    // so years without a salary aren't lifted to the floor.
    const int32_t raised = raised_salary(salary, 1.01, false);
    if (raised == 0 || raised > round_to_int(1.5 * minimum_salary))
        return raised;
    return raised_salary(minimum_salary, 1.5 + 0.02 * d, false);
}

bool TEAM::ai_offer_contract_extensions(bool pending_free_agents, bool organization)
{
    // Works in two passes: first it selects players, by organization rules or by those for the
    // active list, then it makes the offers. False means the step didn't apply to this club or
    // league; true means it ran, even if nobody got an offer.
    DATABASE* database = current_database;
    if (database == nullptr || parent_team_id != 0 || !ai_may_manage(AI_KIND_TRANSACTIONS))
        return false;
    const LEAGUE* league = get_rules_league();
    if (league == nullptr || !league->rules_financials)
        return false;

    // Can turn negative when more games are played than scheduled;
    // reaches_free_agency_by_season_end() treats that as 0.
    const int32_t games_left = league->rules_schedule_games_per_team - standing.g;
    if (organization)
        build_organization_list();
    else
        build_active_list(true);
    // Copied out without the empty slots, so the passes below don't depend on player_list staying
    // as it was built.
    std::vector<PLAYER*> listed;
    for (int32_t i = 0; i < player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(player_list.get(i)))
            listed.push_back(player);

    const uint8_t state = league->league_state;
    // From the playoffs on, players over 33 are considered too; before that the age test below
    // drops them.
    const bool late = state == LEAGUE_STATE_PLAYOFFS || state == LEAGUE_STATE_OFFSEASON;
    std::vector<PLAYER*> selected;
    for (PLAYER* player : listed) {
        const int32_t seed_a = player->seed1;
        if (organization) {
            // Here arbitration eligibility is required, which in the offseason before the filing
            // includes players lifted by the early ranking.
            if (!ends_without_extension(*player) ||
                !player->has_line_for_year_and_team(league->season_year, team_id) ||
                player->has_open_offer_from_team(OFFER_KIND_EXTENSION, team_id) ||
                too_old_to_rebuild_with(*this, *player) || !league->is_arbitration_eligible(player))
                continue;
            // Picks about one player in a hundred by ids rather than by a draw, for example team 5
            // with seed1 102. Only these must demand less in the first year than
            // rules_player_salary[3]; the rest go on without that test.
            if ((team_id + seed_a) % 100 == 7) {
                CONTRACT_OFFER demand;
                player->get_extension_demand(team_id, &demand);
                if (int64_t(demand.salary[0]) >= int64_t(league->rules_player_salary[3]))
                    continue;
            }
            selected.push_back(player);
            continue;
        }
        const bool arbitration = league->is_arbitration_eligible(player);
        const bool pre_arbitration = league->is_pre_arbitration(player);
        // Neither right means the player has reached the free-agency minimum or the league has
        // none. He is selected at once, past the tests of age, preference and chance below.
        if (pending_free_agents && ends_without_extension(*player) && !arbitration && !pre_arbitration) {
            selected.push_back(player);
            continue;
        }
        if (!ends_without_extension(*player) || player->wants_to_test_free_agency(team_id) ||
            player->has_open_offer_from_team(OFFER_KIND_EXTENSION, team_id) || player->refuses_team(team_id) ||
            too_old_to_rebuild_with(*this, *player) || (!late && player->age > 33))
            continue;
        const bool leaving = !arbitration && !pre_arbitration && reaches_free_agency_by_season_end(*league, *player, games_left);
        // An arbitration player also needs a line with this club this season and ability tier 4 or
        // better. One remainder in 25 is left out by ids: team 5 with seed1 46 gives 51 % 25 = 1.
        const bool arbitration_case = !leaving && arbitration &&
                                      player->has_line_for_year_and_team(league->season_year, team_id) &&
                                      (team_id + seed_a) % 25 != 1 && player->get_ability_tier() >= 4;
        if (!leaving && !arbitration_case)
            continue;
        const bool answered = player->find_answered_offer(OFFER_KIND_EXTENSION, team_id) != nullptr;
        // The draw stands first, so it is spent on every player who gets this far, also on those
        // let through by an answered offer or a trade. Changing the order would shift all later
        // random numbers.
        if (!(rand_1_to_n(10) == 1 || answered || player->was_traded))
            continue;
        if (player->calc_team_preference(team_id, false) <= 50 || player->values.season_performance < 0.0)
            continue;
        // Nobody passes in the preseason, but only after his draw is spent; testing this earlier
        // would change the sequence of draws.
        if (state == LEAGUE_STATE_PRESEASON)
            continue;
        // In the offseason only players whose seed2 leaves 1 when divided by 3 go on, unless they
        // have answered an offer before.
        if (state == LEAGUE_STATE_OFFSEASON && player->seed2 % 3 != 1 && !answered)
            continue;
        selected.push_back(player);
    }
    // Offers wait until the selection is complete, so what they change on players, and the draws
    // they use, can't influence who is selected.
    for (PLAYER* player : selected)
        make_extension_offer(this, *league, player, organization);
    return true;
}

void TEAM::enforce_major_league_contracts()
{
    DATABASE* database = current_database;
    if (parent_team_id != 0 || database == nullptr || database->world == nullptr)
        return;
    const LEAGUE* league = database->get_league(league_id);
    if (league == nullptr || !league->rules_financials)
        return;
    if (league->league_state != LEAGUE_STATE_REGULAR_SEASON && league->league_state != LEAGUE_STATE_PLAYOFFS)
        return;
    // The opening day's rosters still settle; their contracts wait a day.
    if (database->world->current_date.days_since(league->start_date) == 0)
        return;
    // Only the filled slots are visited, in slot order: the check runs every
    // day of the season, and each list holds some thirty of its 200 slots.
    // The visits write contracts, never the lists; in line, as a call a
    // player costs what the walk saves.
    for (const int list : {ROSTER_ACTIVE, ROSTER_40_MAN}) {
        for_each_listed_id(rosters[list], [&](int32_t id) __attribute__((always_inline)) {
            PLAYER* p = database->get_player(id);
            if (p == nullptr)
                return;
            PLAYER_CONTRACT& c = p->contract;
            // Capped at the last slot, so a contract whose current_year has run past the array
            // still reads a valid salary.
            const int32_t year = std::min<int32_t>(c.current_year, PLAYER_CONTRACT_MAX_YEARS - 1);
            const bool valid = c.is_major && int64_t(c.salary[year]) >= int64_t(league->rules_minimum_salary);
            if (!valid) {
                if (c.major_league_option) {
                    c.is_major = 1;
                    // With the option cleared, a player found on both lists can't have it charged
                    // a second time.
                    c.major_league_option = 0;
                    // The rest of the season at the major-league salary; a
                    // league without a schedule length charges nothing.
                    if (standing.g > 0 && league->rules_schedule_games_per_team > 0) {
                        // With 40 games in the standings, a schedule of 160 and a salary[0] of
                        // 1,600,000, this adds 400,000 to the player expenses.
                        const int64_t owed = std::llround(double(standing.g) * double(c.salary[0]) /
                                                          double(league->rules_schedule_games_per_team));
                        // Added in 64 bits and clamped, so a very large sum stops at the int32_t
                        // limit instead of wrapping round.
                        finances.player_expenses = int32_t(
                            std::clamp<int64_t>(int64_t(finances.player_expenses) + owed, INT32_MIN, INT32_MAX));
                    }
                } else {
                    // Neither valid nor covered by an option: the whole contract is replaced,
                    // which is why club, season and player id are written afterwards.
                    c = PLAYER_CONTRACT(league_id);
                }
                c.contract_team_id = team_id;
                c.season_year = league->season_year;
            }
            // Written on valid contracts as well, so each visited contract names its player.
            c.player_id = p->id;
        });
    }
}

int32_t TEAM::offer_minor_league_extensions()
{
    LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    const int32_t minimum = league ? league->rules_minor_league_fa_minimum_years : 0;
    // A missing league and a minimum of zero end the same way: no offers, and 0 as the count of
    // offers made.
    if (minimum <= 0)
        return 0;
    build_organization_list(false);
    std::vector<PLAYER*> eligible;
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(player_list.get(i));
        if (!player || player->extension_signed || player->contract.is_major)
            continue;
        const int32_t pro = player->pro_service_years;
        // Skipped only if both differences fall short, so the larger one decides. With a minimum
        // of 6, 8 pro years, 3 secondary and 1 major-league year give 5 and 7, and the 7 makes him
        // eligible.
        if (pro - player->secondary_service_years < minimum && pro - player->mlb_service_years < minimum)
            continue;
        // Keeps a repeated call from putting a second offer next to one still open.
        if (player->has_open_offer_from_team(OFFER_KIND_EXTENSION, team_id))
            continue;
        eligible.push_back(player);
    }
    for (PLAYER* player : eligible) {
        auto* offer = new CONTRACT_OFFER;
        offer->prepare(OFFER_KIND_EXTENSION, team_id, player->id, true);
        // Set after prepare(), so that the minor-league mark stands whatever prepare() put there.
        // The offer is made active before it joins the database list, the same order as in
        // make_extension_offer().
        offer->is_major = 0;
        offer->active = 1;
        DATABASE::add_contract_offer(offer);
        player->contract_offers.add(offer);
    }
    return int32_t(eligible.size());
}
