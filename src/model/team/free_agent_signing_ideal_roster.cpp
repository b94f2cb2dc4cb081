// The computer general manager's signing of free agents outside the regular
// season: the ideal active roster of its own players and the whole market,
// and offers (or signings at once without finances) for the free agents who
// make it.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "model/codes.h"
#include "model/contracts/club_offers.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/ideal_roster.h"
#include "model/contracts/owner_approval.h"
#include "model/contracts/scouted_working_values.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/league_lookup.h"
#include "model/player/free_agency_day.h"
#include "model/player/free_agent_flag.h"
#include "model/player/injury_flag.h"
#include "model/player/market_walk_prefetch.h"
#include "model/player/player.h"
#include "model/player/sheet_reads.h"
#include "model/season/foreigner_check.h"
#include "model/staff/foreign_person.h"
#include "model/team/free_agent_pursuit.h"
#include "model/team/team.h"
#include "model/team/team_money.h"
#include "model/transactions/roster_value_adjustments.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t POSITIONS = 11;  // 1 pitcher, 2..9 the fielders, 10 designated hitter
constexpr int32_t OUT_BEYOND_START_DAYS = 90;
constexpr int32_t MARKET_INJURY_DAYS = 30;
constexpr int32_t REBUILDING = 2;
constexpr int32_t TOO_OLD_TO_REBUILD_WITH = 34;
constexpr int32_t MINOR_DEAL_AT_ONCE = 2;
constexpr double ROSTER_BONUS = 0.12;
constexpr int64_t TEMPLATE_MONEY = 40'000'000;
constexpr double DEMAND_MULTIPLE = 2.5;
constexpr int32_t LINEUP_PLAIN = 0;
constexpr int32_t LINEUP_DH = 2;

// The raise of an offer by the money the club has: the first band above
// which it has more.
struct RAISE_BAND {
    int64_t above;
    double factor;
};
constexpr RAISE_BAND MAJOR_RAISES[] = {
    {70'000'000, 1.25}, {55'000'000, 1.15}, {45'000'000, 1.1}, {35'000'000, 1.05}, {INT64_MIN, 1.02}};
constexpr RAISE_BAND OPTION_RAISES[] = {
    {70'000'000, 1.25}, {55'000'000, 1.15}, {45'000'000, 1.1}, {INT64_MIN, 1.05}};
constexpr RAISE_BAND DEMAND_RAISES[] = {{70'000'000, 1.2},  {55'000'000, 1.15}, {45'000'000, 1.1},
                                        {35'000'000, 1.07}, {25'000'000, 1.05}, {INT64_MIN, 1.0}};

template <size_t N>
double raise_for(const RAISE_BAND (&bands)[N], int64_t money)
{
    for (const RAISE_BAND& band : bands)
        if (money > band.above)
            return band.factor;
    return 1.0;
}

// Each of the ten salaries raised by the factor, halved toward 1 for a
// first salary above the sixth salary level, and rounded up to the money
// step.
void raise_offer(CONTRACT_OFFER* offer, double factor, const LEAGUE& league)
{
    if (int64_t(offer->salary[0]) > int64_t(league.rules_player_salary[6]))
        factor = (factor + 1.0) / 2.0;
    // Most demands repeat one salary over their years: a salary the one
    // raised last repeats is raised to what that one became.
    int32_t last = 0;
    int32_t last_raised = 0;
    for (int32_t& salary : offer->salary) {
        // The years past the offer's own hold no salary, which no factor
        // raises and the rounding leaves at nothing.
        if (salary == 0)
            continue;
        if (salary == last) {
            salary = last_raised;
            continue;
        }
        last = salary;
        const int64_t raised = std::clamp<int64_t>(round_to_int(factor * salary), 0, INT32_MAX);
        salary = round_up_money_amount(int32_t(raised), true);
        last_raised = salary;
    }
}

// The bonus and the salaries of its years over its years, rounded; 0
// without years.
int32_t average_salary(const CONTRACT_OFFER& offer)
{
    const int32_t years = std::clamp<int32_t>(offer.years, 0, PLAYER_CONTRACT_MAX_YEARS);
    if (years == 0)
        return 0;
    int64_t total = offer.signing_bonus;
    for (int32_t y = 0; y < years; ++y)
        total += offer.salary[y];
    return int32_t(std::clamp<int64_t>(round_to_int(double(total) / years), INT32_MIN, INT32_MAX));
}

bool out_too_long(const PLAYER& p, int32_t days_to_start)
{
    return p.injury_is_injured && p.injury_left != DIAGNOSIS_PENDING && p.injury_left - days_to_start > OUT_BEYOND_START_DAYS;
}

// The market's free agents by one of the orders the builder walks, as far
// as sorted: an entry's key is the builder's (value, then the higher id) and
// `at` its place in the market list.
struct MARKET_ENTRY {
    uint64_t key;
    uint32_t at;
};

// The pitching order's pitchers who may grade as starters (the stamina and
// the pitches a starter's grade asks before any league is read) are an
// order of their own: starters are scarce on the market, and the rotation
// takes nobody else.
enum MARKET_ORDER {
    BY_PITCHING,
    BY_MAY_START,
    BY_LEFT_HANDERS,
    BY_HITTERS,
    BY_OFFENSIVE,
    BY_PITCHERS_OVERALL,  // with the hitters' order, the whole overall order
    BY_CATCHERS,          // the hitters' order of those the catchers' loop may take: they are scarce
    BY_THIRD_BASEMEN,     // the same for third base, as scarce on the market
    MARKET_ORDERS
};

// The orders of the hitters a position's loop may take there, and their
// positions: the loop passes over everybody else, so it reads deep into
// the hitters' order where few of the market may play the position. Every
// other position's loop walks the hitters' order.
struct FIELDING_ORDER {
    MARKET_ORDER order;
    int32_t position;
};
constexpr FIELDING_ORDER FIELDING_ORDERS[] = {{BY_CATCHERS, 2}, {BY_THIRD_BASEMEN, 5}};

constexpr MARKET_ORDER order_of_position(int32_t position)
{
    for (const FIELDING_ORDER& f : FIELDING_ORDERS)
        if (f.position == position)
            return f.order;
    return BY_HITTERS;
}

// What the position loops and the bench ask of a hitter: his best position
// and the positions 2..9 a loop may take him at (a bit each), kept for the
// free-agency day (his ratings, height and experience stand still in it)
// and his position. A position's bit is worked out the first time it is
// asked: the day's sheet asks hundreds of hitters whether they catch, and
// only the few near the top are asked the other positions.
struct FIELDING_FACTS {
    uint32_t day = 0;
    const PLAYER* player = nullptr;
    int32_t position = -1;
    int32_t best = 0;
    uint16_t takes_at = 0;
    uint16_t known = 0;  // the positions whose bit of takes_at is worked out
};

// The facts kept by player id (less one) and the room of one asked outside
// a free-agency day or without an id.
std::vector<FIELDING_FACTS> kept_fielding_facts;
FIELDING_FACTS fresh_fielding_facts;

// The facts worked out again, kept for the day when there is one.
[[gnu::noinline]] FIELDING_FACTS& work_out_fielding_facts(PLAYER& p, uint32_t day);

// Asked only of a hitter whose position is set (the best position would
// mend a position of 0). Most questions of a day find the facts kept, in
// line: the market walks ask them of hundreds of hitters for every club.
// The facts are read at once: a later question may move the kept ones.
inline FIELDING_FACTS& fielding_facts(PLAYER& p, uint32_t day)
{
    if (day != 0 && p.id > 0 && size_t(p.id) <= kept_fielding_facts.size()) {
        FIELDING_FACTS& f = kept_fielding_facts[size_t(p.id) - 1];
        if (f.day == day && f.player == &p && f.position == p.position)
            return f;
    }
    return work_out_fielding_facts(p, day);
}

[[gnu::noinline]] void work_out_takes_at(FIELDING_FACTS& f, const PLAYER& p, int32_t position)
{
    const uint16_t bit = uint16_t(1u << position);
    f.known |= bit;
    if (f.best == position || p.calc_position_rating(false, true, position) > IDEAL_FIELDING_RATING)
        f.takes_at |= bit;
}

// Whether a loop may take him at the position (2..9), by his facts.
inline bool takes_at(FIELDING_FACTS& f, const PLAYER& p, int32_t position)
{
    if (!(f.known >> position & 1))
        work_out_takes_at(f, p, position);
    return (f.takes_at >> position & 1) != 0;
}

// He may be taken at the position and at none of the positions before it.
bool takes_first_at(FIELDING_FACTS& f, const PLAYER& p, int32_t position)
{
    if (!takes_at(f, p, position))
        return false;
    for (int32_t before = 2; before < position; ++before)
        if (takes_at(f, p, before))
            return false;
    return true;
}

FIELDING_FACTS& work_out_fielding_facts(PLAYER& p, uint32_t day)
{
    FIELDING_FACTS* f = &fresh_fielding_facts;
    if (day != 0 && p.id > 0) {
        if (kept_fielding_facts.size() < size_t(p.id))
            kept_fielding_facts.resize(size_t(p.id) + 1024);
        f = &kept_fielding_facts[size_t(p.id) - 1];
    }
    f->day = day;
    f->player = &p;
    f->position = p.position;
    f->best = p.find_best_position(false);
    f->takes_at = 0;
    f->known = 0;
    return *f;
}

