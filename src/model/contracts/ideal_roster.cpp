// The ideal-roster builder of the general managers.

#include "model/contracts/ideal_roster.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/foreign_person.h"
#include "model/team/team.h"
#include "model/transactions/roster_value_adjustments.h"
#include "platform/prefetch.h"
#include "platform/ptrarray.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#define PLAYER_SPAN(member) RECORD_SPAN_OF(PLAYER, member)

constexpr int32_t CATCHERS = 2;
constexpr int32_t IDEAL_SHORT_INJURY_DAYS = 7;

using KEYED = IDEAL_ROSTER_KEYED;

// A function object, so that the sorts compare inline.
struct BETTER {
    bool operator()(const KEYED& a, const KEYED& b) const { return a.key > b.key; }
};
constexpr BETTER better;

// Moves the m best entries of [first, last) to its front (in any order),
// leaving the others behind them. The passes read a few dozen of a pool of
// hundreds: an entry is first held against the m-th best of those kept so
// far, which few of them beat once a few dozen are seen, where a full
// selection would partition them all several times. The kept ones are cut
// back to the m best whenever they fill twice the room; a pool already in
// its worst order first only cuts back more often.
void select_best(KEYED* first, KEYED* last, size_t m)
{
    const auto n = size_t(last - first);
    if (m == 0 || m >= n)
        return;
    if (m * 4 >= n) {
        std::nth_element(first, first + std::ptrdiff_t(m), last, better);
        return;
    }
    // The kept ones are [first, first + kept); bar is the key of the m-th
    // best of them, which only rises.
    const auto cut = [&](size_t kept) {
        std::nth_element(first, first + std::ptrdiff_t(m - 1), first + std::ptrdiff_t(kept), better);
        return first[m - 1].key;
    };
    uint64_t bar = first[0].key;
    for (size_t j = 1; j < m; ++j)
        bar = std::min(bar, first[j].key);
    size_t kept = m;
    for (size_t j = m; j < n; ++j) {
        if (first[j].key <= bar)
            continue;
        std::swap(first[kept], first[j]);
        if (++kept == 2 * m) {
            bar = cut(kept);
            kept = m;
        }
    }
    if (kept > m)
        cut(kept);
}

// The first stretch of an order: the passes mostly fill their quota from it.
// The keying gathers it as it walks the pool and cuts what it holds back to
// it whenever that fills twice the room: a smaller stretch cuts the large
// pools more often, a larger one selects among more at each cut (the
// gathered are sorted only as far as the passes read them).
constexpr size_t FIRST_STRETCH = 64;

// How far past the entry a pass reads a streamed order merges: the
// look-ahead's reach, and no further, as each candidate the market lets
// join is asked the club's questions. Past the pool's own entries it
// merges only what a pass reads: the market's next candidate may lie at
// its end, and each pass asks whether it has an entry only while its
// quota has room.
constexpr size_t STREAM_AHEAD = 4;

// The first 2 * FIRST_STRETCH entries of an order cut back to its best
// FIRST_STRETCH, in front; the key of the worst of those.
[[gnu::noinline]] uint64_t cut_to_first_stretch(KEYED* order)
{
    std::nth_element(order, order + (FIRST_STRETCH - 1), order + 2 * FIRST_STRETCH, better);
    return order[FIRST_STRETCH - 1].key;
}

// Below this many entries a stretch of the gathered is sorted by
// insertion rather than split again.
constexpr size_t SMALL_STRETCH = 12;

// Sorts [first, last) by insertion. Unless guarded, the entry before first
// is better than every one of them and stops each walk back.
void insertion_sort(KEYED* first, KEYED* last, bool guarded)
{
    for (KEYED* at = first + 1; at < last; ++at) {
        const KEYED moved = *at;
        KEYED* to = at;
        if (guarded)
            for (; to != first && moved.key > to[-1].key; --to)
                *to = to[-1];
        else
            for (; moved.key > to[-1].key; --to)
                *to = to[-1];
        *to = moved;
    }
}

// Splits [first, last) (at least three entries) around the median of its
// second, middle and last entries: the better ones before it, the worse
// after; where it ends up. The keys are unique, so each walk stops at the
// pivot or at an entry the other walk left.
size_t split_around_median(KEYED* first, KEYED* last)
{
    KEYED* const x = first + 1;
    KEYED* const y = first + (last - first) / 2;
    KEYED* const z = last - 1;
    KEYED* median;
    if (x->key > y->key)
        median = y->key > z->key ? y : (x->key > z->key ? z : x);
    else
        median = x->key > z->key ? x : (y->key > z->key ? z : y);
    std::swap(*first, *median);
    const uint64_t pivot = first->key;
    KEYED* l = first + 1;
    KEYED* r = last;
    for (;;) {
        while (l->key > pivot)
            ++l;
        --r;
        while (pivot > r->key)
            --r;
        if (!(l < r))
            break;
        std::swap(*l, *r);
        ++l;
    }
    std::swap(*first, *r);
    return size_t(r - first);
}

// The best FIRST_STRETCH of an order gathered while it is keyed, as
// select_best does after it: the entries that beat the bar are swapped to
// the front, and cut back to the best whenever they fill twice the room.
// The bar starts below every key (a key is never 0: the value's sign bit is
// flipped into it), so the first entries all get in. A cut keeps those at
// the bar or above it and raises the bar to the lowest of them, and only an
// entry above the bar gets in after: so those kept are always the best of
// the order so far, however many. A plain value (the cut is told no address
// of it), so that the walk keeps it in registers.
struct BEST_SO_FAR {
    uint64_t bar = 0;
    size_t kept = 0;

    // The entry at `at` of the order beats the bar. Until the first cut
    // every entry gets in where it stands.
    void admit(KEYED* order, size_t at)
    {
        if (at != kept)
            std::swap(order[kept], order[at]);
        if (++kept == 2 * FIRST_STRETCH) {
            bar = cut_to_first_stretch(order);
            kept = FIRST_STRETCH;
        }
    }
    // The order's first count entries (at most twice the room), keyed
    // without the bar's test: each got in where it stands, as admit would
    // have let them, and a room full twice over is cut back as admit cuts it.
    void admitted_in_place(KEYED* order, size_t count)
    {
        kept = count;
        if (kept == 2 * FIRST_STRETCH) {
            bar = cut_to_first_stretch(order);
            kept = FIRST_STRETCH;
        }
    }
};

// One scouted order of the pool, sorted only as far as a pass reads it:
// most passes fill their quota from the first few dozen of a pool that holds
// the whole market. As the key is unique, every prefix is the one a full
// sort would give. An order of a kept base is its sorted order with the
// added players' entries merged in, again only as far as a pass reads. The
// buffer is kept between builds.
class LAZY_ORDER {
public:
    // Empties the order and gives room for n entries, to be written
    // through the pointer and closed by filled().
    KEYED* start(size_t n)
    {
        if (keyed.size() < n)
            keyed.resize(n);
        count = 0;
        sorted = 0;
        gathered = 0;
        split_end = 0;
        asked = 0;
        merged_from = nullptr;
        market = nullptr;
        return keyed.data();
    }
    void filled(size_t n) { count = n; }
    // As filled(), when the keying gathered the first stretch's entries in
    // front of the others.
    void filled(size_t n, const BEST_SO_FAR& best)
    {
        count = n;
        gathered = best.kept;
        // The gathered are the best of the order: they are sorted by splits
        // as far as the passes read among them.
        split_end = gathered;
        splits[0] = uint8_t(gathered);
        split_count = 1;
    }
    const KEYED* begin() const { return keyed.data(); }
    // The plain form: the whole order at once.
    void sort_all()
    {
        std::sort(keyed.begin(), keyed.begin() + std::ptrdiff_t(count), better);
        sorted = count;
    }
    // The sorted base order with the added entries (sorted too) merged in.
    void merge(const std::vector<KEYED>& base, const KEYED* added, size_t k)
    {
        const size_t n = base.size() + k;
        if (keyed.size() < n)
            keyed.resize(n);
        count = n;
        sorted = 0;
        gathered = 0;
        split_end = 0;
        asked = 0;
        merged_from = &base;
        market = nullptr;
        base_next = 0;
        added_entries = added;
        added_count = k;
        added_next = 0;
    }
    size_t size() const { return count; }
    // The pool's entries of the order, keyed through start() and filled(),
    // merged with the market's candidates of the given order, who join the
    // pool as far as the passes read: a candidate's slot is first_slot and
    // his place among those the market let join. How many there are is
    // known only once the market is read to its end, so the passes ask
    // has() rather than size().
    void stream(IDEAL_ROSTER_MARKET& from, IDEAL_ROSTER_MARKET::ORDER order, uint32_t first_slot)
    {
        own.assign(keyed.begin(), keyed.begin() + std::ptrdiff_t(count));
        std::sort(own.begin(), own.end(), better);
        market = &from;
        market_order = order;
        market_first_slot = first_slot;
        market_next = 0;
        market_left = true;
        head_known = false;
        ceiling_known = false;
        own_next = 0;
        sorted = 0;
        gathered = 0;
        split_end = 0;
        asked = 0;
        count = SIZE_MAX;
    }
    // The pool part of a streamed order, sorted.
    const std::vector<KEYED>& own_entries() const { return own; }
    // Whether the order has an entry at i.
    bool has(size_t i)
    {
        if (i < sorted)
            return true;
        if (!market)
            return i < count;
        stream_through(i);
        return i < sorted;
    }
    // Hands ask the slot of every entry after i up to i + ahead that no
    // earlier call handed it, as far as the order is sorted: the passes that
    // walk an order again (a position after another, the bullpen after the
    // rotation) ask for each entry once, and a look-ahead sorts no further
    // than the passes read.
    template <class ASK>
    void ask_ahead(size_t i, size_t ahead, ASK&& ask)
    {
        const size_t end = std::min(i + ahead + 1, sorted);
        // Mostly handed already: a pass reads one entry after another.
        if (asked >= end)
            return;
        // Walked in a local and stored once: the member would be written
        // back at every step.
        const KEYED* const entries = keyed.data();
        size_t a = std::max(asked, i + 1);
        for (; a < end; ++a)
            ask(entries[a].slot);
        asked = a;
    }
    uint32_t operator[](size_t i)
    {
        if (i >= sorted)
            extend(i);
        return keyed[i].slot;
    }

private:
    // Out of line: the passes read mostly what is in order already.
    [[gnu::noinline]] void extend(size_t i)
    {
        if (market)
            stream_through(i);
        else if (merged_from)
            merge_through(i);
        else
            sort_through(i);
    }

    size_t next_stretch(size_t i) const { return std::min(count, std::max({i + 1, sorted * 2, FIRST_STRETCH})); }

    // The next stretch: a pass that reads on doubles it.
    void sort_through(size_t i)
    {
        if (i < split_end) {
            split_through(i);
            return;
        }
        const size_t want = next_stretch(i);
        KEYED* const from = keyed.data() + sorted;
        KEYED* const to = keyed.data() + want;
        select_best(from, keyed.data() + count, want - sorted);
        std::sort(from, to, better);
        sorted = want;
    }

    // The gathered entries, sorted as a quicksort would but only through
    // the stretches that hold the place read: most passes read a dozen or
    // two of a few dozen gathered, and each split is kept for the reads
    // after. The splits' places lie on a stack, the nearest on top; the
    // entries before sorted are the best of the gathered, in order, so the
    // one before a stretch stops its insertion sort's walks.
    void split_through(size_t i)
    {
        KEYED* const entries = keyed.data();
        while (sorted <= i) {
            const size_t end = splits[split_count - 1];
            if (end == sorted) {
                // A split's pivot, in its place.
                ++sorted;
                --split_count;
            } else if (end - sorted <= SMALL_STRETCH) {
                insertion_sort(entries + sorted, entries + end, sorted == 0);
                sorted = end;
                --split_count;
            } else {
                splits[split_count++] = uint8_t(sorted + split_around_median(entries + sorted, entries + end));
            }
        }
    }

