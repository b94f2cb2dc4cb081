// Whether a trade may be made at all, whatever the partner thinks of it:
// who may be named, whether each side can pay and carry it, no-trade
// protection, recent draftees, and the trading deadline with its waivers.

#include <algorithm>
#include <cstdint>

#include "platform/ptrarray_append.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"

// Judges a trade from per-side arrays in which `side` gives and `1 - side` receives. is_valid
// gates a new proposal: what each side gives, its cash, its budget, then refusing players and
// recent draftees. is_still_valid repeats only the ownership, cash and budget parts for a proposal
// already made. The budget part simulates the organisation after the trade through build_new_list,
// which rebuilds the team's own player_list on the way. Deadline and waivers are separate
// questions that is_valid does not ask, so a caller has to put them itself.
int32_t TRADE::trade_item_count() const
{
    int32_t items = 0;
    for (int side = 0; side < 2; ++side) {
        items += get_player_count(side);
        for (int32_t round : draft_round[side])
            if (round != 0)
                ++items;
        // Cash is one item whatever the amount: two players and a round from one side and cash
        // from the other make 4.
        if (cash[side] > 0)
            ++items;
    }
    return items;
}

namespace {

// Morale up to 30 gives protection up and morale above 80 always uses it; from 31 to 80 the player
// compares the two teams.
constexpr int32_t PROTECTED_MORALE = 30;
constexpr int32_t UNHAPPY_MORALE = 80;
constexpr int32_t FIRST_DRAFTEE_SEASON = 1986;
constexpr int32_t DRAFTEE_WAIT_DAYS = 365;
constexpr int32_t LONG_INJURY_DAYS = 30;
constexpr int32_t MINOR_LEAGUE_DEAL = 2;

TEAM* team_of(int32_t id)
{
    return current_database ? current_database->get_team(id) : nullptr;
}

PLAYER* player_of(int32_t id)
{
    // An id of 0 is an empty slot, so callers can loop over whole player arrays and just skip
    // null.
    return current_database && id > 0 ? current_database->get_player(id) : nullptr;
}

LEAGUE* league_of(const TEAM* team)
{
    return team && current_database ? current_database->get_league(team->league_id) : nullptr;
}

// The league whose draft a player's league takes part in.
const LEAGUE* draft_league_of(const LEAGUE* league)
{
    // Climbs one level only, and stays with the league itself when its parent is not found. A
    // non-null league may be passed only while current_database is set.
    if (league && league->parent_league_id != 0)
        if (const LEAGUE* parent = current_database->get_league(league->parent_league_id))
            return parent;
    return league;
}

constexpr int32_t ORGANISATION_ROOM = 256;

// The organisation without the players the trade takes away, plus those
// the other side gives; the salaries going out and coming in. False when
// an incoming player will not take the minor-league deal a parented
// league gives.
bool build_new_list(const TRADE& trade, int side, TEAM* team, const LEAGUE* league, PTRARRAY* list, int64_t* out,
                    int64_t* in)
{
    // This overwrites the team's player_list, so nobody may be walking that list while a budget is
    // worked out.
    team->build_organization_list();
    // The trade's named players gathered once: every player of the
    // organisation is looked for among them.
    int32_t named[2 * TRADE_PLAYERS_USED];
    int32_t count = 0;
    // Only the first TRADE_PLAYERS_USED slots of each side are read, which keeps count within
    // named.
    for (const auto& ids : trade.player_id)
        for (int slot = 0; slot < TRADE_PLAYERS_USED; ++slot)
            if (ids[slot] != 0)
                named[count++] = ids[slot];
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(team->player_list.get(i));
        // Names from both sides count as leaving. A player of this organisation named on the
        // partner's side goes out here and comes back in the loop below, so his salary cancels
        // out.
        if (std::find(named, named + count, p->id) != named + count)
            *out += p->get_current_salary();
        else
            append_item(*list, p);
    }
    for (int32_t id : trade.player_id[1 - side]) {
        PLAYER* p = player_of(id);
        if (!p)
            continue;
        append_item(*list, p);
        *in += p->get_current_salary();
        // Leaves at the first refusal, with the list and both sums filled only up to this player.
        if (league->parent_league_id != 0 && p->minor_league_deal_type(team->team_id, false) != MINOR_LEAGUE_DEAL)
            return false;
    }
    return true;
}

// Protected by a no-trade clause or ten-and-five rights, and unwilling.
bool refuses_trade(PLAYER* p, int32_t to_team_id)
{
    // Both kinds of protection need a major contract; without one morale is never looked at.
    if (!p->contract.is_major || (!p->contract.no_trade && !p->has_ten_and_five_rights()))
        return false;
    if (p->morale <= PROTECTED_MORALE)
        return false;
    // With morale from 31 to 80 he refuses only when he likes the new team strictly less than his
    // own; a tie lets the trade through.
    return p->morale > UNHAPPY_MORALE ||
           p->calc_team_preference(to_team_id, false) < p->calc_team_preference(p->team_id, false);
}

