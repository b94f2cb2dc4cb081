// How strong a club would be with a pool of players, now, in the coming
// years and by its potential: the trade evaluation weighs these before and
// after a trade.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/codes.h"
#include "model/contracts/ideal_roster.h"
#include "model/contracts/scouted_working_values.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/address_hash.h"
#include "platform/calendar_date.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t MODE_CURRENT = 0;
constexpr int32_t MODE_FUTURE = 1;
constexpr int32_t MODE_POTENTIAL = 2;
constexpr int32_t SLOT_PITCHER = POSITION_PITCHER;
constexpr int32_t SLOT_STARTER = ROLE_STARTER;
constexpr int32_t SLOT_RELIEVER = ROLE_RELIEVER;
constexpr int32_t RELIEVER_BASE = 600;
constexpr int32_t PLACE_BASE = 1100;
constexpr int32_t CURRENT_RELIEVER_BASE = 1000;
constexpr int32_t CURRENT_STARTER_BASE = 1200;
constexpr int32_t MAX_POTENTIAL = 2500;
constexpr int32_t ROSTER_PLUS = 2;
constexpr int32_t POTENTIAL_ROSTER_PLUS = 15;

// The orders of the passes: each entry keeps its scouted value of each.
enum SORT_KEY { KEY_PITCHING, KEY_FIELD, KEY_HITTING, KEY_VS_LEFT, SORT_KEYS };

struct ENTRY {
    PLAYER* p = nullptr;
    uint32_t place = 0;  // his place in the pool
    int16_t keys[SORT_KEYS] = {};
    int32_t slot = 0;
    int32_t best = 0;
    int32_t grade = 0;  // starter grade (for potential in mode 2)
    int32_t score = 0;
    bool taken = false;
};

// An entry's place in the current pass's order: the sort's value over the
// player's id as one number, so that comparisons read no player and a sort
// moves only these.
struct RANK {
    uint64_t order = 0;
    uint32_t entry = 0;
};

// Half away from zero, as std::lround, in line: the strength rounds
// several times per player.
int32_t rounded(double v)
{
    return int32_t(round_half_away(v));
}

int32_t reference(const int16_t (&table)[LEAGUE_POSITION_CLASSES], int32_t index)
{
    return index >= 0 && index < LEAGUE_POSITION_CLASSES ? table[index] : 0;
}

// base × value / reference, at least the floor's share of the base. A
// league without a reference for the place scores nobody there: 0. In
// line: every entry of a pass is scored by it.
[[gnu::always_inline]] inline int32_t scaled_score(int32_t base, double value, int32_t ref, double floor)
{
    return ref != 0 ? std::max(rounded(base * value / ref), rounded(floor * base)) : 0;
}

int32_t slot_base(int32_t slot)
{
    return slot == SLOT_RELIEVER ? RELIEVER_BASE : PLACE_BASE;
}

// today: the day of the year.
int32_t potential_score(PLAYER& p, int32_t base, int32_t ref, int32_t today)
{
    PLAYER_VALUES& v = p.scouted_values;
    if (ref == 0) {
        v.talent_value = 0;
        return 0;
    }
    // His age with the year's part gone by weighs only past 22: the
    // pass asks the potential of every player, the youngest without it.
    const double age = p.age > 22 ? p.age_with_fraction_on(today) : 0.0;
    double t = scaled_score(base, v.talent_value, ref, 0.72);
    if (p.age > 24)
        t -= rounded((age - 24.0) * t / 10.0);
    if (t > 1100)
        t = std::trunc(t * (1.0 + (t - 1100.0) / 1000.0));
    if (v.overall_value < rounded(0.9 * v.talent_value) && p.age > 22) {
        const double w = (age - 22.0) * 20.0;
        t = w > 100.0 ? double(v.overall_value) : std::trunc(((100.0 - w) * t + w * v.overall_value) / 100.0);
    }
    const int32_t clamped = std::clamp(int32_t(t), 0, MAX_POTENTIAL);
    const int32_t score = std::max(clamped, rounded(0.75 * base));
    v.talent_value = int16_t(score);
    return score;
}