    // Up to a few entries past i (the look-ahead's), or all there are.
    [[gnu::noinline]] void stream_through(size_t i)
    {
        const size_t want = i + 1 + STREAM_AHEAD;
        if (keyed.size() < want)
            keyed.resize(std::max(want, keyed.size() * 2));
        // The market's next candidate is asked for once and kept until he is
        // merged: asked again, the market would give the same one.
        while (sorted < want) {
            const bool from_own = own_next < own.size();
            // Only a candidate above the pool's next entry goes before him,
            // and none lies above the market's ceiling once it is known.
            if (!head_known && market_left && !(from_own && ceiling_known && own[own_next].key > ceiling)) {
                int32_t found = 0;
                if (from_own) {
                    found = market->candidate_above(market_order, market_next, own[own_next].key, &head_key,
                                                    &head_index);
                } else if (sorted > i) {
                    // Past the pool's entries the market would be walked
                    // for the look-ahead alone: that waits until a pass
                    // reads there.
                    return;
                } else {
                    found = market->candidate(market_order, market_next, &head_key, &head_index) ? 1 : 0;
                }
                market_left = found != 0;
                head_known = found > 0;
                ceiling_known = found < 0;
                if (ceiling_known)
                    ceiling = head_key;
            }
            if (!head_known && !from_own) {
                count = sorted;
                return;
            }
            if (from_own && (!head_known || own[own_next].key > head_key)) {
                keyed[sorted++] = own[own_next++];
            } else {
                keyed[sorted++] = {head_key, market_first_slot + head_index};
                ++market_next;
                head_known = false;
            }
        }
    }

    void merge_through(size_t i)
    {
        const size_t want = next_stretch(i);
        const KEYED* base = merged_from->data();
        const size_t base_count = merged_from->size();
        // The base's entries come in runs between the few added ones: each
        // run is found by a search of the sorted base and copied whole. An
        // added entry goes behind every base entry with the same key or a
        // higher one.
        while (sorted < want) {
            size_t stop = base_count;
            if (added_next < added_count) {
                const uint64_t key = added_entries[added_next].key;
                stop = size_t(std::partition_point(base + base_next, base + base_count,
                                                   [key](const KEYED& e) { return e.key >= key; }) -
                              base);
            }
            const size_t run = std::min(stop - base_next, want - sorted);
            std::copy(base + base_next, base + base_next + run, keyed.data() + sorted);
            base_next += run;
            sorted += run;
            if (sorted < want && base_next == stop && added_next < added_count)
                keyed[sorted++] = added_entries[added_next++];
        }
    }

    std::vector<KEYED> keyed;
    size_t count = 0;
    size_t sorted = 0;
    size_t gathered = 0;  // the keying gathered the best this many of the order in front
    // Reads before split_end are sorted by splits of the gathered; the ends
    // of the stretches not sorted yet, the nearest last (each split's place
    // lies below the one under it, so they are at most the gathered).
    size_t split_end = 0;
    static_assert(2 * FIRST_STRETCH <= UINT8_MAX, "a place among the gathered is a byte");
    uint8_t splits[2 * FIRST_STRETCH + 1] = {};
    size_t split_count = 0;
    size_t asked = 0;     // the entries before it were handed to a look-ahead
    const std::vector<KEYED>* merged_from = nullptr;
    size_t base_next = 0;
    const KEYED* added_entries = nullptr;
    size_t added_count = 0;
    size_t added_next = 0;
    // Streamed: the pool's entries and the market's candidates read so far.
    std::vector<KEYED> own;
    size_t own_next = 0;
    IDEAL_ROSTER_MARKET* market = nullptr;
    IDEAL_ROSTER_MARKET::ORDER market_order = IDEAL_ROSTER_MARKET::BY_OVERALL;
    uint32_t market_first_slot = 0;
    size_t market_next = 0;
    bool market_left = true;
    bool head_known = false;  // the market's candidate at market_next is read
    // Known: no candidate of the market left lies above the ceiling.
    bool ceiling_known = false;
    uint64_t ceiling = 0;
    uint64_t head_key = 0;
    uint32_t head_index = 0;
};

// The pool's players by slot: a kept base's first, then the added ones,
// with the answers the builder has had from each.
struct SLOTS {
    PLAYER* const* base = nullptr;
    IDEAL_ROSTER_FACTS* base_facts = nullptr;
    size_t base_count = 0;
    PLAYER* const* added = nullptr;
    IDEAL_ROSTER_FACTS* added_facts = nullptr;

    // Above 0: the base's answers are started the first time a build asks
    // (a pool of the whole market is mostly never asked about); a kept
    // base's are all started when it is kept, each with the build 0 its
    // rosters are built under, so that one question tells either kind.
    uint32_t build = 0;

    PLAYER* player(uint32_t s) const { return s < base_count ? base[s] : added[s - base_count]; }
    // Above 0: the added players' answers are started the first time a
    // build asks too (a market's candidates join during the build); those
    // added to a kept base are started with the build 0 when keyed.
    uint32_t added_build = 0;

    // The player of the slot and his answers, told apart (kept base or
    // added) once: the passes ask both of every entry they read.
    [[gnu::always_inline]] PLAYER* player_with_facts(uint32_t s, IDEAL_ROSTER_FACTS** facts) const
    {
        if (s >= base_count) {
            PLAYER* p = added[s - base_count];
            IDEAL_ROSTER_FACTS& f = added_facts[s - base_count];
            if (f.build != added_build) {
                f = IDEAL_ROSTER_FACTS();
                f.build = added_build;
                f.pitcher = p->position == 1;
            }
            *facts = &f;
            return p;
        }
        PLAYER* p = base[s];
        IDEAL_ROSTER_FACTS& f = base_facts[s];
        if (f.build != build) {
            f = IDEAL_ROSTER_FACTS();
            f.build = build;
            // A position of 0 may turn into 3 during a build, never into 1.
            f.pitcher = p->position == 1;
        }
        *facts = &f;
        return p;
    }
};

// How many candidates ahead of the passes' walks their records are asked
// for: what the rotation and position passes ask of a candidate (his
// pitches and stamina, or his fielding) lies on lines far from the ones the
// keying read, mostly in no cache by then, and a build's few dozen such
// asks would otherwise wait on memory one after another.
constexpr size_t CANDIDATES_AHEAD = 4;

// The lines of his record that the passes ask ahead for a candidate: his
// mark and hand, and what rate_as_starting_pitcher (beyond the lines the
// keying brought in) or calc_position_rating reads.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr RECORD_SPAN CANDIDATE_READS[] = {PLAYER_SPAN(ideal_roster_mark), PLAYER_SPAN(throws)};
constexpr RECORD_SPAN STARTER_READS[] = {PLAYER_SPAN(ideal_roster_mark), PLAYER_SPAN(throws),
                                         PLAYER_SPAN(internal_pitching_ratings_overall),
                                         PLAYER_SPAN(internal_pitching_ratings_pitches),
                                         PLAYER_SPAN(internal_pitching_ratings_misc),
                                         PLAYER_SPAN(starter_grade_memo[0])};
constexpr RECORD_SPAN FIELDING_READS[] = {PLAYER_SPAN(ideal_roster_mark),   PLAYER_SPAN(throws),
                                          PLAYER_SPAN(height),              PLAYER_SPAN(internal_fielding_ratings),
                                          PLAYER_SPAN(fielding_experience), PLAYER_SPAN(position_rating_memo)};
#pragma GCC diagnostic pop

// A hitter a position's walk read and left free, with his answers: the
// walks of the later positions read him again.
struct PASSED_HITTER {
    PLAYER* player;
    IDEAL_ROSTER_FACTS* facts;
    size_t at;  // his place in the order
};

class ORDERS;

struct BUILDER {
    const TEAM& team;
    const LEAGUE& league;
    IDEAL_ROSTER_TARGETS targets;
    std::vector<PLAYER*>* roster;
    SLOTS slots;
    ORDERS* orders = nullptr;
    int32_t at_position[10] = {};
    int32_t designated = 0;
    int32_t starters = 0;
    int32_t relievers = 0;
    int32_t infield = 0;
    int32_t outfield = 0;
    int32_t foreign_pitchers = 0;
    int32_t foreign_hitters = 0;
    // Whether the league limits foreigners: without a limit everyone has
    // room, so nobody's nation is asked and no foreigner counted (the
    // counts serve the room test alone).
    bool foreigners_limited = true;
    bool lefty_taken = false;
    bool main_known = false;
    const LEAGUE* main_league = nullptr;
    // The starter grades the caller asked before the build (a few pitchers),
    // and the place after the last one a pass found there: the caller
    // graded them best arm first, as the rotation asks, so the search for
    // the next one starts there (and goes round to the start).
    const IDEAL_ROSTER_STARTER* graded = nullptr;
    size_t graded_count = 0;
    size_t graded_next = 0;

    bool free(const PLAYER* p) const { return !p->ideal_roster_mark; }

    // The builder's questions of a player, each asked of him once: a
    // player's ratings, position and nation stand while a roster is built.
    bool starts(IDEAL_ROSTER_FACTS& f, const PLAYER* p)
    {
        if (f.starter < 0 && graded_count != 0)
            for (size_t n = 0, i = graded_next; n < graded_count; ++n) {
                if (graded[i].player == p) {
                    f.starter = graded[i].starter ? 1 : 0;
                    graded_next = i + 1 < graded_count ? i + 1 : 0;
                    break;
                }
                i = i + 1 < graded_count ? i + 1 : 0;
            }
        if (f.starter < 0) {
            // The main league stands while a roster is built: looked up
            // once, not for every pitcher asked.
            if (!main_known) {
                main_league = current_database ? DATABASE::get_main_league(current_database) : nullptr;
                main_known = true;
            }
            f.starter = p->rate_as_starting_pitcher(team.league_id, false, main_league) >= IDEAL_STARTER_GRADE ? 1 : 0;
        }
        return f.starter != 0;
    }
    static int32_t best(IDEAL_ROSTER_FACTS& f, PLAYER* p)
    {
        if (!f.best_known) {
            f.best = int16_t(p->find_best_position(false));
            f.best_known = true;
        }
        return f.best;
    }
    static bool plays(IDEAL_ROSTER_FACTS& f, const PLAYER* p, int32_t position)
    {
        const auto bit = uint16_t(1u << position);
        if (!(f.rated & bit)) {
            f.rated |= bit;
            if (p->calc_position_rating(false, true, position) > IDEAL_FIELDING_RATING)
                f.plays |= bit;
        }
        return (f.plays & bit) != 0;
    }

    bool foreign(IDEAL_ROSTER_FACTS& f, const PLAYER* p) const
    {
        if (f.foreign < 0)
            f.foreign = is_foreign_player(team.team_id, league.league_id, p) ? 1 : 0;
        return f.foreign != 0;
    }

