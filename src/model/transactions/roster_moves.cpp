// Moves within one club: onto the active roster, the 40-man roster or the
// reserve, and the roster flags and call-up contracts that follow the lists.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/roster_office_letters.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/team/roster_list_append.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"
#include "model/transactions/level_moves.h"
#include "model/transactions/list_marks.h"
#include "model/transactions/status_walk_keep.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "platform/prefetch.h"

namespace {

// Morale events of the roster moves.
constexpr int32_t MORALE_PROMOTION = 25;
constexpr int32_t MORALE_DEMOTION = 24;

TEAM* find_team(int32_t team_id)
{
    return team_id > 0 && current_database ? current_database->get_team(team_id) : nullptr;
}

LEAGUE* find_league(int32_t league_id)
{
    return league_id > 0 && current_database ? current_database->get_league(league_id) : nullptr;
}

LIST_MARKS& status_marks()
{
    static LIST_MARKS marks;
    return marks;
}

// The copy of the organisation list the status step walks, kept from call to
// call for its room. Nothing the step calls comes back into it today; the
// busy flag is there so that a later re-entry would draw into a list of its
// own instead of reusing the room the outer call is still walking.
struct STATUS_PLAYERS {
    std::vector<void*> kept;
    bool busy = false;
};

STATUS_PLAYERS& status_players()
{
    static STATUS_PLAYERS players;
    return players;
}

// The contract of an active player, which the status walk reads.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr RECORD_SPAN STATUS_CONTRACT_READS[] = {RECORD_SPAN_OF(PLAYER, contract)};
#pragma GCC diagnostic pop

// How many players ahead of the status walk the lines it reads are asked
// for.
constexpr size_t STATUS_WALK_AHEAD = 16;

// The lines of a player's record the status walk waits on: whether he is a
// free agent (his id beside it), and his designation for assignment. The
// flags it sets are only written, and written lines do not hold the walk up.
inline void prefetch_status_reads(const PLAYER* player)
{
    if (!player)
        return;
    prefetch_member(player->free_agent);
    prefetch_member(player->designated_for_assignment);
}

// Holds the kept list for one status step, or a list of its own when the
// kept one is already in use further out.
class STATUS_PLAYERS_USE {
public:
    explicit STATUS_PLAYERS_USE(STATUS_PLAYERS& shared) : shared_(shared), outer_(!shared.busy)
    {
        shared_.busy = true;
        list().clear();
    }
    ~STATUS_PLAYERS_USE()
    {
        if (outer_)
            shared_.busy = false;
    }
    STATUS_PLAYERS_USE(const STATUS_PLAYERS_USE&) = delete;
    STATUS_PLAYERS_USE& operator=(const STATUS_PLAYERS_USE&) = delete;
    std::vector<void*>& list() { return outer_ ? shared_.kept : own_; }

private:
    STATUS_PLAYERS& shared_;
    const bool outer_;
    std::vector<void*> own_;
};

int32_t organization_of(const TEAM& team)
{
    return team.parent_team_id > 0 ? team.parent_team_id : team.team_id;
}

std::string placed_line(const PLAYER& player, const char* where)
{
    return std::string("Placed ") + player_position_text(player) + " " + player.get_html_link() + where;
}

// The active-roster limit a top team is held to today; 0 for none.
int32_t active_limit_of(const TEAM& team, const LEAGUE& league)
{
    int32_t limit = league.rules_active_roster_limit;
    // A playoff club of a league without separate playoff rosters plays its
    // series with the ordinary limit.
    if (league.rosters_expanded &&
        !(league.league_state == LEAGUE_STATE_PLAYOFFS && !league.postseason_roster_rules &&
          league.team_in_playoffs(team.team_id)))
        limit = league.rules_expanded_roster_limit;
    if (league.league_state == LEAGUE_STATE_SPRING_TRAINING && league.rules_secondary_roster_limit > 0)
        limit = league.rules_secondary_roster_limit;
    return limit;
}

// The top league's one-year major-league contract at its minimum salary.
void give_minimum_contract(PLAYER& player, const TEAM& team, const LEAGUE& top)
{
    PLAYER_CONTRACT fresh;
    fresh.is_major = 1;
    fresh.years = 1;
    fresh.current_year = 0;
    fresh.salary[0] = int32_t(std::min<uint32_t>(top.rules_minimum_salary, INT32_MAX));
    fresh.contract_team_id = team.team_id;
    fresh.season_year = top.season_year;
    fresh.player_id = player.id;
    fresh.contract_league_id = top.league_id;
    player.contract = fresh;
}

int32_t current_salary(const PLAYER_CONTRACT& contract)
{
    return contract.current_year < PLAYER_CONTRACT_MAX_YEARS ? contract.salary[contract.current_year] : 0;
}

// A call-up is paid as a major leaguer from the day after opening day on, in
// a league that counts money and feeds no draft pool.
bool call_up_is_paid(const LEAGUE& league)
{
    if (!league.rules_financials || league.feeding_league_id != 0)
        return false;
    if (league.league_state != LEAGUE_STATE_REGULAR_SEASON && league.league_state != LEAGUE_STATE_PLAYOFFS)
        return false;
    const WORLD* world = current_database ? current_database->world : nullptr;
    return !(world && world->current_date.equals(league.start_date));
}

// The lists one organisation's status step found its players on: the
// stamps of every list its marks read (the top team's active and 40-man
// lists, the 60-day lists down the affiliate tree, the clubs walked), the
// organisation list as walked, and each listed player's kinds of list.
struct KEPT_STATUS_PLAYER {
    int32_t id;  // 0 for an empty entry
    uint32_t kinds;
    uint64_t flags;  // the flag bytes his kinds set, as status_flag_bytes reads them
};

// The roster flags the status walk sets lie side by side in the record: one
// load reads them all, the bytes it does not set masked off.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t STATUS_FLAGS_AT = offsetof(PLAYER, is_active);
static_assert(offsetof(PLAYER, is_on_secondary) == STATUS_FLAGS_AT + 1);
static_assert(offsetof(PLAYER, is_on_dl) == STATUS_FLAGS_AT + 2);
static_assert(offsetof(PLAYER, was_on_dl) == STATUS_FLAGS_AT + 6);
static_assert(offsetof(PLAYER, just_signed) == STATUS_FLAGS_AT + 7);
#pragma GCC diagnostic pop
constexpr uint64_t STATUS_FLAG_MASK = 0x00ff000000ffffffull;

inline uint64_t status_flag_bytes(const PLAYER& player)
{
    uint64_t bytes;
    std::memcpy(&bytes, &player.is_active, sizeof(bytes));
    return bytes & STATUS_FLAG_MASK;
}

// The bytes the walk leaves a player of these kinds of list with.
constexpr uint64_t status_flags_of(uint32_t kinds)
{
    static_assert(std::endian::native == std::endian::little);
    return ((kinds & LIST_MARKS::ACTIVE) != 0 ? 1u : 0u) | ((kinds & LIST_MARKS::FORTY_MAN) != 0 ? 1u << 8 : 0u) |
           ((kinds & LIST_MARKS::DISABLED) != 0 ? 1u << 16 : 0u);
}

struct KEPT_STATUS_LISTS {
    const TEAM* team = nullptr;
    bool valid = false;
    uint64_t active_stamp = 0;
    uint64_t forty_man_stamp = 0;
    std::vector<std::pair<const TEAM*, uint64_t>> disabled;  // as LIST_MARKS::mark_organisation_dl walks
    std::vector<KEPT_STATUS_PLAYER> players;
};

// Kept by team id; a club made where another lay starts with new stamps.
constexpr int32_t MAX_KEPT_STATUS_TEAM_ID = 1 << 16;

std::vector<KEPT_STATUS_LISTS>& kept_status_lists()
{
    static std::vector<KEPT_STATUS_LISTS> kept;
    return kept;
}

uint64_t status_steps_served_count = 0;

KEPT_STATUS_LISTS* kept_status_of(const TEAM& team)
{
    if (team.team_id <= 0 || team.team_id >= MAX_KEPT_STATUS_TEAM_ID)
        return nullptr;
    std::vector<KEPT_STATUS_LISTS>& kept = kept_status_lists();
    if (kept.size() <= size_t(team.team_id))
        kept.resize(size_t(team.team_id) + 1);
    return &kept[size_t(team.team_id)];
}

// The 60-day lists' stamps, in the order and to the depth the marks read
// them.
void gather_disabled_stamps(const TEAM& team, std::vector<std::pair<const TEAM*, uint64_t>>& out, int depth = 0)
{
    out.emplace_back(&team, team.rosters.list_stamp(ROSTER_DL60));
    if (depth >= LIST_MARKS::MAX_AFFILIATE_DEPTH || !current_database || affiliate_slots_empty(team))
        return;
    for (int32_t affiliate_id : team.affiliates) {
        const TEAM* affiliate = affiliate_id > 0 ? current_database->get_team(affiliate_id) : nullptr;
        if (affiliate && affiliate != &team)
            gather_disabled_stamps(*affiliate, out, depth + 1);
    }
}

bool disabled_stamps_stand(const TEAM& team, const std::vector<std::pair<const TEAM*, uint64_t>>& kept, size_t& at,
                           int depth = 0)
{
    if (at >= kept.size() || kept[at].first != &team || kept[at].second != team.rosters.list_stamp(ROSTER_DL60))
        return false;
    ++at;
    if (depth >= LIST_MARKS::MAX_AFFILIATE_DEPTH || !current_database || affiliate_slots_empty(team))
        return true;
    for (int32_t affiliate_id : team.affiliates) {
        const TEAM* affiliate = affiliate_id > 0 ? current_database->get_team(affiliate_id) : nullptr;
        if (affiliate && affiliate != &team && !disabled_stamps_stand(*affiliate, kept, at, depth + 1))
            return false;
    }
    return true;
}

// The lists the kept kinds were read from stand, and the organisation
// list is as long as it was.
bool kept_lists_stand(const TEAM& team, const KEPT_STATUS_LISTS& kept)
{
    if (!kept.valid || kept.team != &team || !current_database)
        return false;
    if (kept.active_stamp != team.rosters.list_stamp(ROSTER_ACTIVE) ||
        kept.forty_man_stamp != team.rosters.list_stamp(ROSTER_40_MAN))
        return false;
    size_t at = 0;
    if (!disabled_stamps_stand(team, kept.disabled, at) || at != kept.disabled.size())
        return false;
    return size_t(std::max(team.player_list.count, 0)) == kept.players.size();
}

// What the walk's writes to a player read of the league.
struct STATUS_PAY {
    bool paid;  // call-ups are paid as major leaguers today
    bool financials;
    int32_t minimum;
    STATUS_PAY(const LEAGUE* league, bool paid_today)
        : paid(paid_today), financials(league && league->rules_financials),
          minimum(league ? int32_t(std::min<uint32_t>(league->rules_minimum_salary, INT32_MAX)) : 0)
    {
    }
};

// The walk would leave the player as he is: the one kept at his place in
// the organisation list, no free agent, each flag as his lists set it, no
// designation it ends, and no call-up contract it gives or raises.
inline bool status_player_stands(const PLAYER& player, const KEPT_STATUS_PLAYER& was, const TEAM& team,
                                 const STATUS_PAY& pay)
{
    // The kinds go with the id: the lists that set them stand.
    if (player.id != was.id || player.free_agent || status_flag_bytes(player) != was.flags)
        return false;
    if (player.designated_for_assignment &&
        (player.team_id != team.team_id || (was.kinds & (LIST_MARKS::ACTIVE | LIST_MARKS::DISABLED)) != 0))
        return false;
    if ((was.kinds & LIST_MARKS::ACTIVE) == 0)
        return true;
    const PLAYER_CONTRACT& contract = player.contract;
    const bool paying = contract.is_major && current_salary(contract) > 0;
    if (!paying && pay.paid)
        return false;
    if (paying && pay.financials) {
        const int32_t years = std::min<int32_t>(contract.years, PLAYER_CONTRACT_MAX_YEARS);
        for (int32_t year = 0; year < years; ++year)
            if (contract.salary[year] < pay.minimum)
                return false;
    }
    return true;
}

// With the kept lists standing, how many players from the start of the
// organisation list a walk would leave as they are: all of them, and it
// writes nothing.
size_t kept_players_standing(const TEAM& team, const KEPT_STATUS_LISTS& kept, const STATUS_PAY& pay)
{
    void* const* const listed = team.player_list.data;
    const KEPT_STATUS_PLAYER* was = kept.players.data();
    const size_t count = kept.players.size();
    for (size_t i = 0; i < count; ++i, ++was) {
        const PLAYER* player = static_cast<const PLAYER*>(listed[i]);
        if (player ? !status_player_stands(*player, *was, team, pay) : was->id != 0)
            return i;
    }
    return count;
}

// What the outermost status step records as it walks, kept by its
// organisation once the walk ends.
KEPT_STATUS_LISTS& status_recording()
{
    static KEPT_STATUS_LISTS recording;
    return recording;
}

// The kinds kept for the lists as they stand, as the outermost step reads
// them.
std::vector<KEPT_STATUS_PLAYER>& status_known()
{
    static std::vector<KEPT_STATUS_PLAYER> known;
    return known;
}

int status_step_depth = 0;

class STATUS_STEP_DEPTH {
public:
    STATUS_STEP_DEPTH() { ++status_step_depth; }
    ~STATUS_STEP_DEPTH() { --status_step_depth; }
    STATUS_STEP_DEPTH(const STATUS_STEP_DEPTH&) = delete;
    STATUS_STEP_DEPTH& operator=(const STATUS_STEP_DEPTH&) = delete;
    bool outermost() const { return status_step_depth == 1; }
};

}  // namespace