constexpr int32_t STARTER_STAMINA = 50;
constexpr int32_t STARTER_PITCHES = 2;

bool may_grade_as_starter(const PLAYER& p)
{
    return p.internal_pitching_ratings_misc.stamina >= STARTER_STAMINA && p.count_pitches(false) >= STARTER_PITCHES;
}

// How many free agents of the club's market each order lends the pool (by
// order), and how many of the best of each order the day's sheet keeps to
// find them. The pool need hold only what the passes read before they stop:
// the test after the build shows that they stopped above each order's cut,
// and where they did not the whole market is judged. The bullpen and the
// position loops read deepest; the rotation reads the few who may start,
// and the last arm against left-handers, the designated hitter, the
// catchers' and the third basemen's loops and the fill read the first few
// of theirs. Every free agent lent costs each club's pick and build his
// questions, and most of those lent are never read.
constexpr size_t NEAR_TOP[MARKET_ORDERS] = {28, 8, 4, 28, 4, 4, 4, 4};
constexpr size_t NEAR_TOP_SORTED = 128;

// The best entries of one order gathered in a walk over the market: an
// entry that beats the bar joins those kept, and whenever they fill twice
// the room they are cut back to the best NEAR_TOP_SORTED, which raises the
// bar. The bar starts below every key (a key is never 0).
struct GATHERED_ORDER {
    std::vector<MARKET_ENTRY> kept;
    size_t count = 0;
    bool dropped = false;  // an entry of the order was left out
    uint64_t bar = 0;

    static bool better(const MARKET_ENTRY& a, const MARKET_ENTRY& b) { return a.key > b.key; }

    void start()
    {
        kept.resize(2 * NEAR_TOP_SORTED);
        count = 0;
        dropped = false;
        bar = 0;
    }
    void offer(uint64_t key, uint32_t at)
    {
        if (key > bar)
            admit(key, at);
    }
    // An entry that beats the bar.
    void admit(uint64_t key, uint32_t at)
    {
        kept[count++] = {key, at};
        if (count == kept.size())
            cut_back();
    }
    [[gnu::noinline]] void cut_back()
    {
        std::nth_element(kept.begin(), kept.begin() + std::ptrdiff_t(NEAR_TOP_SORTED - 1),
                         kept.begin() + std::ptrdiff_t(count), better);
        bar = kept[NEAR_TOP_SORTED - 1].key;
        count = NEAR_TOP_SORTED;
        dropped = true;
    }
    // The best NEAR_TOP_SORTED (all when fewer), sorted; whether they are
    // the whole order.
    bool finish()
    {
        if (count > NEAR_TOP_SORTED)
            cut_back();
        std::sort(kept.begin(), kept.begin() + std::ptrdiff_t(count), better);
        return !dropped;
    }
};

// The value each order keys a free agent by.
constexpr int16_t PLAYER_VALUES::* ORDER_VALUE[MARKET_ORDERS] = {
    &PLAYER_VALUES::pitching_value,  &PLAYER_VALUES::pitching_value,  &PLAYER_VALUES::pitching_value_vsl,
    &PLAYER_VALUES::overall_value,   &PLAYER_VALUES::offensive_value, &PLAYER_VALUES::overall_value,
    &PLAYER_VALUES::overall_value,   &PLAYER_VALUES::overall_value};
static_assert(BY_PITCHING == 0 && BY_MAY_START == 1 && BY_LEFT_HANDERS == 2 && BY_HITTERS == 3 &&
                  BY_OFFENSIVE == 4 && BY_PITCHERS_OVERALL == 5 && BY_CATCHERS == 6 && BY_THIRD_BASEMEN == 7 &&
                  MARKET_ORDERS == 8,
              "the orders' values and near-top counts are listed in the orders' order");

// The best of the market list in each order, gathered once per free-agency
// day for every club that shops it (in a day nobody's values, ratings or
// injuries change). It is only where each club starts: every club finds its
// own free agents in it, and its walk over the market shows that nobody it
// may judge who was left out stands above what it took (a free agent who
// came back to the market, or whose record changed, shows up there).
struct MARKET_SHEET {
    uint32_t day = 0;
    const PTRARRAY* list = nullptr;
    void** data = nullptr;
    int32_t count = -1;
    GATHERED_ORDER orders[MARKET_ORDERS];
    bool whole[MARKET_ORDERS] = {};  // the gathered entries are the whole order
    std::vector<uint32_t> always;    // the places of the injured and of those of no position
    // The places of the free agents out too long to be judged as the
    // gathering found them, and what it stood on: the list's places, and
    // the counts of every change of anyone's id, position and values, and
    // pool flags, as it began.
    std::vector<uint32_t> out_long;
    std::vector<void*> listed;
    uint64_t listed_stamp = 0;  // the list's stamp as gathered or last found holding the listed
    uint64_t sheet_reads = 0;
    uint64_t pool_flags = 0;
    // What the gathering read of each listed player (zero for an empty
    // place), with all his pool flags: most changes of anyone's id,
    // position, values or pool flags are of players on rosters or of
    // records made, between two clubs' passes, and the sheet stands while
    // those of the list read as gathered; then the counts it stands on are
    // the ones it was compared at. Counts at which they were found not to
    // are not compared again.
    struct LISTED_READS {
        uint64_t blocks[2] = {};
        int32_t id = 0;
        int16_t overall = 0;
        uint8_t position = 0;
        uint8_t flags[5] = {};
    };
    std::vector<LISTED_READS> listed_reads;
    uint64_t reads_unmatched = ~uint64_t(0);
    uint64_t flags_unmatched = ~uint64_t(0);
    // The market's reading by best offer for those in talks, read while
    // the sheet stands: keyed by its gatherings.
    MARKET_BEST_OFFERS best_offers;
    uint64_t gatherings = 0;
    // The places of the list's injured as the last walk that asked every
    // place found them while the sheet stood, and the count of every change
    // of anyone's injury flag as it began: while the sheet stands and the
    // count is as it was, the list holds the same players at the same
    // places, and those injured are at these.
    std::vector<uint32_t> injured;
    uint64_t injury_flags = 0;
    bool injured_known = false;

    bool injured_stand() const { return injured_known && INJURY_FLAGS::changes() == injury_flags; }
    void injured_walk_begins()
    {
        injured.clear();
        injury_flags = INJURY_FLAGS::changes();
        injured_known = true;
    }

    const MARKET_BEST_OFFERS& best_offers_now(const PTRARRAY& market)
    {
        if (!best_offers.stands(gatherings))
            best_offers.make(market, gatherings);
        return best_offers;
    }

    bool holds(const PTRARRAY& market, uint32_t today) const
    {
        return today != 0 && day == today && list == &market && data == market.data && count == market.count;
    }

    // Nothing the gathering read of the market but the injuries has moved
    // since: the same players in the same places, and nobody's id,
    // position, values or pool flags changed, or where some did, those of
    // the listed read as gathered (his ratings stand still in the day).
    // Then whoever of the list stands above a cut of a club's pick is one
    // of the gathered entries above it, or was injured when it was
    // gathered (one of those joining whatever their place), or is injured
    // now, or was out too long then.
    bool stands(const COUNTED_PTRARRAY& counted, uint32_t today)
    {
        const PTRARRAY& market = counted;
        const uint64_t reads_now = SHEET_READS::changes();
        const uint64_t flags_now = POOL_FLAGS::changes();
        if (!holds(market, today) || (reads_now == reads_unmatched && flags_now == flags_unmatched) ||
            listed.size() != size_t(std::max(market.count, 0)))
            return false;
        static_assert(sizeof(*market.data) == sizeof(void*), "a listed place is an address");
        if (counted.stamp() != listed_stamp) {
            if (!listed.empty() && std::memcmp(market.data, listed.data(), listed.size() * sizeof(void*)) != 0)
                return false;
            listed_stamp = counted.stamp();
        }
        if (reads_now == sheet_reads && flags_now == pool_flags)
            return true;
        if (!listed_read_as_gathered()) {
            reads_unmatched = reads_now;
            flags_unmatched = flags_now;
            return false;
        }
        sheet_reads = reads_now;
        pool_flags = flags_now;
        return true;
    }

    static LISTED_READS reads_of(const PLAYER& p)
    {
        static_assert(offsetof(PLAYER_VALUES, offensive_value) == 0 && offsetof(PLAYER_VALUES, pitching_value_vsr) == 14,
                      "the two blocks of four values lead the values");
        LISTED_READS r;
        std::memcpy(r.blocks, &p.values, sizeof r.blocks);
        r.id = p.id;
        r.overall = p.values.overall_value;
        r.position = p.position;
        flags_of(p, r.flags);
        return r;
    }

    static void flags_of(const PLAYER& p, uint8_t (&flags)[5])
    {
        flags[0] = p.free_agent;
        flags[1] = p.retired;
        flags[2] = p.deleted;
        flags[3] = p.draft_eligible;
        flags[4] = p.injury_career_ending;
    }