    // Takes the player, when room_test is set only while the foreigner
    // limits leave him room; every foreigner taken counts.
    [[gnu::always_inline]] bool take(uint32_t s, bool room_test = true)
    {
        IDEAL_ROSTER_FACTS* f = nullptr;
        PLAYER* p = slots.player_with_facts(s, &f);
        return take(p, *f, room_test);
    }
    // The same, with his record and answers at hand.
    [[gnu::always_inline]] bool take(PLAYER* p, IDEAL_ROSTER_FACTS& f, bool room_test = true)
    {
        const bool from_abroad = foreigners_limited && foreign(f, p);
        // A player from home always has room.
        if (room_test && from_abroad && !has_foreigner_room(&team, &league, p, foreign_pitchers, foreign_hitters))
            return false;
        p->ideal_roster_mark = 1;
        roster->push_back(p);
        if (f.pitcher && throws_left(*p))
            lefty_taken = true;
        if (from_abroad)
            ++(f.pitcher ? foreign_pitchers : foreign_hitters);
        return true;
    }

    void injured_actives(std::span<const KEYED> injured)
    {
        for (const KEYED& e : injured) {
            const uint32_t s = e.slot;
            IDEAL_ROSTER_FACTS* fp = nullptr;
            PLAYER* p = slots.player_with_facts(s, &fp);
            IDEAL_ROSTER_FACTS& f = *fp;
            if (!free(p) || !p->injury_is_injured || !p->was_on_active)
                continue;
            if (f.pitcher) {
                const bool starter = starts(f, p);
                if ((starter || p->role == ROLE_STARTER) && starters < targets.starters) {
                    if (take(p, f, false))
                        ++starters;
                } else if (!starter && relievers < targets.relievers) {
                    if (take(p, f, false))
                        ++relievers;
                }
                continue;
            }
            const int32_t at = best(f, p);
            if (at >= 2 && at <= 9 && at_position[at] < targets.at_position[at]) {
                if (take(p, f, false))
                    ++at_position[at];
            } else if (designated < targets.designated_hitters) {
                if (take(p, f, false))
                    ++designated;
            } else if (at < 7 && infield < targets.infield_bench) {
                if (take(p, f, false))
                    ++infield;
            } else if (at >= 7 && outfield < targets.outfield_bench) {
                if (take(p, f, false))
                    ++outfield;
            }
        }
    }

    // Every injured player with a team keeps a place while its quota has
    // room; a short injury, or a league that counts its active players,
    // uses it up.
    void injured_with_team(std::span<const KEYED> injured, bool use_places)
    {
        for (const KEYED& e : injured) {
            const uint32_t s = e.slot;
            IDEAL_ROSTER_FACTS* fp = nullptr;
            PLAYER* p = slots.player_with_facts(s, &fp);
            IDEAL_ROSTER_FACTS& f = *fp;
            if (!free(p) || !p->injury_is_injured || p->free_agent)
                continue;
            const bool uses = use_places || p->injury_left < IDEAL_SHORT_INJURY_DAYS;
            int32_t* count = nullptr;
            if (f.pitcher) {
                if (starts(f, p))
                    count = starters < targets.starters ? &starters : nullptr;
                else
                    count = relievers < targets.relievers ? &relievers : nullptr;
            } else {
                const int32_t at = best(f, p);
                if (at >= 2 && at <= 9 && at_position[at] < targets.at_position[at])
                    count = &at_position[at];
                else if (designated < targets.designated_hitters)
                    count = &designated;
                else if (at < 7 && infield < targets.infield_bench)
                    count = &infield;
                else if (at >= 7 && outfield < targets.outfield_bench)
                    count = &outfield;
            }
            if (count && take(p, f, false) && uses)
                ++*count;
        }
    }

    // Asks for what a pass reads of the candidates after place i of the
    // order, up to CANDIDATES_AHEAD places on, that no pass asked for yet:
    // the lines of his record READS names. His answers are not asked for:
    // they lie in a small array that build after build reuses.
    template <const auto& READS>
    void ask_ahead(LAZY_ORDER& order, size_t i) const
    {
        order.ask_ahead(i, CANDIDATES_AHEAD, [&](uint32_t s) { prefetch_record_spans<READS>(slots.player(s)); });
    }

    void rotation(LAZY_ORDER& pool)
    {
        for (size_t i = 0; starters < targets.starters && pool.has(i); ++i) {
            const uint32_t s = pool[i];
            ask_ahead<STARTER_READS>(pool, i);
            IDEAL_ROSTER_FACTS* fp = nullptr;
            PLAYER* p = slots.player_with_facts(s, &fp);
            IDEAL_ROSTER_FACTS& f = *fp;
            if (free(p) && f.pitcher && starts(f, p) && take(p, f))
                ++starters;
            if (i == pitchers_from && (!free(p) || !f.pitcher))
                ++pitchers_from;
        }
        if (starters < targets.starters)
            targets.relievers += targets.starters - starters;
    }

    // The pitching order's entries before pitchers_from are all taken or
    // no pitchers, and stay so: the bullpen starts its walk of that order
    // behind them.
    size_t pitchers_from = 0;
    void bullpen(LAZY_ORDER& by_pitching, bool left_handed_reliever);

    // The overall order's entries before hitters_from are all taken or
    // pitchers, and stay so (a build only takes players): the bench pass,
    // which passes over both, starts behind them.
    size_t hitters_from = 0;
    void positions(LAZY_ORDER& pool);

    void designated_hitter(LAZY_ORDER& pool)
    {
        int32_t outfielders = 0;
        for (size_t i = 0; designated < targets.designated_hitters && pool.has(i); ++i) {
            const uint32_t s = pool[i];
            IDEAL_ROSTER_FACTS* fp = nullptr;
            PLAYER* p = slots.player_with_facts(s, &fp);
            IDEAL_ROSTER_FACTS& f = *fp;
            if (!free(p) || f.pitcher || !take(p, f))
                continue;
            ++designated;
            if (best(f, p) >= 7)
                ++outfielders;
        }
        if (outfielders == 1 && targets.outfield_bench > 0) {
            --targets.outfield_bench;
            ++targets.infield_bench;
        }
    }

    // A first baseman who plays fewer than two of second, third and short.
    static bool plays_only_first(IDEAL_ROSTER_FACTS& f, const PLAYER* p)
    {
        int32_t infield_spots = 0;
        for (int32_t position : {4, 5, 6})
            if (plays(f, p, position))
                ++infield_spots;
        return infield_spots < 2;
    }

    void bench(LAZY_ORDER& pool)
    {
        bool weak_first_baseman = false;
        // The last walk from hitters_from: nothing after it reads the start.
        for (size_t i = hitters_from;
             (infield < targets.infield_bench || outfield < targets.outfield_bench) && pool.has(i); ++i) {
            const uint32_t s = pool[i];
            IDEAL_ROSTER_FACTS* fp = nullptr;
            PLAYER* p = slots.player_with_facts(s, &fp);
            IDEAL_ROSTER_FACTS& f = *fp;
            if (!free(p) || f.pitcher)
                continue;
            const int32_t at = best(f, p);
            if (at >= 3 && at <= 6 && infield < targets.infield_bench) {
                const bool weak = at == 3 && plays_only_first(f, p);
                if (weak && weak_first_baseman)
                    continue;
                if (take(p, f)) {
                    ++infield;
                    weak_first_baseman = weak_first_baseman || weak;
                }
            } else if (at >= 7 && at <= 9 && outfield < targets.outfield_bench) {
                if (take(p, f))
                    ++outfield;
            }
        }
    }

    void fill(LAZY_ORDER& pool)
    {
        for (size_t i = 0; int32_t(roster->size()) < targets.size && pool.has(i); ++i) {
            const uint32_t s = pool[i];
            if (free(slots.player(s)))
                take(s, false);
        }
    }
};

}  // namespace

IDEAL_ROSTER_TARGETS ideal_roster_targets(const LEAGUE& league, bool designated_hitter)
{
    IDEAL_ROSTER_TARGETS t;
    for (int32_t position = 3; position <= 9; ++position)
        t.at_position[position] = 1;
    t.at_position[2] = CATCHERS;
    t.designated_hitters = designated_hitter ? 1 : 0;
    t.starters = league.rotation_size;
    t.relievers = designated_hitter ? league.relievers_dh : league.relievers_non_dh;
    const int32_t position_players = designated_hitter ? league.position_players_dh : league.position_players_non_dh;
    const int32_t bench = std::max(0, position_players - (designated_hitter ? 10 : 9));
    t.infield_bench = bench - bench / 2;
    t.outfield_bench = bench / 2;
    t.size = league.rules_active_roster_limit ? league.rules_active_roster_limit : IDEAL_DEFAULT_ROSTER;
    return t;
}

void sort_by_scouted(std::vector<PLAYER*>* players, SCOUTED_FIELD field)
{
    // The keys are read once into a reused buffer: the pools hold the whole
    // market, sorted several times a day for every club.
    struct KEYED {
        uint64_t key;
        PLAYER* player;
    };
    static std::vector<KEYED> keyed;
    keyed.clear();
    for (PLAYER* p : *players)
        keyed.push_back({scouted_key(p->scouted_values.*field, p->id), p});
    std::sort(keyed.begin(), keyed.end(), [](const KEYED& a, const KEYED& b) { return a.key > b.key; });
    for (size_t i = 0; i < keyed.size(); ++i)
        (*players)[i] = keyed[i].player;
}

IDEAL_ROSTER_ORDERS talent_roster_orders()
{
    IDEAL_ROSTER_ORDERS orders;
    orders.overall = &PLAYER_VALUES::talent_value;
    orders.pitching = &PLAYER_VALUES::pitching_value_talent;
    orders.offensive = &PLAYER_VALUES::offensive_value_talent;
    orders.left_handed_reliever = false;
    return orders;
}

namespace {

// How many players ahead of the keying walk their records are asked for:
// the pool is some hundreds of records spread over the heap, and keying
// one is a few instructions once his lines are in.
constexpr size_t KEYING_AHEAD = 16;

// The cache lines of his record the keying reads (or writes: the mark).
// The pool holds no null: the keying reads every record in it. The injury
// flag lies between the id and the mark.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr RECORD_SPAN KEYING_READS[] = {PLAYER_SPAN(id), PLAYER_SPAN(injury_is_injured),
                                        PLAYER_SPAN(ideal_roster_mark), PLAYER_SPAN(position),
                                        PLAYER_SPAN(scouted_values)};
#pragma GCC diagnostic pop
[[gnu::always_inline]] inline void prefetch_keying(const PLAYER* p)
{
    prefetch_record_spans<KEYING_READS>(p);
}

// Keys one player into the orders that hold him (the pitching orders keep to
// pitchers, the offensive one to the others, and only when a designated
// hitter is to be found) and tells whether he is injured.
struct KEYING {
    KEYED* by_overall;
    KEYED* by_pitching;
    KEYED* by_offensive;
    SCOUTED_FIELD overall_field;
    SCOUTED_FIELD pitching_field;
    SCOUTED_FIELD offensive_field;
    bool offensive;
    size_t overall = 0;
    size_t pitchers = 0;
    size_t others = 0;

    bool key(const PLAYER* p, uint32_t slot, IDEAL_ROSTER_FACTS* facts)
    {
        const PLAYER_VALUES& v = p->scouted_values;
        const int32_t id = p->id;
        const bool pitcher = p->position == 1;
        *facts = IDEAL_ROSTER_FACTS();
        facts->pitcher = pitcher;
        by_overall[overall++] = {scouted_key(v.*overall_field, id), slot};
        if (pitcher)
            by_pitching[pitchers++] = {scouted_key(v.*pitching_field, id), slot};
        else if (offensive)
            by_offensive[others++] = {scouted_key(v.*offensive_field, id), slot};
        return p->injury_is_injured != 0;
    }
};

// The injured pass looks at the injured alone, in the overall order: the
// others are skipped whatever their place in it.
void sort_injured(std::vector<KEYED>* injured)
{
    std::sort(injured->begin(), injured->end(), better);
}

