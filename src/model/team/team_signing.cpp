// TEAM::sign_player: the one way a player joins an organisation. It picks
// the level he lands at (the international complex, an affiliate with room,
// or this team), the lists he enters, his contract, the compensation his
// former club earns, and resets what a new club must not inherit.

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/contracts/fan_reaction.h"
#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/compensation_letters.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"

namespace {

constexpr uint8_t RECENTLY_SIGNED_DAYS = 90;
constexpr int16_t SIGNING_MORALE = 150;
constexpr int32_t MODERN_COMPENSATION_TYPE = 4;
constexpr int32_t PICK_PASSING_TYPE = 3;

// One signing at one team. The fields down to quiet are the request; the rest is worked out by
// sign and its steps, which pass results on through it. The pointers are borrowed, and sign works
// on a copy, so a try at one affiliate leaves nothing behind for the next.
struct SIGNING {
    TEAM* team = nullptr;
    PLAYER* player = nullptr;
    // Null means he comes with the contract he already has; no compensation is settled then.
    const PLAYER_CONTRACT* contract = nullptr;
    // 0 lets take_contract derive the season from the top league.
    int32_t first_season = 0;
    bool force_roster = false;
    bool ignore_active_limit = false;
    bool keep_at_team = false;
    bool quiet = false;

    LEAGUE* league = nullptr;
    bool dfa_rules = false;      // the league designates unplaced signings
    bool to_complex = false;
    bool roster_full = false;
    // Set only once he holds an active slot; set_membership reads it to decide whether he is
    // designated.
    bool placed_active = false;
    TEAM* former = nullptr;      // the organisation a free agent left
    bool free_agent_signing = false;