    // Every listed player reads as the gathering read him (the list holds
    // the same players at the same places), or differs only in a way no
    // club's pick tells apart (see absorbs); such a one's reads become the
    // ones he is compared at from then on.
    bool listed_read_as_gathered()
    {
        LISTED_READS* r = listed_reads.data();
        for (void* const place : listed) {
            const auto* p = static_cast<const PLAYER*>(place);
            if (p) {
                uint64_t blocks[2];
                std::memcpy(blocks, &p->values, sizeof blocks);
                if (((blocks[0] ^ r->blocks[0]) | (blocks[1] ^ r->blocks[1])) != 0 || p->id != r->id ||
                    p->values.overall_value != r->overall)
                    return false;
                uint8_t flags[5];
                flags_of(*p, flags);
                if (p->position != r->position || std::memcmp(flags, r->flags, sizeof flags) != 0) {
                    if (!absorbs(*r, p->position, flags))
                        return false;
                    r->position = p->position;
                    std::memcpy(r->flags, flags, sizeof flags);
                }
            }
            ++r;
        }
        return true;
    }

    // Two changes of a listed player, his values as gathered, leave every
    // club's answers as the sheet gives them. One who is no longer a free
    // agent (signed, still listed until the list is renewed), whatever
    // position his club gives him, is of nobody's market nor in anybody's
    // talks. One of no position when gathered as a free agent, whose
    // position was mended since, joined the pool whatever his place (he is
    // among the always chosen) or was out too long, whom each walk asks
    // anyway. Any other change, or one back to being a free agent, is not
    // absorbed.
    static bool absorbs(const LISTED_READS& gathered, uint8_t position, const uint8_t (&flags)[5])
    {
        if (std::memcmp(flags + 1, gathered.flags + 1, sizeof flags - 1) != 0 || flags[0] > gathered.flags[0])
            return false;
        return position == gathered.position || flags[0] == 0 || (gathered.position == 0 && gathered.flags[0] != 0);
    }

    void gather(const COUNTED_PTRARRAY& counted, uint32_t today)
    {
        const PTRARRAY& market = counted;
        listed_stamp = counted.stamp();
        day = today;
        list = &market;
        data = market.data;
        count = market.count;
        sheet_reads = SHEET_READS::changes();
        pool_flags = POOL_FLAGS::changes();
        listed.assign(market.data, market.data + std::max(market.count, 0));
        listed_reads.assign(listed.size(), LISTED_READS{});
        reads_unmatched = ~uint64_t(0);
        flags_unmatched = ~uint64_t(0);
        ++gatherings;
        injured_known = false;
        out_long.clear();
        always.clear();
        for (GATHERED_ORDER& order : orders)
            order.start();
        for (int32_t i = 0; i < market.count; ++i) {
            prefetch_market_reads<MARKET_READS::TALKS_AND_KEYS>(market, i);
            auto* p = static_cast<PLAYER*>(market.get(i));
            if (p)
                listed_reads[size_t(i)] = reads_of(*p);
            if (p && p->free_agent && p->injury_left < MARKET_INJURY_DAYS)
                key(*p, uint32_t(i), today);
            else if (p && p->free_agent)
                out_long.push_back(uint32_t(i));
        }
        for (int32_t o = 0; o < MARKET_ORDERS; ++o)
            whole[o] = orders[o].finish();
    }

private:
    // A pitcher is keyed only by the pitchers' orders' values and a
    // hitter by the hitters': the gathering keys the whole list every day,
    // and the other half of his keys would be made for nothing.
    void key(PLAYER& p, uint32_t at, uint32_t today)
    {
        if (p.injury_is_injured || p.position == 0)
            always.push_back(at);
        if (p.position == 1) {
            const uint64_t pitching = scouted_key(p.values.pitching_value, p.id);
            const uint64_t left_handers = scouted_key(p.values.pitching_value_vsl, p.id);
            const uint64_t overall = scouted_key(p.values.overall_value, p.id);
            orders[BY_PITCHING].offer(pitching, at);
            // Most pitchers fall short of the bar: their pitches are not
            // counted.
            if (pitching > orders[BY_MAY_START].bar && may_grade_as_starter(p))
                orders[BY_MAY_START].admit(pitching, at);
            orders[BY_LEFT_HANDERS].offer(left_handers, at);
            orders[BY_PITCHERS_OVERALL].offer(overall, at);
            return;
        }
        const uint64_t overall = scouted_key(p.values.overall_value, p.id);
        orders[BY_HITTERS].offer(overall, at);
        orders[BY_OFFENSIVE].offer(scouted_key(p.values.offensive_value, p.id), at);
        // A position's order asks his positions only of one who would join
        // it (and never of one of no position: the answer would mend it).
        if (p.position == 0)
            return;
        for (const FIELDING_ORDER& f : FIELDING_ORDERS)
            if (overall > orders[f.order].bar && takes_at(fielding_facts(p, today), p, f.position))
                orders[f.order].admit(overall, at);
    }
};

MARKET_SHEET& market_sheet()
{
    static MARKET_SHEET sheet;
    return sheet;
}

// The market list's block and count, held by the near-top pick: nothing it
// asks adds to the list or moves it, and read through the list they would
// be fetched again for each of the hundreds of places it asks for every
// club, as its calls might have written them.
struct MARKET_PLACES {
    void* const* data;
    uint32_t count;

    explicit MARKET_PLACES(const PTRARRAY& market) : data(market.data), count(uint32_t(std::max(market.count, 0))) {}
    // The player at a place, null past the end: one test of the place.
    PLAYER* at(uint32_t place) const { return place < count ? static_cast<PLAYER*>(data[place]) : nullptr; }
};

