// Would a player make a club's ideal active roster, or its 40-man
// selection, as its general manager judges them.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "model/contracts/ideal_roster.h"
#include "model/contracts/scouted_working_values.h"
#include "model/contracts/team_roster_fit.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/staff/foreign_person.h"
#include "model/team/roster_list_append.h"
#include "model/team/team.h"
#include "model/transactions/list_marks.h"
#include "model/transactions/roster_value_adjustments.h"
#include "model/world/world.h"
#include "platform/log_file.h"
#include "platform/prefetch.h"

namespace {

constexpr double WAIVER_DISCOUNT = -0.1;
constexpr double COMMON_DISCOUNT = -0.05;
constexpr double OWN_PLAYER_BONUS = 0.05;
constexpr double FORTY_MAN_BONUS = 0.1;
constexpr double FORTY_MAN_CANDIDATE_DISCOUNT = -0.15;
constexpr int32_t PROSPECT_RANKS_PER_TEAM = 4;
constexpr int32_t DFA_VETERAN_YEARS = 3;

// The roster without the candidate that the last run of roster tests on a
// kept organisation side judged its candidates against, keyed on that side
// and its serial (fit_serial counts the sides worked out afresh), the team,
// the league, the designated-hitter rule and the list of claims.
BARE_ROSTER bare;
const ORGANIZATION_FIT* bare_fit = nullptr;
uint32_t bare_serial = 0;
uint32_t fit_serial = 0;
// The roster test that last left the bare roster's players marked as its
// build marks them (0: none since a build marked them otherwise).
uint32_t bare_marks_test = 0;
// How many candidates of the kept organisation side, keyed as the bare
// roster is, the bare roster could not answer and were built for alone.
// Most sides meet one or two such candidates, and each one's own build
// costs less than keeping the pool as a base and building on it: the base
// is kept from the third on, when its builds have paid for it.
constexpr uint32_t BUILDS_ALONE = 2;
const ORGANIZATION_FIT* built_alone_fit = nullptr;
uint32_t built_alone_serial = 0;
uint32_t built_alone = 0;

// The players of a kept organisation side's list, keyed on that side and
// its serial as the bare roster is: its list is written only when it is
// worked out afresh. Filled for the second candidate of a run, as the first
// works the side out.
LISTED_PLAYERS roster_members;
const ORGANIZATION_FIT* members_fit = nullptr;
uint32_t members_serial = 0;
bool members_filled = false;

// The places in a kept organisation side's list of the players the roster
// test scaled by an own factor, and the size of the list, keyed on that side
// and its serial as the bare roster is. The rest hold their pricing itself
// while the side's values stand: within the run's step a pricing gives them
// that again. Beside each place, his block as priced just before the
// scaling: the same pricing, put back without being asked again.
std::vector<uint32_t> own_scaled;
std::vector<PLAYER_VALUES> own_priced;
size_t own_scaled_of = 0;
const ORGANIZATION_FIT* own_scaled_fit = nullptr;
uint32_t own_scaled_serial = 0;

// True when roster_members holds the kept side's list.
bool kept_side_lists(const ORGANIZATION_FIT& fit)
{
    if (members_fit != &fit || members_serial != fit_serial) {
        members_fit = &fit;
        members_serial = fit_serial;
        members_filled = roster_members.fill(fit.players.data(), fit.players.size());
    }
    return members_filled;
}

// The designated-hitter rule of the team's sub-league that a kept
// organisation side's candidates are judged under, read for its first one:
// nothing in a run of tests changes a rule, and a run asks it of every
// candidate. Keyed on the side and its serial, as the bare roster is.
struct SIDE_RULES {
    const ORGANIZATION_FIT* fit = nullptr;
    uint32_t serial = 0;
    const TEAM* team = nullptr;
    const LEAGUE* league = nullptr;
    bool designated_hitter = false;
};
SIDE_RULES side_rules;

// Counts the roster tests (either kind), each of which may value the
// organisation its own way: a kept side whose players were left holding its
// values by the last test need not put them back.
uint32_t roster_test_serial = 0;

// The 40-man side whose kept answer still owes the organisation its values
// (none: nothing owed). Within a waiver pass the roster test and the 40-man
// test take turns, each putting its own values back over the whole
// organisation although neither reads them: the 40-man answer's are written
// only when someone may read them, and the roster test finds its own still
// in place.
FORTY_MAN_FIT* owing = nullptr;

// The values the kept 40-man answer leaves the organisation with.
void write_forty_man_values(const FORTY_MAN_FIT& fit)
{
    for (size_t i = 0; i < fit.unranked.size(); ++i)
        fit.unranked[i]->scouted_values = fit.unranked_values[i];
    for (size_t k = 0; k < fit.ranked.size(); ++k) {
        PLAYER* p = fit.ranked[k];
        p->scouted_values = fit.ranked_values[k];
        p->scouted_overall_before = fit.ranked_before[k];
    }
}

void settle_owed()
{
    if (!owing)
        return;
    write_forty_man_values(*owing);
    owing->owed_over = nullptr;
    owing = nullptr;
}

// A kept 40-man answer that leaves its candidate out marks the list as the
// side's last test did, but for the pool that the run's roster tests mark
// in between, and the next roster test marks that pool afresh anyway: its
// marks are owed, and written only when something else comes next.
// marks_stand: the 40-man side whose list holds those marks but for the
// pool of the run's roster tests since (none: not known). marks_owing: the
// side whose answer still owes them (none: nothing owed).
const FORTY_MAN_FIT* marks_stand = nullptr;
FORTY_MAN_FIT* marks_owing = nullptr;

void write_forty_man_marks(const FORTY_MAN_FIT& fit)
{
    for (const auto& [p, mark] : fit.marks_without)
        p->ideal_roster_mark = mark;
}

void settle_owed_marks()
{
    if (!marks_owing)
        return;
    write_forty_man_marks(*marks_owing);
    marks_owing = nullptr;
    // The bare roster's players no longer hold its marks.
    bare_marks_test = 0;
}

// Starts a roster test; true when the fit's players still hold its kept
// values from the one before (nothing but that test valued them since, as
// far as the roster tests know).
bool start_roster_test(const ORGANIZATION_FIT* fit)
{
    const bool untouched = fit && fit->values_serial != 0 && fit->values_serial == roster_test_serial;
    if (++roster_test_serial == 0)
        roster_test_serial = 1;
    return untouched;
}

// The bonus of the season's state: nothing in the regular season, a little
// in spring training, a little more any other time.
double season_bonus(const LEAGUE& league)
{
    if (league.league_state == LEAGUE_STATE_REGULAR_SEASON)
        return 0.0;
    return league.league_state == LEAGUE_STATE_SPRING_TRAINING ? 0.01 : 0.02;
}

// How many players ahead of the gathering of an organisation's pool the
// lines of their records it reads first are asked for.
constexpr int32_t GATHER_AHEAD = 4;

// was_on_active and was_on_secondary of the list's players from the
// team's active and 40-man lists.
void mark_roster_places(const TEAM& team, const PTRARRAY& list)
{
    for (int32_t i = 0; i < list.count; ++i) {
        auto* p = static_cast<PLAYER*>(list.get(i));
        p->was_on_active = 0;
        p->was_on_secondary = 0;
    }
    // The lists' filled slots only: each holds a few dozen of its 200.
    for_each_listed_id(team.rosters[ROSTER_ACTIVE], [](int32_t id) {
        if (PLAYER* p = current_database->get_player(id))
            p->was_on_active = 1;
    });
    for_each_listed_id(team.rosters[ROSTER_40_MAN], [](int32_t id) {
        if (PLAYER* p = current_database->get_player(id))
            p->was_on_secondary = 1;
    });
}

// The team's active, 60-day and 40-man lists, asked by id of every player
// of the organisation in a full 40-man test: each list's ids are marked
// once, in marks kept from test to test, and each question is then one read
// instead of a search of a gathered set. The 40-man list is marked only once
// a ranked prospect asks it. While the marks are taken, or for an id beyond
// them, the list's slots are searched.
class ROSTER_PLACES {
public:
    explicit ROSTER_PLACES(const TEAM& team) : marks_(kept_marks()), team_(team)
    {
        marked_ = current_database && marks_.open(current_database->players.count);
        if (marked_) {
            marks_.mark_list(team.rosters[ROSTER_ACTIVE], LIST_MARKS::ACTIVE);
            marks_.mark_list(team.rosters[ROSTER_DL60], LIST_MARKS::DISABLED);
        }
    }
    ~ROSTER_PLACES()
    {
        if (marked_)
            marks_.close();
    }
    ROSTER_PLACES(const ROSTER_PLACES&) = delete;
    ROSTER_PLACES& operator=(const ROSTER_PLACES&) = delete;

