// The league's daily waiver step: due claims carried out, waiting waiver
// trades completed or cancelled, the cached list of players on waivers; and
// whether the trade deadline is close.

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/contracts/ai_trade_context.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/roster_office_letters.h"
#include "model/player/position_label.h"
#include "model/player/player.h"
#include "model/season/league_daily_passes.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"

namespace {

constexpr uint8_t LEAGUE_TRANSACTION_WAIVER_CLAIM = 2;

TEAM* find_team(int32_t team_id)
{
    return team_id > 0 && current_database ? current_database->get_team(team_id) : nullptr;
}

// Whether the player is on waivers (with days left when asked).
bool listed_on_waivers(const PLAYER* player, bool with_days_left_only)
{
    return player && player->is_on_waivers && (!with_days_left_only || player->days_on_waivers_left > 0);
}

// Appends the organisation's players who are on waivers (with days left when
// asked) to the list.
void add_waiver_players(TEAM* team, PTRARRAY* list, bool with_days_left_only)
{
    team->build_organization_list();
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team->player_list.get(i));
        if (listed_on_waivers(player, with_days_left_only))
            list->add(player);
    }
}

// Whether the league's waiver list spans its association's leagues' clubs.
bool spans_association(const LEAGUE& league)
{
    return league.association_id > 0 && current_database && current_database->world;
}

bool claim_is_due(const PLAYER* player)
{
    return player && player->days_on_waivers_left == 0 && player->claimed_team_id > 0;
}

// Keeps, in order, the listed players with days left on waivers.
void keep_players_with_days_left(PTRARRAY* list)
{
    int32_t kept = 0;
    for (int32_t i = 0; i < list->count; ++i) {
        auto* player = static_cast<PLAYER*>(list->data[i]);
        if (listed_on_waivers(player, true))
            list->data[kept++] = player;
    }
    list->count = kept;
}

// Whether the player is still in the organisation of the team that gave him.
bool in_organization(const PLAYER& player, int32_t team_id)
{
    return player.team_id == team_id || player.organization_id == team_id;
}

enum class WAIVER_STATE { CLEARED, WAITS, FAILS };

WAIVER_STATE waiver_state(const PLAYER* player, int32_t side_team_id)
{
    if (player == nullptr || !in_organization(*player, side_team_id))
        return WAIVER_STATE::FAILS;
    if (player->is_on_waivers && player->claimed_team_id > 0)
        return WAIVER_STATE::FAILS;
    if (!player->is_on_waivers && player->is_on_secondary)
        return WAIVER_STATE::FAILS;
    if (player->is_on_waivers && player->days_on_waivers_left > 0 && player->is_on_secondary)
        return WAIVER_STATE::WAITS;
    return WAIVER_STATE::CLEARED;
}

bool trade_touches_league(const TRADE& trade, int32_t league_id)
{
    for (int32_t id : trade.team_id) {
        const TEAM* team = find_team(id);
        if (team && team->league_id == league_id)
            return true;
    }
    return false;
}

