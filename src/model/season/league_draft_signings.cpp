// The league side of signing drafted players: the pool's bonus demands, the
// teams' draft budgets, the daily signing pass and the signing deadline.

#include <cstdint>
#include <algorithm>
#include <climits>
#include <string>

#include "model/codes.h"
#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/roster_office_letters.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/txt_file_cache.h"

namespace {


// Highest overall value first; equal values put the higher id first.
int compare_by_value(const void* a, const void* b, void*)
{
    const auto* x = static_cast<const PLAYER*>(a);
    const auto* y = static_cast<const PLAYER*>(b);
    if (x->values.overall_value != y->values.overall_value)
        return x->values.overall_value > y->values.overall_value ? -1 : 1;
    // The id makes the order total, so which of several equally valued players falls inside the
    // counted part of a budget does not depend on the sort.
    if (x->id != y->id)
        return x->id > y->id ? -1 : 1;
    return 0;
}

// Refills the caller's array with the living, active players tied to this league's draft through
// draft_league_id. Without a database the array ends up empty, which the callers handle as an
// empty pool.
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

// A pick lost at the deadline: his history and the team's line, the team's
// compensation, and where he goes: to college, back to the draft pool, or out
// of the game when too old for either.
void lose_draft_pick(LEAGUE& league, TEAM& team, const std::string& team_link, PLAYER& pick, const PTRARRAY& colleges)
{
    const bool returns = pick.college_used || colleges.count == 0;
    pick.add_history_line((std::string("Failed to sign with the ") + team_link
                           + (returns ? " organization and will return the next first-year player draft."
                                      : " organization and will attend college."))
                              .c_str(),
                          HISTORY_GENERAL);
    // The round has to be read here, because the draft fields are zeroed further down.
    const std::string round =
        pick.draft_supplemental ? std::string("supplemental 1st") : std::string(ordinal_text(pick.draft_round));
    team.add_transaction_line(("Failed to sign " + round + " round draft pick " + pick.get_html_link() + ".").c_str(),
                              true, true);

    // Compensation also depends on the draft fields, so it precedes the reset. A supplemental pick
    // gives a compensation pick of order value 0, whatever his round; otherwise rounds 1 to 3 give
    // an extra pick one place behind the lost one. Losing pick 7 of round 2 adds pick 8 of round
    // 2, and losing a regular fourth-rounder adds nothing.
    if (DRAFT* draft = league.amateur_draft) {
        if (pick.draft_supplemental)
            draft->add_compensation_pick(team.team_id, 0);
        else if (pick.draft_round >= 1 && pick.draft_round <= 3)
            draft->add_extra_pick(team.team_id, pick.draft_pick + 1, pick.draft_round);
    }

    // From here on the player no longer belongs to the team that drafted him. The failed-signing
    // mark is set, while the demand, the draft place and the signing offers are wiped.
    pick.failed_draft_signing = 1;
    pick.draft_demand = 0;
    pick.draft_overall_pick = 0;
    pick.draft_round = 0;
    pick.draft_pick = 0;
    pick.draft_team_id = 0;
    pick.draft_year = 0;
    pick.clear_draft_signing_offers();

    DATABASE* database = current_database;
    // Without colleges he goes straight back to this league's pool, whatever his age. A school is
    // picked the first time only, and college_used is set even when no school is found, so a later
    // failure leaves his school alone.
    if (colleges.count == 0) {
        pick.draft_league_id = league.league_id;
        pick.draft_eligible = 1;
        if (!pick.college_used) {
            pick.college_used = 1;
            const SCHOOL* school =
                database->world->pick_school(pick.city_of_birth_id, true, league.league_id, pick.nation_id);
            if (school)
                pick.school_id = school->school_id;
        }
        return;
    }

    // The array cannot be empty here, since that case has returned above. The draw is one-based,
    // hence the minus one, and it is made even when the player's former college replaces the
    // result.
    auto* college = static_cast<TEAM*>(colleges.get(rand_1_to_n(colleges.count) - 1));
    TEAM* last_team = pick.last_team_id > 0 ? database->get_team(pick.last_team_id) : nullptr;
    if (last_team && !last_team->deleted && last_team->level == LEVEL_COLLEGE)
        college = last_team;
    const LEAGUE* college_league = college ? database->get_league(college->league_id) : nullptr;
    // A college without room for him leaves him to the rules for a player no
    // college takes.
    if (college_league && college_league->roster_age_maximum > 0 && pick.age <= college_league->roster_age_maximum
        && college->sign_player(&pick)) {
        // Reached only after sign_player has succeeded. It is the last operand of the condition,
        // so it is not tried for a player over the age maximum or in a league whose maximum is 0.
        pick.draft_eligible = 0;
        pick.college_used = 1;
    } else if (pick.age > 24) {
        // At 25 or older, a player no college took is retired and deleted; at 24 he still returns
        // to the pool. His cached history is cleared by id before the deletion.
        pick.draft_eligible = 0;
        pick.retired = 1;
        if (gs_txt_file_cache)
            gs_txt_file_cache->clear_player_history(pick.id);
        DATABASE::delete_player(&pick);
    } else {
        pick.draft_league_id = league.league_id;
        pick.draft_eligible = 1;
    }
}

}  // namespace