    // Placed ahead of the ranking: on the active list, or on the 60-day list
    // while not flagged as on it. One read of his marks answers both lists.
    bool locked(const PLAYER& p) const
    {
        const uint32_t kinds =
            marked_ && marks_.covers(p.id)
                ? marks_.kinds(p.id)
                : (on_list(p.id, ROSTER_ACTIVE) ? LIST_MARKS::ACTIVE : 0u) |
                      (on_list(p.id, ROSTER_DL60) ? LIST_MARKS::DISABLED : 0u);
        return (kinds & LIST_MARKS::ACTIVE) != 0 || ((kinds & LIST_MARKS::DISABLED) != 0 && !p.is_on_dl60);
    }
    bool forty_man(int32_t id)
    {
        if (marked_ && !forty_man_marked_) {
            marks_.mark_list(team_.rosters[ROSTER_40_MAN], LIST_MARKS::FORTY_MAN);
            forty_man_marked_ = true;
        }
        return on(id, LIST_MARKS::FORTY_MAN, ROSTER_40_MAN);
    }

private:
    static LIST_MARKS& kept_marks()
    {
        static LIST_MARKS marks;
        return marks;
    }

    bool on(int32_t id, uint32_t kind, TEAM_ROSTER list) const
    {
        if (marked_ && marks_.covers(id))
            return (marks_.kinds(id) & kind) != 0;
        return on_list(id, list);
    }

    // While the marks are taken, or for an id beyond them.
    bool on_list(int32_t id, TEAM_ROSTER list) const
    {
        const int32_t (&slots)[TEAM_ROSTER_SLOTS] = team_.rosters[list];
        return id != 0 && std::find(std::begin(slots), std::end(slots), id) != std::end(slots);
    }

    LIST_MARKS& marks_;
    const TEAM& team_;
    bool marked_ = false;
    bool forty_man_marked_ = false;
};

// Claimed off waivers, traded for or given an extension.
bool recently_acquired(const PLAYER& p)
{
    return p.keep_on_40_man || p.was_traded;
}

int32_t reference_talent(const LEAGUE& league, const PLAYER& p)
{
    const int32_t code = p.position == 1 ? std::clamp<int32_t>(p.role, 11, 13) : p.position;
    return code >= 0 && code < LEAGUE_POSITION_CLASSES ? league.position_potential_avg[code] : 0;
}

// The working list holds the kept organisation list, in its order: asked of
// every candidate of a run, so the two blocks of pointers are compared whole.
bool holds_list(const PTRARRAY& list, const std::vector<PLAYER*>& kept)
{
    static_assert(sizeof(void*) == sizeof(PLAYER*));
    return !kept.empty() && size_t(list.count) == kept.size() &&
           std::memcmp(list.data, kept.data(), kept.size() * sizeof(PLAYER*)) == 0;
}

// The 40-man test's factor for a player it ranks: a bonus for a place on
// the list or a designation, another for a recent acquisition, and the
// candidate's discount.
double forty_man_factor(const PLAYER& p, bool is_candidate)
{
    double f = p.was_on_secondary || (p.designated_for_assignment && !p.is_on_waivers) ? FORTY_MAN_BONUS : 0.0;
    if (recently_acquired(p))
        f += FORTY_MAN_BONUS;
    if (is_candidate)
        f += FORTY_MAN_CANDIDATE_DISCOUNT;
    return f;
}

// The 40-man ranking, best first, as sort_by_scouted orders it by talent:
// the same keys give the same order, and each player's place in the
// organisation list (-1: not in it) goes along with him. The keys are
// sorted as plain words carrying each player's place among the ranked.
// False, with nothing ranked, for more players than the words can carry
// (an organisation list is drawn from a few thousand roster slots).
bool rank_by_talent(std::vector<PLAYER*>* players, std::vector<int32_t>* places)
{
    const size_t n = players->size();
    if (n > KEYED_PLACES)
        return false;
    static std::vector<uint64_t> keyed;
    static std::vector<PLAYER*> ranked_players;
    static std::vector<int32_t> ranked_places;
    keyed.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const PLAYER* p = (*players)[i];
        keyed[i] = key_with_place(p->scouted_values.talent_value, p->id, i);
    }
    std::sort(keyed.begin(), keyed.end(), std::greater<uint64_t>());
    ranked_players.resize(n);
    ranked_places.resize(n);
    for (size_t k = 0; k < n; ++k) {
        const uint32_t i = place_of_key(keyed[k]);
        ranked_players[k] = (*players)[i];
        ranked_places[k] = (*places)[i];
    }
    players->swap(ranked_players);
    places->swap(ranked_places);
    return true;
}