// today: the day of the year.
void score_entry(ENTRY* e, const TEAM& team, const LEAGUE& league, int32_t mode, int32_t today)
{
    PLAYER& p = *e->p;
    const PLAYER_VALUES& v = p.scouted_values;
    const bool pitcher = e->slot == SLOT_STARTER || e->slot == SLOT_RELIEVER;
    if (mode == MODE_CURRENT) {
        if (pitcher) {
            const int32_t base = e->slot == SLOT_RELIEVER ? CURRENT_RELIEVER_BASE : CURRENT_STARTER_BASE;
            const double k = (v.pitching_value + v.pitching_value_ratings) / 2.0;
            e->score = scaled_score(base, k, league.position_value_avg[SLOT_PITCHER], 0.62);
        } else {
            const int32_t base = slot_base(e->slot);
            const double k = (v.ratings_value + v.overall_value) / 2.0;
            e->score = scaled_score(base, k, reference(league.position_value_avg, e->slot), 0.62);
        }
    } else if (mode == MODE_FUTURE) {
        const int32_t base = slot_base(e->slot);
        double c = v.career_value;
        if (p.age > 31)
            c = rounded(c * (1.0 - 0.05 * (p.age - 31)));
        e->score = scaled_score(base, c, reference(league.position_value_avg, e->slot), 0.47);
    } else {
        e->score = potential_score(p, slot_base(e->slot), reference(league.position_potential_avg, e->slot), today);
    }
    if (p.trade_status == ON_TRADING_BLOCK && p.organization_id == team.team_id)
        e->score = rounded(0.8 * e->score);
}

// The entry's place in an order by the key: value down, then id down, as
// one number. Both halves are shifted to unsigned so that comparing the
// one number answers as comparing value, then id, would.
uint64_t rank_order(const ENTRY& e, SORT_KEY which)
{
    return uint64_t(uint16_t(e.keys[which]) ^ 0x8000u) << 32 | (uint32_t(e.p->id) ^ 0x80000000u);
}

// Ranks the entries the filter passes, in the order they stand in
// `from` (none: the entries' own), by the key (see rank_order). A key
// that orders them as `from` did (the career or the talent value of every
// pass in modes 1 and 2) leaves them in that order.
template <typename FILTER>
void rank_entries(const std::vector<ENTRY>& entries, const std::vector<RANK>* from, SORT_KEY which, FILTER passes,
                  std::vector<RANK>* ranks)
{
    ranks->resize(entries.size());
    size_t count = 0;
    const auto add = [&](uint32_t index) {
        const ENTRY& e = entries[index];
        if (passes(e))
            (*ranks)[count++] = {rank_order(e, which), index};
    };
    if (from)
        for (const RANK& r : *from)
            add(r.entry);
    else
        for (size_t i = 0; i < entries.size(); ++i)
            add(uint32_t(i));
    ranks->resize(count);
    const auto before = [](const RANK& a, const RANK& b) { return a.order > b.order; };
    const auto out_of_order = [&](const RANK& a, const RANK& b) { return !before(a, b); };
    if (std::adjacent_find(ranks->begin(), ranks->end(), out_of_order) != ranks->end())
        std::sort(ranks->begin(), ranks->end(), before);
}

bool is_pitcher(const ENTRY& e)
{
    return e.slot == SLOT_STARTER || e.slot == SLOT_RELIEVER;
}

// Every entry ranked by its fielding key, as rank_entries ranks them. The
// first `ranked` entries' order is known (by_field holds their ranks, in
// order): each of the others is put in its place among them, as the sort
// of all would place it. Two entries under one number (a player listed
// twice) stand as the sort of all left them: then all are ranked afresh.
void rank_by_field(const std::vector<ENTRY>& entries, size_t ranked, std::vector<RANK>* by_field)
{
    const auto all = [](const ENTRY&) { return true; };
    if (ranked == 0) {
        rank_entries(entries, nullptr, KEY_FIELD, all, by_field);
        return;
    }
    const auto before = [](const RANK& a, const RANK& b) { return a.order > b.order; };
    for (size_t i = ranked; i < entries.size(); ++i) {
        const RANK r = {rank_order(entries[i], KEY_FIELD), uint32_t(i)};
        by_field->insert(std::lower_bound(by_field->begin(), by_field->end(), r, before), r);
    }
    const auto same = [](const RANK& a, const RANK& b) { return a.order == b.order; };
    if (std::adjacent_find(by_field->begin(), by_field->end(), same) != by_field->end())
        rank_entries(entries, nullptr, KEY_FIELD, all, by_field);
}

}  // namespace