bool TEAM::add_player_to_active_roster(PLAYER* player)
{
    if (!player || player->id <= 0)
        return false;
    if (put_in_roster_list(this, ROSTER_ALL, player->id) < 0)
        return false;
    put_in_roster_list(this, ROSTER_ACTIVE, player->id);  // all 200 taken: he stays off it
    player->set_team(team_id, league_id, organization_of(*this));
    player->free_agent = 0;
    player->is_changed = 1;
    player->draft_eligible = 0;
    player->just_signed = 1;
    player->designated_for_assignment = 0;
    player->rehab_interrupted = 0;
    player->days_on_dfa_left = 0;
    player->is_on_dl = 0;
    player->hidden = 0;
    std::fill(std::begin(player->pitching_role_values), std::end(player->pitching_role_values), int16_t(0));
    player->update_expected_role();
    assign_free_uniform_number(player);
    return true;
}

bool TEAM::place_on_active_roster(PLAYER* player)
{
    if (!player || player->id <= 0)
        return false;
    const int32_t id = player->id;
    LEAGUE* league = find_league(league_id);

    if (!is_on_active_roster(id)) {
        if (parent_team_id == 0 && league) {
            const int32_t limit = active_limit_of(*this, *league);
            if (limit > 0 && count_roster(ROSTER_ACTIVE) >= limit)
                return false;
        }
        if (!roster_list_has_room(this, ROSTER_ACTIVE, id))
            return false;
        if (player->team_id != team_id && put_in_roster_list(this, ROSTER_ALL, id) < 0)
            return false;
        put_in_roster_list(this, ROSTER_ACTIVE, id);
    }

    TEAM* his_team = player->team_id != team_id ? find_team(player->team_id) : nullptr;
    if (his_team) {
        write_level_move_texts(team_id, player, his_team->team_id);
        his_team->remove_player_from_roster_lists(true, player, true);
    } else {
        add_transaction_line(placed_line(*player, " on the active roster.").c_str(), true, true);
    }
    if (player->team_id != team_id) {
        // Also a player whose team id names no team: he is this team's now.
        player->set_team(team_id, league_id, organization_of(*this));
        player->free_agent = 0;
        player->is_changed = 1;
        put_in_roster_list(this, ROSTER_ALL, id);
    }

    assign_free_uniform_number(player);
    if (parent_team_id == 0 && !player->designated_for_assignment)
        player->add_morale_event(MORALE_PROMOTION);
    player->update_expected_role();
    player->designated_for_assignment = 0;
    player->rehab_interrupted = 0;
    player->days_on_dfa_left = 0;
    player->injury_dl_left = 0;
    player->rehab_days_left = 0;

    if (player->is_on_waivers && !player->irrevocable_waivers && player->claimed_team_id > 0) {
        TEAM* claimant = find_team(player->claimed_team_id);
        if (claimant && claimant->human_team) {
            TEAM* organization = find_team(player->organization_id);
            compose_waiver_claim_withdrawn(organization ? organization : this, claimant, player);
        }
        player->is_on_waivers = 0;
        player->days_on_waivers_left = 0;
        player->days_on_waivers = 0;
        player->claimed_team_id = 0;
        player->irrevocable_waivers = 0;
    }

    player->is_active = 1;

    PLAYER_CONTRACT& contract = player->contract;
    if (contract.major_league_option) {
        contract.is_major = 1;
        contract.major_league_option = 0;
    }
    if ((!contract.is_major || current_salary(contract) <= 0) && league && call_up_is_paid(*league)) {
        const LEAGUE* top = get_rules_league();
        give_minimum_contract(*player, *this, top ? *top : *league);
    }
    return true;
}