// The value a key of scouted_key was made of (the lowest value of all for
// the key 0): any value below it keys below the key, whatever the id.
constexpr int32_t key_value(uint64_t key)
{
    return int32_t(uint32_t(key >> 32) ^ 0x8000'0000u);
}

// A club's own part of the near-top pass, its room kept between clubs.
struct MARKET_PICK {
    std::vector<int8_t> judged;  // per list place: -1 not asked, 0 not one of the club's market, 1 one of it
    std::vector<int8_t> talks;   // per list place: -1 not asked, else whether he joins from talks
    std::vector<PLAYER*> chosen;
    uint64_t cut[MARKET_ORDERS] = {};  // no free agent of the club's market above it was left out (0: none was)
    bool failed = false;
    // The value of each cut's key: a value below it keys below the cut,
    // whatever the id. The pitching and the may-start orders' lower one,
    // and the lowest of the hitters' and the positions' orders', serve the
    // walk's first test.
    int32_t bar[MARKET_ORDERS] = {};
    int32_t pitching_bar = 0;
    int32_t overall_bar = 0;

    // The club's offers in front of each free agent with offers whose list
    // the pick walked for them, by id, for the club's offer to him later in the
    // same pass: nothing the pass does before its offers moves a list of
    // offers, and an offer made moves only his own list, whose kept answer
    // it drops. Kept under the pass's serial, which every pass renews.
    struct KEPT_OFFERS {
        uint32_t serial = 0;
        const PLAYER* player = nullptr;
        CLUB_OFFERS own;
    };
    std::vector<KEPT_OFFERS> offers_by_id;
    uint32_t serial = 0;
    // Who holds an open free-agent offer of the club or turned it away,
    // read as the pick starts: the pick asks those of each free agent with
    // offers it judges, and few are either.
    CLUB_OFFER_HOLDERS holders;

    void renew_serial()
    {
        if (++serial == 0)
            serial = 1;
    }
    void keep_offers(const PLAYER& p, const CLUB_OFFERS& own)
    {
        if (p.id <= 0 || p.id >= KEPT_BY_ID_LIMIT)
            return;
        if (offers_by_id.size() <= size_t(p.id))
            offers_by_id.resize(size_t(p.id) + 1024);
        offers_by_id[size_t(p.id)] = {serial, &p, own};
    }
    // The club's offers in front of him as kept in this pass, dropped as
    // they are read, or found afresh.
    CLUB_OFFERS take_offers(const PLAYER& p, int32_t team_id)
    {
        if (p.id > 0 && size_t(p.id) < offers_by_id.size()) {
            KEPT_OFFERS& kept = offers_by_id[size_t(p.id)];
            if (kept.serial == serial && kept.player == &p) {
                kept.serial = 0;
                return kept.own;
            }
        }
        return club_offers_of(p, OFFER_KIND_FREE_AGENT, team_id);
    }

    void set_bars()
    {
        for (int32_t o = 0; o < MARKET_ORDERS; ++o)
            bar[o] = key_value(cut[o]);
        pitching_bar = std::min(bar[BY_PITCHING], bar[BY_MAY_START]);
        overall_bar = bar[BY_HITTERS];
        for (const FIELDING_ORDER& f : FIELDING_ORDERS)
            overall_bar = std::min(overall_bar, bar[f.order]);
    }
};

struct ROSTER_MARKET {
    TEAM& team;
    LEAGUE& league;
    std::vector<PLAYER*>& pool;
    std::vector<PLAYER*>& selection;
    std::vector<PLAYER*>& talks_list;
    std::vector<PLAYER*>& market_list;
    // The pitchers counted, own and in talks, in the order counted: whether
    // enough of them grade as starters is asked only when nothing before it
    // settles the roster's need (a grade reads his ratings and the leagues,
    // which the pass leaves as they are), and only until enough are found.
    std::vector<PLAYER*>& counted_pitchers;
    MARKET_PICK& pick;
    MARKET_SHEET& sheet = market_sheet();
    bool designated_hitter = false;
    // A top league's club builds its roster of the free agents near the top
    // of each order the builder walks, where it can show that the whole
    // market gives the same roster.
    bool near_top_only = false;
    int32_t viewer = 0;
    int32_t days_to_start = 0;
    int32_t at_position[POSITIONS] = {};
    PLAYER* weakest[POSITIONS] = {};
    int32_t pitchers = 0;
    int32_t hitters = 0;
    // The club's money for free agents as last worked out in the offers,
    // while nothing it reads has moved since: an ask its owner turns down
    // leaves a draft with the demand's terms, which binds no money, and
    // moves no player, contract or staff member. Any other ask may open an
    // offer (an approved one is submitted; a template carries its model's
    // state) and drops it, as does a working out that drew a random value
    // (each would draw again).
    std::optional<int64_t> money_kept = std::nullopt;
    // The sums the owner's money test reads, kept over the same span as the
    // money: dropped wherever an offer may be submitted.
    OWNER_MONEY_KEEP owner_sums{};

    static int32_t judged(const PLAYER* p)
    {
        return p->position == 1 ? p->scouted_values.pitching_value : p->scouted_values.overall_value;
    }

    void count(PLAYER* p)
    {
        const int32_t best = p->find_best_position(false);
        if (best >= 1 && best < POSITIONS)
            ++at_position[best];
        if (p->position == 1) {
            ++pitchers;
            counted_pitchers.push_back(p);
        } else {
            ++hitters;
        }
    }

    void join(PLAYER* p)
    {
        p->ideal_roster_mark = 1;
        pool.push_back(p);
        const int32_t best = p->find_best_position(false);
        if (best < 1 || best >= POSITIONS)
            return;
        if (!weakest[best] || judged(p) < judged(weakest[best]))
            weakest[best] = p;
    }

    void own_players()
    {
        team.build_roster_list();
        update_scouted_values_for_players(viewer, &team.player_list, &team);
        for (int32_t i = 0; i < team.player_list.count; ++i) {
            auto* p = static_cast<PLAYER*>(team.player_list.get(i));
            if (!p)
                continue;
            count(p);
            p->scouted_overall_before = p->scouted_values.overall_value;
            scale_market_values(
                p, contract_cost_adjustment(&league, p) + ROSTER_BONUS + team_focus_adjustment(&team, p));
            if (!out_too_long(*p, days_to_start))
                join(p);
        }
    }

    bool may_play_here(const PLAYER& p) const { return p.position != 10 || designated_hitter; }

    // In talks with the club and fit to play for it by the start of the
    // season: he joins the pool with the club's own scouting.
    bool joins_from_talks(const PLAYER& p, const FOREIGNER_CHECK& foreigner_rules) const
    {
        return joins_from_talks_if(p, foreigner_rules, [&] { return in_talks_with_team(p, team.team_id); });
    }
    // The same, in_talks answering whether he is in talks with the club.
    template <typename F>
    bool joins_from_talks_if(const PLAYER& p, const FOREIGNER_CHECK& foreigner_rules, F in_talks) const
    {
        if (!p.free_agent || !may_play_here(p) ||
            (p.injury_is_injured && p.injury_left - days_to_start >= OUT_BEYOND_START_DAYS) || !in_talks() ||
            !foreigner_rules.allows(p.id, false, false))
            return false;
        return p.age < TOO_OLD_TO_REBUILD_WITH || team.team_focus != REBUILDING;
    }

    // joins_from_talks of the free agent at this place of the list, asked
    // once in the pass: the near-top pick, the walk that sorts the market
    // and the rest of the market all ask it, and for one with offers it
    // reads every offer in front of him. Nothing the pass does before its
    // offers changes what it reads (his flags, injury, offers and age, the
    // club's focus; the best-position step may mend a position of 0 to first
    // base, which leaves him a designated hitter or not as he was).
    bool joins_from_talks_at(int32_t at, const PLAYER& p, const FOREIGNER_CHECK& foreigner_rules)
    {
        // Without an offer he is in talks with nobody (in_talks_with_team's
        // first test): most of the market is asked no more, in line, both
        // counts in one test.
        if ((p.contract_offers.count | int32_t(p.best_contract_offer_id)) == 0)
            return false;
        return kept_talks_at(at, p, foreigner_rules);
    }
    [[gnu::noinline]] bool kept_talks_at(int32_t at, const PLAYER& p, const FOREIGNER_CHECK& foreigner_rules)
    {
        int8_t& talks = pick.talks[size_t(at)];
        if (talks < 0)
            talks = joins_from_talks(p, foreigner_rules) ? 1 : 0;
        return talks != 0;
    }

    // Allowed here and not refusing the club.
    bool may_judge(PLAYER& p, const FOREIGNER_CHECK& foreigner_rules, const LEAGUE* refusal_league) const
    {
        return may_judge(p, foreigner_rules, refusal_league, foreigner_rules.answers_by_existence(false, false));
    }
    // BY_EXISTENCE: the rules' answer is whether he exists, as a walk asking
    // it of everybody decides once.
    bool may_judge(PLAYER& p, const FOREIGNER_CHECK& foreigner_rules, const LEAGUE* refusal_league,
                   bool by_existence) const
    {
        return (by_existence ? foreigner_rules.exists(p.id) : foreigner_rules.allows(p.id, false, false)) &&
               !p.refuses_team(team.team_id, refusal_league);
    }

    // One walk over the market sorts it for the two steps that follow: the
    // free agents in talks with the club (in list order, a free agent
    // listed twice twice) wait in talks_list, those the club may judge from
    // the market in market_list. Every question it asks only reads, and
    // what the talks then change (those free agents' scouted values and
    // marks, a mended position) is nothing these answers read; a free agent
    // in talks is never one of the market's, so the mark the market's test
    // reads is already the one it would read after the talks. With the
    // near-top pool the chosen carry a mark already, and the rest of the
    // market are listed without their refusals asked: only one above a cut
    // is asked whether the club may judge him, and one who may shows that
    // the pool left out somebody it needed.
    // Where the day's sheet still stands as gathered but for the injuries,
    // the near-top walk asks who is in talks, and whether somebody left out
    // stands above a cut only of those injured now or out too long when
    // the sheet was gathered; where the club's offers show who is in talks
    // (see talks_through_best_offers) it is not asked of the rest, and where
    // nobody's injury flag changed since such a walk noted the injured
    // places, only those are walked.
    void sort_market(const FOREIGNER_CHECK& foreigner_rules, const LEAGUE* refusal_league)
    {
        if (!near_top_only)
            sort_market_walk<false, false>(foreigner_rules, refusal_league);
        else if (!sheet.stands(league.free_agent_players, open_free_agency_day_serial()))
            designated_hitter ? sort_market_walk<true, true>(foreigner_rules, refusal_league)
                              : sort_market_walk<true, false>(foreigner_rules, refusal_league);
        else if (!talks_through_best_offers(foreigner_rules))
            sort_market_walk<true, false, false>(foreigner_rules, refusal_league);
        else if (sheet.injured_stand())
            sort_market_walk<true, false, false, true, true>(foreigner_rules, refusal_league);
        else
            sort_market_walk<true, false, false, true>(foreigner_rules, refusal_league);
    }

    // Where the club's offers are known and none of them is open, only a
    // best offer at one of its binding places puts a free agent in talks:
    // the market's reading by best offer finds those, in list order, and
    // puts them in talks; false (nobody put) where the walk must find them.
    bool talks_through_best_offers(const FOREIGNER_CHECK& foreigner_rules)
    {
        const CLUB_OFFER_PLACES* kept = club_offer_places(team.team_id);
        if (!kept || !kept->known() || !current_database)
            return false;
        static CLUB_TALKS_OFFERS club_offers;  // reused
        club_offers.read(current_database->contract_offers, kept->places(), team.team_id);
        if (club_offers.open)
            return false;
        static std::vector<uint32_t> in_list;  // reused: their places in the list
        in_list.clear();
        if (!club_offers.binding.empty())
            sheet.best_offers_now(league.free_agent_players).talks_places(club_offers.binding, in_list);
        void* const* const market = league.free_agent_players.data();
        for (uint32_t at : in_list) {
            auto* p = static_cast<PLAYER*>(market[at]);
            if (p && joins_from_talks_at(int32_t(at), *p, foreigner_rules))
                talks_list.push_back(p);
        }
        return true;
    }

    // The values below which a free agent stands below every cut (see
    // below_every_cut), held by the near-top walk: nothing it asks moves a
    // cut, and read through the pick they would be fetched again for every
    // free agent, as the walk's calls might have written them.
    struct WALK_BARS {
        int32_t pitching = 0;  // the lower of the pitching and the may-start orders' bars
        int32_t left_handers = 0;
        int32_t pitchers_overall = 0;
        int32_t overall = 0;  // the lowest of the hitters' and the positions' orders' bars
        int32_t offensive = 0;
    };
    WALK_BARS walk_bars() const
    {
        return {pick.pitching_bar, pick.bar[BY_LEFT_HANDERS], pick.bar[BY_PITCHERS_OVERALL], pick.overall_bar,
                pick.bar[BY_OFFENSIVE]};
    }

    // sort_market's walk, one for each form: the lines of the free agents
    // ahead it asks for are its form's own. The near-top walk reads no
    // contract (no deal is asked) and, but for one above a cut, no stat
    // line, and lists the rest of the market only when the whole of it is
    // to be judged after all (market_rest). The near-top walk's form is
    // chosen by whether the club's lineup has a designated hitter, the one
    // setting its test of a hitter reads.
    // GUARD: the near-top walk asks of everybody whether he is left out
    // above a cut (where the sheet stands, only of the injured now and the
    // out too long at its gathering).
    // TALKS_FOUND: those in talks are in talks_list already, found from the
    // club's offers; the walk asks only of the injured now, and notes their
    // places with the sheet.
    // INJURED_KEPT: the places noted stand (see MARKET_SHEET::injured): the
    // walk steps through those only.
    template <bool NEAR_TOP_WALK, bool DH, bool GUARD = true, bool TALKS_FOUND = false, bool INJURED_KEPT = false>
    void sort_market_walk(const FOREIGNER_CHECK& foreigner_rules, const LEAGUE* refusal_league)
    {
        const uint32_t day = open_free_agency_day_serial();
        constexpr MARKET_READS reads = !NEAR_TOP_WALK ? MARKET_READS::ALL
                                       : GUARD        ? MARKET_READS::TALKS_AND_KEYS
                                                      : MARKET_READS::UP_TO_OFFERS;
        // Nothing the walk asks adds to the market list or moves it, and
        // only the walk itself sets the failure: the list's block, its count
        // and the failure so far are held here, not read again for each
        // free agent.
        void* const* const market = league.free_agent_players.data();
        const int32_t count = league.free_agent_players.count();
        bool failed = pick.failed;
        const WALK_BARS bars = walk_bars();
        if constexpr (INJURED_KEPT) {
            for (const uint32_t place : sheet.injured)
                sort_market_entry<NEAR_TOP_WALK, DH, GUARD, TALKS_FOUND, false>(
                    int32_t(place), static_cast<PLAYER*>(market[place]), failed, day, bars, foreigner_rules,
                    refusal_league);
        } else {
            if constexpr (TALKS_FOUND)
                sheet.injured_walk_begins();
            // Up to the last few the free agent asked for ahead is in the
            // list: only those are walked without him. The place ahead is
            // asked for without a test whether it holds anybody, and two
            // places share a test of the end, as the walk is made over the
            // whole market for every club. The walk steps through the
            // list's block; a free agent's place is asked only of the few
            // with offers.
            constexpr int32_t AHEAD = market_walk_ahead(reads);
            void* const* const end = market + std::max(count, 0);
            void* const* const ahead_end = count > AHEAD ? end - AHEAD : market;
            void* const* at = market;
#pragma GCC unroll 2
            for (; at < ahead_end; ++at) {
                prefetch_market_place<reads>(at[AHEAD]);
                sort_market_entry<NEAR_TOP_WALK, DH, GUARD, TALKS_FOUND, TALKS_FOUND>(
                    int32_t(at - market), static_cast<PLAYER*>(*at), failed, day, bars, foreigner_rules,
                    refusal_league);
            }
            for (; at < end; ++at)
                sort_market_entry<NEAR_TOP_WALK, DH, GUARD, TALKS_FOUND, TALKS_FOUND>(
                    int32_t(at - market), static_cast<PLAYER*>(*at), failed, day, bars, foreigner_rules,
                    refusal_league);
        }
        if constexpr (NEAR_TOP_WALK && !GUARD) {
            // Those injured now were asked in the walk; the list's places
            // are as gathered.
            for (const uint32_t place : sheet.out_long) {
                auto* p = static_cast<PLAYER*>(market[place]);
                if (!p->injury_is_injured && !joins_from_talks_at(int32_t(place), *p, foreigner_rules))
                    ask_left_out(*p, failed, day, foreigner_rules, refusal_league);
            }
        }
        pick.failed = failed;
    }

    // The walk's question of the free agent at place i of the list, in
    // line: it is asked of the whole market for every club. NOTE_INJURED:
    // the place of one injured is noted with the sheet.
    template <bool NEAR_TOP_WALK, bool DH, bool GUARD, bool TALKS_FOUND, bool NOTE_INJURED>
    [[gnu::always_inline]] void sort_market_entry(int32_t i, PLAYER* p, bool& failed, uint32_t day,
                                                  const WALK_BARS& bars, const FOREIGNER_CHECK& foreigner_rules,
                                                  const LEAGUE* refusal_league)
    {
        if (!p)
            return;
        if constexpr (TALKS_FOUND) {
            if (!p->injury_is_injured)
                return;
            if constexpr (NOTE_INJURED)
                sheet.injured.push_back(uint32_t(i));
            if (!joins_from_talks_at(i, *p, foreigner_rules))
                ask_left_out(*p, failed, day, foreigner_rules, refusal_league);
            return;
        }
        if (joins_from_talks_at(i, *p, foreigner_rules)) {
            talks_list.push_back(p);
            return;
        }
        // Most of the near-top walk's market stands below every cut by value
        // alone, which shows that he is no failure whatever his mark, flags
        // and injury say: those are read only for the rest.
        if constexpr (NEAR_TOP_WALK) {
            if (GUARD ? below_every_cut<DH>(*p, bars) : !p->injury_is_injured)
                return;
            ask_left_out(*p, failed, day, foreigner_rules, refusal_league);
        } else if (!p->ideal_roster_mark && p->free_agent && p->injury_left < MARKET_INJURY_DAYS &&
                   may_judge(*p, foreigner_rules, refusal_league)) {
            market_list.push_back(p);
        }
    }

    // The near-top walk's question of one not in talks: one the pool left
    // out who stands above a cut and whom the club may judge shows that the
    // pool may not give the roster of the whole market.
    [[gnu::always_inline]] void ask_left_out(PLAYER& p, bool& failed, uint32_t day,
                                             const FOREIGNER_CHECK& foreigner_rules, const LEAGUE* refusal_league)
    {
        if (!p.ideal_roster_mark && p.free_agent && p.injury_left < MARKET_INJURY_DAYS && !failed &&
            above_a_cut(p, day) && may_judge(p, foreigner_rules, refusal_league))
            failed = true;
    }

    // The market the near-top walk passed over, in list order, as the walk
    // would have listed it: what was done since (the talks, the best
    // positions of the test whether the market helps) changes none of its
    // answers, and the chosen and those in talks carry a mark.
    // Nothing it asks adds to the market list or moves it, nor the rules the
    // foreigner check was made with: the list's block and count, and whether
    // the check asks only existence, are held, not read again for each free
    // agent.
    void market_rest(const FOREIGNER_CHECK& foreigner_rules, const LEAGUE* refusal_league)
    {
        void* const* const market = league.free_agent_players.data();
        const int32_t count = league.free_agent_players.count();
        const bool by_existence = foreigner_rules.answers_by_existence(false, false);
        for (int32_t i = 0; i < count; ++i) {
            auto* p = static_cast<PLAYER*>(market[i]);
            if (p && !joins_from_talks_at(i, *p, foreigner_rules) && !p->ideal_roster_mark && p->free_agent &&
                p->injury_left < MARKET_INJURY_DAYS && may_judge(*p, foreigner_rules, refusal_league, by_existence))
                market_list.push_back(p);
        }
    }

    // One who joins the near-top pool whatever his place (the injured and
    // those of no position) is never below every cut; anybody else is when
    // each value an order of his keys him by is below its cut's value (the
    // offensive order keys hitters only where the lineup has a designated
    // hitter, DH).
    template <bool DH>
    [[gnu::always_inline]] static bool below_every_cut(const PLAYER& p, const WALK_BARS& bars)
    {
        if (p.injury_is_injured)
            return false;
        const PLAYER_VALUES& v = p.values;
        if (p.position == 1)
            return v.pitching_value < bars.pitching && v.pitching_value_vsl < bars.left_handers &&
                   v.overall_value < bars.pitchers_overall;
        return p.position != 0 && v.overall_value < bars.overall && (!DH || v.offensive_value < bars.offensive);
    }

    // One the near-top pool left out who stands above a cut of the orders
    // that hold him, or would join it whatever his place. The walk asks it
    // only of one not below every cut by value (whom it would tell no, and
    // ask nothing more of: each key stands below its cut), and works out
    // each key when the ones before it pass.
    [[gnu::always_inline]] bool above_a_cut(PLAYER& p, uint32_t day) const
    {
        if (p.injury_is_injured || p.position == 0)
            return true;
        const PLAYER_VALUES& v = p.values;
        const uint64_t* cut = pick.cut;
        if (p.position == 1) {
            const uint64_t pitching = scouted_key(v.pitching_value, p.id);
            return pitching > cut[BY_PITCHING] || scouted_key(v.pitching_value_vsl, p.id) > cut[BY_LEFT_HANDERS] ||
                   scouted_key(v.overall_value, p.id) > cut[BY_PITCHERS_OVERALL] ||
                   (pitching > cut[BY_MAY_START] && may_grade_as_starter(p));
        }
        const uint64_t overall = scouted_key(v.overall_value, p.id);
        if (overall > cut[BY_HITTERS] ||
            (designated_hitter && scouted_key(v.offensive_value, p.id) > cut[BY_OFFENSIVE]))
            return true;
        for (const FIELDING_ORDER& f : FIELDING_ORDERS)
            if (overall > cut[f.order] && takes_at(fielding_facts(p, day), p, f.position))
                return true;
        return false;
    }

    void free_agents_in_talks()
    {
        const LEAGUE* main = DATABASE::get_main_league(current_database);
        for (PLAYER* p : talks_list) {
            count(p);
            update_scouted_values_for_player(viewer, p, main);
            p->scouted_overall_before = p->scouted_values.overall_value;
            scale_market_values(p, ROSTER_BONUS + team_focus_adjustment(&team, p));
            join(p);
        }
    }

    // At least this many of the counted pitchers grade as starters.
    bool counted_starters(int32_t enough) const
    {
        const LEAGUE* main = current_database ? DATABASE::get_main_league(current_database) : nullptr;
        int32_t starters = 0;
        for (const PLAYER* p : counted_pitchers)
            if (p->rate_as_starting_pitcher(team.league_id, false, main) >= IDEAL_STARTER_GRADE && ++starters >= enough)
                return true;
        return false;
    }

    // The roster is thin or has a hole: the market helps whoever is on it.
    bool roster_needs_help() const
    {
        const int32_t size = league.rules_active_roster_limit > 0 ? league.rules_active_roster_limit : DEFAULT_ROSTER;
        if (pitchers < size / 2 - 4 || hitters < size / 2 - 3 || int32_t(pool.size()) <= size - 3)
            return true;
        if (at_position[2] < 2 || !counted_starters(3))
            return true;
        for (int32_t position = 3; position <= 9; ++position)
            if (at_position[position] == 0)
                return true;
        return false;
    }

    // He joins the pool from the market; in a minor league only when he
    // takes the club's minor-league deal at once. A free agent listed twice
    // joins once.
    // MINOR: the club's league is a minor league (held by the caller, as
    // nothing taking writes moves it).
    void take(PLAYER* p, bool minor, const MINOR_DEAL_CLUB& deal_club)
    {
        if (p->ideal_roster_mark)
            return;
        if (minor && p->minor_league_deal_type(deal_club) != MINOR_DEAL_AT_ONCE)
            return;
        p->scouted_values = p->values;
        p->ideal_roster_mark = 1;
        pool.push_back(p);
    }

    // A roster with no thin spot nor hole is helped when some free agent
    // beats the weakest player of his position, or when a player of the
    // market plays a position nobody of the pool plays best. The walk stops
    // at the first upgrade: the best positions (which may mend a player's
    // position) are asked of the same players, in list order.
    bool market_beats_roster(const FOREIGNER_CHECK& foreigner_rules, const LEAGUE* refusal_league)
    {
        bool need = false;
        for (int32_t i = 0; i < league.free_agent_players.count(); ++i) {
            auto* p = static_cast<PLAYER*>(league.free_agent_players.get(i));
            if (!p)
                continue;
            const int32_t best = p->find_best_position(false);
            const PLAYER* w = best >= 1 && best < POSITIONS ? weakest[best] : nullptr;
            if (!w) {
                need = need || may_play_here(*p);
            } else if (p->free_agent && may_judge(*p, foreigner_rules, refusal_league) &&
                       !in_talks_with_team(*p, team.team_id) &&
                       (best == 1 ? p->values.pitching_value > w->scouted_values.pitching_value
                                  : (may_play_here(*p) &&
                                     p->values.overall_value > w->scouted_values.overall_value))) {
                return true;
            }
        }
        return need;
    }

    // One of the club's market at this place of the list: asked once (the
    // answers only read, and nothing the pass does before its offers
    // changes them). The club's own players and one listed again after he
    // was chosen carry a mark.
    bool in_market_at(uint32_t at, PLAYER* p, const FOREIGNER_CHECK& foreigner_rules, const LEAGUE* refusal_league)
    {
        int8_t& judged = pick.judged[at];
        if (judged < 0)
            judged = !p->ideal_roster_mark && p->free_agent && p->injury_left < MARKET_INJURY_DAYS &&
                             ((p->contract_offers.count | int32_t(p->best_contract_offer_id)) == 0
                                  ? may_judge(*p, foreigner_rules, refusal_league)
                                  : in_market_with_offers(at, *p, foreigner_rules, refusal_league))
                         ? 1
                         : 0;
        return judged != 0;
    }
    // Not in talks with the club and one it may judge, for a free agent with
    // offers: whether he is in talks and whether he turned the club away
    // are read in one walk over his offers, which also finds what the
    // club's offer to him asks of its own and is kept for it. One whom no
    // open offer of the club nor one he turned away names answers both
    // "no" unwalked: the club's offer to him, if any, walks his list then.
    [[gnu::noinline]] bool in_market_with_offers(uint32_t at, PLAYER& p, const FOREIGNER_CHECK& foreigner_rules,
                                                 const LEAGUE* refusal_league)
    {
        CLUB_OFFERS own;
        if (pick.holders.named(p)) {
            own = club_offers_of(p, OFFER_KIND_FREE_AGENT, team.team_id);
            pick.keep_offers(p, own);
        }
        int8_t& talks = pick.talks[at];
        if (talks < 0)
            talks = joins_from_talks_if(p, foreigner_rules,
                                        [&] { return own.open || best_offer_is_teams_binding_offer(p, team.team_id); })
                        ? 1
                        : 0;
        return talks == 0 && foreigner_rules.allows(p.id, false, false) && !own.said_not_interested &&
               !p.refuses_team_unless_said_no(team.team_id, refusal_league);
    }

    void choose(PLAYER* p)
    {
        p->ideal_roster_mark = 1;
        pick.chosen.push_back(p);
    }

    // The sheet's player at the entry of an order keyed by the value, when
    // the list still holds him there with the value he was keyed by.
    static PLAYER* entry_player(const MARKET_PLACES& places, int16_t PLAYER_VALUES::* value, const MARKET_ENTRY& e)
    {
        PLAYER* p = places.at(e.at);
        return p && scouted_key(p->values.*value, p->id) == e.key ? p : nullptr;
    }

    // Before the walk over the market: the best NEAR_TOP of each order of
    // the sheet that are of the club's market, the injured and those of no
    // position are chosen (marked), and each order's cut is the key of the
    // best one of the club's market left out of it (the last gathered when
    // all of them were chosen). False when the sheet no longer matches the
    // list.
    bool pick_near_top(const FOREIGNER_CHECK& foreigner_rules, const LEAGUE* refusal_league)
    {
        const PTRARRAY& market = league.free_agent_players;
        const uint32_t today = open_free_agency_day_serial();
        if (!sheet.holds(market, today))
            sheet.gather(league.free_agent_players, today);
        pick.judged.assign(size_t(market.count), -1);
        pick.chosen.clear();
        pick.failed = false;
        // Only the pick's own judging asks them, and it makes no offer.
        pick.holders.read(team.team_id, OFFER_KIND_FREE_AGENT);
        const MARKET_PLACES places(market);
        // Where each order's choosing stopped: every one of the club's
        // market before it is chosen by then, so its cut lies at or after it.
        size_t stopped[MARKET_ORDERS] = {};
        // Each order's loops are laid out on their own, so that the value
        // an order keys by is read at its fixed place in the record.
#pragma GCC unroll 8
        for (int32_t o = 0; o < MARKET_ORDERS; ++o) {
            const GATHERED_ORDER& order = sheet.orders[o];
            size_t taken = 0;
            size_t k = 0;
            for (; k < order.count && taken < NEAR_TOP[o]; ++k) {
                PLAYER* p = entry_player(places, ORDER_VALUE[o], order.kept[k]);
                if (!p)
                    return false;
                if (!in_market_at(order.kept[k].at, p, foreigner_rules, refusal_league))
                    continue;
                if (!p->ideal_roster_mark)
                    choose(p);
                ++taken;
            }
            stopped[o] = k;
        }
        for (uint32_t at : sheet.always) {
            PLAYER* p = places.at(at);
            if (p && in_market_at(at, p, foreigner_rules, refusal_league) && !p->ideal_roster_mark)
                choose(p);
        }
#pragma GCC unroll 8
        for (int32_t o = 0; o < MARKET_ORDERS; ++o) {
            const GATHERED_ORDER& order = sheet.orders[o];
            pick.cut[o] = !sheet.whole[o] && order.count > 0 ? order.kept[order.count - 1].key : 0;
            for (size_t k = stopped[o]; k < order.count; ++k) {
                PLAYER* p = entry_player(places, ORDER_VALUE[o], order.kept[k]);
                if (!p)
                    return false;
                if (!p->ideal_roster_mark && in_market_at(order.kept[k].at, p, foreigner_rules, refusal_league)) {
                    pick.cut[o] = order.kept[k].key;
                    break;
                }
            }
        }
        pick.set_bars();
        return true;
    }

    // Free agents of the pool above the order's cut who are not on the
    // roster, best first: f answers for each whether the search is done.
    template <typename F>
    bool any_left_above_cut(MARKET_ORDER o, F done)
    {
        return any_left_above(o, pick.cut[o], done);
    }
    template <typename F>
    bool any_left_above(MARKET_ORDER o, uint64_t cut, F done)
    {
        const GATHERED_ORDER& order = sheet.orders[o];
        for (size_t k = 0; k < order.count && order.kept[k].key > cut; ++k) {
            const uint32_t at = order.kept[k].at;
            auto* p = static_cast<PLAYER*>(league.free_agent_players.get(int32_t(at)));
            if (pick.judged[at] == 1 && !p->ideal_roster_mark && done(*p))
                return true;
        }
        return false;
    }

    // As for the rotation: a position's loop stopped above the cut of those
    // it may take there when enough of the roster's players from home above
    // that cut could be taken there and at no position before it (those
    // loops never take them, and the injured pass counts them at their
    // best position, the only one it counts a player at).
    template <typename F>
    bool position_filled_above_cut(int32_t position, int32_t quota, uint64_t cut, F from_home, uint32_t day)
    {
        // Counted only until the quota is met: the rest decide nothing.
        int32_t filled = 0;
        for (auto it = selection.begin(); it != selection.end() && filled < quota; ++it) {
            PLAYER* p = *it;
            if (p->position == 1 || p->position == 0 || scouted_key(p->scouted_values.overall_value, p->id) <= cut ||
                !from_home(*p))
                continue;
            FIELDING_FACTS& f = fielding_facts(*p, day);
            if (!takes_first_at(f, *p, position))
                continue;
            if (f.best == position || !(p->injury_is_injured && p->was_on_active))
                ++filled;
        }
        return filled >= quota;
    }

    // Each of the builder's passes walks its order from the best and stops
    // once its quota is met, right after a take; a pass skips a player
    // without changing anything. So the roster built from a pool that
    // holds the whole market down to each order's cut is the roster of the
    // whole market when every pass stopped above its cut: that is so when,
    // above the cut, a free player the pass would take (one from home
    // always has room) was left: he was never reached. The injured pass
    // reads all the injured, who all join. Each answer asked here only reads
    // (a best position is asked only where none is mended).
    bool every_pass_stopped_above_its_cut()
    {
        const IDEAL_ROSTER_TARGETS targets = ideal_roster_targets(league, designated_hitter);
        const LEAGUE* main = current_database ? DATABASE::get_main_league(current_database) : nullptr;
        const auto from_home = [&](const PLAYER& p) {
            return !is_foreign_player(team.team_id, league.league_id, &p);
        };
        // The rotation passes over everyone who grades no starter, so it
        // stopped above the cut of those who may grade so, or saw them all,
        // when enough starters from home above that cut made the roster:
        // had it read on, each of them would have been taken by it or
        // counted already by the injured pass.
        if (targets.starters > 0 && pick.cut[BY_MAY_START] != 0) {
            const uint64_t cut = pick.cut[BY_MAY_START];
            // Counted only until there are enough: the rest decide nothing.
            int32_t starters = 0;
            for (auto it = selection.begin(); it != selection.end() && starters < targets.starters; ++it) {
                const PLAYER* p = *it;
                if (p->position == 1 && scouted_key(p->scouted_values.pitching_value, p->id) > cut && from_home(*p) &&
                    p->rate_as_starting_pitcher(team.league_id, false, main) >= IDEAL_STARTER_GRADE)
                    ++starters;
            }
            if (starters < targets.starters && !any_left_above_cut(BY_MAY_START, [&](const PLAYER& p) {
                    return from_home(p) && p.rate_as_starting_pitcher(team.league_id, false, main) >= IDEAL_STARTER_GRADE;
                }))
                return false;
        }
        // A cut of 0: nobody of the club's market was left out of the order.
        const auto stopped = [&](MARKET_ORDER o, const auto& takes) {
            return pick.cut[o] == 0 || any_left_above_cut(o, takes);
        };
        const bool bullpen = targets.relievers > 0;
        if (bullpen && (!stopped(BY_PITCHING, from_home) || !stopped(BY_LEFT_HANDERS, from_home)))
            return false;
        // The catchers' and the third basemen's loops take only those they
        // may take there: each stopped above the cut of its own order. The
        // other positions' loops and the bench stopped above the hitters' cut.
        const uint32_t day = open_free_agency_day_serial();
        for (int32_t position = 2; position <= 9; ++position) {
            const MARKET_ORDER o = order_of_position(position);
            if (targets.at_position[position] <= 0 || pick.cut[o] == 0)
                continue;
            const auto takes_here = [&](const PLAYER& p) {
                return p.position != 0 && takes_at(fielding_facts(const_cast<PLAYER&>(p), day), p, position) &&
                       from_home(p);
            };
            if (!any_left_above_cut(o, takes_here) &&
                !position_filled_above_cut(position, targets.at_position[position], pick.cut[o], from_home, day))
                return false;
        }
        const auto best_between = [&](int32_t low, int32_t high) {
            return [&, low, high](const PLAYER& p) {
                if (p.position == 0)
                    return false;
                const int32_t at = fielding_facts(const_cast<PLAYER&>(p), day).best;
                return at >= low && at <= high && from_home(p);
            };
        };
        // The designated hitter's loop may move a bench place to the infield.
        const bool infield = targets.infield_bench > 0 || (targets.designated_hitters > 0 && targets.outfield_bench > 0);
        if ((infield && !stopped(BY_HITTERS, best_between(4, 6))) ||
            (targets.outfield_bench > 0 && !stopped(BY_HITTERS, best_between(7, 9))))
            return false;
        if (targets.designated_hitters > 0 && !stopped(BY_OFFENSIVE, from_home))
            return false;
        // The last pass fills from the whole overall order: its cut is the
        // better of the hitters' and the pitchers'.
        const uint64_t overall_cut = std::max(pick.cut[BY_HITTERS], pick.cut[BY_PITCHERS_OVERALL]);
        const auto anyone = [](const PLAYER&) { return true; };
        return overall_cut == 0 || any_left_above(BY_HITTERS, overall_cut, anyone) ||
               any_left_above(BY_PITCHERS_OVERALL, overall_cut, anyone);
    }

    // The roster from a pool of the club's players, those in talks and the
    // chosen free agents: the chosen join the pool. False, with the chosen
    // in the pool and marked as its members are, when that cannot be shown
    // to be the roster of the club's whole market.
    bool build_near_top()
    {
        for (PLAYER* p : pick.chosen) {
            p->scouted_values = p->values;
            pool.push_back(p);
        }
        if (!pick.failed) {
            build_ideal_roster(pool, team, league, designated_hitter, &selection);
            if (every_pass_stopped_above_its_cut())
                return true;
            selection.clear();
            for (PLAYER* p : pool)
                p->ideal_roster_mark = 1;
        }
        return false;
    }

    // Whether the market may help (the roster is thin, has a hole, or the
    // market beats it); when it may, the roster is built of the pool and
    // the free agents of the market the club may judge, in list order. All
    // best positions are asked before any deal type (which fills the
    // player's totals).
    bool shop_market(const FOREIGNER_CHECK& foreigner_rules, const LEAGUE* refusal_league)
    {
        if (!roster_needs_help() && !market_beats_roster(foreigner_rules, refusal_league))
            return false;
        if (near_top_only) {
            if (build_near_top())
                return true;
            market_rest(foreigner_rules, refusal_league);
        }
        const bool minor = league.parent_league_id > 0;
        const MINOR_DEAL_CLUB deal_club = minor ? minor_deal_club(team.team_id, true) : MINOR_DEAL_CLUB{};
        for (PLAYER* p : market_list)
            take(p, minor, deal_club);
        build_ideal_roster(pool, team, league, designated_hitter, &selection);
        return true;
    }

    // Puts the offer before him when the owner approves it and it buys more
    // than a comparable star.
    void submit_if_approved(PLAYER* p, CONTRACT_OFFER* offer)
    {
        if (!owner_approves_offer_kept(team, offer, &owner_sums))
            return;
        money_kept.reset();
        owner_sums.forget();
        if (team.signing_improves_lineup(p, average_salary(*offer)))
            p->submit_offer(offer);
    }

    int64_t money_for_offers()
    {
        if (money_kept)
            return *money_kept;
        const uint64_t draws = duva_draw_count();
        const int64_t money = money_for_free_agents(team, league);
        if (duva_draw_count() == draws)
            money_kept = money;
        return money;
    }

    CONTRACT_OFFER* own_offer_to(PLAYER* p) { return own_free_agent_offer(p, team.team_id); }

    void offer_from_template(PLAYER* p, CONTRACT_OFFER* model, int64_t money)
    {
        CONTRACT_OFFER* offer = model;
        if (model->contract_team_id != team.team_id) {
            offer = own_offer_to(p);
            if (!offer)
                return;
            const CONTRACT_OFFER terms = *model;
            offer->copy(terms);
        }
        address_offer_to(offer, team.team_id, p->id);
        if (offer->is_major) {
            raise_offer(offer, raise_for(MAJOR_RAISES, money), league);
            int32_t demand = 0;
            int32_t years = 0;
            p->compute_contract_demand(league.league_id, false, &demand, &years);
            if (int64_t(demand) > int64_t(league.rules_player_salary[4]) &&
                int64_t(offer->salary[0]) > round_to_int(DEMAND_MULTIPLE * demand))
                return;
            submit_if_approved(p, offer);
        } else if (offer->major_league_option) {
            raise_offer(offer, raise_for(OPTION_RAISES, money), league);
            p->submit_offer(offer);
        } else {
            p->submit_offer(offer);
        }
    }

    // draft: the club's draft in front of him, as own_offer_to would find
    // it; null where it would make one.
    void offer_demand(PLAYER* p, int64_t money, CONTRACT_OFFER* draft)
    {
        CONTRACT_OFFER* offer = draft ? draft : own_offer_to(p);
        if (!offer)
            return;
        // The demand is worked out into the draft itself: it writes every
        // field of it but its id, as a copy of the demand would, and reads
        // none of it.
        p->get_demanded_offer(offer, team.team_id, OFFER_KIND_FREE_AGENT, true, false);
        address_offer_to(offer, team.team_id, p->id);
        offer->offer_round = 1;
        raise_offer(offer, raise_for(DEMAND_RAISES, money), league);
        const int32_t minimum = int32_t(std::min<uint32_t>(league.rules_minimum_salary, INT32_MAX));
        for (int32_t y = 0; y < std::clamp<int32_t>(offer->years, 0, PLAYER_CONTRACT_MAX_YEARS); ++y)
            offer->salary[y] = std::max(offer->salary[y], minimum);
        submit_if_approved(p, offer);
    }

    void make_offer(PLAYER* p)
    {
        if (rand_1_to_n(3) != 1)
            return;
        // His offers as they stand answer every question the offer asks of
        // the club's own: nothing before the offer is made changes his list
        // (the money sums and the best offer only read), nor did anything
        // since the pick read them.
        const CLUB_OFFERS own = pick.take_offers(*p, team.team_id);
        if (own.open)
            return;
        const int64_t money = money_for_offers();
        CONTRACT_OFFER* model = nullptr;
        CONTRACT_OFFER* best = best_offer_of(*p);
        if (best && best->is_major) {
            const int32_t k = rand_1_to_n(20);
            if (k < team.finances.market || money > TEMPLATE_MONEY)
                model = best;
        }
        if (!model)
            model = own.answered;
        if (model) {
            money_kept.reset();
            owner_sums.forget();
            offer_from_template(p, model, money);
        } else {
            offer_demand(p, money, own.draft);
        }
    }

    bool pursue()
    {
        // Offers move no player and no contract: the club's payroll sums
        // stand while they are made. Signings at once do move them.
        std::optional<PAYROLL_HOLD> hold;
        if (league.rules_financials)
            hold.emplace(team);
        money_kept.reset();
        owner_sums.forget();
        bool signed_any = false;
        for (PLAYER* p : selection) {
            if (!p->free_agent || best_offer_is_teams_binding_offer(*p, team.team_id))
                continue;
            if (!league.rules_financials)
                signed_any = sign_free_agent_at_once(&team, &team, p, league.parent_league_id == 0) || signed_any;
            else
                make_offer(p);
        }
        return signed_any;
    }
};

// The pass's lists, their room kept: the computer shops every day of the
// off-season for every club, and the pool holds the whole market.
struct ROSTER_LISTS {
    std::vector<PLAYER*> pool;
    std::vector<PLAYER*> selection;
    std::vector<PLAYER*> talks;
    std::vector<PLAYER*> market;
    std::vector<PLAYER*> counted_pitchers;
    MARKET_PICK pick;

    void clear()
    {
        // The whole pool, not the picks alone: the roster tests a signing
        // may reach mark players too, and a mark left behind would keep a
        // free agent out of the next club's market.
        for (PLAYER* p : pool)
            p->ideal_roster_mark = 0;
        for (PLAYER* p : selection)
            p->ideal_roster_mark = 0;
        // The near-top pool's chosen, whether or not they joined the pool.
        for (PLAYER* p : pick.chosen)
            p->ideal_roster_mark = 0;
        pick.chosen.clear();
        pick.renew_serial();
        pool.clear();
        selection.clear();
        talks.clear();
        market.clear();
        counted_pitchers.clear();
    }
};

ROSTER_LISTS& roster_lists()
{
    static ROSTER_LISTS lists;
    return lists;
}

PLAYER* database_player(int32_t id)
{
    return current_database ? current_database->get_player(id) : nullptr;
}

// One of the lineup's starters at positions catcher to designated hitter.
bool starts_in(const DEPTH_CHART_ENTRY* chart, int32_t player_id)
{
    for (int32_t position = 2; position <= 10; ++position)
        if (chart[position].starter == player_id)
            return true;
    return false;
}

}  // namespace

