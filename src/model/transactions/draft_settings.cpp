/*
 * Applies single draft choices to the DRAFT, LEAGUE, TEAM and PLAYER objects handed in; no state
 * is kept here between calls. Most functions write one setting and then let the model classes
 * recompute what hangs on it, so the write comes before the recalculation. Team budgets meet in
 * one field, fixed_draft_budget: the league figure copied to the teams, a single team's amount and
 * the population formula all write it, so the last call wins. The roster set-up at the end
 * combines whole-world roster passes with the waiver reset.
 */
#include "model/transactions/draft_settings.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <climits>
#include <cstdlib>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_actions.h"
#include "model/staff/scouted_ratings.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/progress_dialog.h"

namespace {

// Clamps before narrowing, because a bare cast would wrap: 300 would become 44 and -4 would become
// 252, where this gives 255 and 0.
uint8_t stored_byte(int32_t value)
{
    return uint8_t(std::clamp(value, 0, 255));
}

}  // namespace

DRAFT* draft_of_kind(LEAGUE& league, int32_t kind)
{
    switch (kind) {
    case DRAFT_TYPE_INAUGURAL: return league.inaugural_draft;
    // Not a pure lookup: both kinds share one record, so asking for the expansion draft retags it.
    case DRAFT_TYPE_EXPANSION:
        if (league.inaugural_draft)
            league.inaugural_draft->draft_type = DRAFT_TYPE_EXPANSION;
        return league.inaugural_draft;
    case DRAFT_TYPE_FREE_AGENT: return league.free_agent_draft;
    default: return league.amateur_draft;
    }
}

void prepare_draft_pool_listing(DRAFT& draft, int32_t scout_id, int32_t grades_league_id)
{
    constexpr int32_t PROGRESS_ABOVE = 2000;
    constexpr int32_t PLAYERS_A_STEP = 100;
    const int32_t count = draft.eligible_players.count;
    const bool with_progress = count > PROGRESS_ABOVE;
    if (with_progress)
        open_progress_bar_dialog("Please wait...", "Building player list...", count / PLAYERS_A_STEP, false);
    for (int32_t i = 0; i < count; ++i) {
        if (auto* player = static_cast<PLAYER*>(draft.eligible_players.get(i))) {
            load_scouted_ratings(player->id, scout_id);
            player->update_status_code();
            player->update_hot_cold_status(player->league_id);
            refresh_listed_grades(*player, grades_league_id);
        }
        // Counted by position, outside the null check, so empty entries advance the bar too. The
        // steps then match the number announced at opening: 2350 entries open 23 steps and the
        // last 50 add none.
        if (with_progress && (i + 1) % PLAYERS_A_STEP == 0)
            step_progress_bar();
    }
    if (with_progress)
        close_progress_bar_dialog();
}

bool set_draft_rounds_from_text(DRAFT& draft, const char* text)
{
    bool taken = false;
    if (text) {
        // strtol sets errno on overflow but does not reset it on success, so an old error would
        // otherwise refuse a good number.
        errno = 0;
        char* end = nullptr;
        const long rounds = std::strtol(text, &end, 10);
        // A text that is no number reads as 0, which no draft takes.
        if (end != text && errno == 0 && rounds >= 1 && rounds <= DRAFT_MAX_ROUNDS) {
            draft.rounds = int16_t(rounds);
            taken = true;
        }
    }
    // Comes after the new rounds are stored, so the order is built from them: 5 rounds with 4
    // teams give 20 picks.
    draft.create_draft_order();
    return taken;
}

void set_draft_mode(DRAFT& draft, int32_t mode)
{
    draft.serpentine = mode != 0 ? 1 : 0;
}

int32_t team_of_current_round_pick(const DRAFT& draft, int32_t pick_in_round)
{
    const DRAFT_PICK* pick = draft.find_pick(draft.current_round, pick_in_round);
    // 0 can stand for "no pick" because set_current_round_pick_team accepts only ids above 0.
    return pick ? pick->team_id : 0;
}

bool set_current_round_pick_team(DRAFT& draft, int32_t pick_in_round, int32_t team_id)
{
    DRAFT_PICK* pick = draft.find_pick(draft.current_round, pick_in_round);
    // Without a database the team stays null and the change is refused. Both lookups finish before
    // the pick is written.
    const TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    if (!pick || !team || team->deleted)
        return false;
    pick->team_id = team_id;
    return true;
}