// The orders every pass reads, keyed in one walk over the pool (taking a
// player changes no scouted value, so they serve every pass), with the
// marks cleared and the injured gathered in the same walk. The quick form
// keeps each order to the players its passes can take: the pitching orders
// to pitchers, the offensive one and the position and bench passes' order
// of hitters to the others (a position of 0 that the best-position lookup
// turns into 3 stays a non-pitcher). A pass over a
// kept-out player only skips him, and the one decision taken between
// players, the bullpen's turn to the order against left-handers, falls
// after a take; were it reached only past the last pitcher of the whole
// order, every pitcher would have been tried already and the later tries
// fail again (marks stay, the foreigner counts only grow). The plain form
// orders the whole pool by each value, fully sorted.
class ORDERS {
public:
    LAZY_ORDER overall;
    LAZY_ORDER hitters;  // the overall order's players who are no pitchers
    LAZY_ORDER pitching;
    LAZY_ORDER left_handers;
    LAZY_ORDER offensive;
    std::vector<KEYED> injured;  // the first injured_count of it
    size_t injured_count = 0;
    std::vector<IDEAL_ROSTER_FACTS> facts;
    uint32_t build = 0;  // the count of plain and quick builds
    std::vector<PASSED_HITTER> passed_hitters;  // the position walks', reused

    // Without a designated hitter to find, nothing reads the offensive
    // order: the quick form leaves it empty. Without gather, the quick form
    // gathers no first stretch (an order streamed with a market sorts the
    // pool's part whole).
    void fill(const std::vector<PLAYER*>& pool, const IDEAL_ROSTER_ORDERS& by, bool is_plain, bool offensive_read,
              bool gather = true)
    {
        const size_t n = pool.size();
        plain = is_plain;
        base = nullptr;
        market = nullptr;
        overall_field = by.overall;
        overall_keyed = plain;
        if (facts.size() < n)
            facts.resize(n);
        if (++build == 0) {
            // Counted round: no answer left may pass for this build's.
            for (IDEAL_ROSTER_FACTS& f : facts)
                f.build = 0;
            build = 1;
        }
        if (injured.size() < n)
            injured.resize(n);
        if (plain)
            key_everyone(pool, by);
        else if (offensive_read)
            key_by_role<true>(pool, by, gather);
        else
            key_by_role<false>(pool, by, gather);
        std::sort(injured.begin(), injured.begin() + std::ptrdiff_t(injured_count), better);
    }

    // The quick form's orders of the pool with the market's candidates
    // streamed into each: they take the slots after the pool's.
    void fill_with_market(const std::vector<PLAYER*>& pool, IDEAL_ROSTER_MARKET& from, bool offensive_read)
    {
        fill(pool, IDEAL_ROSTER_ORDERS(), false, offensive_read, false);
        market = &from;
        const auto first = uint32_t(pool.size());
        if (market_facts.size() < from.capacity())
            market_facts.resize(from.capacity());
        if (build == 1)
            for (IDEAL_ROSTER_FACTS& f : market_facts)
                f.build = 0;
        hitters.stream(from, IDEAL_ROSTER_MARKET::HITTERS_BY_OVERALL, first);
        pitching.stream(from, IDEAL_ROSTER_MARKET::PITCHERS_BY_PITCHING, first);
        if (offensive_read)
            offensive.stream(from, IDEAL_ROSTER_MARKET::HITTERS_BY_OFFENSIVE, first);
    }
    std::vector<IDEAL_ROSTER_FACTS> market_facts;

    // The base's orders with the added players keyed and merged in, their
    // marks and the base's cleared.
    void fill_on(IDEAL_ROSTER_BASE& kept, const std::vector<PLAYER*>& added)
    {
        const size_t n = kept.players.size();
        const size_t k = added.size();
        plain = false;
        base = &kept;
        market = nullptr;
        facts.resize(k);
        added_overall.resize(k);
        added_pitching.resize(k);
        added_offensive.resize(k);
        KEYING keying{added_overall.data(), added_pitching.data(), added_offensive.data(),
                      &PLAYER_VALUES::overall_value, &PLAYER_VALUES::pitching_value,
                      &PLAYER_VALUES::offensive_value, kept.designated_hitter};
        added_injured.clear();
        for (size_t i = 0; i < k; ++i) {
            PLAYER* const p = added[i];
            if (keying.key(p, uint32_t(n + i), &facts[i]))
                added_injured.push_back({scouted_key(p->scouted_values.overall_value, p->id), uint32_t(n + i)});
        }
        for (PLAYER* p : kept.players)
            p->ideal_roster_mark = 0;
        for (PLAYER* p : added)
            p->ideal_roster_mark = 0;
        added_pitching.resize(keying.pitchers);
        added_offensive.resize(keying.others);
        for (std::vector<KEYED>* order : {&added_overall, &added_pitching, &added_offensive, &added_injured})
            std::sort(order->begin(), order->end(), better);
        added_hitters.clear();
        for (const KEYED& e : added_overall)
            if (!facts[e.slot - n].pitcher)
                added_hitters.push_back(e);
        overall_keyed = false;
        hitters.merge(kept.hitters, added_hitters.data(), added_hitters.size());
        pitching.merge(kept.pitching, added_pitching.data(), added_pitching.size());
        offensive.merge(kept.offensive, added_offensive.data(), added_offensive.size());
        injured_count = kept.injured.size() + added_injured.size();
        if (injured.size() < injured_count)
            injured.resize(injured_count);
        std::merge(kept.injured.begin(), kept.injured.end(), added_injured.begin(), added_injured.end(),
                   injured.begin(), better);
    }

    // The order the position and bench passes walk: they pass over
    // pitchers, so the quick form gives them the others alone, in the same
    // order; the plain form the whole overall order.
    LAZY_ORDER& order_of_hitters() { return plain ? overall : hitters; }

    // The whole overall order, which only the last pass reads, and that only
    // when the others left room: the quick form keys the pitchers' places
    // in it the first time it is asked for (his record stands while a
    // roster is built).
    LAZY_ORDER& whole_overall(const SLOTS& slots)
    {
        if (overall_keyed)
            return overall;
        overall_keyed = true;
        if (base) {
            // A kept base sorts its whole overall order the first time a
            // roster on it asks for it.
            if (!base->overall_sorted) {
                std::sort(base->overall.begin(), base->overall.end(), better);
                base->overall_sorted = true;
            }
            overall.merge(base->overall, added_overall.data(), added_overall.size());
            return overall;
        }
        if (market) {
            // The pool's players by their overall keys (the pitchers' keyed
            // now), the market's streamed in.
            const std::vector<KEYED>& others = hitters.own_entries();
            const std::vector<KEYED>& pitchers = pitching.own_entries();
            KEYED* out = overall.start(others.size() + pitchers.size());
            std::copy(others.begin(), others.end(), out);
            for (size_t k = 0; k < pitchers.size(); ++k) {
                const PLAYER* q = slots.player(pitchers[k].slot);
                out[others.size() + k] = {scouted_key(q->scouted_values.*overall_field, q->id), pitchers[k].slot};
            }
            overall.filled(others.size() + pitchers.size());
            overall.stream(*market, IDEAL_ROSTER_MARKET::BY_OVERALL, uint32_t(slots.base_count));
            return overall;
        }
        const size_t others = hitters.size();
        const size_t pitchers = pitching.size();
        KEYED* out = overall.start(others + pitchers);
        std::copy(hitters.begin(), hitters.begin() + others, out);
        const KEYED* in = pitching.begin();
        for (size_t k = 0; k < pitchers; ++k) {
            const PLAYER* q = slots.player(in[k].slot);
            out[others + k] = {scouted_key(q->scouted_values.*overall_field, q->id), in[k].slot};
        }
        overall.filled(others + pitchers);
        return overall;
    }

    // The order against left-handers of the pitching order's players, keyed
    // only when the bullpen turns to it.
    LAZY_ORDER& key_left_handers(const SLOTS& slots)
    {
        if (base) {
            if (!base->left_handers_sorted) {
                std::sort(base->left_handers.begin(), base->left_handers.end(), better);
                base->left_handers_sorted = true;
            }
            added_left_handers.clear();
            for (const KEYED& e : added_pitching) {
                const PLAYER* q = slots.player(e.slot);
                added_left_handers.push_back({scouted_key(q->scouted_values.pitching_value_vsl, q->id), e.slot});
            }
            std::sort(added_left_handers.begin(), added_left_handers.end(), better);
            left_handers.merge(base->left_handers, added_left_handers.data(), added_left_handers.size());
            return left_handers;
        }
        if (market) {
            const std::vector<KEYED>& pitchers = pitching.own_entries();
            KEYED* out = left_handers.start(pitchers.size());
            for (size_t k = 0; k < pitchers.size(); ++k) {
                const PLAYER* q = slots.player(pitchers[k].slot);
                out[k] = {scouted_key(q->scouted_values.pitching_value_vsl, q->id), pitchers[k].slot};
            }
            left_handers.filled(pitchers.size());
            left_handers.stream(*market, IDEAL_ROSTER_MARKET::PITCHERS_AGAINST_LEFT, uint32_t(slots.base_count));
            return left_handers;
        }
        const size_t n = pitching.size();
        KEYED* out = left_handers.start(n);
        const KEYED* in = pitching.begin();
        for (size_t k = 0; k < n; ++k) {
            const PLAYER* q = slots.player(in[k].slot);
            out[k] = {scouted_key(q->scouted_values.pitching_value_vsl, q->id), in[k].slot};
        }
        left_handers.filled(n);
        if (plain)
            left_handers.sort_all();
        return left_handers;
    }

private:
    // The plain form: everyone in every order, each fully sorted.
    void key_everyone(const std::vector<PLAYER*>& pool, const IDEAL_ROSTER_ORDERS& by)
    {
        const size_t n = pool.size();
        KEYED* const by_overall = overall.start(n);
        KEYED* const by_pitching = pitching.start(n);
        KEYED* const by_offensive = offensive.start(n);
        injured_count = 0;
        for (size_t i = 0; i < n; ++i) {
            PLAYER* const p = pool[i];
            const PLAYER_VALUES& v = p->scouted_values;
            const auto slot = uint32_t(i);
            by_overall[i] = {scouted_key(v.*by.overall, p->id), slot};
            by_pitching[i] = {scouted_key(v.*by.pitching, p->id), slot};
            by_offensive[i] = {scouted_key(v.*by.offensive, p->id), slot};
            if (p->injury_is_injured)
                injured[injured_count++] = by_overall[i];
            p->ideal_roster_mark = 0;
        }
        for (LAZY_ORDER* order : {&overall, &pitching, &offensive}) {
            order->filled(n);
            order->sort_all();
        }
    }

