// The computer's roster management of one team and, through it, of its
// affiliates: the disabled list, the active roster with its follow-ups,
// lineups, the players' running strategies and the lower levels, in a fixed
// order; and its small steps.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/contracts/scouted_working_values.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/club_table.h"
#include "model/team/roster_list_append.h"
#include "model/team/team.h"
#include "model/transactions/roster_run.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"

namespace {

// An affiliate's run inside its parent's, as it left the club. The
// managers' loop runs every affiliate again later the same day; with
// nothing it reads moved since (its lists and its parent's, anyone's
// injury, own values or disabled-list move, the day) and a run that set
// no lineups anew and found nobody just signed, the second run would
// move nobody, set the same strategies and pick the same starter.
struct NESTED_RUN {
    uint64_t club_stamp = 0;
    uint64_t parent_stamp = 0;
    uint64_t injuries = 0;
    uint64_t sheets = 0;
    uint64_t disabled_moves = 0;
    int64_t day = 0;
    bool kept = false;
};
std::vector<NESTED_RUN> nested_runs;

// Whether the last run of a club ended holding its roster list, its
// lineups left as they stood.
bool last_run_quiet = false;

int64_t day_stamp(const DATABASE& database)
{
    return database.world ? database.world->current_date.day_key() : 0;
}

NESTED_RUN nested_run_key(const TEAM& team, const TEAM& parent, const DATABASE& database)
{
    NESTED_RUN key;
    key.club_stamp = team.rosters.club_stamp();
    key.parent_stamp = parent.rosters.club_stamp();
    key.injuries = INJURY_FLAGS::changes();
    key.sheets = SHEET_READS::changes();
    key.disabled_moves = disabled_list_move_count();
    key.day = day_stamp(database);
    key.kept = true;
    return key;
}

bool same_key(const NESTED_RUN& a, const NESTED_RUN& b)
{
    return a.club_stamp == b.club_stamp && a.parent_stamp == b.parent_stamp && a.injuries == b.injuries &&
           a.sheets == b.sheets && a.disabled_moves == b.disabled_moves && a.day == b.day;
}

// A level the rating leaves as it was.
constexpr int32_t KEEP_LEVEL = INT32_MIN;

// Outside a historical league, the lowest ratings that name a stealing and
// a running level: below both, a player's strategies stay as they were.
constexpr int32_t LOWEST_STEALING_FOR_A_LEVEL = 66;
constexpr int32_t LOWEST_RUNNING_FOR_A_LEVEL = 171;

int32_t stealing_level(bool historical, int32_t s)
{
    if (!historical) {
        if (s >= 81)
            return 2;
        if (s >= LOWEST_STEALING_FOR_A_LEVEL)
            return 1;
        return KEEP_LEVEL;
    }
    if (s >= 81)
        return 5;
    if (s >= 66)
        return 4;
    if (s >= 56)
        return 3;
    if (s >= 51)
        return 2;
    if (s >= 46)
        return 1;
    if (s <= 0)
        return -2;
    return KEEP_LEVEL;
}

int32_t running_level(int32_t r)
{
    if (r >= 221)
        return 4;
    if (r >= 201)
        return 3;
    if (r >= 191)
        return 2;
    if (r >= LOWEST_RUNNING_FOR_A_LEVEL)
        return 1;
    return KEEP_LEVEL;
}

// The stealing and running strategies of the players of the team's working
// list, which holds its roster list.
void set_listed_running_strategies(TEAM& team)
{
    DATABASE* database = current_database;
    const LEAGUE* league = database ? database->get_league(team.league_id) : nullptr;
    if (league && league->parent_league_id != 0)
        if (const LEAGUE* parent = database->get_league(league->parent_league_id))
            league = parent;
    // The walk writes players alone: the list's block and count are read
    // once, and whether the league is historical is settled for the whole
    // walk rather than asked of every player.
    void* const* const listed = team.player_list.data;
    const int32_t count = team.player_list.count;
    const auto walk = [&]<bool HISTORICAL>() {
        for (int32_t i = 0; i < count; ++i) {
            auto* p = static_cast<PLAYER*>(listed[i]);
            // Most players' ratings leave their strategies as they were: their
            // strategy line is then neither read nor written, one line of the
            // record fewer to wait on.
            const int32_t s = p->values.stealing_value;
            const int32_t r = p->values.running_value;
            // Most players' ratings name neither level: one test turns them away.
            if (!HISTORICAL && s < LOWEST_STEALING_FOR_A_LEVEL && r < LOWEST_RUNNING_FOR_A_LEVEL)
                continue;
            if (const int32_t level = stealing_level(HISTORICAL, s); level != KEEP_LEVEL)
                p->strategy_stealing = level;
            if (HISTORICAL && s > 45)
                p->strategy_override_team = 1;
            if (const int32_t level = running_level(r); level != KEEP_LEVEL)
                p->strategy_running = level;
        }
    };
    if (league && league->historical_league)
        walk.template operator()<true>();
    else
        walk.template operator()<false>();
}

// The working list's players' scouted values as the club sees them: a
// computer-run team through its manager, a human-run one through its
// general manager.
void price_listed_scouted_values(TEAM& team)
{
    update_scouted_ratings_for_players(team.human_team ? team.general_manager : team.manager, &team.player_list);
}

// Whether anyone of the working list has just signed.
bool listed_player_just_signed(const PTRARRAY& listed)
{
    for (int32_t i = 0; i < listed.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(listed.get(i)); p && p->just_signed)
            return true;
    return false;
}

// An affiliate's organisation list is its roster list while no other club
// hangs below it.
bool organisation_is_own_roster(const TEAM& team)
{
    if (affiliate_slots_empty(team))
        return true;
    const DATABASE* database = current_database;
    for (int32_t id : team.affiliates) {
        const TEAM* affiliate = id > 0 && database ? database->get_team(id) : nullptr;
        if (affiliate && affiliate != &team)
            return false;
    }
    return true;
}

// The pass that last saw each player id, for the set comparison of two
// lists: a fresh pair of passes makes every older mark stale.
class LISTED_ID_PASSES {
public:
    // Ids from 1 up to here are marked; a list with any other id is compared
    // by sorting.
    static constexpr int32_t LAST_MARKED_ID = (int32_t(1) << 24) - 1;