    bool is_top() const { return team->parent_team_id == 0; }
    // A team without a league gets 0 from both limits: no 40-man roster, and no cap on the active
    // one.
    int32_t secondary_limit() const { return league ? league->rules_secondary_roster_limit : 0; }
    int32_t active_limit() const { return league ? league->rules_active_roster_limit : 0; }
};

// An id of 0 marks an empty slot. All slots are scanned, so gaps in the list do not matter.
int64_t count_filled(const int32_t* slots)
{
    return std::count_if(slots, slots + TEAM_ROSTER_SLOTS, [](int32_t id) { return id != 0; });
}

bool offered_to_affiliates(const SIGNING& s)
{
    // These two rules come first because they hold him at this team whatever contract he signs.
    if (s.ignore_active_limit || s.player->must_be_active)
        return false;
    const bool minor_contract_at_top = s.contract && !s.contract->is_major && s.is_top();
    // A request to keep him yields in one case: a minor contract at a top club whose league has no
    // secondary roster. With a secondary limit of 40 he would stay.
    if (s.keep_at_team && !(s.secondary_limit() == 0 && minor_contract_at_top))
        return false;
    // A contract in the request decides alone, so force_roster does not stop a minor contract from
    // going down; it counts only when he brings his own contract.
    if (s.contract)
        return minor_contract_at_top;
    return !s.player->contract.is_major && s.is_top() && !s.force_roster;
}

// The affiliate slots from the 20th to the 1st; one whose active roster is
// at its league's limit is passed over.
bool signed_by_affiliate(const SIGNING& s, bool (*sign)(TEAM*, const SIGNING&))
{
    const DATABASE* database = current_database;
    for (int32_t i = TEAM_AFFILIATE_SLOTS - 1; i >= 0; --i) {
        const int32_t id = s.team->affiliates[i];
        // A club that lists itself is skipped here, and an id that yields no team is skipped
        // below.
        TEAM* affiliate = id > 0 && id != s.team->team_id ? database->get_team(id) : nullptr;
        if (!affiliate)
            continue;
        const LEAGUE* league = database->get_league(affiliate->league_id);
        const int32_t limit = league ? league->rules_active_roster_limit : 0;
        // The limit is that of the affiliate's own league: with 25, a roster of 24 still takes him
        // and one of 25 does not. A limit of 0 means no cap.
        if (limit > 0 && count_filled(affiliate->rosters[ROSTER_ACTIVE]) >= limit)
            continue;
        // An affiliate may still refuse, for instance when its roster list is full; the search
        // then goes on to the next slot.
        if (sign(affiliate, s))
            return true;
    }
    return false;
}

// Returns false when the roster list had no room for him.
bool place_on_rosters(SIGNING& s)
{
    const int32_t id = s.player->id;
    // The list of all players is the one he cannot do without. It is tried first, so a refusal
    // happens before anything on the player has changed.
    s.roster_full = put_in_roster_list(s.team, ROSTER_ALL, id) < 0;
    // A top club under DFA rules keeps an unforced signing off the active
    // and 40-man rosters: he waits on the roster list, designated.
    if (!s.force_roster && s.is_top() && s.dfa_rules)
        return !s.roster_full;
    if (s.roster_full)
        return false;
    const bool top_league = !s.league || s.league->parent_league_id == 0;
    // Reached by a club that has a parent team but plays in a league without one. An unforced
    // signing stays off its active roster, yet is not designated, since set_membership does that
    // only for top clubs.
    if (top_league && !s.force_roster && s.dfa_rules)
        return true;
    // The limit binds only a club without affiliates in a top league, unless the caller ignores
    // it. At 25 of 25 such a club still signs him, but he stays on the roster list alone.
    const int32_t limit = s.active_limit();
    const bool room = limit == 0 || s.team->has_affiliates() || !top_league || s.ignore_active_limit
                      || count_filled(s.team->rosters[ROSTER_ACTIVE]) < limit;
    if (!room)
        return true;
    s.placed_active = put_in_roster_list(s.team, ROSTER_ACTIVE, id) >= 0;
    if (!s.placed_active)
        return true;
    s.player->is_active = 1;
    if (s.secondary_limit() > 0 && put_in_roster_list(s.team, ROSTER_40_MAN, id) >= 0)
        s.player->is_on_secondary = 1;
    return true;
}

// Needs the player as he was before signing, because set_membership clears free_agent and
// fan_loss_applied. A player returning to his last organisation gets no former club, and so brings
// no compensation.
void find_former_team(SIGNING& s)
{
    const PLAYER* p = s.player;
    if (!p->free_agent || p->last_organization_id == 0 || !s.is_top() || p->last_organization_id == s.team->team_id)
        return;
    s.former = current_database->get_team(p->last_organization_id);
    // The former club is already recorded at this point, so a quiet signing still settles
    // compensation; it only skips the fan reaction and the announcement.
    if (s.quiet)
        return;
    if (s.former && s.former->parent_team_id == 0 && !p->fan_loss_applied)
        apply_fan_reaction(s.former, s.player, true, false);
    s.free_agent_signing = true;
}

int32_t last_season_pct(TEAM* team)
{
    // The key doubles as the playoff and draft orders' scratch value, so it
    // is brought up to date before it is read as last season's record.
    team->update_last_season_pct();
    // The clamp keeps the subtraction in the pick values within 32 bits. A .550 record gives 550.
    return static_cast<int32_t>(std::clamp<int64_t>(team->playoff_sort_key, -1000000, 1000000));
}

void queue_compensation_pick(SIGNING& s, DRAFT* draft, int32_t value)
{
    s.player->compensation_pick_value = value;
    draft->add_compensation_pick(s.former->team_id, value);
}

// Modern rules: only the top class earns a pick, and the signing club
// forfeits its first unprotected one to nobody.
void modern_compensation(SIGNING& s, DRAFT* draft, int32_t type)
{
    if (type != MODERN_COMPENSATION_TYPE)
        return;
    // A .550 former club gets 5000 - 550 = 4450. The pick is queued even if the search below finds
    // nothing for the signing club to lose.
    queue_compensation_pick(s, draft, 5000 - last_season_pct(s.former));
    for (int32_t round = 1; round <= draft->rounds; ++round) {
        if (!draft->team_has_unprotected_pick(s.team->team_id, round))
            continue;
        draft->add_pick_transfer(s.team->team_id, 0, round, false);
        if (s.team->human_team)
            compose_compensation_lost(s.player, s.team, s.former, round);
        break;
    }
    if (s.former->human_team)
        compose_compensation_received(s.player, s.team, s.former, 0);
}

// Classic rules: a type 3 free agent costs the signing club its first
// unprotected pick, which goes to the former club; every class queues a
// supplemental pick for the former club.
void classic_compensation(SIGNING& s, DRAFT* draft, int32_t type)
{
    // Ensures one letter to the former club: either the loop sends it with the round of the passed
    // pick, or the line after the loop sends it with round 0.
    bool pick_passed = false;
    if (type == PICK_PASSING_TYPE) {
        for (int32_t round = 1; round <= draft->rounds && !pick_passed; ++round) {
            if (!draft->team_has_unprotected_pick(s.team->team_id, round))
                continue;
            draft->add_pick_transfer(s.team->team_id, s.former->team_id, round, false);
            if (s.team->human_team)
                compose_compensation_lost(s.player, s.team, s.former, round);
            if (s.former->human_team)
                compose_compensation_received(s.player, s.team, s.former, round);
            pick_passed = true;
        }
    }
    if (!pick_passed && s.former->human_team)
        compose_compensation_received(s.player, s.team, s.former, 0);
    // For a .550 former club, type 3 gives 4000 - 550 = 3450 and type 2 gives 3000 - 550 = 2450.
    queue_compensation_pick(s, draft, (type + 1) * 1000 - last_season_pct(s.former));
}

// Runs even for a quiet signing: the picks are owed whoever announces them.
void settle_compensation(SIGNING& s)
{
    PLAYER* p = s.player;
    const LEAGUE* league = s.league;
    // The early returns leave fa_compensation_class as it is; only a signing that passes all of
    // them uses it up.
    if (!s.contract || !s.former || !league || s.former->league_id != s.team->league_id)
        return;
    if (!league->rules_amateur_draft || !league->rules_fa_compensation || p->fa_compensation_class <= 0)
        return;
    // An arbitration offer is required only where the league has arbitration at all, that is,
    // where the minimum years are not 0.
    if (league->rules_salary_arbitration_minimum_years != 0 && !p->offered_arbitration)
        return;
    const int32_t type = p->fa_compensation_class;
    if (DRAFT* draft = league->amateur_draft) {
        if (league->cba_2012_rules)
            modern_compensation(s, draft, type);
        else
            classic_compensation(s, draft, type);
    }
    p->fa_compensation_class = 0;
}

// The fields are reset one by one, so an override added to the player has to be added here too.
void clear_strategy_overrides(PLAYER* p)
{
    p->strategy_override_team = 0;
    p->strategy_stealing = 0;
    p->strategy_running = 0;
    p->strategy_bunt_for_hit = 0;
    p->strategy_sac_bunt = 0;
    p->strategy_hit_run = 0;
    p->strategy_hook_start = 0;
    p->strategy_hook_relief = 0;
    p->strategy_pitch_count = 0;
    p->strategy_only_allow_single_inning_saves = 0;
    p->strategy_pitch_around = 0;
    p->strategy_sticky_lineup = 0;
    p->strategy_sticky_position = 0;
    p->strategy_no_pinch_if_rested = 0;
    p->strategy_never_pinch_hit = 0;
    p->strategy_defensive_sub = 0;
    p->strategy_never_defensive_sub_for = 0;
}

void set_membership(SIGNING& s)
{
    PLAYER* p = s.player;
    TEAM* t = s.team;
    clear_strategy_overrides(p);
    // The third argument is the organisation: the parent club for an affiliate, the club itself
    // otherwise.
    p->set_team(t->team_id, t->league_id, t->parent_team_id > 0 ? t->parent_team_id : t->team_id);
    p->free_agent = 0;
    p->is_changed = 1;
    p->clear_contract_offers();
    p->trade_status = 0;
    p->was_traded = 0;
    p->recently_signed_days = RECENTLY_SIGNED_DAYS;
    p->offered_arbitration = 0;
    p->discovery_days_left = 0;
    p->discovery_place_id = 0;
    p->fan_loss_applied = 0;
    p->draft_eligible = 0;
    if (p->draft_league_id == 0)
        p->draft_league_id = t->league_id;
    p->days_on_dfa_left = 0;
    p->designated_for_assignment = 0;
    p->rehab_interrupted = 0;
    // Also applies to a forced signing that found no active slot. dfa_rules implies a league, so
    // the pointer below is set.
    if (!s.placed_active && !s.to_complex && s.is_top() && s.dfa_rules) {
        p->designated_for_assignment = 1;
        // The counter is one byte; a period of 300 days is stored as 255 instead of wrapping to
        // 44.
        p->days_on_dfa_left = static_cast<uint8_t>(std::min<int32_t>(s.league->rules_dfa_period_length, 255));
    }
}

void set_signing_marks(SIGNING& s)
{
    PLAYER* p = s.player;
    if (!p->no_history)
        s.team->assign_free_uniform_number(p);
    p->just_signed = 1;
    p->is_on_waivers = 0;
    p->claimed_team_id = 0;
    p->days_on_waivers = 0;
    p->days_on_waivers_left = 0;
    p->irrevocable_waivers = 0;
    p->hidden = 0;
    p->update_expected_role();
    p->morale = SIGNING_MORALE;
    p->morale_player_role = 0;
    p->morale_team_performance = 0;
    p->morale_team_transactions = 0;
}

// The season of the top league, the next one while it is in its offseason.
int32_t top_league_season(const SIGNING& s)
{
    const LEAGUE* top = s.league;
    if (top && top->parent_league_id > 0)
        if (const LEAGUE* parent = current_database->get_league(top->parent_league_id))
            top = parent;
    // Without a league the season is 0. If the parent league cannot be found, the league's own
    // season is used.
    if (!top)
        return 0;
    return top->season_year + (top->league_state == LEAGUE_STATE_OFFSEASON ? 1 : 0);
}

int32_t add_money(int32_t total, int64_t amount)
{
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t(total) + amount, INT32_MIN, INT32_MAX));
}