    // The quick form: a pitcher goes in the pitching order (and by his
    // overall key among the injured when he is hurt), anyone else in the
    // hitters order, and in the offensive one too only with a designated
    // hitter, the one pass that reads it. The first stretch of each order is
    // gathered as he is keyed (his record's lines are in then, and his keys
    // at hand), not in a walk over the keys after. Locals only in the walk:
    // the marks are bytes, and a byte written may alias anything the
    // compiler would otherwise keep in registers.
    template <bool OFFENSIVE>
    void key_by_role(const std::vector<PLAYER*>& pool, const IDEAL_ROSTER_ORDERS& by, bool gather)
    {
        const size_t n = pool.size();
        PLAYER* const* const players = pool.data();
        KEYED* const by_hitters = hitters.start(n);
        KEYED* const by_pitching = pitching.start(n);
        KEYED* const by_offensive = offensive.start(n);
        KEYED* const hurt = injured.data();
        const SCOUTED_FIELD overall_field_of = by.overall;
        const SCOUTED_FIELD pitching_field = by.pitching;
        const SCOUTED_FIELD offensive_field = by.offensive;
        // A bar no key beats admits nobody.
        const BEST_SO_FAR best = {gather ? 0 : UINT64_MAX, 0};
        BEST_SO_FAR best_hitters = best, best_pitching = best, best_offensive = best;
        // Where each order's next entry goes: a pointer that steps on, where
        // an index would be turned into an address for every entry.
        KEYED* pitcher_at = by_pitching;
        KEYED* hitter_at = by_hitters;
        KEYED* offensive_at = by_offensive;
        KEYED* hurt_at = hurt;
        // Each player is keyed by the one order of his role the passes walk
        // (a pitcher's overall key only when he is injured); the walk reads
        // ahead of itself but for its last stretch: split in two, so that no
        // entry asks whether there is a record to read ahead. The bar lies
        // below every key until an order's room is full twice over, which
        // the first 2 * FIRST_STRETCH players can at most just do: theirs
        // are not held against it.
        const auto key_one = [&](size_t i, auto gathering) __attribute__((always_inline)) {
            constexpr bool GATHERING = decltype(gathering)::value;
            PLAYER* const p = players[i];
            const PLAYER_VALUES& v = p->scouted_values;
            const int32_t id = p->id;
            const auto slot = uint32_t(i);
            if (p->position == 1) {
                const uint64_t key = scouted_key(v.*pitching_field, id);
                *pitcher_at = {key, slot};
                if (GATHERING && key > best_pitching.bar) [[unlikely]]
                    best_pitching.admit(by_pitching, size_t(pitcher_at - by_pitching));
                ++pitcher_at;
                if (p->injury_is_injured) [[unlikely]]
                    *hurt_at++ = {scouted_key(v.*overall_field_of, id), slot};
            } else {
                const uint64_t overall_key = scouted_key(v.*overall_field_of, id);
                *hitter_at = {overall_key, slot};
                if (GATHERING && overall_key > best_hitters.bar) [[unlikely]]
                    best_hitters.admit(by_hitters, size_t(hitter_at - by_hitters));
                ++hitter_at;
                if constexpr (OFFENSIVE) {
                    const uint64_t key = scouted_key(v.*offensive_field, id);
                    *offensive_at = {key, slot};
                    if (GATHERING && key > best_offensive.bar) [[unlikely]]
                        best_offensive.admit(by_offensive, size_t(offensive_at - by_offensive));
                    ++offensive_at;
                }
                if (p->injury_is_injured) [[unlikely]]
                    *hurt_at++ = {overall_key, slot};
            }
            p->ideal_roster_mark = 0;
        };
        const size_t read_ahead_end = n > KEYING_AHEAD ? n - KEYING_AHEAD : 0;
        size_t i = 0;
        // Keys the players up to end, asking ahead while the look-ahead lies
        // inside the pool and without it for the last few.
        const auto key_up_to = [&](size_t end, auto gathering) {
            for (; i < std::min(end, read_ahead_end); ++i) {
                prefetch_keying(players[i + KEYING_AHEAD]);
                key_one(i, gathering);
            }
            for (; i < end; ++i)
                key_one(i, gathering);
        };
        const auto pitchers = [&] { return size_t(pitcher_at - by_pitching); };
        const auto others = [&] { return size_t(hitter_at - by_hitters); };
        if (gather) {
            key_up_to(std::min(n, 2 * FIRST_STRETCH), std::false_type());
            best_pitching.admitted_in_place(by_pitching, pitchers());
            best_hitters.admitted_in_place(by_hitters, others());
            if constexpr (OFFENSIVE)
                best_offensive.admitted_in_place(by_offensive, others());
        }
        key_up_to(n, std::true_type());
        hitters.filled(others(), best_hitters);
        pitching.filled(pitchers(), best_pitching);
        if constexpr (OFFENSIVE)
            offensive.filled(others(), best_offensive);
        else
            offensive.filled(0);
        injured_count = size_t(hurt_at - hurt);
    }

    bool plain = false;
    IDEAL_ROSTER_BASE* base = nullptr;
    IDEAL_ROSTER_MARKET* market = nullptr;
    SCOUTED_FIELD overall_field = &PLAYER_VALUES::overall_value;
    bool overall_keyed = false;  // the whole overall order is keyed (or merged)
    std::vector<KEYED> added_overall, added_hitters, added_pitching, added_offensive, added_injured,
        added_left_handers;
};

void BUILDER::bullpen(LAZY_ORDER& by_pitching, bool left_handed_reliever)
{
    bool resorted = !left_handed_reliever;
    LAZY_ORDER* order = &by_pitching;
    // The walk passes over the entries before pitchers_from without a
    // change, so the turn to the order against left-handers, unless it
    // comes at once, comes no sooner than the first entry after them.
    const bool turn_at_once = !resorted && !lefty_taken && relievers == targets.relievers - 1;
    for (size_t i = turn_at_once ? 0 : pitchers_from; relievers < targets.relievers && order->has(i); ++i) {
        if (!resorted && !lefty_taken && relievers == targets.relievers - 1) {
            // The last place goes to the best arm against left-handers
            // when nobody left-handed was taken.
            resorted = true;
            order = &orders->key_left_handers(slots);
            i = 0;
        }
        const uint32_t s = (*order)[i];
        ask_ahead<CANDIDATE_READS>(*order, i);
        IDEAL_ROSTER_FACTS* f = nullptr;
        PLAYER* p = slots.player_with_facts(s, &f);
        if (free(p) && f->pitcher && take(p, *f))
            ++relievers;
    }
}

// Every position walks the order from its start for a fitting free hitter,
// and most of those it reads were read by an earlier position's walk and
// left free: those are kept in order as the walks pass them, and a walk
// reads them again from that list before it goes on in the order where the
// walks before it stopped. Between the kept ones the order holds only
// players taken or pitchers, which every walk passes over, so each walk
// asks the same players the same questions in the same order as a walk of
// the order itself would. The walks keep their room in a local: the calls
// they make to rate a player may write anything the compiler cannot see,
// so a member would be read again at every entry.
void BUILDER::positions(LAZY_ORDER& pool)
{
    std::vector<PASSED_HITTER>& passed = orders->passed_hitters;
    passed.clear();
    size_t next = hitters_from;  // the first place no walk has read
    for (int32_t position = 2; position <= 9; ++position) {
        int32_t room = targets.at_position[position] - at_position[position];
        // Taking a player writes the roster, which the compiler cannot tell
        // from the list: its bounds are held in locals.
        const PASSED_HITTER* const passed_end = passed.data() + passed.size();
        for (const PASSED_HITTER* e = passed.data(); room > 0 && e != passed_end; ++e) {
            PLAYER* p = e->player;
            IDEAL_ROSTER_FACTS& f = *e->facts;
            if (free(p) && (best(f, p) == position || plays(f, p, position)) && take(p, f)) {
                ++at_position[position];
                --room;
            }
        }
        for (; room > 0 && pool.has(next); ++next) {
            const uint32_t s = pool[next];
            ask_ahead<FIELDING_READS>(pool, next);
            IDEAL_ROSTER_FACTS* fp = nullptr;
            PLAYER* p = slots.player_with_facts(s, &fp);
            IDEAL_ROSTER_FACTS& f = *fp;
            if (!free(p) || f.pitcher)
                continue;
            if ((best(f, p) == position || plays(f, p, position)) && take(p, f)) {
                ++at_position[position];
                --room;
            } else {
                passed.push_back({p, fp, next});
            }
        }
    }
    hitters_from = next;
    for (const PASSED_HITTER& e : passed)
        if (free(e.player)) {
            hitters_from = e.at;
            break;
        }
}

BUILDER make_builder(const TEAM& team, const LEAGUE& league, bool designated_hitter, std::vector<PLAYER*>* roster,
                     const IDEAL_ROSTER_OPTIONS& options)
{
    roster->clear();
    BUILDER b{team, league, ideal_roster_targets(league, designated_hitter), roster, SLOTS()};
    // As the room test reads the league's limit.
    b.foreigners_limited = league.rules_foreigner_limit != 0;
    if (options.size > 0)
        b.targets.size = options.size;
    b.targets.starters = std::max(0, b.targets.starters + options.starter_change);
    b.targets.relievers = std::max(0, b.targets.relievers + options.reliever_change);
    return b;
}

void run_passes(BUILDER& b, ORDERS& orders, const IDEAL_ROSTER_OPTIONS& options)
{
    b.orders = &orders;
    const std::span<const KEYED> injured(orders.injured.data(), orders.injured_count);
    if (options.injured_with_team)
        b.injured_with_team(injured, options.injured_use_places);
    else
        b.injured_actives(injured);
    b.rotation(orders.pitching);
    b.bullpen(orders.pitching, options.orders.left_handed_reliever);
    b.positions(orders.order_of_hitters());
    b.designated_hitter(orders.offensive);
    b.bench(orders.order_of_hitters());
    if (int32_t(b.roster->size()) < b.targets.size)
        b.fill(orders.whole_overall(b.slots));
}

// Reused between calls: the computer builds rosters every day.
ORDERS& reused_orders()
{
    static ORDERS orders;
    return orders;
}

void build(const std::vector<PLAYER*>& pool, const TEAM& team, const LEAGUE& league, bool designated_hitter,
           std::vector<PLAYER*>* roster, const IDEAL_ROSTER_OPTIONS& options, bool plain)
{
    BUILDER b = make_builder(team, league, designated_hitter, roster, options);
    ORDERS& orders = reused_orders();
    orders.fill(pool, options.orders, plain, designated_hitter);
    b.slots.base = pool.data();
    b.slots.base_facts = orders.facts.data();
    b.slots.base_count = pool.size();
    b.slots.build = orders.build;
    run_passes(b, orders, options);
}

}  // namespace

void build_ideal_roster(const std::vector<PLAYER*>& pool, const TEAM& team, const LEAGUE& league,
                        bool designated_hitter, std::vector<PLAYER*>* roster, const IDEAL_ROSTER_OPTIONS& options)
{
    build(pool, team, league, designated_hitter, roster, options, false);
}

void build_ideal_roster_with_market(const std::vector<PLAYER*>& pool, IDEAL_ROSTER_MARKET& market, const TEAM& team,
                                    const LEAGUE& league, bool designated_hitter, std::vector<PLAYER*>* roster,
                                    const IDEAL_ROSTER_OPTIONS& options,
                                    const std::vector<IDEAL_ROSTER_STARTER>* graded)
{
    BUILDER b = make_builder(team, league, designated_hitter, roster, options);
    if (graded) {
        b.graded = graded->data();
        b.graded_count = graded->size();
    }
    ORDERS& orders = reused_orders();
    orders.fill_with_market(pool, market, designated_hitter);
    b.slots.base = pool.data();
    b.slots.base_facts = orders.facts.data();
    b.slots.base_count = pool.size();
    b.slots.build = orders.build;
    b.slots.added = market.candidates();
    b.slots.added_facts = orders.market_facts.data();
    b.slots.added_build = orders.build;
    run_passes(b, orders, options);
}

void build_ideal_roster_plainly(const std::vector<PLAYER*>& pool, const TEAM& team, const LEAGUE& league,
                                bool designated_hitter, std::vector<PLAYER*>* roster,
                                const IDEAL_ROSTER_OPTIONS& options)
{
    build(pool, team, league, designated_hitter, roster, options, true);
}

bool IDEAL_ROSTER_BASE::holds(const PLAYER* p) const
{
    return std::binary_search(members.begin(), members.end(), p, std::less<const PLAYER*>());
}