    bool covers(int32_t id) const { return id >= 1 && id <= LAST_MARKED_ID; }
    // The first of two passes not used before.
    uint32_t open_pair()
    {
        if (last_ > UINT32_MAX - 2) {
            std::fill(passes_.begin(), passes_.end(), 0u);
            last_ = 0;
        }
        last_ += 2;
        return last_ - 1;
    }
    uint32_t& of(int32_t id)
    {
        if (size_t(id) >= passes_.size())
            passes_.resize(size_t(id) + 1, 0u);
        return passes_[size_t(id)];
    }

private:
    std::vector<uint32_t> passes_;
    uint32_t last_ = 0;
};

// The active list as it stands, with its stamp: while the list keeps the
// stamp it holds the snapshot's ids.
void snapshot_active_roster(TEAM& team)
{
    std::memcpy(team.active_roster_snapshot, team.rosters[ROSTER_ACTIVE], sizeof team.active_roster_snapshot);
    team.active_roster_snapshot_stamp = team.rosters.list_stamp(ROSTER_ACTIVE);
}

}  // namespace

bool same_ids_in_any_order(const int32_t (&a)[TEAM_ROSTER_SLOTS], const int32_t (&b)[TEAM_ROSTER_SLOTS])
{
    // Most days nothing moved at all.
    if (std::equal(a, a + TEAM_ROSTER_SLOTS, b))
        return true;
    int32_t left[TEAM_ROSTER_SLOTS];
    int32_t right[TEAM_ROSTER_SLOTS];
    int32_t* left_end = left;
    int32_t* right_end = right;
    for_each_listed_id(a, [&](int32_t id) { *left_end++ = id; });
    for_each_listed_id(b, [&](int32_t id) { *right_end++ = id; });
    // The same ids in the same order, some slots apart.
    if (std::equal(left, left_end, right, right_end))
        return true;
    // After a distribution an affiliate's active roster is laid out anew:
    // the same players in another order, or a few of them exchanged. The ids
    // are marked by their pass instead of sorting both lists.
    // An id beyond the marks leaves the comparison to the sorts.
    static LISTED_ID_PASSES passes;
    const uint32_t in_left = passes.open_pair();
    const uint32_t in_both = in_left + 1;
    for (const int32_t* id = left; id != left_end; ++id) {
        if (!passes.covers(*id))
            return same_listed_ids(a, b);
        passes.of(*id) = in_left;
    }
    for (const int32_t* id = right; id != right_end; ++id) {
        if (!passes.covers(*id))
            return same_listed_ids(a, b);
        uint32_t& pass = passes.of(*id);
        if (pass != in_left && pass != in_both)
            return false;
        pass = in_both;
    }
    return std::all_of(left, left_end, [&](int32_t id) { return passes.of(id) == in_both; });
}