void execute_claim(LEAGUE* league, PLAYER* player)
{
    TEAM* old_team = find_team(player->team_id);
    if (old_team && old_team->parent_team_id != 0) {
        if (TEAM* parent = find_team(old_team->parent_team_id))
            old_team = parent;
    }
    TEAM* new_team = find_team(player->claimed_team_id);
    if (old_team == nullptr || new_team == nullptr)
        return;
    const bool from_top_team = player->team_id == old_team->team_id;

    // A club with no room on its roster list cannot take him: the claim
    // waits, and he stays on waivers at home untouched.
    const int32_t list = player->intl_amateur_eligible ? ROSTER_INTERNATIONAL : ROSTER_ALL;
    if (!roster_list_has_room(new_team, list, player->id))
        return;
    player->remove_from_team(old_team);
    if (!new_team->sign_player(player)) {
        // Not expected after the room check; he goes back rather than being
        // lost to both clubs.
        if (!old_team->sign_player(player))
            add_to_log_file("execute_claim", "a claimed player could not be signed by either club");
        return;
    }
    player->designated_for_assignment = 1;
    player->is_on_waivers = 0;
    player->claimed_team_id = 0;
    player->irrevocable_waivers = 0;
    // The claiming organisation takes over a major-league contract and owes
    // what is left of it; a minor-league deal stays as it was.
    if (player->contract.is_major)
        player->contract.contract_team_id = new_team->parent_team_id > 0 ? new_team->parent_team_id : new_team->team_id;

    const std::string position = player_position_text(*player);
    const std::string player_link = player->get_html_link();
    const std::string old_link = old_team->get_html_link(false);
    const std::string new_link = new_team->get_html_link(false);
    old_team->add_transaction_line(
        (position + " " + player_link + " was claimed off waivers by " + new_link + ".").c_str(), true, false);
    new_team->add_transaction_line(
        (position + " " + player_link + " was claimed off waivers from " + old_link + ".").c_str(), true, false);
    const std::string league_line =
        new_link + ": Claimed " + position + " " + player_link + " off waivers from " + old_link + ".";
    if (from_top_team)
        league->add_transaction_line(league_line.c_str());
    league->add_all_transactions_line(league_line.c_str());
    player->add_history_line(
        (std::string("Got claimed off waivers by ") + new_link + " while with " + old_link + ".").c_str(),
        HISTORY_GENERAL);
    if (old_team->human_team)
        compose_waiver_claim_executed(old_team, new_team, player);
    if (new_team->human_team)
        compose_waiver_claim_approved(old_team, new_team, player);
    trigger_storyline_event(TRIGGER_PLAYER_CLAIMED_OFF_WAIVERS, current_database, league, player, DATA_OBJECT_PLAYER,
                            new_team, DATA_OBJECT_TEAM, old_team, DATA_OBJECT_TEAM);
    add_league_transaction(league, player->id, new_team->team_id, LEAGUE_TRANSACTION_WAIVER_CLAIM, old_team->team_id,
                           league_line.c_str());
    // The club that lost him fills his place at once, as after a trade: the
    // day's own roster run asks for a choice only after a signing, so a
    // claim in a stretch without one left its active roster short for days.
    if (!old_team->human_team)
        old_team->ai_manage_roster(1, false, false);
}

// Each human-run side of the trade hears of its end.
void mail_waiver_trade_sides(const TRADE& trade, bool completed)
{
    TEAM* sides[2] = {find_team(trade.team_id[0]), find_team(trade.team_id[1])};
    for (int side = 0; side < 2; ++side) {
        TEAM* team = sides[side];
        TEAM* other = sides[1 - side];
        if (team == nullptr || other == nullptr || !team->human_team)
            continue;
        if (completed)
            compose_waiver_trade_completed(team, other);
        else
            compose_waiver_trade_cancelled(team, other);
    }
}

}  // namespace

void LEAGUE::get_players_on_waivers(PTRARRAY* list) const
{
    if (list == nullptr || rules_waiver_period_length == 0)
        return;
    list->remove_all();
    if (current_database == nullptr)
        return;
    PTRARRAY teams(64);
    WORLD* world = current_database->world;
    if (spans_association(*this)) {
        for (int32_t i = 0; i < world->leagues.count; ++i) {
            const auto* member = static_cast<const LEAGUE*>(world->leagues.get(i));
            if (member && member->association_id == association_id)
                member->get_teams(&teams, false);
        }
    } else {
        get_teams(&teams, true);
    }
    for (int32_t i = 0; i < teams.count; ++i)
        add_waiver_players(static_cast<TEAM*>(teams.get(i)), list, true);
}