void keep_ideal_roster_base(const std::vector<PLAYER*>& pool, const TEAM& team, const LEAGUE& league,
                            bool designated_hitter, IDEAL_ROSTER_BASE* base)
{
    const size_t n = pool.size();
    base->known = false;
    base->team = &team;
    base->league = &league;
    base->designated_hitter = designated_hitter;
    base->players = pool;
    base->members = pool;
    std::sort(base->members.begin(), base->members.end(), std::less<const PLAYER*>());
    base->facts.resize(n);
    base->overall.resize(n);
    base->pitching.resize(n);
    base->offensive.resize(n);
    const IDEAL_ROSTER_ORDERS by;
    KEYING keying{base->overall.data(), base->pitching.data(), base->offensive.data(), by.overall, by.pitching,
                  by.offensive, designated_hitter};
    base->injured.clear();
    base->left_handers.clear();
    for (size_t i = 0; i < n; ++i) {
        const PLAYER* p = pool[i];
        const PLAYER_VALUES& v = p->scouted_values;
        if (keying.key(p, uint32_t(i), &base->facts[i]))
            base->injured.push_back({scouted_key(v.overall_value, p->id), uint32_t(i)});
        if (base->facts[i].pitcher)
            base->left_handers.push_back({scouted_key(v.pitching_value_vsl, p->id), uint32_t(i)});
    }
    base->pitching.resize(keying.pitchers);
    base->offensive.resize(keying.others);
    base->hitters.clear();
    for (const KEYED& e : base->overall)
        if (!base->facts[e.slot].pitcher)
            base->hitters.push_back(e);
    for (std::vector<KEYED>* order : {&base->hitters, &base->pitching, &base->offensive})
        std::sort(order->begin(), order->end(), better);
    // The whole overall order is sorted only if a roster on the base fills
    // its last places from it.
    base->overall_sorted = false;
    sort_injured(&base->injured);
    // Sorted only if a bullpen turns to it.
    base->left_handers_sorted = false;
    base->known = true;
}

void build_ideal_roster_on(IDEAL_ROSTER_BASE& base, const std::vector<PLAYER*>& added, std::vector<PLAYER*>* roster)
{
    const IDEAL_ROSTER_OPTIONS options;
    BUILDER b = make_builder(*base.team, *base.league, base.designated_hitter, roster, options);
    ORDERS& orders = reused_orders();
    orders.fill_on(base, added);
    b.slots.base = base.players.data();
    b.slots.base_facts = base.facts.data();
    b.slots.base_count = base.players.size();
    b.slots.added = added.data();
    b.slots.added_facts = orders.facts.data();
    run_passes(b, orders, options);
}

namespace {

static_assert(offsetof(PLAYER_VALUES, offensive_value_vsr) - offsetof(PLAYER_VALUES, offensive_value) == 6 &&
                  offsetof(PLAYER_VALUES, pitching_value_vsr) - offsetof(PLAYER_VALUES, pitching_value) == 6 &&
                  offsetof(PLAYER_VALUES, pitching_value_vsl) - offsetof(PLAYER_VALUES, pitching_value) == 4,
              "each block of four values lies together");

// How many players make a round of the check of a sheet, which asks for the
// lines of one round's players while it compares those of the round before;
// and the lines it reads: his id, his position and the values up to the
// overall one.
constexpr size_t SHEET_CHECK_ROUND = 4;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr RECORD_SPAN SHEET_CHECK_READS[] = {PLAYER_SPAN(id), PLAYER_SPAN(position),
                                             PLAYER_SPAN(values.offensive_value),
                                             PLAYER_SPAN(values.pitching_value_vsr),
                                             PLAYER_SPAN(values.overall_value)};
#pragma GCC diagnostic pop

// Whether a position is the pitcher's, 1 or 0, by position: the check puts
// it together for every player of a list of hundreds, and a look-up is
// fewer steps than the test.
constexpr auto PITCHER_BY_POSITION = [] {
    std::array<int16_t, 256> pitcher{};
    pitcher[1] = 1;
    return pitcher;
}();
static_assert(sizeof(PLAYER::position) == 1, "a position is a byte");

#if defined(__SSE2__)
// His kept record's two halves as loaded from his record: the two blocks of
// values, then his id, overall value and whether he pitches, put together
// as the record lays them out (the rest 0).
struct SEEN_HALVES {
    __m128i blocks;
    __m128i rest;
};
[[gnu::always_inline]] inline SEEN_HALVES seen_halves(const PLAYER& p)
{
    static_assert(offsetof(PLAYER_VALUES, offensive_value) == 0 && offsetof(PLAYER_VALUES, pitching_value) == 8 &&
                      offsetof(IDEAL_ROSTER_SHEET::SEEN, offensive_block) == 0 &&
                      offsetof(IDEAL_ROSTER_SHEET::SEEN, pitching_block) == 8,
                  "the two blocks lead both records");
    static_assert(sizeof(IDEAL_ROSTER_SHEET::SEEN) == 32 && offsetof(IDEAL_ROSTER_SHEET::SEEN, id) == 16 &&
                      offsetof(IDEAL_ROSTER_SHEET::SEEN, overall) == 20 &&
                      offsetof(IDEAL_ROSTER_SHEET::SEEN, pitcher) == 24,
                  "the second half as it is put together");
    const __m128i blocks = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&p.values));
    __m128i rest = _mm_cvtsi32_si128(p.id);
    rest = _mm_insert_epi16(rest, p.values.overall_value, 2);
    rest = _mm_insert_epi16(rest, PITCHER_BY_POSITION[p.position], 4);
    return {blocks, rest};
}
#endif

// What the sheet keeps of him.
IDEAL_ROSTER_SHEET::SEEN seen_of(const PLAYER& p)
{
    IDEAL_ROSTER_SHEET::SEEN f;
#if defined(__SSE2__)
    const SEEN_HALVES h = seen_halves(p);
    _mm_store_si128(reinterpret_cast<__m128i*>(&f), h.blocks);
    _mm_store_si128(reinterpret_cast<__m128i*>(&f) + 1, h.rest);
#else
    std::memcpy(&f.offensive_block, &p.values.offensive_value, sizeof f.offensive_block);
    std::memcpy(&f.pitching_block, &p.values.pitching_value, sizeof f.pitching_block);
    f.id = p.id;
    f.overall = p.values.overall_value;
    f.pitcher = p.position == 1 ? 1 : 0;
#endif
    return f;
}

// Every key of a value of 0 or more is at least this.
constexpr uint64_t LOWEST_KEY_OF_NO_NEGATIVE_VALUE = uint64_t(0x8000'0000u) << 32;

}  // namespace

bool IDEAL_ROSTER_SHEET::stands(const PTRARRAY& list) const
{
    return lists_same(list) && players_stand();
}

bool IDEAL_ROSTER_SHEET::still_stands(const PTRARRAY& list)
{
    return lists_same(list) && players_still_stand();
}

bool IDEAL_ROSTER_SHEET::players_still_stand()
{
    const uint64_t changes = SHEET_READS::changes();
    if (reads_seen == changes)
        return true;
    if (!players_stand())
        return false;
    reads_seen = changes;
    return true;
}

bool IDEAL_ROSTER_SHEET::lists_same(const PTRARRAY& list) const
{
    const size_t n = listed.size();
    if (size_t(std::max(list.count, 0)) != n)
        return false;
    // The same players in the same places (gaps too) is told by their
    // addresses in one compare of the two lists, so that the walk of the
    // values below visits each player once, none of them a gap.
    static_assert(sizeof(*list.data) == sizeof(const PLAYER*), "a listed address is a player's");
    return n == 0 || std::memcmp(list.data, listed.data(), n * sizeof(const PLAYER*)) == 0;
}

bool IDEAL_ROSTER_SHEET::players_stand() const
{
    // Almost every check finds the sheet standing: the differences are
    // gathered and asked once at the end, where a branch a field cost a good
    // part of a player's instructions. Each half of his kept record is
    // compared in one step: the two blocks of values as loaded from his
    // record, then his id, overall value and whether he pitches, put
    // together as the half lays them out (seen_halves).
    const size_t m = players.size();
    const PLAYER* const* const ps = players.data();
    const SEEN* const was = seen.data();
#if defined(__SSE2__)
    __m128i differ = _mm_setzero_si128();
    const auto gather = [&](const PLAYER& p, size_t s) __attribute__((always_inline)) {
        const auto* w = reinterpret_cast<const __m128i*>(&was[s]);
        const SEEN_HALVES now = seen_halves(p);
        differ = _mm_or_si128(differ, _mm_or_si128(_mm_xor_si128(now.blocks, _mm_load_si128(w)),
                                                   _mm_xor_si128(now.rest, _mm_load_si128(w + 1))));
    };
    // A round of players held by address while the next round's lines are
    // asked for: each address is loaded once, for the asking, and compared
    // a round later. Two rounds a turn, so that the two held rounds trade
    // places without a move; with no branch a player, the walk's own steps
    // are a good part of a player's few instructions. Written out player
    // by player, so that the held addresses stay in registers.
    static_assert(SHEET_CHECK_ROUND == 4, "a round is written out for four players");
    struct HELD {
        const PLAYER *a, *b, *c, *d;
    };
    const auto ask_for = [&](size_t from) __attribute__((always_inline)) {
        const HELD h{ps[from], ps[from + 1], ps[from + 2], ps[from + 3]};
        prefetch_record_spans<SHEET_CHECK_READS>(h.a);
        prefetch_record_spans<SHEET_CHECK_READS>(h.b);
        prefetch_record_spans<SHEET_CHECK_READS>(h.c);
        prefetch_record_spans<SHEET_CHECK_READS>(h.d);
        return h;
    };
    const auto compare = [&](const HELD& h, size_t from) __attribute__((always_inline)) {
        gather(*h.a, from);
        gather(*h.b, from + 1);
        gather(*h.c, from + 2);
        gather(*h.d, from + 3);
    };
    constexpr size_t ROUND = SHEET_CHECK_ROUND;
    size_t s = 0;
    if (m >= 3 * ROUND) {
        HELD first = ask_for(0);
        // Each turn compares the rounds at s and s + ROUND and asks for the
        // one after them; the last round asked for is compared by the tail.
        for (; s + 3 * ROUND <= m; s += 2 * ROUND) {
            const HELD second = ask_for(s + ROUND);
            compare(first, s);
            first = ask_for(s + 2 * ROUND);
            compare(second, s + ROUND);
        }
    }
    for (; s < m; ++s)
        gather(*ps[s], s);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(differ, _mm_setzero_si128())) == 0xFFFF;
#else
    // Without the vector steps: the same fields, his record put together
    // as the sheet keeps it and compared whole.
    bool same = true;
    for (size_t s = 0; s < m; ++s) {
        const SEEN now = seen_of(*ps[s]);
        same &= std::memcmp(&now, &was[s], sizeof now) == 0;
    }
    return same;
#endif
}