int32_t use_current_order_for_remaining_rounds(DRAFT& draft)
{
    int32_t changed = 0;
    for (int32_t i = 0; i < draft.picks.count; ++i) {
        auto* pick = static_cast<DRAFT_PICK*>(draft.picks.get(i));
        // The current round is the template and is never written here, so the sequence of picks in
        // the list does not matter.
        if (!pick || pick->round <= draft.current_round)
            continue;
        const DRAFT_PICK* model = draft.find_pick(draft.current_round, pick->pick_in_round);
        // A pick that already has the right team is not counted. With teams 3 2 1 in the current
        // round and 1 2 3 4 in a later one, picks 1 and 3 change, pick 4 has no counterpart, and 2
        // comes back.
        if (!model || model->team_id == pick->team_id)
            continue;
        pick->team_id = model->team_id;
        ++changed;
    }
    return changed;
}

void recalculate_draftee_salary_demands(const std::vector<LEAGUE*>& leagues)
{
    for (LEAGUE* league : leagues)
        league->recalculate_draft_demands();
}

void recalculate_team_draft_budgets(const std::vector<LEAGUE*>& leagues)
{
    for (LEAGUE* league : leagues)
        league->recalculate_draft_budgets();
}

void recalculate_draftee_bonus_demands(const std::vector<LEAGUE*>& leagues)
{
    for (LEAGUE* league : leagues)
        league->assign_draft_bonus_demands();
}

void set_fixed_budget_draft(const std::vector<LEAGUE*>& leagues, DRAFT* draft, bool on)
{
    for (LEAGUE* league : leagues)
        league->fixed_budget_draft = on ? 1 : 0;
    if (on) {
        // Two separate passes: the demands of all the leagues are done before the first budget is
        // worked out.
        recalculate_draftee_salary_demands(leagues);
        recalculate_team_draft_budgets(leagues);
        return;
    }
    // Without a draft only the flags are cleared. Budgets already worked out are left as they
    // stand.
    for (int32_t i = 0; draft && i < draft->eligible_players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(draft->eligible_players.get(i)))
            player->draft_demand = 0;
}

bool set_league_team_draft_budget(const std::vector<LEAGUE*>& leagues, int32_t amount)
{
    if (amount < 0)
        return false;
    for (LEAGUE* league : leagues)
        league->team_draft_budget = amount;
    return true;
}

bool set_team_draft_budget(TEAM& team, int32_t amount)
{
    if (amount < 0)
        return false;
    team.fixed_draft_budget = amount;
    return true;
}

std::vector<TEAM*> teams_of_draft_leagues(const std::vector<LEAGUE*>& leagues)
{
    std::vector<TEAM*> teams;
    PTRARRAY list;
    for (const LEAGUE* league : leagues) {
        league->get_teams(&list, true);
        for (int32_t i = 0; i < list.count; ++i)
            if (auto* team = static_cast<TEAM*>(list.get(i)); team && !team->deleted)
                teams.push_back(team);
    }
    return teams;
}

void apply_team_draft_budget_to_all(const std::vector<LEAGUE*>& leagues)
{
    // front() on an empty vector is undefined, so this check has to come first.
    if (leagues.empty())
        return;
    const int32_t budget = leagues.front()->team_draft_budget;
    for (TEAM* team : teams_of_draft_leagues(leagues))
        team->fixed_draft_budget = budget;
}

int32_t adjust_draft_budgets_by_population(const std::vector<TEAM*>& teams, int32_t base, const WORLD& world)
{
    // Runs parallel to teams, with a null for a team without a city, so that one index serves both
    // loops.
    std::vector<const CITY*> cities;
    cities.reserve(teams.size());
    int64_t total = 0;
    for (const TEAM* team : teams) {
        const CITY* city = world.get_city(team->nation_id, team->city_id);
        cities.push_back(city);
        if (city)
            total += std::max<int64_t>(city->population, 0);
    }
    // Guards the divisions by the total below and leaves before any budget is written.
    if (total == 0 || teams.empty())
        return 0;
    const double n = double(teams.size());
    const double lowest = double(base / 2);
    const double highest = std::round(base * 1.5);
    int32_t changed = 0;
    for (size_t i = 0; i < teams.size(); ++i) {
        if (!cities[i])
            continue;
        const double population = double(std::max<int64_t>(cities[i]->population, 0));
        // Half the base is a flat share and the other half scales with population against the
        // average. With base 1,000,000 and an average of 3,000,000, a city of 3,000,000 gets
        // 1,000,000, while one of 8,999,999 comes to 2,000,000 and is cut to 1,500,000 below.
        // Teams without a city still count in n and so lower the average.
        double budget = std::round(n * base * (double(total) / n + population) / (2.0 * double(total)));
        // std::clamp needs its bounds in order, and a negative base swaps them: -100 gives -50 as
        // lowest and -150 as highest.
        budget = std::clamp(budget, std::min(lowest, highest), std::max(lowest, highest));
        // One and a half times a large base can exceed int32_t, and converting such a double is
        // undefined.
        budget = std::min(budget, double(INT32_MAX));
        // On a money step the amount stays; in between it goes up to the
        // step. A budget of nothing stays nothing (the step below 0 would
        // make it 10).
        const int32_t amount = budget <= 0 ? 0 : round_up_money_amount(int32_t(budget) - 1, false);
        if (teams[i]->fixed_draft_budget != amount)
            ++changed;
        teams[i]->fixed_draft_budget = amount;
    }
    return changed;
}