bool TEAM::ai_sign_roster_free_agents()
{
    ROSTER_LISTS& lists = roster_lists();
    lists.clear();

    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!league || parent_team_id != 0 || deleted || !ai_may_manage(AI_KIND_TRANSACTIONS))
        return false;
    if (plays_in_current_playoff_series(*this, *league))
        return false;
    if (league->free_agent_players.count() == 0)
        return false;

    ROSTER_MARKET m{*this,        *league,     lists.pool, lists.selection, lists.talks,
                    lists.market, lists.counted_pitchers, lists.pick};
    m.designated_hitter = uses_dh();
    // A minor league's club asks each free agent's deal as he joins: it
    // judges the whole market.
    m.near_top_only = league->parent_league_id == 0;
    m.viewer = team_viewer_id(*this);
    lists.pick.talks.assign(size_t(league->free_agent_players.count()), -1);
    if (database->world)
        m.days_to_start = std::max(0, league->start_date.days_since(database->world->current_date));

    SCOUTED_VALUES_STEP step;
    m.own_players();
    // The pass signs and moves nobody before its offers and changes no
    // league setting nor the club's leagues: the foreigner rules and the
    // league the refusal reads are looked up once for all its walks.
    const FOREIGNER_CHECK foreigner_rules(*league, team_id);
    const TEAM* club = team_by_id(team_id);
    const LEAGUE* refusal_league = club ? top_league(league_by_id(club->league_id)) : nullptr;
    if (m.near_top_only && !m.pick_near_top(foreigner_rules, refusal_league)) {
        // The sheet no longer matches the list: the whole market is judged.
        for (PLAYER* p : lists.pick.chosen)
            p->ideal_roster_mark = 0;
        lists.pick.chosen.clear();
        m.near_top_only = false;
    }
    m.sort_market(foreigner_rules, refusal_league);
    m.free_agents_in_talks();
    bool signed_any = false;
    if (m.shop_market(foreigner_rules, refusal_league))
        signed_any = m.pursue();
    lists.clear();
    return signed_any;
}

