// Releasing a player: what the organisation still owes him, the Rule 5
// pick's way home, and the texts of a release.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/team/team.h"
#include "model/transactions/level_moves.h"
#include "model/transactions/release_and_waivers.h"
#include "model/world/world.h"

namespace {

// League transaction record types of a release.
constexpr uint8_t TRANSACTION_RELEASED = 7;
constexpr uint8_t TRANSACTION_RELEASED_INJURED = 6;

// The general kind of history line.

// num / den rounded half away from zero; den above 0.
int64_t divide_rounded(int64_t num, int64_t den)
{
    // Division cuts toward zero and the remainder takes the sign of num, so the rest is compared
    // by its size. 7 / 2 gives 3 with rest 1, and 2 * 1 >= 2 moves it to 4; -7 / 2 gives -3 and
    // moves to -4.
    int64_t quotient = num / den;
    const int64_t rest = num % den;
    if (2 * (rest < 0 ? -rest : rest) >= den)
        quotient += num < 0 ? -1 : 1;
    return quotient;
}

// The current contract's part of the release cost.
int64_t current_contract_cost(const TEAM& team, const PLAYER_CONTRACT& contract, const LEAGUE& league)
{
    const int32_t years = std::min<int32_t>(contract.years, PLAYER_CONTRACT_MAX_YEARS);
    const int32_t now = contract.current_year;
    // Nothing is owed when the contract is not a major one, its current year lies past the end, or
    // that year carries no salary; later years are then not looked at.
    if (!contract.is_major || now >= years || contract.salary[now] <= 0)
        return 0;
    const bool offseason = league.league_state == LEAGUE_STATE_OFFSEASON;
    WORLD* world = current_database ? current_database->world : nullptr;
    // True only in the offseason while the league's filing event is still ahead. Without a world
    // it is false, and the offseason then counts as past the filing.
    const bool before_filing =
        offseason && world && world->is_event_upcoming(LEAGUE_EVENT_FREE_AGENCY_FILING, league.league_id, 0);
    // His last season is over and he files for free agency anyway.
    if (before_filing && contract.season_year <= league.season_year && years - now == 1)
        return 0;

    const int64_t salary = contract.salary[now];
    const int64_t games = league.rules_schedule_games_per_team;
    int64_t cost = salary;
    // The salary is owed for the games still to play: 810000 with 100 of 162 played leaves 62
    // games and 310000. The clamp holds the share between nothing and the full salary. Without a
    // schedule length the full salary stands, which also avoids a division by zero.
    if (games > 0) {
        const int64_t left = std::clamp<int64_t>(games - team.standing.g, 0, games);
        cost = divide_rounded(salary * left, games);
    }
    // Once the filing is past, a full salary is added to the prorated share. With all 162 games
    // played that share is 0, so 810000 stays owed.
    if (offseason && !before_filing)
        cost += salary;

    // The running year is settled above, so the count starts at the next one. Option slot 1
    // belongs to the last year, slot 0 to the one before: with five years and current_year 2, year
    // 3 looks at slot 0 and year 4 at slot 1. A team option costs its buyout in place of the
    // salary.
    for (int32_t year = now + 1; year < years; ++year) {
        if (year == years - 1 && contract.option_type[1] == CONTRACT_OPTION_TEAM)
            cost += contract.option_buyout[1];
        else if (year == years - 2 && contract.option_type[0] == CONTRACT_OPTION_TEAM)
            cost += contract.option_buyout[0];
        else
            cost += contract.salary[year];
    }
    return cost;
}

// One year of the extension corrected by the current contract's option of
// that place (slot 1 the last year, 0 the second-to-last).
int64_t extension_option_correction(const PLAYER_CONTRACT& contract, const PLAYER_CONTRACT& extension, int slot,
                                    int32_t year)
{
    // The caller has already added the year's salary, so each case returns a difference: a vesting
    // year is taken out altogether, a team option year is replaced by its buyout, other years
    // stay.
    switch (contract.option_type[slot]) {
    case CONTRACT_OPTION_VESTING: return -int64_t(extension.salary[year]);
    case CONTRACT_OPTION_TEAM: return int64_t(contract.option_buyout[slot]) - extension.salary[year];
    default: return 0;
    }
}

// Sums the signing bonus and the salaries, then corrects the option years. Bonus 1 and salaries 5,
// 5 and 6 make 17; a team option on the last year with a buyout of 1 takes off 5 and leaves 12.
int64_t extension_cost(const PLAYER_CONTRACT& contract, const PLAYER_CONTRACT& extension)
{
    const int32_t years = std::min<int32_t>(extension.years, PLAYER_CONTRACT_MAX_YEARS);
    if (!extension.is_major || years < 1)
        return 0;
    int64_t cost = int64_t(extension.signing_bonus);
    for (int32_t year = 0; year < years; ++year)
        cost += extension.salary[year];
    cost += extension_option_correction(contract, extension, 1, years - 1);
    if (years > 2)
        cost += extension_option_correction(contract, extension, 0, years - 2);
    return cost;
}

// A cost booked on a team's player expenses, held inside their range.
void add_player_expense(TEAM* team, int64_t amount)
{
    if (!team)
        return;
    const int64_t total = int64_t(team->finances.player_expenses) + amount;
    team->finances.player_expenses = int32_t(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

void clear_strategy_overrides(PLAYER* player)
{
    player->strategy_override_team = 0;
    player->strategy_stealing = 0;
    player->strategy_running = 0;
    player->strategy_bunt_for_hit = 0;
    player->strategy_sac_bunt = 0;
    player->strategy_hit_run = 0;
    player->strategy_hook_start = 0;
    player->strategy_hook_relief = 0;
    player->strategy_pitch_count = 0;
    player->strategy_only_allow_single_inning_saves = 0;
    player->strategy_pitch_around = 0;
    player->strategy_sticky_lineup = 0;
    player->strategy_sticky_position = 0;
    player->strategy_no_pinch_if_rested = 0;
    player->strategy_never_pinch_hit = 0;
    player->strategy_defensive_sub = 0;
    player->strategy_never_defensive_sub_for = 0;
}

// " <position> <link>" of the move texts.
std::string labelled_link(const PLAYER& player)
{
    return std::string(player_position_text(player)) + " " + player_move_link(player);
}

// A Rule 5 pick released by the club that drafted him goes back to the club
// he was taken from. False, with nothing done, when that club is gone: the
// release is then an ordinary one.
bool return_rule5_pick(TEAM* team, PLAYER* player)
{
    DATABASE* database = current_database;
    TEAM* former = database ? database->get_team(player->rule_5_original_team_id) : nullptr;
    if (!former || former == team)
        return false;

    // Booked before remove_from_team, since the cost is read from his contract and must not depend
    // on what the removal does to it.
    add_player_expense(team, calc_release_cost(team, player));
    player->remove_from_team(team, true, false);
    const std::string former_name = former->get_team_name(true);
    team->add_transaction_line(("Released former Rule 5 draft pick " + labelled_link(*player) +
                                ", returned to original Organization " + former_name + ".")
                                   .c_str(),
                               true, true);
    if (!former->sign_player(player, nullptr, 0, false, false, true, false)) {
        // No room at home: he stays a free agent, released as any other.
        player->add_history_line(("Released by the " + std::string(team->get_html_link(true)) + ".").c_str(),
                                 HISTORY_GENERAL);
        team->players_lost.append(("Lost " + std::string(player_position_text(*player)) + " " +
                                   player->get_link_tag(true).c_str() + " (released).\n")
                                      .c_str());
        // True here as well: the cost is booked and he is off the team, so the caller must not run
        // the ordinary release and charge the team twice.
        return true;
    }
    former->add_transaction_line(("Received former Rule 5 draft pick " + labelled_link(*player) + " from the " +
                                  team->get_team_name(true) + ".")
                                     .c_str(),
                                 true, false);
    player->add_history_line(("Released by the " + std::string(team->get_html_link(false)) +
                              " organization, returned to the " + former_name + ".")
                                 .c_str(),
                             HISTORY_GENERAL);
    return true;
}

bool is_suspended_for_drugs(const PLAYER& player)
{
    return player.suspension_games != 0 && player.suspension_count != 0;
}

}  // namespace

// The percentage is held to 0 to 255 and the result rounded: 1000005 at 10 percent is 100000.5 and
// becomes 100001.
int64_t apply_termination_pay(int64_t owed, int32_t percent)
{
    return divide_rounded(owed * std::clamp<int32_t>(percent, 0, 255), 100);
}

// The league's setting is a place in the table: 3 gives 20 percent, and a setting outside the
// table gives 0.
int32_t termination_pay_percent(int32_t setting)
{
    static constexpr int32_t PERCENTS[] = {0, 10, 15, 20, 50};
    return setting >= 0 && setting < int32_t(std::size(PERCENTS)) ? PERCENTS[setting] : 0;
}

// Adds what is left of the current contract and the extension, without booking anything. Without a
// rules league the answer is 0. In a reserve clause era the sum is cut to the league's termination
// share.
int64_t calc_release_cost(const TEAM* team, const PLAYER* player)
{
    if (!team || !player)
        return 0;
    const LEAGUE* league = team->get_rules_league();
    if (!league)
        return 0;
    int64_t cost = current_contract_cost(*team, player->contract, *league);
    cost += extension_cost(player->contract, player->contract_extension);
    if (league->reserve_clause_era)
        return apply_termination_pay(cost, termination_pay_percent(league->cut_salary_owed));
    return cost;
}

// Takes the first case that fits: a Rule 5 pick goes back to his former club, a player held
// elsewhere is passed to the team that holds him, and otherwise this team removes him and writes
// the texts. An affiliate's release is charged to its parent.
void TEAM::release_player(PLAYER* player, bool write_texts)
{
    // A record without an id would match every empty roster slot.
    if (!player || player->id == 0)
        return;
    DATABASE* database = current_database;
    bool was_active = is_on_active_roster(player->id);

    if (parent_team_id == 0 && player->must_be_active && player->rule_5_original_team_id != 0 &&
        player->rule_5_original_team_id != team_id && return_rule5_pick(this, player))
        return;

    // He plays for one of the organisation's affiliates (or for nobody): the
    // release is that club's, and its texts are its own.
    if (parent_team_id == 0 && player->team_id != team_id) {
        // The holding team runs this same method with the player on its own team_id, so the call
        // is not passed on again. Without such a team he is only taken off the roster lists.
        TEAM* own = database ? database->get_team(player->team_id) : nullptr;
        if (own && own != this)
            own->release_player(player, true);
        else
            remove_player_from_roster_lists(true, player, true);
        return;
    }

    std::string text = "Released " + labelled_link(*player) + ".";
    const bool career_ending = player->injury_career_ending != 0;
    TEAM* parent = nullptr;
    if (parent_team_id != 0) {
        parent = database ? database->get_team(parent_team_id) : nullptr;
        if (parent == this)
            parent = nullptr;
        // The parent's lists may name him as well, and it is the parent that pays. A career-ending
        // injury or a drug suspension spares it the cost, which is booked before remove_from_team
        // below.
        if (parent) {
            parent->remove_player_from_roster_lists(true, player, true);
            if (!career_ending && !is_suspended_for_drugs(*player))
                add_player_expense(parent, calc_release_cost(parent, player));
        }
        if (career_ending)
            text += "(Career-ending injury)";
        player->remove_from_team(this, true, true);
        if (write_texts && parent)
            parent->add_transaction_line(text.c_str(), false, true);
        was_active = true;
    } else {
        if (!career_ending)
            add_player_expense(this, calc_release_cost(this, player));
        else
            text += "(Career-ending injury)";
        player->remove_from_team(this, true, true);
    }

    player->fa_compensation_class = 0;
    player->offered_arbitration = 0;
    if (write_texts)
        add_transaction_line(text.c_str(), was_active, true);
    clear_strategy_overrides(player);

    const std::string released_by = parent ? std::string(parent->get_html_link(false)) + " organization"
                                           : std::string(get_html_link(true));
    player->add_history_line(("Released by the " + released_by + ".").c_str(), HISTORY_GENERAL);
    players_lost.append(("Lost " + std::string(player_position_text(*player)) + " " + player_move_tag(*player) +
                         " (released).\n")
                            .c_str());

    // The league's record is written for top clubs alone; an affiliate's release leaves only the
    // team lines.
    if (write_texts && parent_team_id == 0)
        if (LEAGUE* league = database ? database->get_league(league_id) : nullptr)
            add_league_transaction(league, player->id, 0,
                                   career_ending ? TRANSACTION_RELEASED_INJURED : TRANSACTION_RELEASED, team_id, "");
}