// Sets the bonus demand of each player in the pool. The budgets add up these demands, so this has
// to run before recalculate_draft_budgets for them to reflect current values.
void LEAGUE::recalculate_draft_demands()
{
    PTRARRAY teams(64);
    get_teams(&teams, true);
    // The first team only supplies the league id for the demand calculation. Without one, the
    // demands stay as they were.
    const auto* team = static_cast<const TEAM*>(teams.get(0));
    if (team == nullptr)
        return;
    PTRARRAY pool(1000);
    collect_draft_pool(league_id, &pool);
    for (int32_t i = 0; i < pool.count; ++i) {
        auto* player = static_cast<PLAYER*>(pool.get(i));
        int32_t salary = 0;
        player->compute_contract_demand(team->league_id, false, &salary, nullptr);
        player->draft_demand = round_up_money_amount(salary, false);
    }
}

void LEAGUE::recalculate_draft_budgets()
{
    PTRARRAY pool(1000);
    collect_draft_pool(league_id, &pool);
    pool.sort(compare_by_value);
    // Only as many players as the teams could plausibly take count towards the budget: the roster
    // limit plus five, for each team. A limit of 0 counts as 25, so 30 teams give (25 + 5) x 30 =
    // 900 players.
    const int64_t limit = rules_active_roster_limit == 0 ? 25 : rules_active_roster_limit;
    const int32_t teams = count_teams(-1);
    const int64_t counted = std::min<int64_t>(pool.count, (limit + 5) * teams);
    int64_t sum = 0;
    for (int64_t i = 0; i < counted; ++i)
        sum += static_cast<const PLAYER*>(pool.get(static_cast<int32_t>(i)))->draft_demand;

    // This amount stands when the pool is empty, the demands add up to nothing or there are no
    // teams; the test below also prevents a division by zero.
    int64_t budget = 6LL * rules_player_salary[7];
    if (pool.count > 0 && sum > 0 && teams > 0) {
        // An even share of the demands plus ten percent: 90,000,000 over 30 teams gives 3,300,000
        // before rounding. The sum is 64 bits wide, and the share is capped before it is narrowed
        // for the rounding.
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

// Closes the signing period. Picks still on a team's unsigned list are lost here; signing them is
// the work of the daily pass. The period flag is cleared and the text cache flushed even when
// there is no world to go on with.
void LEAGUE::sign_draft_picks()
{
    draft_signing_period = 0;
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (world == nullptr)
        return;

    // The colleges that feed this league's draft.
    PTRARRAY colleges(64);
    for (int32_t l = 0; l < world->leagues.count; ++l) {
        auto* college_league = static_cast<LEAGUE*>(world->leagues.get(l));
        if (college_league == nullptr || college_league->deleted || college_league->feeding_league_id != league_id
            || college_league->league_level != LEVEL_COLLEGE)
            continue;
        PTRARRAY teams(64);
        college_league->get_teams(&teams, true);
        for (int32_t t = 0; t < teams.count; ++t) {
            auto* team = static_cast<TEAM*>(teams.get(t));
            if (team && !team->deleted)
                colleges.add(team);
        }
    }

    PTRARRAY teams(64);
    get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        // The letter quotes each pick's round and place, so it has to be composed before
        // lose_draft_pick zeroes them.
        if (team->human_team && team->unsigned_draft_picks.count > 0)
            compose_compensation_picks(team);
        const std::string team_link = team->get_html_link(true);
        for (int32_t i = 0; i < team->unsigned_draft_picks.count; ++i) {
            // The list holds pointers to player ids, not players. An id that no longer leads to a
            // player is skipped and disappears when the list is cleared.
            const auto* id = static_cast<const int32_t*>(team->unsigned_draft_picks.get(i));
            PLAYER* pick = id ? database->get_player(*id) : nullptr;
            if (pick == nullptr)
                continue;
            lose_draft_pick(*this, *team, team_link, *pick, colleges);
        }
        // Cleared after the loop, because lose_draft_pick leaves the list alone and the loop still
        // indexes it.
        team->clear_draft_pick_list();
    }
}