bool recently_drafted(const PLAYER* p, const CALENDAR_DATE& today)
{
    const LEAGUE* own = current_database->get_league(p->league_id);
    const LEAGUE* draft = draft_league_of(own);
    // The player's own league supplies the season and the option, the draft league supplies the
    // draft rule and the date. Either experience or pro service above 1 ends the wait early.
    if (!own || !draft || p->experience > 1 || p->pro_service_years > 1 || !draft->rules_amateur_draft ||
        own->season_year < FIRST_DRAFTEE_SEASON || own->trade_recently_drafted || p->draft_year == 0)
        return false;
    // The player carries only a draft year, so the rest of the date comes from the draft league's
    // present draft_date. 364 days later he is still held, at 365 he is free.
    CALENDAR_DATE drafted = draft->draft_date;
    drafted.set_year(p->draft_year);
    return today.days_since(drafted) < DRAFTEE_WAIT_DAYS;
}

// What the player checks of the validity test refuse.
bool fails_player_checks(const PLAYER* p, const TEAM* receiver)
{
    // An injury with 30 days left passes and one with 31 fails. Without a receiver the
    // not-interested list is skipped.
    return !DATABASE::player_not_in_open_trade(p->id) || p->is_trade_restricted() ||
           p->injury_left > LONG_INJURY_DAYS || p->injury_career_ending ||
           (receiver && receiver->is_not_interested(p->id));
}

bool side_gives_something(const TRADE& trade, int side)
{
    // Zero or negative cash is no gift, so a side with nothing else fails.
    if (trade.cash[side] > 0)
        return true;
    for (int32_t round : trade.draft_round[side])
        if (round != 0)
            return true;
    for (int32_t id : trade.player_id[side])
        if (id != 0)
            return true;
    return false;
}

}  // namespace

bool TRADE::add_owned_player(int32_t id)
{
    PLAYER* p = player_of(id);
    if (!p || has_player(id) || !DATABASE::player_not_in_open_trade(id))
        return false;
    // The side follows from the player's organisation, so callers need not know it. The test
    // against 0 keeps a player without an organisation from matching a side whose team_id is still
    // 0.
    for (int side = 0; side < 2; ++side)
        if (p->organization_id != 0 && p->organization_id == team_id[side])
            return add_player(side, id);
    return false;
}

bool TRADE::side_can_afford(int side) const
{
    if (side < 0 || side > 1)
        return false;
    TEAM* team = team_of(team_id[side]);
    const LEAGUE* league = league_of(team);
    // A missing team or league passes here; is_still_valid turns missing teams away by itself.
    if (!team || !league)
        return true;
    // A league with a parent goes on even without financial rules, because build_new_list also has
    // to ask about the minor-league deal.
    if (league->parent_league_id == 0 && !league->rules_financials)
        return true;
    // Room for an organisation at once (grown ten at a time, its list is
    // copied over and over).
    PTRARRAY list(10, ORGANISATION_ROOM);
    int64_t out = 0;
    int64_t in = 0;
    if (!build_new_list(*this, side, team, league, &list, &out, &in))
        return false;
    // Net cash plus the salary balance, in 64 bits so that large amounts cannot overflow. Giving
    // 1,000,000 of salary for 3,000,000 leaves -2,000,000 and needs the budget test; 2,000,000 of
    // cash coming in brings it to 0 and passes at once.
    const int64_t money = int64_t(cash[1 - side]) - cash[side];
    if (money + out - in >= 0)
        return true;
    const int64_t now = team->compute_free_budget();
    const int64_t after = money + team->compute_free_budget(&list);
    // Both conditions must hold: a team already below zero may still trade if its free budget does
    // not fall.
    if (after < now && after < 0)
        return false;
    // A cap of 0 means no cap. A team over the cap is stopped only when the trade also lowers its
    // free budget.
    if (league->rules_salary_cap > 0 && after < now &&
        int64_t(team->compute_player_payroll(false, false, &list)) + team->compute_staff_payroll() >
            int64_t(league->rules_salary_cap))
        return false;
    return true;
}

