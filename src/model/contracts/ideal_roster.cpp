// The ideal-roster builder of the general managers.

#include "model/contracts/ideal_roster.h"

#include <algorithm>
#include <cstddef>

#include "model/league/league.h"
#include "model/staff/foreign_person.h"
#include "model/team/team.h"
#include "model/transactions/roster_value_adjustments.h"
#include "platform/prefetch.h"

namespace {

constexpr int32_t CATCHERS = 2;
constexpr int32_t ROLE_STARTER = 11;
constexpr int32_t IDEAL_SHORT_INJURY_DAYS = 7;

// Value and id pack into one key (both ordered as signed numbers): a
// higher key is a better player, equal values by the higher id. The key is
// unique, so any sort of the keys gives the one order.
uint64_t scouted_key(int16_t value, int32_t id)
{
    const uint32_t v = uint32_t(int32_t(value)) ^ 0x8000'0000u;
    return (uint64_t(v) << 32) | (uint32_t(id) ^ 0x8000'0000u);
}

// One scouted order of the pool, sorted only as far as a pass reads it:
// most passes fill their quota from the first few dozen of a pool that holds
// the whole market. As the key is unique, every prefix is the one a full
// sort would give. The buffer is kept between builds.
class LAZY_ORDER {
public:
    struct KEYED {
        uint64_t key;
        PLAYER* player;
    };
    // Empties the order and gives room for n entries, to be written
    // through the pointer and closed by filled().
    KEYED* start(size_t n)
    {
        if (keyed.size() < n)
            keyed.resize(n);
        count = 0;
        sorted = 0;
        return keyed.data();
    }
    void filled(size_t n) { count = n; }
    const KEYED* begin() const { return keyed.data(); }
    // The plain form: the whole order at once.
    void sort_all()
    {
        std::sort(keyed.begin(), keyed.begin() + std::ptrdiff_t(count), better);
        sorted = count;
    }
    size_t size() const { return count; }
    PLAYER* operator[](size_t i)
    {
        if (i >= sorted)
            sort_through(i);
        return keyed[i].player;
    }

private:
    static bool better(const KEYED& a, const KEYED& b) { return a.key > b.key; }

    // The next stretch: a pass that reads on doubles it.
    void sort_through(size_t i)
    {
        const size_t want = std::min(count, std::max({i + 1, sorted * 2, size_t(32)}));
        const auto from = keyed.begin() + std::ptrdiff_t(sorted);
        const auto to = keyed.begin() + std::ptrdiff_t(want);
        const auto end = keyed.begin() + std::ptrdiff_t(count);
        if (to != end)
            std::nth_element(from, to, end, better);
        std::sort(from, to, better);
        sorted = want;
    }

    std::vector<KEYED> keyed;
    size_t count = 0;
    size_t sorted = 0;
};

struct BUILDER {
    const TEAM& team;
    const LEAGUE& league;
    IDEAL_ROSTER_TARGETS targets;
    std::vector<PLAYER*>* roster;
    int32_t at_position[10] = {};
    int32_t designated = 0;
    int32_t starters = 0;
    int32_t relievers = 0;
    int32_t infield = 0;
    int32_t outfield = 0;
    int32_t foreign_pitchers = 0;
    int32_t foreign_hitters = 0;
    bool lefty_taken = false;
    bool plain = false;

    bool free(const PLAYER* p) const { return !p->ideal_roster_mark; }

    // Takes the player, when room_test is set only while the foreigner
    // limits leave him room; every foreigner taken counts.
    bool take(PLAYER* p, bool room_test = true)
    {
        if (room_test && !has_foreigner_room(&team, &league, p, foreign_pitchers, foreign_hitters))
            return false;
        p->ideal_roster_mark = 1;
        roster->push_back(p);
        if (p->position == 1 && throws_left(*p))
            lefty_taken = true;
        if (is_foreign_player(team.team_id, league.league_id, p))
            ++(p->position == 1 ? foreign_pitchers : foreign_hitters);
        return true;
    }

    void injured_actives(const std::vector<PLAYER*>& pool)
    {
        for (PLAYER* p : pool) {
            if (!free(p) || !p->injury_is_injured || !p->was_on_active)
                continue;
            if (p->position == 1) {
                const int32_t grade = p->rate_as_starting_pitcher(team.league_id, false);
                if ((grade >= IDEAL_STARTER_GRADE || p->role == ROLE_STARTER) && starters < targets.starters) {
                    if (take(p, false))
                        ++starters;
                } else if (grade < IDEAL_STARTER_GRADE && relievers < targets.relievers) {
                    if (take(p, false))
                        ++relievers;
                }
                continue;
            }
            const int32_t best = p->find_best_position(false);
            if (best >= 2 && best <= 9 && at_position[best] < targets.at_position[best]) {
                if (take(p, false))
                    ++at_position[best];
            } else if (designated < targets.designated_hitters) {
                if (take(p, false))
                    ++designated;
            } else if (best < 7 && infield < targets.infield_bench) {
                if (take(p, false))
                    ++infield;
            } else if (best >= 7 && outfield < targets.outfield_bench) {
                if (take(p, false))
                    ++outfield;
            }
        }
    }

    // Every injured player with a team keeps a place while its quota has
    // room; a short injury, or a league that counts its active players,
    // uses it up.
    void injured_with_team(const std::vector<PLAYER*>& pool, bool use_places)
    {
        for (PLAYER* p : pool) {
            if (!free(p) || !p->injury_is_injured || p->free_agent)
                continue;
            const bool uses = use_places || p->injury_left < IDEAL_SHORT_INJURY_DAYS;
            int32_t* count = nullptr;
            if (p->position == 1) {
                if (p->rate_as_starting_pitcher(team.league_id, false) >= IDEAL_STARTER_GRADE)
                    count = starters < targets.starters ? &starters : nullptr;
                else
                    count = relievers < targets.relievers ? &relievers : nullptr;
            } else {
                const int32_t best = p->find_best_position(false);
                if (best >= 2 && best <= 9 && at_position[best] < targets.at_position[best])
                    count = &at_position[best];
                else if (designated < targets.designated_hitters)
                    count = &designated;
                else if (best < 7 && infield < targets.infield_bench)
                    count = &infield;
                else if (best >= 7 && outfield < targets.outfield_bench)
                    count = &outfield;
            }
            if (count && take(p, false) && uses)
                ++*count;
        }
    }

    void rotation(LAZY_ORDER& pool)
    {
        for (size_t i = 0; i < pool.size(); ++i) {
            if (starters >= targets.starters)
                break;
            PLAYER* p = pool[i];
            if (free(p) && p->position == 1 && p->rate_as_starting_pitcher(team.league_id, false) >= IDEAL_STARTER_GRADE &&
                take(p))
                ++starters;
        }
        if (starters < targets.starters)
            targets.relievers += targets.starters - starters;
    }

    // The order against left-handers is keyed only when the bullpen turns
    // to it, from the players of the pitching order.
    void bullpen(LAZY_ORDER& by_pitching, LAZY_ORDER& by_left_handers, bool left_handed_reliever)
    {
        bool resorted = !left_handed_reliever;
        LAZY_ORDER* order = &by_pitching;
        for (size_t i = 0; i < order->size() && relievers < targets.relievers; ++i) {
            if (!resorted && !lefty_taken && relievers == targets.relievers - 1) {
                // The last place goes to the best arm against left-handers
                // when nobody left-handed was taken.
                resorted = true;
                const size_t n = by_pitching.size();
                LAZY_ORDER::KEYED* out = by_left_handers.start(n);
                const LAZY_ORDER::KEYED* in = by_pitching.begin();
                for (size_t k = 0; k < n; ++k) {
                    PLAYER* q = in[k].player;
                    out[k] = {scouted_key(q->scouted_values.pitching_value_vsl, q->id), q};
                }
                by_left_handers.filled(n);
                if (plain)
                    by_left_handers.sort_all();
                order = &by_left_handers;
                i = 0;
            }
            PLAYER* p = (*order)[i];
            if (free(p) && p->position == 1 && take(p))
                ++relievers;
        }
    }

    void positions(LAZY_ORDER& pool)
    {
        for (int32_t position = 2; position <= 9; ++position)
            for (size_t i = 0; i < pool.size(); ++i) {
                if (at_position[position] >= targets.at_position[position])
                    break;
                PLAYER* p = pool[i];
                if (!free(p) || p->position == 1)
                    continue;
                if ((p->find_best_position(false) == position ||
                     p->calc_position_rating(false, true, position) > IDEAL_FIELDING_RATING) &&
                    take(p))
                    ++at_position[position];
            }
    }

    void designated_hitter(LAZY_ORDER& pool)
    {
        int32_t outfielders = 0;
        for (size_t i = 0; i < pool.size(); ++i) {
            if (designated >= targets.designated_hitters)
                break;
            PLAYER* p = pool[i];
            if (!free(p) || p->position == 1 || !take(p))
                continue;
            ++designated;
            if (p->find_best_position(false) >= 7)
                ++outfielders;
        }
        if (outfielders == 1 && targets.outfield_bench > 0) {
            --targets.outfield_bench;
            ++targets.infield_bench;
        }
    }

    // A first baseman who plays fewer than two of second, third and short.
    static bool plays_only_first(const PLAYER* p)
    {
        int32_t infield_spots = 0;
        for (int32_t position : {4, 5, 6})
            if (p->calc_position_rating(false, true, position) > IDEAL_FIELDING_RATING)
                ++infield_spots;
        return infield_spots < 2;
    }

    void bench(LAZY_ORDER& pool)
    {
        bool weak_first_baseman = false;
        for (size_t i = 0; i < pool.size(); ++i) {
            if (infield >= targets.infield_bench && outfield >= targets.outfield_bench)
                break;
            PLAYER* p = pool[i];
            if (!free(p) || p->position == 1)
                continue;
            const int32_t best = p->find_best_position(false);
            if (best >= 3 && best <= 6 && infield < targets.infield_bench) {
                const bool weak = best == 3 && plays_only_first(p);
                if (weak && weak_first_baseman)
                    continue;
                if (take(p)) {
                    ++infield;
                    weak_first_baseman = weak_first_baseman || weak;
                }
            } else if (best >= 7 && best <= 9 && outfield < targets.outfield_bench) {
                if (take(p))
                    ++outfield;
            }
        }
    }

    void fill(LAZY_ORDER& pool)
    {
        for (size_t i = 0; i < pool.size(); ++i) {
            if (int32_t(roster->size()) >= targets.size)
                break;
            PLAYER* p = pool[i];
            if (free(p))
                take(p, false);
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

int32_t position_or_pitcher_role(const PLAYER& player)
{
    return player.position == 1 ? std::clamp<int32_t>(player.role, 11, 13) : player.position;
}

int32_t position_table_value(const int16_t (&table)[LEAGUE_POSITION_CLASSES], const PLAYER& player)
{
    const int32_t code = position_or_pitcher_role(player);
    return code >= 0 && code < LEAGUE_POSITION_CLASSES ? table[code] : 0;
}

int32_t days_out(const PLAYER& player)
{
    return std::max<int32_t>(player.injury_dl_left, player.injury_left);
}

bool throws_left(const PLAYER& player)
{
    return player.throws == 2;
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
void prefetch_keying(const PLAYER* p)
{
    if (!p)
        return;
    prefetch_bytes(&p->id, sizeof p->id);
    prefetch_bytes(&p->injury_is_injured, sizeof p->injury_is_injured);
    prefetch_bytes(&p->position, sizeof p->position);
    prefetch_bytes(&p->scouted_values, sizeof p->scouted_values);
    prefetch_bytes(&p->ideal_roster_mark, sizeof p->ideal_roster_mark);
}

// The orders every pass reads, keyed in one walk over the pool (taking a
// player changes no scouted value, so they serve every pass), with the
// marks cleared and the injured gathered in the same walk. The quick form
// keeps each order to the players its passes can take: the pitching orders
// to pitchers, the offensive one to the others (a position of 0 that the
// best-position lookup turns into 3 stays a non-pitcher). A pass over a
// kept-out player only skips him, and the one decision taken between
// players, the bullpen's turn to the order against left-handers, falls
// after a take; were it reached only past the last pitcher of the whole
// order, every pitcher would have been tried already and the later tries
// fail again (marks stay, the foreigner counts only grow). The plain form
// orders the whole pool by each value, fully sorted.
struct ORDERS {
    LAZY_ORDER overall;
    LAZY_ORDER pitching;
    LAZY_ORDER left_handers;
    LAZY_ORDER offensive;
    std::vector<PLAYER*> injured;

    void fill(const std::vector<PLAYER*>& pool, const IDEAL_ROSTER_ORDERS& by, bool plain)
    {
        const size_t n = pool.size();
        // Locals only in the walk: the marks are bytes, and a byte written
        // may alias anything the compiler would otherwise keep in registers.
        LAZY_ORDER::KEYED* const by_overall = overall.start(n);
        LAZY_ORDER::KEYED* const by_pitching = pitching.start(n);
        LAZY_ORDER::KEYED* const by_offensive = offensive.start(n);
        const SCOUTED_FIELD overall_field = by.overall;
        const SCOUTED_FIELD pitching_field = by.pitching;
        const SCOUTED_FIELD offensive_field = by.offensive;
        size_t pitchers = 0;
        size_t others = 0;
        injured.clear();
        for (size_t i = 0; i < n; ++i) {
            if (i + KEYING_AHEAD < n)
                prefetch_keying(pool[i + KEYING_AHEAD]);
            PLAYER* const p = pool[i];
            const PLAYER_VALUES& v = p->scouted_values;
            const int32_t id = p->id;
            const bool pitcher = p->position == 1;
            by_overall[i] = {scouted_key(v.*overall_field, id), p};
            if (plain || pitcher)
                by_pitching[pitchers++] = {scouted_key(v.*pitching_field, id), p};
            if (plain || !pitcher)
                by_offensive[others++] = {scouted_key(v.*offensive_field, id), p};
            if (p->injury_is_injured)
                injured.push_back(p);
            p->ideal_roster_mark = 0;
        }
        overall.filled(n);
        pitching.filled(pitchers);
        offensive.filled(others);
        if (plain)
            for (LAZY_ORDER* order : {&overall, &pitching, &offensive})
                order->sort_all();
        // The injured pass looks at the injured alone, in the overall order:
        // the others are skipped whatever their place in it.
        sort_by_scouted(&injured, by.overall);
    }
};

void build(const std::vector<PLAYER*>& pool, const TEAM& team, const LEAGUE& league, bool designated_hitter,
           std::vector<PLAYER*>* roster, const IDEAL_ROSTER_OPTIONS& options, bool plain)
{
    roster->clear();
    BUILDER b{team, league, ideal_roster_targets(league, designated_hitter), roster};
    b.plain = plain;
    if (options.size > 0)
        b.targets.size = options.size;
    b.targets.starters = std::max(0, b.targets.starters + options.starter_change);
    b.targets.relievers = std::max(0, b.targets.relievers + options.reliever_change);
    // Reused between calls: the computer builds rosters every day.
    static ORDERS orders;
    orders.fill(pool, options.orders, plain);
    if (options.injured_with_team)
        b.injured_with_team(orders.injured, options.injured_use_places);
    else
        b.injured_actives(orders.injured);
    b.rotation(orders.pitching);
    b.bullpen(orders.pitching, orders.left_handers, options.orders.left_handed_reliever);
    b.positions(orders.overall);
    b.designated_hitter(orders.offensive);
    b.bench(orders.overall);
    b.fill(orders.overall);
}

}  // namespace

void build_ideal_roster(const std::vector<PLAYER*>& pool, const TEAM& team, const LEAGUE& league,
                        bool designated_hitter, std::vector<PLAYER*>* roster, const IDEAL_ROSTER_OPTIONS& options)
{
    build(pool, team, league, designated_hitter, roster, options, false);
}

void build_ideal_roster_plainly(const std::vector<PLAYER*>& pool, const TEAM& team, const LEAGUE& league,
                                bool designated_hitter, std::vector<PLAYER*>* roster,
                                const IDEAL_ROSTER_OPTIONS& options)
{
    build(pool, team, league, designated_hitter, roster, options, true);
}