namespace {

constexpr int32_t MODES = 3;

// The pool's entries of each mode asked (count of them, from modes), in
// pool order, after those the entries hold. The pricing, the active marks,
// the best position and the stats code are the same for every mode and
// worked out once per player; his entries of the modes asked are made in
// mode order, so the potential pass's write of his scouted talent value
// comes after the other modes have read it, as separate calls in that
// order would leave it. first: the pool's players before it are passed
// over (their entries and marks already made) but for the active roster's
// marks, which are set as a pass over the whole pool sets them.
void gather_entries(TEAM& team, const LEAGUE& league, const PTRARRAY* pool, const int32_t* modes, int32_t count,
                    std::vector<ENTRY> (&entries)[MODES], int32_t first = 0)
{
    DATABASE* database = current_database;
    const int32_t league_id = team.league_id;
    const int32_t today = day_of_year(database->world ? database->world->current_date : CALENDAR_DATE());
    const LEAGUE* main = DATABASE::get_main_league(database);
    const int32_t viewer = team_viewer_id(team);
    if (!pool)
        return;
    // The pricing works out each pitcher's current bar in his own league
    // and his talent bar in the main league: his role code grades by the
    // talent bar, and his grade here by one of them where it is the same.
    std::vector<PRICED_STARTER_BARS> bars(size_t(pool->count));
    for (int32_t k = 0; k < count; ++k)
        entries[k].reserve(size_t(pool->count));
    for (int32_t i = first; i < pool->count; ++i)
        update_scouted_values_for_player(viewer, static_cast<PLAYER*>(pool->get(i)), main, &bars[size_t(i)]);
    for (int32_t i = first; i < pool->count; ++i)
        if (auto* p = static_cast<PLAYER*>(pool->get(i)))
            p->was_on_active = 0;
    for (const int32_t id : team.rosters[ROSTER_ACTIVE])
        if (PLAYER* p = id ? database->get_player(id) : nullptr)
            p->was_on_active = 1;
    for (int32_t i = first; i < pool->count; ++i) {
        auto* p = static_cast<PLAYER*>(pool->get(i));
        if (!p || days_out(*p) >= IDEAL_OUT_DAYS)
            continue;
        const int32_t best = p->find_best_position(false);
        const PRICED_STARTER_BARS& priced = bars[size_t(i)];
        const STARTER_BAR* talent_bar = priced.known ? &priced.bars[1] : nullptr;
        const int32_t code = stats_position_code(p, league_id, main, talent_bar);
        // The current grade here is against the club's league.
        const STARTER_BAR* own_bar =
            priced.known && (league_id == 0 || p->league_id == league_id) ? &priced.bars[0] : nullptr;
        bool graded_now = false;
        int32_t grade_now = 0;
        for (int32_t k = 0; k < count; ++k) {
            const int32_t mode = modes[k];
            const bool potential = mode == MODE_POTENTIAL;
            ENTRY& e = entries[k].emplace_back();
            e.p = p;
            e.place = uint32_t(i);
            e.best = best;
            e.slot = code;
            if (e.slot >= SLOT_STARTER) {
                if (potential) {
                    e.grade = starter_grade_in_step(p, league_id, true, main, talent_bar);
                    e.slot = e.grade < IDEAL_STARTER_GRADE ? SLOT_RELIEVER : SLOT_STARTER;
                } else {
                    if (!graded_now) {
                        grade_now = starter_grade_in_step(p, league_id, false, main, own_bar);
                        graded_now = true;
                    }
                    e.grade = grade_now;
                    if (e.slot > SLOT_STARTER)
                        e.slot =
                            e.grade >= IDEAL_STARTER_GRADE && p->role == ROLE_STARTER ? SLOT_STARTER : SLOT_RELIEVER;
                }
            }
            score_entry(&e, team, league, mode, today);
            const PLAYER_VALUES& v = p->scouted_values;
            if (potential) {
                e.keys[KEY_PITCHING] = e.keys[KEY_FIELD] = e.keys[KEY_HITTING] = v.talent_value;
            } else if (mode == MODE_CURRENT) {
                e.keys[KEY_PITCHING] = v.pitching_value;
                e.keys[KEY_FIELD] = v.overall_value;
                e.keys[KEY_HITTING] = v.offensive_value;
            } else {
                e.keys[KEY_PITCHING] = e.keys[KEY_FIELD] = e.keys[KEY_HITTING] = v.career_value;
            }
            e.keys[KEY_VS_LEFT] = v.pitching_value_vsl;
        }
    }
}

// The strength of the mode from its entries (none of them taken yet): the
// ideal roster's places filled in their orders, the open ones by
// replacements. by_field: the fielding order of the first `ranked`
// entries; left holding every entry's.
int32_t strength_of(const TEAM& team, const LEAGUE& league, std::vector<ENTRY>& entries, int32_t mode,
                    std::vector<RANK>& by_field, size_t ranked = 0)
{
    const bool potential = mode == MODE_POTENTIAL;
    IDEAL_ROSTER_TARGETS t = ideal_roster_targets(league, team.uses_dh());
    const int32_t league_starters = t.starters;
    int32_t n = t.size + ROSTER_PLUS;
    if (potential) {
        t.starters += 4;
        t.relievers += 3;
        t.infield_bench += 3;
        t.outfield_bench += 3;
        n = t.size + POTENTIAL_ROSTER_PLUS;
    }
    int64_t total = 0;
    int32_t taken = 0;
    const auto take = [&](ENTRY& e, double share) {
        e.taken = true;
        ++taken;
        total += rounded(e.score * share);
    };
    // The filters as lambdas, so that each ranking tests its entries in
    // line rather than through a pointer to a function.
    const auto pitchers = [](const ENTRY& e) { return is_pitcher(e); };
    const auto is_batter = [](const ENTRY& e) { return !is_pitcher(e); };

    // The fielding order of everyone; the pitchers' and batters' passes
    // rank only them, from it. The orders' room is kept from pass to pass:
    // a season's evaluations rank thousands of pools.
    static std::vector<RANK> ranks;
    rank_by_field(entries, ranked, &by_field);
    rank_entries(entries, &by_field, KEY_PITCHING, pitchers, &ranks);
    int32_t starters = 0;
    // A left-hander among the pitchers taken so far (the entries come
    // untaken, so the starters are all of them).
    bool lefty = false;
    for (const RANK& r : ranks) {
        ENTRY& e = entries[r.entry];
        if (starters >= t.starters)
            break;
        if (e.grade >= IDEAL_STARTER_GRADE) {
            ++starters;
            take(e, starters >= league_starters ? 0.9 : 1.0);
            lefty = lefty || throws_left(*e.p);
        }
    }

    int32_t relievers = 0;
    bool resorted = false;
    for (size_t i = 0; i < ranks.size() && relievers < t.relievers; ++i) {
        if (mode == MODE_CURRENT && !resorted && !lefty && relievers == t.relievers - 1) {
            resorted = true;
            rank_entries(entries, nullptr, KEY_VS_LEFT, pitchers, &ranks);
            i = 0;
        }
        ENTRY& e = entries[ranks[i].entry];
        if (e.taken)
            continue;
        ++relievers;
        lefty = lefty || throws_left(*e.p);
        double share;
        if (potential) {
            share = e.grade < IDEAL_STARTER_GRADE ? 0.6 : 0.4;
        } else {
            const double g = mode == MODE_FUTURE && e.grade >= IDEAL_STARTER_GRADE ? 0.7 : 1.0;
            const double h = relievers == 1 ? 0.8 : relievers == 2 ? 0.65 : relievers <= 4 ? 0.55 : 0.4;
            share = g * h;
        }
        take(e, share);
    }

    int32_t at_position[10] = {};
    for (int32_t position = 2; position <= 9; ++position)
        for (const RANK& r : by_field) {
            ENTRY& e = entries[r.entry];
            if (at_position[position] >= t.at_position[position])
                break;
            if (e.taken || is_pitcher(e))
                continue;
            if (e.best != position && e.p->calc_position_rating(false, true, position) <= IDEAL_FIELDING_RATING)
                continue;
            ++at_position[position];
            double share = 1.0;
            if (!potential && position == 2 && at_position[position] == 2)
                share = 0.3;
            else if (!potential && position == 3)
                share = 0.85;
            take(e, share);
        }

    rank_entries(entries, &by_field, KEY_HITTING, is_batter, &ranks);
    int32_t designated = 0;
    for (const RANK& r : ranks) {
        ENTRY& e = entries[r.entry];
        if (designated >= t.designated_hitters)
            break;
        if (!e.taken) {
            ++designated;
            take(e, 1.0);
        }
    }

    int32_t infield = 0;
    int32_t outfield = 0;
    for (const RANK& r : by_field) {
        ENTRY& e = entries[r.entry];
        if (infield >= t.infield_bench && outfield >= t.outfield_bench)
            break;
        if (e.taken || is_pitcher(e))
            continue;
        const bool in = e.best >= 3 && e.best <= 6 && infield < t.infield_bench;
        const bool out = e.best >= 7 && e.best <= 9 && outfield < t.outfield_bench;
        if (!in && !out)
            continue;
        const bool first = infield + outfield == 0;
        in ? ++infield : ++outfield;
        e.taken = true;
        ++taken;
        total += potential || first ? e.score : e.score / 3;
    }

    const double rate = potential ? 0.73 : mode == MODE_CURRENT ? 0.6 : 0.45;
    const double place = rate * PLACE_BASE;
    const double relief = rate * RELIEVER_BASE;
    int32_t replacements = 0;
    const auto replace = [&](int32_t open, double value) {
        if (open <= 0)
            return;
        replacements += open;
        total += int64_t(open) * rounded(value);
    };
    for (int32_t position = 2; position <= 9; ++position)
        replace(t.at_position[position] - at_position[position],
                potential || at_position[position] == 0 ? place : place / 3.0);
    replace(t.designated_hitters - designated, potential || designated == 0 ? place : place / 3.0);
    replace(t.starters - starters, place);
    replace(t.relievers - relievers, relief);
    replace(t.infield_bench - infield, potential ? place : place / 3.0);
    replace(t.outfield_bench - outfield, potential ? place : place / 3.0);

    for (const RANK& r : by_field) {
        ENTRY& e = entries[r.entry];
        if (replacements + taken >= n)
            break;
        if (e.taken)
            continue;
        e.taken = true;
        ++taken;
        total += potential ? e.score : rounded(e.score / 4.0);
    }
    return rounded(double(total) * 25.0 / n);
}

}  // namespace