void set_advanced_draftee_signings(const std::vector<LEAGUE*>& leagues, bool on)
{
    for (LEAGUE* league : leagues)
        league->advanced_draftee_signing = on ? 1 : 0;
    recalculate_draftee_bonus_demands(leagues);
}

bool set_slot_bonus_baseline(const std::vector<LEAGUE*>& leagues, int32_t amount)
{
    if (amount < 0)
        return false;
    for (LEAGUE* league : leagues)
        league->slot_bonus_baseline = amount;
    return true;
}

void offer_draftee_slot_bonus(PLAYER& player, int32_t bonus)
{
    // The old offers go first, so that clearing them cannot touch the new bonus, and the bonus is
    // in place before the offer is registered.
    player.clear_draft_signing_offers();
    player.signing_record_a.value1 = bonus;
    player.register_draft_signing_offer();
}

void set_expansion_pick_limit(LEAGUE& league, int32_t limit)
{
    league.expansion_pick_limit = stored_byte(limit);
}

void set_expansion_auto_protect_years(LEAGUE& league, int32_t years)
{
    league.expansion_auto_protect_years = stored_byte(years);
}

void set_expansion_protected_players(LEAGUE& league, int32_t count, TEAM* team)
{
    league.expansion_protected_players = stored_byte(count);
    // Compares with the stored, clamped number rather than with count. A team protecting exactly
    // the new number keeps its list: with 3 protected, a limit of 3 changes nothing and a limit of
    // 2 clears all three.
    if (!team || team->count_protected_players() <= league.expansion_protected_players)
        return;
    // The loop below reads player_list, so it has to be built first.
    team->build_organization_list(false);
    for (int32_t i = 0; i < team->player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(team->player_list.get(i)))
            player->draft_protected = 0;
}

bool unprotect_from_expansion_draft(PLAYER& player)
{
    if (!player.draft_protected)
        return false;
    player.draft_protected = 0;
    return true;
}

void submit_protection_list(TEAM& team)
{
    team.draft_page_flag = 1;
}

void reset_waivers_of_draft_leagues(DATABASE& database, const std::vector<LEAGUE*>& leagues)
{
    for (int32_t i = 0; i < database.players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database.players.get(i));
        if (!player || !player->is_on_waivers)
            continue;
        const bool of_draft = std::any_of(leagues.begin(), leagues.end(), [&](const LEAGUE* league) {
            // Matches on the player's own league_id, so waivers in other leagues are left alone.
            return league->league_id == player->league_id;
        });
        if (!of_draft)
            continue;
        player->is_on_waivers = 1;
        player->days_on_waivers_left = 0;
        player->days_on_dfa_left = 2;
        player->claimed_team_id = 0;
    }
}

void set_up_rosters_after_draft(DATABASE& database, const std::vector<LEAGUE*>& leagues, TEAM* user_team)
{
    WORLD* world = database.world;
    if (!world)
        return;
    // The earlier value is restored at the end instead of 0, so a call made during a larger set-up
    // does not end that set-up's flag.
    const uint8_t earlier = database.bulk_setup_in_progress;
    database.bulk_setup_in_progress = 1;
    world->auto_manage_all_rosters(0);
    reset_waivers_of_draft_leagues(database, leagues);
    world->auto_manage_all_rosters(0);
    if (user_team)
        user_team->ai_manage_roster(0, false, true);
    // Repeated because the passes since the first reset may have changed waivers again. The final
    // pass has no reset after it, so whatever waivers it leaves remain.
    reset_waivers_of_draft_leagues(database, leagues);
    world->auto_manage_all_rosters(0);
    database.bulk_setup_in_progress = earlier;
}