void LEAGUE::process_waiver_trades()
{
    if (!rules_trading || rules_waiver_period_length == 0 || current_database == nullptr)
        return;
    const PTRARRAY& trades = current_database->trades;
    for (int32_t t = 0; t < trades.count; ++t) {
        auto* trade = static_cast<TRADE*>(trades.get(t));
        if (trade == nullptr || !trade->waiting_for_waivers || trade->closed || !trade_touches_league(*trade, league_id))
            continue;
        bool fails = false;
        bool waits = false;
        for (int side = 0; side < 2; ++side) {
            for (int32_t id : trade->player_id[side]) {
                if (id <= 0)
                    continue;
                const WAIVER_STATE state = waiver_state(current_database->get_player(id), trade->team_id[side]);
                fails = fails || state == WAIVER_STATE::FAILS;
                waits = waits || state == WAIVER_STATE::WAITS;
            }
        }
        if (fails) {
            trade->closed = 1;
            for (int side = 0; side < 2; ++side) {
                for (int32_t id : trade->player_id[side]) {
                    PLAYER* player = id > 0 ? current_database->get_player(id) : nullptr;
                    if (player == nullptr)
                        continue;
                    player->is_on_waivers = 0;
                    player->claimed_team_id = 0;
                    player->days_on_waivers_left = 0;
                    player->irrevocable_waivers = 0;
                }
            }
            mail_waiver_trade_sides(*trade, false);
        } else if (!waits) {
            // Carried out by the trade machinery; a trade it cannot make yet
            // waits for a later day rather than being taken as done, and its
            // sides hear of it once it is made.
            if (make_trade(trade)) {
                trade->closed = 1;
                mail_waiver_trade_sides(*trade, true);
            }
        }
    }
}

void LEAGUE::process_waiver_claims()
{
    waiver_players.remove_all();
    if (rules_waiver_period_length == 0 || current_database == nullptr)
        return;
    if (expansion_draft_blocks_daily_passes(current_database->world))
        return;
    process_waiver_trades();

    PTRARRAY teams(64);
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i)
        add_waiver_players(static_cast<TEAM*>(teams.get(i)), &waiver_players, false);
    // Only a club whose own player on the list holds a claim it may still
    // take back has anything to pull back, and a club's pull-back changes
    // the waiver state of its own players alone: those clubs are found in
    // one walk, and the others are still drawn in turn but not asked.
    static std::vector<int32_t> pulling;
    pulling.clear();
    for (int32_t i = 0; i < waiver_players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(waiver_players.get(i));
        if (player && player->claimed_team_id != 0 && !player->irrevocable_waivers &&
            std::find(pulling.begin(), pulling.end(), player->organization_id) == pulling.end())
            pulling.push_back(player->organization_id);
    }
    // With no club to ask and no claim due, nothing from here on moves a
    // player, changes one's waiver state or draws a club's working list:
    // each club's working list still is the organisation list drawn above,
    // and tomorrow's list is today's with those whose days ran out taken
    // out. The association's list spans the other leagues' clubs as well,
    // and is drawn afresh.
    bool quiet = pulling.empty();
    for (int32_t i = 0; quiet && i < waiver_players.count; ++i)
        quiet = !claim_is_due(static_cast<const PLAYER*>(waiver_players.get(i)));
    while (auto* team = static_cast<TEAM*>(take_random_team(&teams)))
        if (std::find(pulling.begin(), pulling.end(), team->team_id) != pulling.end())
            team->ai_pull_back_claimed_players();

    for (int32_t i = 0; i < waiver_players.count; ++i) {
        auto* player = static_cast<PLAYER*>(waiver_players.get(i));
        if (claim_is_due(player))
            execute_claim(this, player);
    }
    if (quiet && !spans_association(*this))
        keep_players_with_days_left(&waiver_players);
    else
        get_players_on_waivers(&waiver_players);
}

bool LEAGUE::trade_deadline_is_near() const
{
    if (trading_deadline || !rules_trading || current_database == nullptr || current_database->world == nullptr)
        return false;
    const CALENDAR_DATE& today = current_database->world->current_date;
    if (today.is_later_than(trade_deadline_date))
        return false;
    if (today.equals(trade_deadline_date))
        return true;
    return trade_deadline_date.days_since(today) <= 7;
}