// A three-scale pass's team, pool, entries and their fielding orders, for
// the pass after a trade that may follow it, and the evaluation step it
// was made in (0: none).
struct TEAM_STRENGTH_PASS {
    const TEAM* team = nullptr;
    std::vector<void*> pool;
    std::vector<ENTRY> entries[MODES];
    std::vector<RANK> by_field[MODES];
    bool known = false;
    uint32_t step = 0;
    int8_t listed_once = -1;  // its pool lists each player once: 1, some twice: 0, not yet seen: -1
};

namespace {

constexpr int32_t ALL_MODES[MODES] = {MODE_CURRENT, MODE_FUTURE, MODE_POTENTIAL};

// The last pass, shared with the evaluations that keep it (a kept pass
// stays as it was made: the next pass is made in new room); while nobody
// keeps it, its buffers are reused from pass to pass. last_known: it is
// the last pass made, and none came since.
std::shared_ptr<TEAM_STRENGTH_PASS> last_pass;
bool last_known = false;

// The pool lists each player once (and holds at most one empty place).
// One look per player in a table of places by the player's address, at
// most half full and emptied for each pool: a sort compared each player
// with many.
bool lists_each_once(const std::vector<void*>& pool)
{
    static std::vector<const void*> places;
    int32_t bits = 4;
    while ((size_t(1) << bits) < 2 * pool.size())
        ++bits;
    places.assign(size_t(1) << bits, nullptr);
    const size_t last = places.size() - 1;
    bool empty_seen = false;
    for (const void* item : pool) {
        if (!item) {
            if (empty_seen)
                return false;
            empty_seen = true;
            continue;
        }
        size_t at = address_hash(item, bits);
        for (; places[at]; at = (at + 1) & last)
            if (places[at] == item)
                return false;
        places[at] = item;
    }
    return true;
}

// The staying players' entries of the pass to the entries, untaken, in
// pool order, and their fielding orders as the pass ranked them; their
// count in the pool after (its first players), or -1 when the pool after
// is not the pass's pool less some players, in its order, then players
// not in it.
int32_t take_staying_entries(const TEAM_STRENGTH_PASS& pass, const PTRARRAY& after,
                             std::vector<ENTRY> (&entries)[MODES], std::vector<RANK> (&by_field)[MODES])
{
    static std::vector<uint32_t> places;  // by entry of the pass: its place among the staying
    static std::vector<uint8_t> stays;
    const std::vector<void*>& before = pass.pool;
    // A player listed twice is priced and scored twice by a pass, the
    // second time from what the first left: such a pool is passed again.
    if (pass.listed_once == 0 || (pass.listed_once < 0 && !lists_each_once(before)))
        return -1;
    stays.assign(before.size(), 0);
    int32_t staying = 0;
    for (size_t i = 0; i < before.size() && staying < after.count; ++i)
        if (before[i] == after.data[staying]) {
            stays[i] = 1;
            ++staying;
        }
    for (int32_t i = staying; i < after.count; ++i)
        if (std::find(before.begin(), before.end(), after.data[i]) != before.end())
            return -1;
    for (int32_t mode = 0; mode < MODES; ++mode) {
        const std::vector<ENTRY>& was = pass.entries[mode];
        // Nearly everyone stays: the entries are taken over whole, and
        // those behind a leaving player closed up.
        std::vector<ENTRY>& now = entries[mode];
        now.assign(was.begin(), was.end());
        places.resize(was.size());
        size_t count = 0;
        for (size_t j = 0; j < was.size(); ++j)
            if (stays[was[j].place]) {
                places[j] = uint32_t(count);
                if (count != j)
                    now[count] = was[j];
                now[count++].taken = false;
            }
        now.resize(count);
        by_field[mode].clear();
        for (const RANK& r : pass.by_field[mode])
            if (stays[was[r.entry].place])
                by_field[mode].push_back({r.order, places[r.entry]});
    }
    return staying;
}

// The staying players (the first of the pool after) as a pass over the
// pool after would leave them, when later passes may have priced and
// marked them since the pass their entries come from: each priced again
// (the step's pricing serves), unmarked (the pass after marks the active
// roster) and given the talent value his potential entry wrote; one out
// for the ideal roster's reach has none, and keeps his priced one.
void put_back_staying(const TEAM& team, const PTRARRAY& after, int32_t staying, const std::vector<ENTRY>& potential)
{
    const LEAGUE* main = DATABASE::get_main_league(current_database);
    const int32_t viewer = team_viewer_id(team);
    size_t next = 0;
    for (int32_t i = 0; i < staying; ++i) {
        auto* p = static_cast<PLAYER*>(after.data[i]);
        if (!p)
            continue;
        update_scouted_values_for_player(viewer, p, main);
        p->was_on_active = 0;
        if (next < potential.size() && potential[next].p == p)
            p->scouted_values.talent_value = potential[next++].keys[KEY_FIELD];
    }
}

// The strengths after a trade worked out from a kept pass, for the step
// they were worked out in: each for its club, the pass's pool before and
// the pool after.
struct AFTER_ANSWER {
    const TEAM* team = nullptr;
    std::vector<void*> before;
    std::vector<void*> after;
    int32_t strengths[3] = {};
    bool known = false;
};
std::vector<AFTER_ANSWER> after_answers;
size_t after_answers_used = 0;
uint32_t after_answers_step = 0;

// The room of the answer for the team's pass and pool after in the open
// step: its known answer, or room to keep it. Their rooms are reused from
// step to step.
AFTER_ANSWER* after_answer(const TEAM& team, const TEAM_STRENGTH_PASS& pass, const PTRARRAY& after)
{
    const uint32_t step = open_scouted_values_step();
    if (step == 0 || pass.step != step)
        return nullptr;
    if (after_answers_step != step) {
        after_answers_step = step;
        after_answers_used = 0;
    }
    const size_t after_count = size_t(std::max(after.count, 0));
    for (size_t i = 0; i < after_answers_used; ++i) {
        AFTER_ANSWER& a = after_answers[i];
        if (a.team == &team && a.before == pass.pool && a.after.size() == after_count &&
            std::equal(a.after.begin(), a.after.end(), after.data))
            return &a;
    }
    if (after_answers_used == after_answers.size())
        after_answers.emplace_back();
    AFTER_ANSWER& a = after_answers[after_answers_used++];
    a.team = &team;
    a.before = pass.pool;
    a.after.assign(after.data, after.data + after_count);
    a.known = false;
    return &a;
}

// The strengths with the pool after from the pass over the pool before:
// the staying players' entries and fielding orders taken from it (put
// back: as put_back_staying leaves them), only the players coming priced,
// marked and scored. False, nothing done, when the pool after is not laid
// out for it (take_staying_entries).
bool strengths_from_pass(TEAM& team, const LEAGUE& league, const PTRARRAY& after, const TEAM_STRENGTH_PASS& pass,
                         bool put_back, int32_t (&strengths)[3])
{
    static std::vector<ENTRY> entries[MODES];
    static std::vector<RANK> by_field[MODES];
    const int32_t staying = take_staying_entries(pass, after, entries, by_field);
    if (staying < 0)
        return false;
    if (put_back)
        put_back_staying(team, after, staying, entries[MODE_POTENTIAL]);
    // Their fielding orders stand as well: only the players coming are put
    // in their places.
    gather_entries(team, league, &after, ALL_MODES, MODES, entries, staying);
    // The talks weigh the same trade again in a step (a draw or a
    // sweetener that came to nothing): the same pass and pool after give
    // the same entries, and so the same strengths.
    AFTER_ANSWER* answer = put_back ? after_answer(team, pass, after) : nullptr;
    if (answer && answer->known) {
        std::copy(std::begin(answer->strengths), std::end(answer->strengths), strengths);
        return true;
    }
    for (int32_t mode = 0; mode < MODES; ++mode)
        strengths[mode] = strength_of(team, league, entries[mode], mode, by_field[mode], by_field[mode].size());
    if (answer) {
        std::copy(std::begin(strengths), std::end(strengths), answer->strengths);
        answer->known = true;
    }
    return true;
}

}  // namespace