// On false neither output is written, so the result must be checked before they are read.
bool TRADE::budget_before_after(int side, int32_t* now, int32_t* after) const
{
    TEAM* team = side == 0 || side == 1 ? team_of(team_id[side]) : nullptr;
    const LEAGUE* league = league_of(team);
    if (!team || !league || (league->parent_league_id == 0 && !league->rules_financials))
        return false;
    PTRARRAY list(10, ORGANISATION_ROOM);
    int64_t out = 0;
    int64_t in = 0;
    build_new_list(*this, side, team, league, &list, &out, &in);
    *now = team->compute_free_budget();
    // Summed in 64 bits and then clamped, so an extreme trade gives the nearest limit instead of
    // wrapping round.
    const int64_t later = int64_t(team->compute_free_budget(&list)) + cash[1 - side] - cash[side];
    *after = int32_t(std::clamp<int64_t>(later, INT32_MIN, INT32_MAX));
    return true;
}

bool TRADE::side_can_pay_cash(int side) const
{
    // Asked before the team lookup, so a side giving no cash passes even when its team does not
    // exist.
    if (side < 0 || side > 1 || cash[side] == 0)
        return true;
    const TEAM* team = team_of(team_id[side]);
    if (!team)
        return false;
    const LEAGUE* league = league_of(team);
    if (!league || !league->rules_financials)
        return true;
    return cash[side] <= 0 || team->finances.cash >= cash[side];
}

int32_t TRADE::find_refusing_player() const
{
    // Returns the first refusing player, side 0 before side 1; 0 can stand for nobody because
    // player_of never finds id 0.
    for (int side = 0; side < 2; ++side)
        for (int32_t id : player_id[side])
            if (PLAYER* p = player_of(id); p && refuses_trade(p, team_id[1 - side]))
                return id;
    return 0;
}

int32_t TRADE::find_recent_draftee() const
{
    // Without a world there is no current date to count from, so nobody is held back.
    if (!current_database || !current_database->world)
        return 0;
    const CALENDAR_DATE& today = current_database->world->current_date;
    for (int side = 0; side < 2; ++side)
        for (int32_t id : player_id[side])
            if (PLAYER* p = player_of(id); p && recently_drafted(p, today))
                return id;
    return 0;
}

bool TRADE::is_valid(bool player_checks) const
{
    for (int side = 0; side < 2; ++side) {
        if (team_id[side] == 0)
            return false;
        const TEAM* receiver = team_of(team_id[1 - side]);
        for (int32_t id : player_id[side]) {
            const PLAYER* p = player_of(id);
            if (!p)
                continue;
            // A day-to-day injury does not stop a trade, any other does, with or without
            // player_checks.
            if (p->injury_is_injured && !p->injury_dtd_injury)
                return false;
            if (player_checks && fails_player_checks(p, receiver))
                return false;
        }
        // The budget test comes last because it builds a whole organisation list.
        if (!side_gives_something(*this, side) || !side_can_pay_cash(side) || !side_can_afford(side))
            return false;
    }
    return find_refusing_player() == 0 && find_recent_draftee() == 0;
}

bool TRADE::is_still_valid() const
{
    for (int side = 0; side < 2; ++side) {
        if (!team_of(team_id[side]))
            return false;
        for (int32_t id : player_id[side]) {
            // Ids that no longer lead to a player are passed over; only a player found in another
            // organisation ends the proposal.
            const PLAYER* p = player_of(id);
            if (p && p->organization_id != team_id[side])
                return false;
        }
        if (!side_can_pay_cash(side) || !side_can_afford(side))
            return false;
    }
    return true;
}

bool TRADE::side_has_secondary_player(int side) const
{
    const TEAM* team = side == 0 || side == 1 ? team_of(team_id[side]) : nullptr;
    if (!team)
        return false;
    for (int slot = 0; slot < TRADE_PLAYERS_USED; ++slot)
        if (player_id[side][slot] != 0 && team->is_on_40_man_roster(player_id[side][slot]))
            return true;
    return false;
}

bool TRADE::needs_waivers() const
{
    for (int side = 0; side < 2; ++side) {
        const LEAGUE* league = league_of(team_of(team_id[side]));
        // A waiver period above 0 leads here and one of 0 to blocked_by_deadline. With a period of
        // 7, players off the 40-man roster are neither sent through waivers nor blocked.
        if (get_player_count(side) > 0 && league && league->trading_deadline &&
            league->rules_waiver_period_length > 0 && side_has_secondary_player(side))
            return true;
    }
    return false;
}

bool TRADE::blocked_by_deadline() const
{
    if (waiting_for_waivers)
        return false;
    for (int side = 0; side < 2; ++side) {
        const LEAGUE* league = league_of(team_of(team_id[side]));
        // A side that gives only rounds or cash is not held by the deadline.
        if (get_player_count(side) > 0 && league && league->trading_deadline &&
            league->rules_waiver_period_length == 0)
            return true;
    }
    return false;
}