// Keeps the organisation's side of a 40-man test worked out in full: called
// after the prospect pass, with the ranking (the candidate among it) in
// order and each ranked player's place in the list, and the team's 40-man
// slots with their stamp. A list holding a player twice is not kept (he
// would be scaled twice).
void keep_forty_man_fit(FORTY_MAN_FIT* fit, const PTRARRAY& list, const std::vector<PLAYER*>& ranking,
                        const std::vector<int32_t>& places, const PLAYER* candidate,
                        const int32_t (&forty_man_slots)[TEAM_ROSTER_SLOTS], uint64_t forty_man_stamp)
{
    fit->known = false;
    const auto n = size_t(std::max<int32_t>(list.count, 0));
    // The run's roster-test side has a table of the same list, or fills
    // one for its next candidate anyway.
    fit->members_side = nullptr;
    const ORGANIZATION_FIT* side = fit->roster_side;
    if (side && side->known && holds_list(list, side->players) && kept_side_lists(*side)) {
        fit->members_side = side;
        fit->members_side_serial = fit_serial;
    } else if (!fit->members.fill(list.data, n)) {
        return;
    }
    fit->forty_man_stamp = forty_man_stamp;
    fit->forty_man_ids.clear();
    for (const int32_t id : forty_man_slots)
        if (id != 0)
            fit->forty_man_ids.push_back(id);
    std::sort(fit->forty_man_ids.begin(), fit->forty_man_ids.end());
    fit->players.resize(n);
    for (size_t i = 0; i < n; ++i)
        fit->players[i] = static_cast<PLAYER*>(list.data[i]);
    static std::vector<uint8_t> in_ranking;
    in_ranking.assign(n, 0);
    for (const int32_t i : places)
        if (i >= 0)
            in_ranking[size_t(i)] = 1;
    // Each list is sized for all who may go into it, filled by place and
    // cut to those who went: a test keeps a hundred and more a side.
    fit->unranked.resize(n);
    fit->unranked_values.resize(n);
    fit->unranked_marks.resize(n);
    size_t u = 0;
    for (size_t i = 0; i < n; ++i)
        if (!in_ranking[i]) {
            PLAYER* p = fit->players[i];
            fit->unranked[u] = p;
            fit->unranked_values[u] = p->scouted_values;
            fit->unranked_marks[u] = p->ideal_roster_mark;
            ++u;
        }
    fit->unranked.resize(u);
    fit->unranked_values.resize(u);
    fit->unranked_marks.resize(u);
    const size_t m = ranking.size();
    fit->keys.resize(m);
    fit->ranked.resize(m);
    fit->ranked_values.resize(m);
    fit->ranked_before.resize(m);
    fit->prospect.resize(m);
    fit->open_before.resize(m + 1);
    fit->open_before[0] = 0;
    size_t r = 0;
    for (PLAYER* p : ranking) {
        if (p == candidate)
            continue;
        fit->keys[r] = scouted_key(p->scouted_values.talent_value, p->id);
        fit->ranked[r] = p;
        fit->ranked_values[r] = p->scouted_values;
        fit->ranked_before[r] = p->scouted_overall_before;
        fit->prospect[r] = p->ideal_roster_mark;
        fit->open_before[r + 1] = fit->open_before[r] + (p->ideal_roster_mark ? 0 : 1);
        ++r;
    }
    fit->keys.resize(r);
    fit->ranked.resize(r);
    fit->ranked_values.resize(r);
    fit->ranked_before.resize(r);
    fit->prospect.resize(r);
    fit->open_before.resize(r + 1);
    fit->known = true;
}

// The marks a kept answer leaves, worked out once the side is kept with its
// limit and the places the prospects took. The places after the prospects
// go down the ranking to those not taken by the prospect pass while any is
// left: the k-th of the ranking gets one when the prospect pass took him or
// the ones not taken before him leave a place. A candidate taken ahead of
// him fills one place more, so only the one who got the last place loses it.
void keep_forty_man_marks(FORTY_MAN_FIT* fit)
{
    fit->marks_without.clear();
    for (size_t i = 0; i < fit->unranked.size(); ++i)
        fit->marks_without.emplace_back(fit->unranked[i], fit->unranked_marks[i]);
    fit->pushed_out = nullptr;
    fit->pushed_out_at = 0;
    for (size_t k = 0; k < fit->ranked.size(); ++k) {
        const int32_t filled = fit->after_prospects + fit->open_before[k];
        const bool marked = fit->prospect[k] || filled < fit->limit;
        fit->marks_without.emplace_back(fit->ranked[k], marked ? 1 : 0);
        if (!fit->prospect[k] && filled + 1 == fit->limit) {
            fit->pushed_out = fit->ranked[k];
            fit->pushed_out_at = k;
        }
    }
}

// The kept side's answer for a candidate from outside: his place in the
// ranking decides whether the places left after the prospects reach him.
// The organisation is left marked as the full test leaves it, and valued so
// too unless holding (the roster-test side the organisation holds the kept
// values of, none: it holds others) takes the values as owed. Each player
// is written once (nobody is twice in the list).
bool forty_man_fit_answer(FORTY_MAN_FIT& fit, PLAYER* candidate, const ORGANIZATION_FIT* holding)
{
    update_scouted_values_for_player(fit.viewer, candidate);
    scale_scouted_values(candidate, forty_man_factor(*candidate, true), true);
    const uint64_t key = scouted_key(candidate->scouted_values.talent_value, candidate->id);
    const auto place = size_t(
        std::partition_point(fit.keys.begin(), fit.keys.end(), [key](uint64_t k) { return k > key; }) -
        fit.keys.begin());
    const bool taken = fit.after_prospects + fit.open_before[place] < fit.limit;
    if (holding) {
        fit.owed_over = holding;
        owing = &fit;
    } else {
        write_forty_man_values(fit);
    }
    candidate->ideal_roster_mark = 0;
    if (!taken && marks_stand == &fit) {
        // Owed; bare roster marks the roster test before left stay in place
        // for the next.
        marks_owing = &fit;
        const uint32_t before = roster_test_serial == 1 ? ~0u : roster_test_serial - 1;
        if (bare_marks_test == before)
            bare_marks_test = roster_test_serial;
        return false;
    }
    write_forty_man_marks(fit);
    marks_stand = taken ? nullptr : &fit;
    if (taken && fit.pushed_out && fit.pushed_out_at >= place)
        fit.pushed_out->ideal_roster_mark = 0;
    candidate->ideal_roster_mark = taken ? 1 : 0;
    return taken;
}

}  // namespace

// The pointers go in by a multiplicative hash of their bits, in a table at
// least twice the list's size, so a search seldom goes past its first slot.
bool LISTED_PLAYERS::fill(void* const* players, size_t count)
{
    return fill_from(players, count);
}

bool LISTED_PLAYERS::fill(PLAYER* const* players, size_t count)
{
    return fill_from(players, count);
}