int32_t TEAM::calc_team_strength(const PTRARRAY* pool, int32_t mode)
{
    last_known = false;
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league)
        return 0;
    std::vector<ENTRY> entries[MODES];
    gather_entries(*this, *league, pool, &mode, 1, entries);
    static std::vector<RANK> by_field;
    return strength_of(*this, *league, entries[0], mode, by_field);
}

void calc_team_strengths(TEAM& team, const PTRARRAY* pool, int32_t (&strengths)[3])
{
    last_known = false;
    const LEAGUE* league = current_database ? current_database->get_league(team.league_id) : nullptr;
    if (!league) {
        std::fill(std::begin(strengths), std::end(strengths), 0);
        return;
    }
    if (!last_pass || last_pass.use_count() > 1)
        last_pass = std::make_shared<TEAM_STRENGTH_PASS>();
    TEAM_STRENGTH_PASS& pass = *last_pass;
    std::vector<ENTRY> (&entries)[MODES] = pass.entries;
    for (std::vector<ENTRY>& mode_entries : entries)
        mode_entries.clear();
    gather_entries(team, *league, pool, ALL_MODES, MODES, entries);
    for (int32_t mode = 0; mode < MODES; ++mode)
        strengths[mode] = strength_of(team, *league, entries[mode], mode, pass.by_field[mode]);
    pass.team = &team;
    if (pool)
        pass.pool.assign(pool->data, pool->data + std::max(pool->count, 0));
    else
        pass.pool.clear();
    pass.known = pool != nullptr;
    pass.step = open_scouted_values_step();
    pass.listed_once = -1;
    last_known = pass.known;
}