bool TEAM::has_just_signed_player()
{
    if (parent_team_id != 0 || !current_database) {
        // An affiliate's later roster steps may read the list drawn here.
        build_organization_list();
        for (int32_t i = 0; i < player_list.count; ++i)
            if (auto* p = static_cast<PLAYER*>(player_list.get(i)); p && p->just_signed)
                return true;
        return false;
    }
    // A top team's roster step draws its organisation list anew before
    // anything reads it (the selection, or else the status step): the
    // organisation's lists are only walked here, as drawing them would.
    const DATABASE& database = *current_database;
    bool found = false;
    auto walk = [&](const TEAM& team) {
        for_each_listed_id(team.rosters[ROSTER_ALL], [&](int32_t id) {
            if (const PLAYER* p = database.get_player(id); p && p->just_signed)
                found = true;
        });
    };
    walk(*this);
    for (int32_t id : affiliates) {
        if (found)
            break;
        if (const TEAM* affiliate = id > 0 ? current_database->get_team(id) : nullptr; affiliate && affiliate != this)
            walk(*affiliate);
    }
    return found;
}

void TEAM::set_player_running_strategies()
{
    build_roster_list();
    set_listed_running_strategies(*this);
}

void PLAYER::clear_strategy_overrides()
{
    strategy_override_team = 0;
    strategy_stealing = strategy_running = strategy_bunt_for_hit = strategy_sac_bunt = 0;
    strategy_hit_run = strategy_hook_start = strategy_hook_relief = strategy_pitch_count = 0;
    strategy_only_allow_single_inning_saves = 0;
    strategy_pitch_around = 0;
    strategy_sticky_lineup = strategy_sticky_position = strategy_no_pinch_if_rested = 0;
    strategy_never_pinch_hit = strategy_defensive_sub = strategy_never_defensive_sub_for = 0;
}

void TEAM::clear_player_strategy_overrides()
{
    build_organization_list();
    for (int32_t i = 0; i < player_list.count; ++i)
        if (auto* p = static_cast<PLAYER*>(player_list.get(i)))
            p->clear_strategy_overrides();
}