template <typename ENTRY>
bool LISTED_PLAYERS::fill_from(ENTRY* const* players, size_t count)
{
    filled_ = false;
    size_t size = 64;
    int32_t bits = 6;
    while (size < 2 * count) {
        size <<= 1;
        ++bits;
    }
    table_.assign(size, nullptr);
    mask_ = size - 1;
    bits_ = bits;
    for (size_t i = 0; i < count; ++i) {
        const void* p = players[i];
        if (!p)
            return false;
        size_t at = size_t((uint64_t(reinterpret_cast<uintptr_t>(p)) * 0x9E37'79B9'7F4A'7C15ull) >> (64 - bits_));
        while (table_[at]) {
            if (table_[at] == p)
                return false;
            at = (at + 1) & mask_;
        }
        table_[at] = p;
    }
    filled_ = true;
    return true;
}

bool LISTED_PLAYERS::holds(const PLAYER* player) const
{
    if (!filled_ || !player)
        return false;
    const void* p = player;
    size_t at = size_t((uint64_t(reinterpret_cast<uintptr_t>(p)) * 0x9E37'79B9'7F4A'7C15ull) >> (64 - bits_));
    while (table_[at]) {
        if (table_[at] == p)
            return true;
        at = (at + 1) & mask_;
    }
    return false;
}

void settle_forty_man_values(FORTY_MAN_FIT* fit)
{
    if (fit && fit == owing)
        settle_owed();
    if (fit && fit == marks_owing)
        settle_owed_marks();
    // Whoever comes next may mark anyone.
    if (fit && fit == marks_stand)
        marks_stand = nullptr;
}

FORTY_MAN_FIT::~FORTY_MAN_FIT()
{
    settle_forty_man_values(this);
}

namespace {

// The builder's questions, asked as it asks them.
bool makes_starter(const PLAYER& p, const TEAM& team)
{
    const LEAGUE* main = current_database ? DATABASE::get_main_league(current_database) : nullptr;
    return p.rate_as_starting_pitcher(team.league_id, false, main) >= IDEAL_STARTER_GRADE;
}

// Bit p (2..9): his fielding rating at p is above the builder's bar.
uint16_t positions_played(const PLAYER& p)
{
    int16_t ratings[PLAYER_GAME_POSITIONS];
    p.calc_position_ratings(false, true, ratings);
    uint16_t plays = 0;
    for (int32_t position = 2; position <= 9; ++position)
        if (ratings[position] > IDEAL_FIELDING_RATING)
            plays = uint16_t(plays | 1u << position);
    return plays;
}

// The builder's first baseman who plays fewer than two of second, third
// and short.
bool only_first(int32_t best, uint16_t plays)
{
    return best == 3 && std::popcount(unsigned(plays & 0x70u)) < 2;
}

using LEFT_OUT = BARE_ROSTER::LEFT_OUT;

// Never kept out by a foreigner limit: the limit is 0 or he is no
// foreigner for the team. Asked once a player, by his place in the pool.
bool always_has_room(BARE_ROSTER& bare, uint32_t place)
{
    int8_t& room = bare.rooms[place];
    if (room < 0)
        room = bare.league->rules_foreigner_limit == 0 ||
                       !is_foreign_player(bare.team->team_id, bare.league->league_id, bare.whole[place])
                   ? 1
                   : 0;
    return room != 0;
}

bool starts(LEFT_OUT& d, const BARE_ROSTER& bare)
{
    if (d.starts < 0)
        d.starts = makes_starter(*d.player, *bare.team) ? 1 : 0;
    return d.starts != 0;
}

int32_t best_of(LEFT_OUT& d)
{
    if (d.best < 0)
        d.best = int8_t(d.player->find_best_position(false));
    return d.best;
}

uint16_t plays_of(LEFT_OUT& d)
{
    if (!d.rated) {
        d.plays = positions_played(*d.player);
        d.rated = true;
    }
    return d.plays;
}

// The key of scouted_key that a word of key_with_place carries.
uint64_t key_of_word(uint64_t word)
{
    const auto value = int16_t(uint16_t(word >> 48) ^ 0x8000u);
    const auto id = int32_t(uint32_t(word >> 16) ^ 0x8000'0000u);
    return scouted_key(value, id);
}

// The k-th of a list (0: the pitchers, 1: the hitters), best first, or none
// when the list holds fewer. The walks read only the top few of a list of
// dozens: only as many entries are made from the ordered words as a walk
// reads.
LEFT_OUT* left_out_at(BARE_ROSTER& bare, int kind, size_t k)
{
    std::vector<LEFT_OUT>& list = kind == 0 ? bare.pitchers : bare.hitters;
    const std::vector<uint64_t>& words = bare.order[kind];
    while (list.size() <= k) {
        if (list.size() >= words.size())
            return nullptr;
        const uint64_t word = words[list.size()];
        const uint32_t place = place_of_key(word);
        LEFT_OUT& d = list.emplace_back();
        d.player = bare.whole[place];
        d.place = place;
        const auto id = int32_t(uint32_t(word >> 16) ^ 0x8000'0000u);
        if (kind == 0) {
            d.pitching = key_of_word(word);
            d.vsl = scouted_key(bare.side[place], id);
        } else {
            d.overall = key_of_word(word);
            d.offensive = scouted_key(bare.side[place], id);
        }
    }
    return &list[k];
}

// Whether one of the list (best first by the key `by`) above the bar
// passes the test: the first who passes lies above it. The test is the
// same for every candidate of the bare roster and its answers stand for
// it (they are kept in the entries, or ask what the roster test's gather
// already asked of the same players), so the first found, or how far down
// none was, serves every candidate after: a walk never goes further down
// than his key.
template <typename TEST>
bool one_above(BARE_ROSTER& bare, int kind, BARE_ROSTER::FIRST& first, uint64_t LEFT_OUT::*by, uint64_t bar,
               TEST&& test)
{
    for (; !first.found; ++first.next) {
        LEFT_OUT* d = left_out_at(bare, kind, first.next);
        if (!d)
            break;
        if (d->*by <= bar)
            return false;
        if (test(*d)) {
            first.found = true;
            first.key = d->*by;
        }
    }
    return first.found && first.key > bar;
}

// Whether any of a list a foreigner limit never keeps out lies above the
// bar by his side key (a pitcher's against left-handers, a hitter's
// offensive): the best of them does. Those the walks put in order and
// those whose entries are not made yet alike, in no order. Whether one has room asks
// nothing that changes.
bool any_with_room_above(BARE_ROSTER& bare, int kind, BARE_ROSTER::BEST_WITH_ROOM& best, uint64_t bar)
{
    if (!best.known) {
        best.key = 0;
        for (const LEFT_OUT& d : kind == 0 ? bare.pitchers : bare.hitters) {
            const uint64_t key = kind == 0 ? d.vsl : d.offensive;
            if (key > best.key && always_has_room(bare, d.place))
                best.key = key;
        }
        const std::vector<uint64_t>& words = bare.order[kind];
        for (size_t k = (kind == 0 ? bare.pitchers : bare.hitters).size(); k < words.size(); ++k) {
            const uint64_t word = words[k];
            const uint32_t place = place_of_key(word);
            const uint64_t key = scouted_key(bare.side[place], int32_t(uint32_t(word >> 16) ^ 0x8000'0000u));
            if (key > best.key && always_has_room(bare, place))
                best.key = key;
        }
        best.known = true;
    }
    return best.key > bar;
}

}  // namespace

void keep_bare_roster(const std::vector<PLAYER*>& pool, const std::vector<PLAYER*>& others, const TEAM& team,
                      const LEAGUE& league, bool designated_hitter, BARE_ROSTER* bare)
{
    bare->known = false;
    // A pool too large for its places to be carried in the keys is left to
    // the builder, candidate by candidate.
    if (pool.size() > KEYED_PLACES)
        return;
    std::vector<PLAYER*>& whole = bare->whole;
    whole.assign(pool.begin(), pool.end());
    whole.insert(whole.end(), others.begin(), others.end());
    build_ideal_roster(whole, team, league, designated_hitter, &bare->roster);
    bare->team = &team;
    bare->league = &league;
    bare->designated_hitter = designated_hitter;
    bare->others = others;
    bare->best_overall = 0;
    for (BARE_ROSTER::FIRST* first : {&bare->arm, &bare->starter, &bare->infielder, &bare->any_infielder,
                                      &bare->outfielder})
        *first = BARE_ROSTER::FIRST();
    for (BARE_ROSTER::FIRST& first : bare->at_position)
        first = BARE_ROSTER::FIRST();
    bare->vsl = BARE_ROSTER::BEST_WITH_ROOM();
    bare->offensive = BARE_ROSTER::BEST_WITH_ROOM();
    bare->learned = BARE_ROSTER::LEARNED();
    bare->lefty_vsl = 0;
    for (const PLAYER* p : bare->roster)
        if (p->position == 1 && throws_left(*p)) {
            const uint64_t vsl = scouted_key(p->scouted_values.pitching_value_vsl, p->id);
            if (vsl > bare->lefty_vsl &&
                (league.rules_foreigner_limit == 0 || !is_foreign_player(team.team_id, league.league_id, p)))
                bare->lefty_vsl = vsl;
        }
    bare->pitching_floor = 0;
    {
        const std::vector<PLAYER*>& roster = bare->roster;
        size_t end = 0;
        while (end < roster.size() &&
               (roster[end]->position == 1 || (roster[end]->injury_is_injured && roster[end]->was_on_active)))
            ++end;
        size_t last = end;  // the last pitcher before it
        for (size_t i = 0; i < end; ++i)
            if (roster[i]->position == 1)
                last = i;
        bool turned = last < end && ideal_roster_targets(league, designated_hitter).relievers > 0;
        for (size_t i = 0; turned && i < end; ++i) {
            const PLAYER* p = roster[i];
            if (p->position == 1 && ((i < last && throws_left(*p)) || (p->injury_is_injured && p->was_on_active)))
                turned = false;
        }
        uint64_t floor = ~uint64_t(0);
        for (size_t i = 0; i < end; ++i) {
            const PLAYER* p = roster[i];
            if (p->position == 1 && !(turned && i == last))
                floor = std::min(floor, scouted_key(p->scouted_values.pitching_value, p->id));
        }
        bare->pitching_floor = floor == ~uint64_t(0) ? 0 : floor;
    }
    // Keyed as the builder keys them, from the values they hold, and
    // ordered as plain words carrying their places; a walk makes the
    // entries from them as far as it reads. The key a list's test by room
    // reads besides is kept by place: the values may be others by the time
    // a walk reads the entry.
    std::vector<uint64_t>& by_pitching = bare->order[0];
    std::vector<uint64_t>& by_overall = bare->order[1];
    by_pitching.clear();
    by_overall.clear();
    bare->side.resize(pool.size());
    bare->rooms.assign(whole.size(), -1);
    for (size_t i = 0; i < pool.size(); ++i) {
        const PLAYER* p = pool[i];
        if (p->ideal_roster_mark)
            continue;
        const PLAYER_VALUES& v = p->scouted_values;
        bare->best_overall = std::max(bare->best_overall, scouted_key(v.overall_value, p->id));
        if (p->position == 1) {
            by_pitching.push_back(key_with_place(v.pitching_value, p->id, i));
            bare->side[i] = v.pitching_value_vsl;
        } else {
            by_overall.push_back(key_with_place(v.overall_value, p->id, i));
            // Read only by the designated hitter's walk.
            bare->side[i] = designated_hitter ? v.offensive_value : int16_t(0);
        }
    }
    std::sort(by_pitching.begin(), by_pitching.end(), std::greater<uint64_t>());
    std::sort(by_overall.begin(), by_overall.end(), std::greater<uint64_t>());
    // Room for every entry, so that one made moves none.
    bare->pitchers.clear();
    bare->hitters.clear();
    bare->pitchers.reserve(by_pitching.size());
    bare->hitters.reserve(by_overall.size());
    bare->known = true;
}

bool bare_roster_passes_over(BARE_ROSTER& bare, PLAYER* candidate)
{
    // The injured pass reads every injured player, wherever his values put
    // him.
    if (!bare.known || !candidate || candidate->injury_is_injured)
        return false;
    const PLAYER_VALUES& v = candidate->scouted_values;
    const int32_t id = candidate->id;
    // The last pass fills the roster from the whole overall order with
    // anyone not taken: it never reached the best one left out.
    const uint64_t overall = scouted_key(v.overall_value, id);
    if (bare.best_overall <= overall)
        return false;
    const auto room = [&bare](const LEFT_OUT& d) { return always_has_room(bare, d.place); };
    if (candidate->position == 1) {
        // The bullpen takes any arm with room, by pitching value and, for
        // its last place, by the value against left-handers; the rotation
        // only starters.
        const uint64_t pitching = scouted_key(v.pitching_value, id);
        const uint64_t vsl = scouted_key(v.pitching_value_vsl, id);
        const BARE_ROSTER::LEARNED& learned = bare.learned;
        // The floor tells only of a pass that filled its places: one that
        // left out an arm with room it would take, or a candidate.
        const bool below_floor = bare.pitching_floor > pitching;
        if (learned.arm <= pitching && !one_above(bare, 0, bare.arm, &LEFT_OUT::pitching, pitching, room) &&
            !(below_floor && one_above(bare, 0, bare.arm, &LEFT_OUT::pitching, 0, room)))
            return false;
        if (bare.lefty_vsl <= vsl && learned.vsl <= vsl && !any_with_room_above(bare, 0, bare.vsl, vsl))
            return false;
        const auto starter = [&](LEFT_OUT& d) { return room(d) && starts(d, bare); };
        return learned.starter > pitching ||
               one_above(bare, 0, bare.starter, &LEFT_OUT::pitching, pitching, starter) ||
               (below_floor &&
                (learned.starter != 0 || one_above(bare, 0, bare.starter, &LEFT_OUT::pitching, 0, starter))) ||
               !makes_starter(*candidate, *bare.team);
    }
    // The position passes take a hitter who plays the position, the
    // designated hitter's anyone by offensive value, the bench an
    // infielder or outfielder by his best position (one first baseman who
    // plays too little else).
    const int32_t best = candidate->find_best_position(false);
    int32_t plays = -1;  // his, worked out once needed
    for (int32_t position = 2; position <= 9; ++position) {
        if (bare.learned.at_position[position] > overall ||
            one_above(bare, 1, bare.at_position[position], &LEFT_OUT::overall, overall, [&](LEFT_OUT& d) {
                return room(d) && (best_of(d) == position || (plays_of(d) >> position & 1u));
            }))
            continue;
        if (plays < 0)
            plays = positions_played(*candidate);
        if (best == position || (plays >> position & 1))
            return false;
    }
    if (bare.designated_hitter) {
        const uint64_t offensive = scouted_key(v.offensive_value, id);
        if (bare.learned.offensive <= offensive && !any_with_room_above(bare, 1, bare.offensive, offensive))
            return false;
    }
    if (best >= 3 && best <= 6) {
        // An infielder with room above him takes the bench place first,
        // unless he plays little but first base and the candidate plays
        // more: one who plays as little is taken whatever he plays.
        const auto plays_more = [&](LEFT_OUT& d) {
            const int32_t at = best_of(d);
            return at >= 3 && at <= 6 && room(d) && !only_first(at, plays_of(d));
        };
        if (bare.learned.infielder > overall ||
            one_above(bare, 1, bare.infielder, &LEFT_OUT::overall, overall, plays_more))
            return true;
        if (plays < 0)
            plays = positions_played(*candidate);
        const auto any_infielder = [&](LEFT_OUT& d) {
            const int32_t at = best_of(d);
            return at >= 3 && at <= 6 && room(d);
        };
        return only_first(best, uint16_t(plays)) &&
               (bare.learned.any_infielder > overall ||
                one_above(bare, 1, bare.any_infielder, &LEFT_OUT::overall, overall, any_infielder));
    }
    if (best >= 7 && best <= 9)
        return bare.learned.outfielder > overall ||
               one_above(bare, 1, bare.outfielder, &LEFT_OUT::overall, overall, [&](LEFT_OUT& d) {
                   const int32_t at = best_of(d);
                   return at >= 7 && at <= 9 && room(d);
               });
    return true;
}

void bare_roster_learns(BARE_ROSTER& bare, PLAYER* candidate)
{
    // The injured pass reads every injured player: one is never learned.
    if (!bare.known || !candidate || candidate->ideal_roster_mark || candidate->injury_is_injured)
        return;
    const PLAYER_VALUES& v = candidate->scouted_values;
    const int32_t id = candidate->id;
    const uint64_t overall = scouted_key(v.overall_value, id);
    // The last pass takes anyone not taken, with room or not.
    bare.best_overall = std::max(bare.best_overall, overall);
    if (bare.league->rules_foreigner_limit != 0 &&
        is_foreign_player(bare.team->team_id, bare.league->league_id, candidate))
        return;
    BARE_ROSTER::LEARNED& learned = bare.learned;
    if (candidate->position == 1) {
        const uint64_t pitching = scouted_key(v.pitching_value, id);
        learned.arm = std::max(learned.arm, pitching);
        learned.vsl = std::max(learned.vsl, scouted_key(v.pitching_value_vsl, id));
        if (makes_starter(*candidate, *bare.team))
            learned.starter = std::max(learned.starter, pitching);
        return;
    }
    const int32_t best = candidate->find_best_position(false);
    const uint16_t plays = positions_played(*candidate);
    for (int32_t position = 2; position <= 9; ++position)
        if (best == position || (plays >> position & 1u))
            learned.at_position[position] = std::max(learned.at_position[position], overall);
    if (bare.designated_hitter)
        learned.offensive = std::max(learned.offensive, scouted_key(v.offensive_value, id));
    if (best >= 3 && best <= 6) {
        learned.any_infielder = std::max(learned.any_infielder, overall);
        if (!only_first(best, plays))
            learned.infielder = std::max(learned.infielder, overall);
    }
    if (best >= 7 && best <= 9)
        learned.outfielder = std::max(learned.outfielder, overall);
}

bool TEAM::would_make_roster(PLAYER* candidate, bool rebuild_organization, bool waiver_context, ORGANIZATION_FIT* fit)
{
    DATABASE* database = current_database;
    const LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    const bool values_stand = start_roster_test(fit);
    if (!candidate || !league)
        return false;
    // A run changes nobody's roster place: while the working list is still
    // the one the kept side was worked out for, a rebuild would draw it again.
    bool same_list = fit && fit->known && holds_list(player_list, fit->players);
    if (rebuild_organization && !same_list) {
        build_organization_list();
        same_list = fit && fit->known && holds_list(player_list, fit->players);
    }
    const int32_t viewer = team_viewer_id(*this);
    void* const* listed_players = player_list.data;
    void* const* listed_end = listed_players + player_list.count;
    // The organisation's side can be kept only for a candidate from outside it.
    const bool outsider = !(same_list && kept_side_lists(*fit)
                                ? roster_members.holds(candidate)
                                : std::find(listed_players, listed_end, candidate) != listed_end);
    const bool reuse = fit && fit->known && outsider && fit->viewer == viewer && same_list;
    // Values a 40-man answer owes over this side are those it would put
    // back now; any other test settles them first.
    // A caller that valued them otherwise since says so through
    // values_serial.
    const bool owed_here = reuse && owing && owing->owed_over == fit && fit->values_serial != 0;
    if (owed_here) {
        owing->owed_over = nullptr;
        owing = nullptr;
    } else {
        settle_owed();
    }
    // Marks owed over the run's side need no writing: this test marks its
    // pool afresh, and the rest of the list holds them already. Any other
    // test may mark anyone.
    if (reuse && marks_owing && marks_owing->roster_side == fit)
        marks_owing = nullptr;
    else
        settle_owed_marks();
    if (!reuse) {
        marks_stand = nullptr;
        update_scouted_values_for_players(viewer, &player_list, this);
    }
    update_scouted_values_for_player(viewer, candidate);
    // The roster places the kept side was worked out with still stand:
    // nothing in a run marks them.
    if (!reuse)
        mark_roster_places(*this, player_list);
    const double season = season_bonus(*league);

    candidate->find_best_position(false);
    double f = candidate->is_on_waivers || waiver_context ? WAIVER_DISCOUNT : 0.0;
    f += season;
    if (!candidate->is_on_waivers)
        f += contract_cost_adjustment(league, candidate) + team_focus_adjustment(this, candidate);
    f += COMMON_DISCOUNT;
    scale_scouted_values(candidate, f, false);

    // The organisation's pool without the candidate: kept for a run (the
    // roster without him answers most candidates, the base serves the
    // rest), or gathered for this one in room kept from test to test.
    static std::vector<PLAYER*> pool;
    pool.clear();
    std::vector<PLAYER*>* organization_pool = &pool;
    if (reuse) {
        // Put back only when something since the last candidate may have
        // valued them otherwise.
        if (!values_stand && !owed_here)
            for (size_t i = 0; i < fit->players.size(); ++i) {
                PLAYER* p = fit->players[i];
                p->scouted_values = fit->values[i];
                p->scouted_overall_before = fit->overall_before[i];
            }
        organization_pool = &fit->pool;
    } else {
        const bool keep = fit && outsider;
        if (++fit_serial == 0)
            fit_serial = 1;
        if (fit) {
            fit->known = false;
            fit->values_serial = 0;
            fit->base.known = false;
            fit->claims_known = false;
            // The list's pointers copied whole, as holds_list compares them.
            fit->players.resize(size_t(player_list.count));
            if (player_list.count > 0)
                std::memcpy(fit->players.data(), listed_players, fit->players.size() * sizeof(PLAYER*));
            fit->pool.clear();
        }
        // A kept side gathers its pool in its own room, and its values by
        // place in lists sized for the whole list (the candidate is not in
        // it), not emptied first. The pool, too, is filled by place and cut
        // to those who went.
        std::vector<PLAYER*>& gathered = keep ? fit->pool : pool;
        gathered.resize(size_t(std::max<int32_t>(player_list.count, 0)));
        size_t pooled = 0;
        size_t written = 0;
        if (keep) {
            fit->values.resize(size_t(player_list.count));
            fit->overall_before.resize(size_t(player_list.count));
            own_scaled.clear();
            own_priced.clear();
        } else if (fit) {
            fit->values.clear();
            fit->overall_before.clear();
        }
        // The pricing read other lines of their records: the best position's
        // and the days out's lines are asked for a few players ahead.
        // Walked by place: every place of 0..count-1 holds a player.
        const int32_t listed_count = player_list.count;
        for (int32_t i = 0; i < listed_count; ++i) {
            if (i + GATHER_AHEAD < listed_count) {
                const auto* ahead = static_cast<const PLAYER*>(listed_players[i + GATHER_AHEAD]);
                prefetch_member(ahead->best_position_cache);
                prefetch_member(ahead->injury_dl_left);
            }
            auto* p = static_cast<PLAYER*>(listed_players[i]);
            if (p == candidate)
                continue;
            p->find_best_position(false);
            double own = p->was_on_active || p->just_signed ? OWN_PLAYER_BONUS + season : 0.0;
            own += contract_cost_adjustment(league, p) + team_focus_adjustment(this, p);
            // Most of a club's players have no factor: scaled by 1, each
            // value stays, and only the overall before is kept.
            if (own != 0 && keep) {
                own_scaled.push_back(uint32_t(written));
                own_priced.push_back(p->scouted_values);
            }
            scale_scouted_values(p, own, false);
            if (keep) {
                fit->values[written] = p->scouted_values;
                fit->overall_before[written] = p->scouted_overall_before;
                ++written;
            }
            if (days_out(*p) < IDEAL_OUT_DAYS)
                gathered[pooled++] = p;
        }
        gathered.resize(pooled);
        if (keep) {
            fit->values.resize(written);
            fit->overall_before.resize(written);
            own_scaled_of = written;
            own_scaled_fit = fit;
            own_scaled_serial = fit_serial;
            organization_pool = &fit->pool;
            fit->known = true;
            fit->viewer = viewer;
        }
    }

    // The candidate and, judging a claim, the other waiver players the team
    // has claimed; its room kept, as a pass asks this of every candidate.
    static std::vector<PLAYER*> added;
    added.assign(1, candidate);
    // Whether a claimed player is one of the kept side's list, asked of
    // its table once filled for the side instead of searching the list:
    // nearly every claim is of another organisation's player, found in
    // neither the list nor the pool drawn from it.
    const bool listed_in_table = fit && fit->known && organization_pool == &fit->pool && members_fit == fit &&
                                 members_serial == fit_serial && members_filled;
    const auto maybe_listed = [&](const PLAYER* p) { return !listed_in_table || roster_members.holds(p); };
    if (waiver_context) {
        const auto claimed_by_team = [this](const PLAYER* p) { return p && p->claimed_team_id == team_id; };
        static std::vector<PLAYER*> walked;
        walked.clear();
        const std::vector<PLAYER*>* claimed = &walked;
        if (fit && fit->known) {
            if (!fit->claims_known) {
                fit->claimed.clear();
                for (int32_t i = 0; i < league->waiver_players.count; ++i) {
                    auto* p = static_cast<PLAYER*>(league->waiver_players.get(i));
                    if (claimed_by_team(p))
                        fit->claimed.push_back(p);
                }
                fit->claims_known = true;
            }
            claimed = &fit->claimed;
        } else {
            for (int32_t i = 0; i < league->waiver_players.count; ++i) {
                auto* p = static_cast<PLAYER*>(league->waiver_players.get(i));
                if (claimed_by_team(p))
                    walked.push_back(p);
            }
        }
        const bool on_base = fit && fit->known && organization_pool == &fit->pool && fit->base.known;
        for (PLAYER* p : *claimed) {
            const bool in_pool = on_base ? fit->base.holds(p)
                                         : maybe_listed(p) && std::find(organization_pool->begin(),
                                                                        organization_pool->end(),
                                                                        p) != organization_pool->end();
            if (in_pool || std::find(added.begin(), added.end(), p) != added.end())
                continue;
            update_scouted_values_for_player(viewer, p);
            added.push_back(p);
        }
    }

    if (fit && fit->known) {
        // The builder values nobody, so the organisation holds the kept
        // values unless a claimed player of its own was valued afresh.
        fit->values_serial = roster_test_serial;
        for (size_t i = 1; i < added.size(); ++i)
            if (maybe_listed(added[i]) &&
                std::find(fit->players.begin(), fit->players.end(), added[i]) != fit->players.end())
                fit->values_serial = 0;
    }

    const bool rules_kept = reuse && side_rules.fit == fit && side_rules.serial == fit_serial &&
                            side_rules.team == this && side_rules.league == league;
    bool designated_hitter = side_rules.designated_hitter;
    if (!rules_kept) {
        designated_hitter = uses_dh();
        if (fit && fit->known && organization_pool == &fit->pool)
            side_rules = {fit, fit_serial, this, league, designated_hitter};
    }
    // The roster of the pool with the candidate first and the others after,
    // built afresh.
    const auto build_whole = [&] {
        static std::vector<PLAYER*> whole;
        static std::vector<PLAYER*> roster;
        whole.assign(added.begin(), added.begin() + 1);
        whole.insert(whole.end(), organization_pool->begin(), organization_pool->end());
        whole.insert(whole.end(), added.begin() + 1, added.end());
        build_ideal_roster(whole, *this, *league, designated_hitter, &roster);
    };
    if (fit && fit->known && organization_pool == &fit->pool &&
        (!fit->base.known || (fit->base.team == this && fit->base.league == league &&
                              fit->base.designated_hitter == designated_hitter))) {
        // Most candidates of a run are passed over: the roster without them,
        // built once, shows it for most without a build of their own, and
        // the organisation's pool is kept as a base only for the others.
        // A claimed player of position 0 is left to the build with the
        // candidate: the bare build could reach him where that build never
        // would, and asking his best position turns his 0 into a 3 sooner.
        // Whether the bare roster was asked of him (and stands for this
        // pool and these others).
        bool bare_asked = false;
        if (std::none_of(added.begin() + 1, added.end(), [](const PLAYER* p) { return p->position == 0; })) {
            const bool same_others = bare.known && bare_fit == fit && bare_serial == fit_serial &&
                                     bare.team == this && bare.league == league &&
                                     bare.designated_hitter == designated_hitter &&
                                     bare.others.size() + 1 == added.size() &&
                                     std::equal(bare.others.begin(), bare.others.end(), added.begin() + 1);
            if (!same_others) {
                const std::vector<PLAYER*> others(added.begin() + 1, added.end());
                keep_bare_roster(fit->pool, others, *this, *league, designated_hitter, &bare);
                bare_fit = fit;
                bare_serial = fit_serial;
                bare_marks_test = roster_test_serial;
            }
            bare_asked = true;
            if (bare_roster_passes_over(bare, candidate)) {
                // The build with him would mark them as the bare roster does: a
                // later walk reads the marks of those it releases. Marked again
                // unless this test or the one before left them so.
                const uint32_t before = roster_test_serial == 1 ? ~0u : roster_test_serial - 1;
                if (bare_marks_test != roster_test_serial && bare_marks_test != before) {
                    for (PLAYER* p : bare.whole)
                        p->ideal_roster_mark = 0;
                    for (PLAYER* p : bare.roster)
                        p->ideal_roster_mark = 1;
                }
                bare_marks_test = roster_test_serial;
                candidate->ideal_roster_mark = 0;
                return false;
            }
        }
        if (built_alone_fit != fit || built_alone_serial != fit_serial) {
            built_alone_fit = fit;
            built_alone_serial = fit_serial;
            built_alone = 0;
        }
        if (fit->base.known || built_alone >= BUILDS_ALONE) {
            if (!fit->base.known)
                keep_ideal_roster_base(fit->pool, *this, *league, designated_hitter, &fit->base);
            build_ideal_roster_on(fit->base, added, &fit->roster);
        } else {
            build_whole();
            ++built_alone;
        }
        // Left out, he answers for the candidates after him as the bare
        // roster's own left out do.
        if (bare_asked)
            bare_roster_learns(bare, candidate);
        bare_marks_test = 0;
    } else {
        build_whole();
    }
    return candidate->ideal_roster_mark != 0;
}

bool TEAM::would_make_40_man_roster(PLAYER* candidate, FORTY_MAN_FIT* fit)
{
    DATABASE* database = current_database;
    const LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    settle_owed();
    settle_owed_marks();
    // The run's roster-test side, if the roster test just before left the
    // organisation holding its kept values.
    const ORGANIZATION_FIT* run_side = fit ? fit->roster_side : nullptr;
    const ORGANIZATION_FIT* holding =
        run_side && run_side->known && run_side->values_serial != 0 && run_side->values_serial == roster_test_serial
            ? run_side
            : nullptr;
    start_roster_test(nullptr);
    // As in would_make_roster: the list the kept side holds is the one a
    // rebuild would draw within a run.
    bool same_list = fit && fit->known && holds_list(player_list, fit->players);
    // Nor is it drawn again when a roster test of the same run drew it.
    if (!same_list && !(fit && fit->drawn && holds_list(player_list, *fit->drawn))) {
        build_organization_list();
        same_list = fit && fit->known && holds_list(player_list, fit->players);
    }
    if (player_list.count == 0)
        return true;
    if (!candidate || !league)
        return false;
    const int32_t limit = league->rules_secondary_roster_limit;
    const int32_t viewer = team_viewer_id(*this);
    WORLD* world = database->world;
    const bool rule_5_today = world && world->is_event_today(false, league_id, LEAGUE_EVENT_RULE_5_DRAFT);
    const int32_t ranked = PROSPECT_RANKS_PER_TEAM * league->count_teams(-1);
    void* const* listed_players = player_list.data;
    void* const* listed_end = listed_players + player_list.count;
    // Only a candidate from outside the organisation and off its 40-man list
    // leaves the organisation's side as it is: the prospect pass never takes
    // him. One id is looked for in the list's slots; the whole list is
    // gathered only for the full test. A kept side answers both from its
    // table and its ordered ids while the list and the slots are still the
    // ones it was worked out with.
    const auto& forty_man_slots = rosters[ROSTER_40_MAN];
    const auto listed = [&] {
        if (same_list && !fit->members_side)
            return fit->members.holds(candidate);
        if (same_list && members_fit == fit->members_side && members_serial == fit->members_side_serial &&
            members_filled)
            return roster_members.holds(candidate);
        return std::find(listed_players, listed_end, candidate) != listed_end;
    };
    const auto on_forty_man = [&] {
        if (candidate->id == 0)
            return false;
        // A stamp names one content of one list: the same stamp, the same slots.
        if (fit->known && fit->forty_man_stamp == rosters.list_stamp(ROSTER_40_MAN))
            return std::binary_search(fit->forty_man_ids.begin(), fit->forty_man_ids.end(), candidate->id);
        return std::find(std::begin(forty_man_slots), std::end(forty_man_slots), candidate->id) !=
               std::end(forty_man_slots);
    };
    bool keepable = fit && !listed() && !on_forty_man();
    if (keepable && same_list && fit->viewer == viewer && fit->limit == limit && fit->ranked_prospects == ranked &&
        fit->rule_5_today == rule_5_today) {
        // A side kept on the roster side's table was kept for that side's
        // list, and neither list is written while the serial it was kept
        // under stands: the lists need no comparing then.
        const bool holding_this_list =
            holding && ((fit->members_side == holding && fit->members_side_serial == fit_serial) ||
                        holding->players == fit->players);
        return forty_man_fit_answer(*fit, candidate, holding_this_list ? holding : nullptr);
    }
    if (keepable && fit->none_after) {
        // The side it holds is not this test's.
        fit->known = false;
        keepable = false;
    }
    // The full test marks the whole list.
    marks_stand = nullptr;

    // While the list holds the run's roster-test side's values, only those
    // that test scaled by an own factor differ from their pricing, and only
    // they are given back the blocks they were priced with.
    if (holding && own_scaled_fit == holding && own_scaled_serial == fit_serial && holding->viewer == viewer &&
        own_scaled_of == holding->players.size() && holds_list(player_list, holding->players)) {
        for (size_t k = 0; k < own_scaled.size(); ++k)
            holding->players[own_scaled[k]]->scouted_values = own_priced[k];
    } else {
        update_scouted_values_for_players(viewer, &player_list, this);
    }
    update_scouted_values_for_player(viewer, candidate);

    ROSTER_PLACES places_of(*this);
    // Scratch of the full test, its room kept from call to call and filled
    // by place: the lists are sized for the whole organisation list once,
    // and only the count of those selected is needed.
    static std::vector<int32_t> rest_places;
    const auto n = size_t(std::max<int32_t>(player_list.count, 0));
    if (rest_places.size() < n)
        rest_places.resize(n);
    int32_t selected = 0;
    size_t rest = 0;
    bool candidate_locked = false;
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        p->ideal_roster_mark = 0;
        const bool locked = places_of.locked(*p);
        if (locked && selected < limit) {
            p->ideal_roster_mark = 1;
            ++selected;
            candidate_locked = candidate_locked || p == candidate;
        } else if (!locked) {
            rest_places[rest++] = i;
        }
    }
    if (candidate->ideal_roster_mark && candidate_locked)
        return true;

    const bool major_team = parent_team_id == 0;
    // A historical league that keeps fictional players out protects only
    // players of the real records.
    const bool historical_only = league->historical_league && league->block_fictional_players;
    static std::vector<PLAYER*> candidates;
    static std::vector<int32_t> places;
    candidates.resize(rest + 1);
    places.resize(rest + 1);
    size_t c = 0;
    for (size_t r = 0; r < rest; ++r) {
        auto* p = static_cast<PLAYER*>(player_list.data[rest_places[r]]);
        if (p == candidate)
            continue;
        p->find_best_position(false);
        bool wanted = p->contract.is_major || p->was_on_secondary || p->was_on_dl || recently_acquired(*p);
        if (!wanted) {
            if (p->is_on_secondary || p->is_on_dl60 ||
                (p->designated_for_assignment && p->mlb_service_years > DFA_VETERAN_YEARS) ||
                p->pro_service_years + 1 < p->years_protected_from_rule_5)
                continue;
            wanted = rule_5_today &&
                     p->scouted_values.talent_value >= std::lround(double(reference_talent(*league, *p)));
        }
        if (!wanted || p->is_on_dl60)
            continue;
        if (p->is_on_waivers && p->designated_for_assignment && (p->claimed_team_id != 0 || p->days_on_waivers_left > 0))
            continue;
        if (!p->was_on_secondary && p->injury_is_injured && p->team_id != team_id && major_team)
            continue;
        if (historical_only && p->historical_id.is_empty())
            continue;
        candidates[c] = p;
        places[c] = rest_places[r];
        ++c;
    }
    candidates[c] = candidate;
    places[c] = -1;
    candidates.resize(c + 1);
    places.resize(c + 1);

    for (PLAYER* p : candidates) {
        scale_scouted_values(p, forty_man_factor(*p, p == candidate), true);
        p->ideal_roster_mark = 0;
    }
    if (!rank_by_talent(&candidates, &places)) {
        silent_error_msg("The 40-man test cannot rank an organisation list this long; the candidate is left out.",
                         get_team_name(false));
        if (fit)
            fit->known = false;
        return false;
    }

    // The prospect pass takes a ranked prospect on the 40-man list: the few
    // with a rank are asked for the list, which is marked once one is.
    for (PLAYER* p : candidates)
        if (selected < limit && p->prospect_rank > 0 && p->prospect_rank <= ranked) {
            if (places_of.forty_man(p->id)) {
                p->ideal_roster_mark = 1;
                ++selected;
            }
        }
    const int32_t after_prospects = selected;
    if (keepable)
        keep_forty_man_fit(fit, player_list, candidates, places, candidate, forty_man_slots,
                           rosters.list_stamp(ROSTER_40_MAN));
    for (PLAYER* p : candidates)
        if (selected < limit && !p->ideal_roster_mark) {
            p->ideal_roster_mark = 1;
            ++selected;
        }
    if (keepable && fit->known) {
        fit->viewer = viewer;
        fit->limit = limit;
        fit->ranked_prospects = ranked;
        fit->rule_5_today = rule_5_today;
        fit->after_prospects = after_prospects;
        keep_forty_man_marks(fit);
        // A candidate left out leaves the list marked as a kept answer would.
        if (!candidate->ideal_roster_mark)
            marks_stand = fit;
    }
    return candidate->ideal_roster_mark != 0;
}