// A bonus is paid once; an international amateur's bonus beyond the
// league's pool is charged a second time.
void charge_signing_bonus(SIGNING& s)
{
    // This is the player's copy, so zeroing the bonus keeps it from being charged again while the
    // caller's contract stays as it was.
    PLAYER_CONTRACT& contract = s.player->contract;
    const int32_t bonus = contract.signing_bonus;
    contract.signing_bonus = 0;
    if (bonus <= 0)
        return;
    TEAM_FINANCES& money = s.team->finances;
    money.player_expenses = add_money(money.player_expenses, bonus);
    if (s.to_complex && s.league) {
        const int64_t pool = s.league->intl_amateur_signing_cap;
        const int64_t before = s.team->intl_signing_spent;
        s.team->intl_signing_spent = add_money(s.team->intl_signing_spent, bonus);
        // Only the part this bonus adds above the pool counts. With a pool of 1,000 and a bonus of
        // 500, 700 spent before gives 1,200 - 1,000 = 200, and 1,100 before gives 1,600 - 1,100 =
        // 500.
        const int64_t over = int64_t(s.team->intl_signing_spent) - std::max(before, pool);
        if (over > 0)
            money.player_expenses = add_money(money.player_expenses, over);
    }
}

void take_contract(SIGNING& s)
{
    PLAYER* p = s.player;
    TEAM* t = s.team;
    if (s.contract) {
        p->contract = *s.contract;
        p->contract.player_id = p->id;
        p->contract.season_year = s.first_season != 0 ? s.first_season : top_league_season(s);
        p->contract.contract_team_id = t->parent_team_id > 0 ? t->parent_team_id : t->team_id;
        // Has to follow the copy above, because it reads the bonus from the player's contract.
        charge_signing_bonus(s);
        return;
    }
    PLAYER_CONTRACT& own = p->contract;
    if (own.years == 0)
        own.is_major = 0;
    if (!own.is_major || !s.league || !s.league->rules_financials)
        return;
    // Keeps the index inside the salary array when current_year has run past the last year.
    const int32_t year = std::min<int32_t>(own.current_year, PLAYER_CONTRACT_MAX_YEARS - 1);
    if (int64_t(own.salary[year]) >= int64_t(s.league->rules_minimum_salary))
        return;
    // Replaces the whole contract, so the player, team and season have to be filled in again
    // afterwards.
    own = PLAYER_CONTRACT(t->league_id);
    own.player_id = p->id;
    own.contract_team_id = t->team_id;
    own.season_year = s.league->season_year;
}