void TEAM::ai_manage_roster(int32_t restricted, bool only_when_needed, bool even_if_eliminated)
{
    if ((prevent_any_moves && !user_move_override_raised()) || deleted)
        return;
    DATABASE* database = current_database;
    if (!database)
        return;
    last_run_quiet = false;
    // A run after an affiliate's quiet run inside its parent's, with
    // nothing moved since, would leave everything as it stands. Any run
    // uses the kept run up.
    if (parent_team_id != 0)
        if (NESTED_RUN* kept = club_table_entry(nested_runs, team_id); kept && kept->kept) {
            kept->kept = false;
            const TEAM* parent = database->get_team(parent_team_id);
            if (restricted == 1 && only_when_needed && !even_if_eliminated && parent && parent != this &&
                same_key(*kept, nested_run_key(*this, *parent, *database)) && !organization_has_opening_day_today())
                return;
        }

    // Snapshots of the active rosters before anything moves. An affiliate
    // with no club below it, the most common caller, passes over each walk
    // of its empty affiliate slots at once.
    if (!affiliate_slots_empty(*this))
        for (int32_t id : affiliates)
            if (TEAM* affiliate = id > 0 ? database->get_team(id) : nullptr; affiliate && affiliate != this)
                snapshot_active_roster(*affiliate);
    // Whether the working list still holds a top team's organisation list as
    // drawn here, with the lists it was drawn from as they stood: before the
    // status step only the disabled-list pass, which counts each pass that
    // changes either, and the roster choice may change them.
    bool organisation_list_drawn = false;
    // Whether the organisation list drawn here has had its players' scouted
    // values priced as the club sees them. In this call only the roster
    // choice and the disabled-list pass's moves may read them, and every
    // later reader prices them itself first: the pricing waits for the first
    // of those, and a call with neither leaves them as they were.
    bool values_copied = false;
    if (parent_team_id == 0) {
        snapshot_active_roster(*this);
        build_organization_list();
        organisation_list_drawn = true;
    }

    LEAGUE* league = database->get_league(league_id);
    const bool may_roster = ai_may_manage(AI_KIND_ROSTER_MOVES);
    // Whether the working list still holds the affiliate's roster list as
    // this call drew it: nothing between that draw and the running
    // strategies changes the list or draws another (the status and contract
    // steps leave an affiliate at once), so the strategies walk it as it
    // stands, unless the lineups drew the active list meanwhile.
    bool roster_list_drawn = false;
    if (league && (is_still_in_season() || even_if_eliminated)) {
        bool allowed = !restricted || may_roster ||
                       (parent_team_id != 0 && ai_may_manage(AI_KIND_LINEUPS) && league->rules_active_roster_limit == 0);
        if (allowed) {
            // An affiliate whose organisation list is its roster list, as
            // most are, draws it once here: the disabled-list pass, the
            // question of a new signing and the choice each read it as it
            // stands while the pass moves nobody, instead of each drawing it.
            if (parent_team_id != 0 && organisation_is_own_roster(*this)) {
                build_roster_list();
                roster_list_drawn = true;
            }
            if (league->feeding_league_id == 0 && !allstar_team) {
                const uint64_t moves_before = disabled_list_move_count();
                // Its moves may read or write the scouted values: the pricing
                // comes first, before anything has moved, as the list stood.
                if (organisation_list_drawn)
                    values_copied = manage_disabled_list_after(*this, price_listed_scouted_values);
                else if (roster_list_drawn)
                    manage_listed_disabled_list(*this);
                else
                    ai_manage_disabled_list();
                const bool unmoved = disabled_list_move_count() == moves_before;
                organisation_list_drawn = organisation_list_drawn && unmoved;
                roster_list_drawn = roster_list_drawn && unmoved;
            }
            bool needed = !only_when_needed;
            if (!needed) {
                // The question reads the list drawn above while it stands, in
                // the order the question walks the lists; else an affiliate's
                // question draws its organisation list.
                if (organisation_list_drawn || roster_list_drawn) {
                    needed = listed_player_just_signed(player_list);
                } else {
                    needed = has_just_signed_player();
                    roster_list_drawn = parent_team_id != 0 && organisation_is_own_roster(*this);
                }
                needed = needed || organization_has_opening_day_today();
            }
            if (needed) {
                // A top team's choice reads its organisation list: the one
                // drawn above while it stands, or else it draws it first; so
                // does an affiliate's with its roster list.
                if (organisation_list_drawn) {
                    // Nothing has moved since the list was drawn.
                    if (!values_copied)
                        price_listed_scouted_values(*this);
                    select_listed_active_roster(*this, !restricted);
                } else if (roster_list_drawn) {
                    select_listed_affiliate_roster(*this);
                } else {
                    // A top team's list moved only by the disabled-list
                    // pass, which copied the values before its first move.
                    select_active_roster(!restricted);
                }
                organisation_list_drawn = false;
                // An affiliate's choice copies its roster list, drawn first.
                roster_list_drawn = parent_team_id != 0;
            }
        }
    }

    // Without a choice or a move since the organisation list was drawn
    // above, the status step reads it as it stands instead of drawing it
    // again.
    if (organisation_list_drawn)
        update_listed_roster_status_flags(*this);
    else
        update_roster_status_flags();
    enforce_major_league_contracts();

    bool lineups_anew = false;
    if (league) {
        const WORLD* world = database->world;
        const bool monday = world && world->current_date.get_weekday() == 2 &&
                            league->league_state != LEAGUE_STATE_PRESEASON &&
                            league->league_state != LEAGUE_STATE_OFFSEASON;
        bool anew = (parent_team_id == 0 && !only_when_needed) || monday || league->use_historical_transactions;
        if (!anew)
            anew = rosters.list_stamp(ROSTER_ACTIVE) != active_roster_snapshot_stamp
                   && !same_ids_in_any_order(rosters[ROSTER_ACTIVE], active_roster_snapshot);
        if (!anew) {
            const TEAM* parent = parent_team_id != 0 ? database->get_team(parent_team_id) : nullptr;
            if (human_team && (ai_may_manage(AI_KIND_LINEUPS) || !restricted))
                anew = true;
            else if (parent && parent->human_team && ai_may_manage(AI_KIND_LINEUPS))
                anew = true;
        }
        if (anew && (!restricted || ai_may_manage(AI_KIND_LINEUPS))) {
            lineups_anew = true;
            roster_list_drawn = false;
            build_active_list(true);
            auto_set_every_lineup();
            validate_lineups();
            auto_set_pitching_staff();
        }
    }

    last_run_quiet = roster_list_drawn && !lineups_anew;
    if (!restricted || may_roster) {
        if (roster_list_drawn)
            set_listed_running_strategies(*this);
        else
            set_player_running_strategies();
    }
    pick_starting_pitcher(-1);

    // The lower levels: a human-run organisation that leaves its minor
    // leaguers to the computer has them spread over its levels first. A
    // computer-run club with nobody below it (an affiliate, as most teams
    // are) has no level to visit, and what it may manage is not asked.
    if (human_team || !affiliate_slots_empty(*this)) {
        const bool may_promote = ai_may_manage(AI_KIND_MINOR_PROMOTIONS);
        if (!restricted || may_promote || ai_may_manage(AI_KIND_MINOR_LINEUPS)) {
            if (human_team && (may_promote || !restricted)) {
                manage_minor_league_system(restricted);
            } else {
                for (int32_t id : affiliates) {
                    TEAM* affiliate = id > 0 ? database->get_team(id) : nullptr;
                    if (affiliate && affiliate != this && affiliate->parent_team_id == team_id) {
                        last_run_quiet = false;
                        const uint64_t moves_before = disabled_list_move_count();
                        affiliate->ai_manage_roster(1, false, false);
                        if (NESTED_RUN* kept = club_table_entry(nested_runs, affiliate->team_id)) {
                            kept->kept = false;
                            if (last_run_quiet && disabled_list_move_count() == moves_before &&
                                affiliate_slots_empty(*affiliate) &&
                                !listed_player_just_signed(affiliate->player_list))
                                *kept = nested_run_key(*affiliate, *this, *database);
                        }
                    }
                }
            }
        }
    }

    // The roster-moves mail of the human-run affiliates.
    if (affiliate_slots_empty(*this))
        return;
    for (int32_t id : affiliates) {
        TEAM* affiliate = id > 0 ? database->get_team(id) : nullptr;
        if (affiliate && affiliate != this && affiliate->human_team &&
            (!affiliate->players_received.is_empty() || !affiliate->players_lost.is_empty()))
            affiliate->compose_transaction_news();
    }
}