std::shared_ptr<const TEAM_STRENGTH_PASS> keep_last_strength_pass()
{
    if (!last_known || last_pass->step == 0)
        return nullptr;
    // Seen once for the pass and each later use of it.
    last_pass->listed_once = lists_each_once(last_pass->pool) ? 1 : 0;
    return last_pass;
}

void calc_team_strengths_after(TEAM& team, const PTRARRAY* after, bool before_just_worked_out,
                               int32_t (&strengths)[3])
{
    const bool reuse = before_just_worked_out && last_known && last_pass->team == &team && after;
    last_known = false;
    const LEAGUE* league = current_database ? current_database->get_league(team.league_id) : nullptr;
    if (!reuse || !league) {
        calc_team_strengths(team, after, strengths);
        last_known = false;
        return;
    }
    // The staying players' pricing, marks and entries stand as the pass
    // before left them: a pass over the pool after would price them from
    // the same step's memo and work the same entries out again.
    if (!strengths_from_pass(team, *league, *after, *last_pass, false, strengths)) {
        calc_team_strengths(team, after, strengths);
        last_known = false;
    }
}

void calc_team_strengths_after(TEAM& team, const PTRARRAY* after, const TEAM_STRENGTH_PASS& before,
                               int32_t (&strengths)[3])
{
    const uint32_t step = open_scouted_values_step();
    const bool reuse = before.known && before.team == &team && step != 0 && before.step == step && after;
    last_known = false;
    const LEAGUE* league = current_database ? current_database->get_league(team.league_id) : nullptr;
    if (!reuse || !league || !strengths_from_pass(team, *league, *after, before, true, strengths)) {
        calc_team_strengths(team, after, strengths);
        last_known = false;
    }
}