void announce_free_agent_signing(SIGNING& s)
{
    if (!s.free_agent_signing)
        return;
    apply_fan_reaction(s.team, s.player, false, false);
    if (s.player->no_history)
        return;
    const std::string line = std::string("Received ") + player_position_text(*s.player) + " "
                             + s.player->get_link_tag(true).c_str() + " (signed FA).\n";
    s.team->players_received.append(line.c_str());
}

// Declared ahead because sign and sign_at_affiliate call each other.
bool sign(TEAM* team, const SIGNING& request, bool may_pass_down);

bool sign_at_affiliate(TEAM* affiliate, const SIGNING& s)
{
    // The force, limit, keep and quiet flags are not handed down, so the affiliate applies its own
    // limits.
    SIGNING nested;
    nested.contract = s.contract;
    nested.first_season = s.first_season;
    nested.player = s.player;
    // The affiliate never passes him further down: with sound records it
    // has a parent and would not, and a damaged tree must not loop.
    return sign(affiliate, nested, false);
}

bool sign(TEAM* team, const SIGNING& request, bool may_pass_down)
{
    SIGNING s = request;
    s.team = team;
    s.league = current_database ? current_database->get_league(team->league_id) : nullptr;
    s.dfa_rules = s.league && s.league->rules_dfa_period_length > 0 && s.league->rules_secondary_roster_limit > 0;

    if (s.player->intl_amateur_eligible) {
        if (put_in_roster_list(team, ROSTER_INTERNATIONAL, s.player->id) < 0)
            return false;
        s.to_complex = true;
    } else {
        // The affiliate's call has run every step below for him, so nothing may be repeated here.
        if (may_pass_down && offered_to_affiliates(s) && signed_by_affiliate(s, sign_at_affiliate))
            return true;
        if (!place_on_rosters(s))
            return false;
    }
    // The order matters: the former club and the arbitration offer have to be read before
    // set_membership clears those marks, and designation needs the roster result from above.
    find_former_team(s);
    settle_compensation(s);
    set_membership(s);
    set_signing_marks(s);
    take_contract(s);
    s.player->intl_amateur_eligible = 0;
    announce_free_agent_signing(s);
    return true;
}

}  // namespace

// Returns false for a null player, an id that is not positive (0 marks an empty slot) or a full
// list at this team. The player's team and marks are then unchanged.
bool TEAM::sign_player(PLAYER* player, const PLAYER_CONTRACT* contract, int32_t first_season, bool force_roster,
                       bool ignore_active_limit, bool keep_at_team, bool quiet)
{
    if (!player || player->id <= 0)
        return false;
    SIGNING request;
    request.player = player;
    request.contract = contract;
    request.first_season = first_season;
    request.force_roster = force_roster;
    request.ignore_active_limit = ignore_active_limit;
    request.keep_at_team = keep_at_team;
    request.quiet = quiet;
    return sign(this, request, true);
}