bool TEAM::signing_improves_lineup(PLAYER* player, int32_t average_salary)
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!player || !league || player->position == 1)
        return true;
    int64_t salary = average_salary != 0 ? average_salary : player->get_current_salary();
    if (salary > 0 && salary <= int64_t(league->rules_player_salary[3]))
        return true;
    double stars_bar = 3.5;
    if (finances.market < 4)
        stars_bar = 3.0;
    else if (finances.market > 8)
        stars_bar = 4.0;

    const bool dh = uses_dh();
    DEPTH_CHART_ENTRY present[TEAM_DEPTH_CHART_POSITIONS];
    DEPTH_CHART_ENTRY with_him[TEAM_DEPTH_CHART_POSITIONS];
    build_active_list(true);
    auto_set_lineups(dh ? LINEUP_DH : LINEUP_PLAIN, false, present);
    auto_set_lineups(LINEUP_PLAIN, false, with_him, player);
    const double stars = player->get_ability_stars();
    if (!starts_in(with_him, player->id))
        return stars < stars_bar && salary <= int64_t(league->rules_player_salary[4]);
    const int32_t whole_stars = int32_t(stars);
    for (int32_t position = 2; position <= (dh ? 10 : 9); ++position) {
        PLAYER* x = present[position].starter ? database_player(present[position].starter) : nullptr;
        if (!x || x == player || starts_in(with_him, x->id) || with_him[position].starter != player->id)
            continue;
        const int32_t x_stars = int32_t(x->get_ability_stars());
        if (x_stars >= stars_bar && whole_stars - x_stars < 1)
            return false;
    }
    return true;
}