namespace {

constexpr uint32_t NO_SLOT = UINT32_MAX;

// The sheet's players by address, each with his slot: a list of hundreds is
// told apart in one walk, where sorting the addresses took most of a make.
// A make's cells are told from those of the makes before by its stamp, so
// the table is not cleared for each make; it grows for a longer list and
// serves a shorter one as it is.
class ADDRESS_TABLE {
public:
    void reset(size_t n)
    {
        size_t size = std::max<size_t>(cells.size(), 16);
        while (size < 2 * n)
            size *= 2;
        if (size != cells.size() || stamp == UINT32_MAX) {
            cells.assign(size, CELL());
            bits = std::countr_zero(size);
            stamp = 0;
        }
        ++stamp;
    }
    // His slot, added as `slot` the first time he is looked up.
    uint32_t slot_of(const PLAYER* p, uint32_t slot)
    {
        CELL& c = cell(p);
        if (c.stamp != stamp)
            c = {p, slot, stamp};
        return c.slot;
    }
    uint32_t find(const PLAYER* p)
    {
        const CELL& c = cell(p);
        return c.stamp == stamp ? c.slot : NO_SLOT;
    }

private:
    struct CELL {
        const PLAYER* player = nullptr;
        uint32_t slot = NO_SLOT;
        uint32_t stamp = 0;  // of the make that added him; no make's is 0
    };
    CELL& cell(const PLAYER* p)
    {
        const size_t mask = cells.size() - 1;
        size_t at = size_t((uint64_t(reinterpret_cast<uintptr_t>(p)) * 0x9E37'79B9'7F4A'7C15u) >> (64 - bits));
        while (cells[at].stamp == stamp && cells[at].player != p)
            at = (at + 1) & mask;
        return cells[at];
    }
    std::vector<CELL> cells;
    int bits = 4;
    uint32_t stamp = 0;
};

// Whether two kept records are the same, compared whole: a make asks it of
// each of a list of hundreds.
bool same_seen(const IDEAL_ROSTER_SHEET::SEEN& a, const IDEAL_ROSTER_SHEET::SEEN& b)
{
#if defined(__SSE2__)
    const auto* x = reinterpret_cast<const __m128i*>(&a);
    const auto* y = reinterpret_cast<const __m128i*>(&b);
    const __m128i same = _mm_and_si128(_mm_cmpeq_epi8(_mm_load_si128(x), _mm_load_si128(y)),
                                       _mm_cmpeq_epi8(_mm_load_si128(x + 1), _mm_load_si128(y + 1)));
    return _mm_movemask_epi8(same) == 0xFFFF;
#else
    return std::memcmp(&a, &b, sizeof a) == 0;
#endif
}

// His key in the order, 0 (which no key is) when the order leaves him out.
// His key in each order of a sheet (0: not in that order).
void sheet_keys(const PLAYER* p, uint64_t (&key)[IDEAL_ROSTER_MARKET::ORDER_COUNT])
{
    const PLAYER_VALUES& v = p->values;
    const int32_t id = p->id;
    const bool pitcher = p->position == 1;
    const uint64_t overall = scouted_key(v.overall_value, id);
    key[IDEAL_ROSTER_MARKET::BY_OVERALL] = overall;
    key[IDEAL_ROSTER_MARKET::PITCHERS_BY_PITCHING] = pitcher ? scouted_key(v.pitching_value, id) : 0;
    key[IDEAL_ROSTER_MARKET::PITCHERS_AGAINST_LEFT] = pitcher ? scouted_key(v.pitching_value_vsl, id) : 0;
    key[IDEAL_ROSTER_MARKET::HITTERS_BY_OVERALL] = pitcher ? 0 : overall;
    key[IDEAL_ROSTER_MARKET::HITTERS_BY_OFFENSIVE] = pitcher ? 0 : scouted_key(v.offensive_value, id);
}

bool keys_unique(const std::vector<IDEAL_ROSTER_KEYED>& order)
{
    for (size_t k = 1; k < order.size(); ++k)
        if (order[k].key == order[k - 1].key)
            return false;
    return true;
}

}  // namespace

// A sheet is mostly made again for a list that lost or gained a few players
// or saw a few values change: each order keeps the entries of its last make
// whose players stand with all they were keyed by (in their order,
// renumbered) and merges in the others, sorted. With every key unique that
// is the one sorted order; should two keys tie, the order is sorted afresh
// as a first make sorts it. Only the few players merged in are keyed: one
// who stands is told by his kept record, which holds all his keys read.
void IDEAL_ROSTER_SHEET::make(const PTRARRAY& list)
{
    const auto n = size_t(std::max(list.count, 0));
    listed.resize(n);
    static std::vector<PLAYER*> before;
    static std::vector<SEEN> seen_before;
    before.swap(players);
    seen_before.swap(seen);
    players.resize(n);
    seen.resize(n);
    // A player listed twice joins a pool once, at his first place.
    static ADDRESS_TABLE slots;
    slots.reset(n);
    size_t m = 0;
    // Held apart from the vectors, whose places the writes of addresses
    // might otherwise be taken to move.
    void* const* const from = list.data;
    const PLAYER** const listed_at = listed.data();
    PLAYER** const player_at = players.data();
    SEEN* const seen_at = seen.data();
    for (size_t i = 0; i < n; ++i) {
        auto* p = static_cast<PLAYER*>(from[i]);
        listed_at[i] = p;
        if (!p || slots.slot_of(p, uint32_t(m)) != m)
            continue;
        player_at[m] = p;
        seen_at[m] = seen_of(*p);
        ++m;
    }
    players.resize(m);
    seen.resize(m);
    // Each player of the last make at his slot now, when he stands as he
    // was keyed (NO_SLOT when not); stands[s]: the player at slot s does.
    static std::vector<uint32_t> slot_now;  // by slot of the last make
    static std::vector<uint8_t> stands;     // by slot
    slot_now.resize(before.size());
    stands.assign(m, 0);
    // Held apart from the vectors, whose places a write of a byte might
    // otherwise be taken to move: each is read once, not once a player.
    const size_t made_before = before.size();
    PLAYER* const* const was_at = before.data();
    const SEEN* const seen_now = seen.data();
    const SEEN* const seen_then = seen_before.data();
    uint8_t* const standing = stands.data();
    uint32_t* const now_of = slot_now.data();
    for (size_t s = 0; s < made_before; ++s) {
        uint32_t now = slots.find(was_at[s]);
        if (now != NO_SLOT && same_seen(seen_now[now], seen_then[s]))
            standing[now] = 1;
        else
            now = NO_SLOT;
        now_of[s] = now;
    }
    static std::vector<IDEAL_ROSTER_KEYED> added[IDEAL_ROSTER_MARKET::ORDER_COUNT];
    for (std::vector<IDEAL_ROSTER_KEYED>& a : added)
        a.clear();
    for (size_t s = 0; s < m; ++s) {
        if (stands[s])
            continue;
        uint64_t key[IDEAL_ROSTER_MARKET::ORDER_COUNT];
        sheet_keys(players[s], key);
        for (int o = 0; o < IDEAL_ROSTER_MARKET::ORDER_COUNT; ++o)
            if (key[o] != 0)
                added[o].push_back({key[o], uint32_t(s)});
    }
    for (int o = 0; o < IDEAL_ROSTER_MARKET::ORDER_COUNT; ++o) {
        std::vector<IDEAL_ROSTER_KEYED>& order = orders[o];
        std::vector<IDEAL_ROSTER_KEYED>& more = added[o];
        std::sort(more.begin(), more.end(), better);
        const size_t added_count = more.size();
        // Closed by a key of 0, which no key is: the walk of the kept
        // entries, which asks at each whether an added one goes before it,
        // then never asks whether any is left.
        more.push_back({0, 0});
        // The kept entries, renumbered, in the last make's order (whose slots
        // slot_now covers, one for each of its players), with the added ones
        // merged in on the one walk: each added entry after the kept ones of
        // its key or above. A tie is an added key equal to the one before it.
        static std::vector<IDEAL_ROSTER_KEYED> merged;  // reused: traded with the order
        merged.resize(order.size() + added_count);
        KEYED* out = merged.data();
        const KEYED* next_added = more.data();
        uint64_t last = 0;  // the key before, 0 (which no key is) at the start
        bool tie = false;
        const auto put_added_above = [&](uint64_t key) {
            for (; next_added->key > key; ++next_added) {
                tie |= next_added->key == last;
                last = next_added->key;
                *out++ = *next_added;
            }
        };
        for (const IDEAL_ROSTER_KEYED& e : order) {
            const uint32_t s = now_of[e.slot];
            if (s == NO_SLOT)
                continue;
            if (next_added->key > e.key)
                put_added_above(e.key);
            last = e.key;
            *out++ = {e.key, s};
        }
        put_added_above(0);
        merged.resize(size_t(out - merged.data()));
        order.swap(merged);
        // A kept order of unique keys stays unique but where an added key
        // ties; one that tied is asked whole.
        unique[o] = unique[o] ? !tie : keys_unique(order);
        if (unique[o])
            continue;
        order.clear();
        for (size_t s = 0; s < m; ++s) {
            uint64_t key[IDEAL_ROSTER_MARKET::ORDER_COUNT];
            sheet_keys(players[s], key);
            if (key[o] != 0)
                order.push_back({key[o], uint32_t(s)});
        }
        std::sort(order.begin(), order.end(), better);
    }
    for (int o = 0; o < IDEAL_ROSTER_MARKET::ORDER_COUNT; ++o) {
        const std::vector<IDEAL_ROSTER_KEYED>& order = orders[o];
        valued_end[o] = o == IDEAL_ROSTER_MARKET::PITCHERS_AGAINST_LEFT
                            ? order.size()
                            : size_t(std::partition_point(order.begin(), order.end(),
                                                          [](const IDEAL_ROSTER_KEYED& e) {
                                                              return e.key >= LOWEST_KEY_OF_NO_NEGATIVE_VALUE;
                                                          }) -
                                     order.begin());
    }
    by_id.slots.clear();
    by_id.walk = 0;
    by_id.started = false;
    reads_seen = SHEET_READS::changes();
}

// Nothing of the sheet the draw reads changes until the next make, which
// starts it over: every build on the sheet reads the one order.
bool IDEAL_ROSTER_SHEET::draw_next_by_id() const
{
    BY_ID& d = by_id;
    const size_t m = seen.size();
    if (!d.started) {
        d.started = true;
        int64_t lowest = 0, highest = -1;
        for (size_t s = 0; s < m; ++s) {
            const int64_t id = seen[s].id;
            lowest = s == 0 ? id : std::min(lowest, id);
            highest = s == 0 ? id : std::max(highest, id);
        }
        // A table of a few times the players: ids mostly run from 1 with few
        // gaps. A shared id (no slot of the table for both) sorts instead.
        bool table = m != 0 && uint64_t(highest - lowest) < 4 * m + 4096;
        if (table) {
            d.slot_by_id.assign(size_t(highest - lowest) + 1, NO_SLOT);
            for (size_t s = 0; s < m && table; ++s) {
                uint32_t& at = d.slot_by_id[size_t(seen[s].id - lowest)];
                table = at == NO_SLOT;
                at = uint32_t(s);
            }
        }
        if (table) {
            d.walk = d.slot_by_id.size();
        } else {
            static std::vector<uint64_t> keyed;  // the id's key above the slot
            keyed.clear();
            for (size_t s = 0; s < m; ++s)
                keyed.push_back(uint64_t(uint32_t(seen[s].id) ^ 0x8000'0000u) << 32 | uint32_t(s));
            std::sort(keyed.begin(), keyed.end(), [](uint64_t a, uint64_t b) { return a > b; });
            for (uint64_t k : keyed)
                d.slots.push_back(uint32_t(k));
            d.walk = 0;
            return !d.slots.empty();
        }
    }
    while (d.walk > 0)
        if (const uint32_t s = d.slot_by_id[--d.walk]; s != NO_SLOT) {
            d.slots.push_back(s);
            return true;
        }
    return false;
}

struct IDEAL_ROSTER_SHEET_MARKET::WORK {
    std::vector<uint8_t> answers;     // by slot of the sheet
    std::vector<uint32_t> joined_at;  // by slot of the sheet, for those who joined
    std::vector<PLAYER*> joined;
    std::vector<IDEAL_ROSTER_KEYED> given[ORDER_COUNT];  // slot: place among the joined
    size_t next[ORDER_COUNT] = {};  // the next of the sheet's entries each order reads
    bool done[ORDER_COUNT] = {};
    size_t unvalued = 0;  // how many answered JOINS_UNVALUED
    // An order by value past its entries of 0 or more, where the market
    // leaves some unvalued: the rest is given one by one, each time the
    // higher of the next unvalued joiner by id and the next joiner valued
    // below 0 in the sheet's order.
    bool resting[ORDER_COUNT] = {};
    size_t rest_by_id[ORDER_COUNT] = {};     // the next place in the sheet's slots by id
    size_t rest_below_0[ORDER_COUNT] = {};   // the next of the sheet's entries below 0
};

IDEAL_ROSTER_SHEET_MARKET::IDEAL_ROSTER_SHEET_MARKET(const IDEAL_ROSTER_SHEET& sheet)
    : sheet(sheet), work(reused_work())
{
    const size_t n = sheet.players.size();
    work.answers.assign(n, UNASKED);
    work.joined_at.resize(n);
    work.joined.clear();
    // The builder reads the joined through one pointer for the whole build.
    work.joined.reserve(n);
    work.unvalued = 0;
    not_valued_noted = false;
    for (int o = 0; o < ORDER_COUNT; ++o) {
        work.given[o].clear();
        work.next[o] = 0;
        work.done[o] = false;
        work.resting[o] = false;
    }
}

PLAYER* const* IDEAL_ROSTER_SHEET_MARKET::candidates() const
{
    return work.joined.data();
}

const std::vector<PLAYER*>& IDEAL_ROSTER_SHEET_MARKET::joined_players() const
{
    return work.joined;
}

IDEAL_ROSTER_SHEET_MARKET::ANSWER IDEAL_ROSTER_SHEET_MARKET::answer(uint32_t slot)
{
    auto a = ANSWER(work.answers[slot]);
    if (a == UNASKED || a == NOT_VALUED) {
        PLAYER* p = sheet.players[slot];
        a = ask(p);
        work.answers[slot] = a;
        if (a != TURNED_AWAY) {
            work.joined_at[slot] = uint32_t(work.joined.size());
            work.joined.push_back(p);
            work.unvalued += a == JOINS_UNVALUED;
        }
    }
    return a;
}

namespace {

// The first entry of [from, stop), sorted best first, whose key is not
// above the bound. It mostly lies a few entries on (the merge asks again
// after each of the club's own entries): steps that double find the stretch
// that holds it, which is then searched.
const IDEAL_ROSTER_KEYED* first_not_above(const IDEAL_ROSTER_KEYED* from, const IDEAL_ROSTER_KEYED* stop,
                                          uint64_t bound)
{
    // The entries before from lie above the bound. The first few are
    // looked at one by one: mostly it is one of them.
    constexpr size_t NEAR = 4;
    const size_t left = size_t(stop - from);
    for (size_t k = 0; k < std::min(NEAR, left); ++k)
        if (from[k].key <= bound)
            return from + k;
    if (left <= NEAR)
        return stop;
    from += NEAR;
    size_t step = 1;
    while (step < size_t(stop - from) && from[step - 1].key > bound) {
        from += step;
        step *= 2;
    }
    return std::partition_point(from, from + std::min(step, size_t(stop - from)),
                                [bound](const IDEAL_ROSTER_KEYED& e) { return e.key > bound; });
}

}  // namespace

bool IDEAL_ROSTER_SHEET_MARKET::candidate(ORDER order, size_t k, uint64_t* key, uint32_t* joined)
{
    // No key is 0: every entry lies above it.
    return reach(order, k, 0, key, joined) > 0;
}

int32_t IDEAL_ROSTER_SHEET_MARKET::candidate_above(ORDER order, size_t k, uint64_t above, uint64_t* key,
                                                   uint32_t* joined)
{
    return reach(order, k, above, key, joined);
}

// Nothing ask does moves the sheet, the answers or the joined places
// (sized once for the build), which the walk holds over it. Most of a
// market is turned away, so a walk for the next candidate of a club with
// players of its own would mostly ask to the order's end: it asks only
// the entries above the merge's own next entry, whose place in the order
// is all the merge needs of those below.
int32_t IDEAL_ROSTER_SHEET_MARKET::reach(ORDER order, size_t k, uint64_t above, uint64_t* key, uint32_t* joined)
{
    WORK& w = work;
    std::vector<IDEAL_ROSTER_KEYED>& given = w.given[order];
    if (w.resting[order])
        while (given.size() <= k && give_next_of_the_rest(order)) {
        }
    if (given.size() <= k && !w.done[order]) {
        const bool by_value = order != PITCHERS_AGAINST_LEFT;
        passing_by_value = by_value;
        const IDEAL_ROSTER_KEYED* const entries = sheet.orders[order].data();
        const IDEAL_ROSTER_KEYED* const stop = entries + sheet.valued_end[order];
        uint8_t* const answers = w.answers.data();
        size_t wanted = k + 1 - given.size();
        const IDEAL_ROSTER_KEYED* e = entries + w.next[order];
        // The entries above the bound, sorted as the order is; the walk
        // past them waits for a lower bound. Reaching the entries below 0
        // (or the end) gives the rest as before.
        const IDEAL_ROSTER_KEYED* const bound = above == 0 ? stop : first_not_above(e, stop, above);
        // Most entries are turned away when asked: the market passes them
        // in a walk of its own, and the rest are read here.
        for (; wanted > 0; ++e) {
            ANSWER fresh = UNASKED;
            e = pass_turned_away(e, bound, answers, &fresh);
            if (e == bound && bound != stop) {
                // The highest key of those left: no candidate lies above it.
                w.next[order] = size_t(e - entries);
                *key = e->key;
                return -1;
            }
            if (e == stop) {
                w.next[order] = size_t(e - entries);
                // Where nobody was left unvalued, the rest is given at once.
                if (!by_value || (w.unvalued == 0 && !not_valued_noted)) {
                    give_the_rest(order);
                    break;
                }
                w.resting[order] = true;
                w.rest_by_id[order] = 0;
                w.rest_below_0[order] = w.next[order];
                while (given.size() <= k && give_next_of_the_rest(order)) {
                }
                break;
            }
            auto a = ANSWER(answers[e->slot]);
            // The order against left-handers, which gives the unvalued in
            // place, asks in full one its walk answered NOT_VALUED; an
            // order by value passes him over.
            if (a == NOT_VALUED) {
                if (by_value)
                    continue;
                a = answer(e->slot);
            }
            if (fresh != UNASKED) {
                // Most of a walk's entries are asked there, the first time
                // any order reaches them (as answer() does).
                a = fresh;
                answers[e->slot] = a;
                w.joined_at[e->slot] = uint32_t(w.joined.size());
                w.joined.push_back(sheet.players[e->slot]);
                w.unvalued += a == JOINS_UNVALUED;
            }
            if (a == JOINS || (a == JOINS_UNVALUED && !by_value)) {
                given.push_back({e->key, w.joined_at[e->slot]});
                --wanted;
            }
        }
        if (!w.done[order])
            w.next[order] = size_t(e - entries);
    }
    if (k >= given.size())
        return 0;
    *key = given[k].key;
    *joined = given[k].slot;
    return 1;
}

// Past the sheet's entries of 0 or more (or its end): every joining player
// not given yet, the unvalued by a value of -1, in order.
void IDEAL_ROSTER_SHEET_MARKET::give_the_rest(ORDER order)
{
    std::vector<IDEAL_ROSTER_KEYED>& given = work.given[order];
    const std::vector<IDEAL_ROSTER_KEYED>& sheet_order = sheet.orders[order];
    const bool by_value = order != PITCHERS_AGAINST_LEFT;
    const size_t from = given.size();
    // The entries before next are given or turned away but for the
    // unvalued of an order by value: without any, the walk starts at next
    // (the sheet's entries below 0, where it has any).
    const size_t first = by_value && work.unvalued > 0 ? 0 : work.next[order];
    for (size_t c = first; c < sheet_order.size(); ++c) {
        const IDEAL_ROSTER_KEYED& e = sheet_order[c];
        if (c < work.next[order] && (!by_value || work.answers[e.slot] != JOINS_UNVALUED))
            continue;  // given already, or turned away
        const ANSWER a = answer(e.slot);
        if (a == JOINS || (a == JOINS_UNVALUED && !by_value))
            given.push_back({e.key, work.joined_at[e.slot]});
        else if (a == JOINS_UNVALUED)
            given.push_back({scouted_key(-1, sheet.players[e.slot]->id), work.joined_at[e.slot]});
    }
    std::sort(given.begin() + std::ptrdiff_t(from), given.end(), better);
    work.next[order] = sheet_order.size();
    work.done[order] = true;
}

// The next of an order by value at rest: the higher key of its next
// unvalued joiner (by a value of -1, so by id) and its next joiner valued
// below 0, as the sorted rest of give_the_rest would give them. False, the
// order done, when neither is left.
bool IDEAL_ROSTER_SHEET_MARKET::give_next_of_the_rest(ORDER order)
{
    WORK& w = work;
    const std::vector<IDEAL_ROSTER_KEYED>& entries = sheet.orders[order];
    const uint32_t unvalued = next_unvalued(order);
    const size_t below_0 = next_joining_below_zero(order);
    if (unvalued == NO_SLOT && below_0 == entries.size()) {
        w.next[order] = entries.size();
        w.done[order] = true;
        w.resting[order] = false;
        return false;
    }
    const uint64_t unvalued_key = unvalued != NO_SLOT ? scouted_key(-1, sheet.players[unvalued]->id) : 0;
    if (unvalued != NO_SLOT && (below_0 == entries.size() || unvalued_key > entries[below_0].key)) {
        w.given[order].push_back({unvalued_key, w.joined_at[unvalued]});
        ++w.rest_by_id[order];
    } else {
        w.given[order].push_back({entries[below_0].key, w.joined_at[entries[below_0].slot]});
        ++w.rest_below_0[order];
    }
    return true;
}

// The slot of the order's next player by id who joins unvalued (asked as
// far as needed), NO_SLOT past the last. The pitching order holds the
// pitchers, the hitters' orders the others, the overall order everyone.
uint32_t IDEAL_ROSTER_SHEET_MARKET::next_unvalued(ORDER order)
{
    WORK& w = work;
    const bool pitchers = order == PITCHERS_BY_PITCHING;
    const bool hitters = order == HITTERS_BY_OVERALL || order == HITTERS_BY_OFFENSIVE;
    const std::vector<uint32_t>& by_id = sheet.slots_by_id();
    for (size_t& i = w.rest_by_id[order];; ++i) {
        if (i == by_id.size() && !sheet.draw_next_by_id())
            return NO_SLOT;
        const uint32_t s = by_id[i];
        const bool pitcher = sheet.seen[s].pitcher != 0;
        if ((pitchers && !pitcher) || (hitters && pitcher))
            continue;
        if (answer(s) == JOINS_UNVALUED)
            return s;
    }
}

// The place of the order's next entry below 0 whose player joins at his
// value (asked as far as needed), the order's size past the last.
size_t IDEAL_ROSTER_SHEET_MARKET::next_joining_below_zero(ORDER order)
{
    const std::vector<IDEAL_ROSTER_KEYED>& entries = sheet.orders[order];
    size_t& c = work.rest_below_0[order];
    while (c < entries.size() && answer(entries[c].slot) != JOINS)
        ++c;
    return c;
}

IDEAL_ROSTER_SHEET_MARKET::WORK& IDEAL_ROSTER_SHEET_MARKET::reused_work()
{
    static WORK work;
    return work;
}

#undef PLAYER_SPAN