bool TEAM::place_on_40_man_roster(PLAYER* player)
{
    if (!player || player->id <= 0 || is_on_40_man_roster(player->id))
        return false;
    const LEAGUE* top = get_rules_league();
    if (top && top->rules_secondary_roster_limit > 0 &&
        count_roster(ROSTER_40_MAN) >= int32_t(top->rules_secondary_roster_limit))
        return false;
    if (put_in_roster_list(this, ROSTER_40_MAN, player->id) < 0)
        return false;
    player->is_on_secondary = 1;
    add_transaction_line(placed_line(*player, " on the 40-man roster.").c_str(), false, true);
    return true;
}

bool TEAM::place_on_reserve_roster(PLAYER* player)
{
    if (!player)
        return false;
    add_transaction_line(placed_line(*player, " on the reserve roster.").c_str(), false, true);
    player->add_morale_event(MORALE_DEMOTION);
    remove_player_from_roster_lists(false, player, true);
    update_roster_status_flags();
    return true;
}

void TEAM::update_roster_status_flags()
{
    if (parent_team_id != 0)
        return;
    build_organization_list();
    update_listed_roster_status_flags(*this);
}

void update_listed_roster_status_flags(TEAM& team)
{
    const LEAGUE* league = find_league(team.league_id);
    const LEAGUE* top = team.get_rules_league();
    const bool paid = league && call_up_is_paid(*league);
    const STATUS_PAY pay(league, paid);
    const KEPT_STATUS_LISTS* lists = kept_status_of(team);
    const bool lists_stand = lists && kept_lists_stand(team, *lists);
    const size_t standing = lists_stand ? kept_players_standing(team, *lists, pay) : 0;
    if (lists_stand && standing == lists->players.size()) {
        ++status_steps_served_count;
        return;
    }
    // Only the outermost step keeps what it found, or reads the kinds kept:
    // a step within it walks lists the outer one may still change.
    STATUS_STEP_DEPTH depth;
    const bool keeping = depth.outermost() && team.team_id > 0 && team.team_id < MAX_KEPT_STATUS_TEAM_ID;
    std::vector<KEPT_STATUS_PLAYER>& recorded = status_recording().players;
    // With the lists standing, each player's kinds are the kept ones: no
    // list is marked, and a player the walk would leave as he is is passed
    // by. They are copied, as a step within this one may keep its own.
    const bool by_kept = lists_stand && depth.outermost();
    std::vector<KEPT_STATUS_PLAYER>& known = status_known();
    if (by_kept)
        known.assign(lists->players.begin(), lists->players.end());
    if (keeping) {
        kept_status_of(team)->valid = false;
        recorded.clear();
        status_recording().disabled.clear();
        gather_disabled_stamps(team, status_recording().disabled);
    }
    const uint64_t active_stamp = team.rosters.list_stamp(ROSTER_ACTIVE);
    const uint64_t forty_man_stamp = team.rosters.list_stamp(ROSTER_40_MAN);
    bool recordable = keeping;

    // The calls below must not see the working list change under them. Most
    // days none of them is made: the walk reads the working list as it
    // stands, and copies it only before the first call that may change it.
    STATUS_PLAYERS_USE use(status_players());
    std::vector<void*>& kept = use.list();
    void* const* const listed = team.player_list.data;
    const size_t listed_count = size_t(std::max(team.player_list.count, 0));
    // The walk reads its players from here: the working list until the
    // copy is taken, the copy from then on. One load a player, asked twice
    // of each (ahead and in the walk).
    void* const* walked = listed;
    const auto player_at = [&](size_t i) { return static_cast<PLAYER*>(walked[i]); };
    const auto hold_list = [&]() {
        if (walked != listed)
            return;
        kept.assign(listed, listed + listed_count);
        walked = kept.data();
    };

    // The lists are asked of every player: their ids are marked once. The
    // walk reads the contract of every active player, a few among the
    // organisation's: those lines are asked for at once, the walk reaching
    // them later, each line once, in the same walk over the active roster
    // that marks it.
    LIST_MARKS& marks = status_marks();
    const bool marked = !by_kept && current_database && marks.open(current_database->players.count);
    if (current_database && !by_kept)
        for_each_listed_id(team.rosters[ROSTER_ACTIVE], [&](int32_t id) {
            if (marked)
                marks.mark(id, LIST_MARKS::ACTIVE);
            if (const PLAYER* player = current_database->get_player(id))
                prefetch_record_spans<STATUS_CONTRACT_READS>(player);
        });
    if (marked) {
        marks.mark_list(team.rosters[ROSTER_40_MAN], LIST_MARKS::FORTY_MAN);
        marks.mark_organisation_dl(team);
    }
    // The players ahead of the first the walk would write to are left as
    // they are: the walk starts there.
    const size_t first = by_kept ? standing : 0;
    if (recordable)
        recorded.assign(known.begin(), known.begin() + std::ptrdiff_t(first));
    walk_asking_ahead<STATUS_WALK_AHEAD>(
        listed_count - first, [&](size_t i) { prefetch_status_reads(player_at(first + i)); },
        [&](size_t walked_at) {
            const size_t i = first + walked_at;
            PLAYER* player = player_at(i);
            if (!player) {
                if (recordable)
                    recorded.push_back({0, 0, 0});
                return;
            }
            const int32_t id = player->id;
            const KEPT_STATUS_PLAYER* was = by_kept && known[i].id == id ? &known[i] : nullptr;
            if (was && status_player_stands(*player, *was, team, pay)) {
                if (recordable)
                    recorded.push_back(*was);
                return;
            }
            if (player->free_agent) {
                hold_list();
                // A free agent still listed: off this team's lists and, when he is
                // listed at an affiliate, off that team's too.
                team.remove_player_from_roster_lists(true, player, true);
                if (TEAM* his_team = find_team(player->team_id); his_team && his_team != &team)
                    his_team->remove_player_from_roster_lists(true, player, true);
                player->make_free_agent();
                if (marked)
                    marks.unmark(id);
                recordable = false;
                return;
            }
            const bool by_marks = was || (marked && marks.covers(id));
            const uint32_t on = was ? was->kinds : by_marks ? marks.kinds(id) : 0;
            if (recordable) {
                if (by_marks)
                    recorded.push_back({id, on, status_flags_of(on)});
                else
                    recordable = false;
            }
            player->is_active = (by_marks ? (on & LIST_MARKS::ACTIVE) != 0 : team.is_on_active_roster(id)) ? 1 : 0;
            PLAYER_CONTRACT& contract = player->contract;
            if (player->is_active && (!contract.is_major || current_salary(contract) <= 0) && paid) {
                if (contract.major_league_option && contract.salary[0] >= 1) {
                    contract.major_league_option = 0;
                    contract.is_major = 1;
                } else {
                    hold_list();
                    give_minimum_contract(*player, team, top ? *top : *league);
                }
            }
            if (player->is_active && contract.is_major && current_salary(contract) > 0 && league &&
                league->rules_financials) {
                const int32_t minimum = int32_t(std::min<uint32_t>(league->rules_minimum_salary, INT32_MAX));
                const int32_t years = std::min<int32_t>(contract.years, PLAYER_CONTRACT_MAX_YEARS);
                for (int32_t year = 0; year < years; ++year)
                    contract.salary[year] = std::max(contract.salary[year], minimum);
            }
            player->is_on_secondary =
                (by_marks ? (on & LIST_MARKS::FORTY_MAN) != 0 : team.is_on_40_man_roster(id)) ? 1 : 0;
            player->is_on_dl = (by_marks ? (on & LIST_MARKS::DISABLED) != 0 : team.is_on_60_day_dl(id, false)) ? 1 : 0;
            player->was_on_dl = 0;
            if (player->designated_for_assignment &&
                (player->team_id != team.team_id || player->is_active || player->is_on_dl)) {
                player->designated_for_assignment = 0;
                player->rehab_interrupted = 0;
            }
        });
    if (marked)
        marks.close();
    if (recordable && recorded.size() == listed_count) {
        KEPT_STATUS_LISTS* keep = kept_status_of(team);
        keep->team = &team;
        keep->active_stamp = active_stamp;
        keep->forty_man_stamp = forty_man_stamp;
        // Copied, not swapped: each keeps the room it grew to.
        keep->players.assign(recorded.begin(), recorded.end());
        keep->disabled.assign(status_recording().disabled.begin(), status_recording().disabled.end());
        keep->valid = true;
    }
}

uint64_t status_steps_served()
{
    return status_steps_served_count;
}
