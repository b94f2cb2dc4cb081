// The league's free-agent pools and the computer's daily free-agent and staff
// passes over its teams.

#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/free_agency_day.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/season/foreigner_check.h"
#include "model/season/league_daily_passes.h"
#include "model/team/team.h"
#include "model/team/team_outside_signings.h"
#include "model/transactions/last_ten_games.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/plain_letters.h"
#include "platform/prefetch.h"
#include "platform/ptrarray.h"

namespace {

// Last name, then first name, without regard to case or accents; then the
// higher id first.
int compare_by_name(const void* a, const void* b, void*)
{
    const auto* x = static_cast<const PLAYER*>(a);
    const auto* y = static_cast<const PLAYER*>(b);
    int order = compare_texts_collated(x->get_last_name().c_str(), y->get_last_name().c_str(), true);
    if (order == 0)
        order = compare_texts_collated(x->get_first_name().c_str(), y->get_first_name().c_str(), true);
    if (order != 0)
        return order;
    if (x->id != y->id)
        return x->id > y->id ? -1 : 1;
    return 0;
}

// The top league of the last league of each player the walk asks about,
// looked up once for every league met: nothing the walk does adds, removes
// or moves a league, and the database's players come from a few.
class LAST_LEAGUE_TOPS {
public:
    const LEAGUE* of(int32_t league_id)
    {
        if (league_id < 0 || league_id >= KEPT)
            return top_league(league_by_id(league_id));
        if (!known_[league_id]) {
            tops_[league_id] = top_league(league_by_id(league_id));
            known_[league_id] = true;
        }
        return tops_[league_id];
    }

private:
    static constexpr int32_t KEPT = 128;
    const LEAGUE* tops_[KEPT] = {};
    bool known_[KEPT] = {};
};

// The league test's answer for each pair of last league and draft league
// the walk meets, worked out by the first free agent of the pair: the test
// reads of the player no more than those two and whether his last league is
// none, and of the leagues only what the walk leaves as it is, so every
// other free agent of the pair gets the same answer and the same mending of
// a stale draft league (which the first one's call shows). Pairs of ids
// past the kept ones ask the test itself.
class SIGNING_ANSWERS {
public:
    explicit SIGNING_ANSWERS(const LEAGUE* top) : top_(top) {}

    // Inline, with the first asking of a pair apart: the walk asks it of
    // every free agent, and most are let in with nothing to mend, which is
    // told by one compare.
    [[gnu::always_inline]] bool of(PLAYER* player)
    {
        const uint32_t last = uint32_t(player->last_league_id);
        const uint32_t draft = uint32_t(player->draft_league_id);
        if ((last | draft) < KEPT) {
            // Both ids are below KEPT, a power of two: the place's bits
            // are the two ids' side by side.
            const uint8_t kept = answers_[last * KEPT | draft];
            if (kept == (KNOWN | YES)) [[likely]]
                return true;
            if (kept != UNKNOWN) {
                if (kept & MENDS)
                    player->draft_league_id = 0;
                return (kept & YES) != 0;
            }
        }
        return first_asking(player, last, draft);
    }

private:
    [[gnu::noinline]] bool first_asking(PLAYER* player, uint32_t last, uint32_t draft)
    {
        const bool yes = player->can_sign_in_league(top_, last_tops_.of(player->last_league_id));
        if (last < KEPT && draft < KEPT)
            answers_[last * KEPT + draft] =
                uint8_t(KNOWN | (yes ? YES : 0) | (uint32_t(player->draft_league_id) != draft ? MENDS : 0));
        return yes;
    }

    static constexpr uint32_t KEPT = 32;
    static_assert(std::has_single_bit(KEPT), "a pair's place is its two ids' bits");
    static constexpr uint8_t UNKNOWN = 0;
    static constexpr uint8_t KNOWN = 1;
    static constexpr uint8_t YES = 2;
    static constexpr uint8_t MENDS = 4;
    const LEAGUE* top_;
    LAST_LEAGUE_TOPS last_tops_;
    uint8_t answers_[KEPT * KEPT] = {};
};

// The flags part of both pools' tests, asked of a free agent
// (the walk has asked the free-agent flag, which shares its cache line with
// the retired flag: most of the database is under contract, retired or
// amateurs, and costs that one line). The league test that follows may mend
// a stale draft league: it is asked of exactly those who pass the flags.
[[gnu::always_inline]] inline bool passes_pool_flags(const PLAYER& player)
{
    return !player.retired && !player.deleted && !player.draft_eligible && !player.injury_career_ending;
}

// The walk waits on memory: it goes a block of POOL_BLOCK places at a time,
// and while it tests one block it asks for the flags of the players two
// blocks ahead and, once they have come in, the other lines the tests and
// the sort key read of the free agents of the next block. A free agent's
// tests read a few more lines of his record; the rest of the database
// costs one each.
constexpr size_t POOL_BLOCK = 16;
static_assert(POOL_BLOCK <= 32, "a block's free agents are kept a bit a place");

// The members of a free agent's record that the pool tests, the mark they
// clear, the sort key and the best position the pool asks of him read
// beyond the flags' line: asked for only once his free-agent flag shows he
// will be tested. The records lie on whole lines in the players' arena, and
// the members share a few lines: each line is asked for once. Inline: the
// walk asks it of every free agent, and a call costs more than the
// requests.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#define PLAYER_SPAN(member) RECORD_SPAN_OF(PLAYER, member)
constexpr RECORD_SPAN POOL_ENTRY_READS[] = {
    PLAYER_SPAN(draft_eligible),           PLAYER_SPAN(hidden),
    PLAYER_SPAN(draft_league_id),          PLAYER_SPAN(exclusive_rights_days),
    PLAYER_SPAN(international_free_agent), PLAYER_SPAN(ideal_roster_mark),
    PLAYER_SPAN(best_position_cache),      PLAYER_SPAN(position),
    PLAYER_SPAN(values.overall_value),     PLAYER_SPAN(injury_career_ending)};
// The same of a free agent of the kept places, whose flags stand as the
// whole walk found them and are not read: his leagues and id in place of
// them.
constexpr RECORD_SPAN KEPT_ENTRY_READS[] = {
    PLAYER_SPAN(last_league_id),           PLAYER_SPAN(id),
    PLAYER_SPAN(hidden),                   PLAYER_SPAN(draft_league_id),
    PLAYER_SPAN(exclusive_rights_days),    PLAYER_SPAN(international_free_agent),
    PLAYER_SPAN(ideal_roster_mark),        PLAYER_SPAN(best_position_cache),
    PLAYER_SPAN(position),                 PLAYER_SPAN(values.overall_value)};
#undef PLAYER_SPAN
#pragma GCC diagnostic pop

// A member of the ordinary pool with his sort key, read while the walk holds
// him: the highest overall value first, equal values the higher id first,
// then the walk's order (as a stable sort of the list keeps it). Sorting the
// keys spares the sort a pass over some 900 scattered players per step.
struct BY_VALUE {
    uint64_t key;  // ascending: value, then id, both descending (48 bits)
    PLAYER* player;
};

constexpr int VALUE_SHIFT = 32;

// INT16_MAX - value and INT32_MAX - id, each taken in its own width, are
// the value's and the id's bits with all but the sign bit flipped: the two
// are put side by side and flipped with one mask.
uint64_t by_value_key(const PLAYER& player)
{
    constexpr uint64_t FLIPPED = uint64_t(INT16_MAX) << VALUE_SHIFT | uint64_t(INT32_MAX);
    const uint64_t value = uint16_t(player.values.overall_value);  // 0..65535
    const uint64_t id = uint32_t(player.id);                       // 0..2^32-1
    return (value << VALUE_SHIFT | id) ^ FLIPPED;
}

// By key, a byte at a time from the lowest: each pass is stable, so equal
// keys keep the items' order. A byte that every key shares moves nothing.
void sort_by_key(std::vector<BY_VALUE>* items, std::vector<BY_VALUE>* buffer)
{
    const size_t n = items->size();
    if (n < 2)
        return;
    buffer->resize(n);
    for (int shift = 0; shift < 48; shift += 8) {
        size_t start[257] = {};
        for (const BY_VALUE& item : *items)
            ++start[((item.key >> shift) & 0xFF) + 1];
        if (start[(((*items)[0].key >> shift) & 0xFF) + 1] == n)
            continue;
        for (int b = 0; b < 256; ++b)
            start[b + 1] += start[b];
        for (const BY_VALUE& item : *items)
            (*buffer)[start[(item.key >> shift) & 0xFF]++] = item;
        items->swap(*buffer);
    }
}

// Those in the walk's order, read from the last, by key's value alone (the
// bytes from VALUE_SHIFT up): as reversing them and sorting them stably by
// value, in one counting pass over the few values a pool holds (low and
// high: the least and the greatest, found in one pass over the keys when the
// walk ends), into the places ordered[0..n-1].
template <class PLACE>
void order_by_value_from_last(const BY_VALUE* items, size_t n, uint64_t low, uint64_t high, PLACE* ordered)
{
    static std::vector<uint32_t> start;  // reused: the day's walks allocate nothing
    if (n == 0 || low > high)
        return;
    start.assign(size_t(high - low) + 2, 0);
    for (size_t i = 0; i < n; ++i)
        ++start[size_t((items[i].key >> VALUE_SHIFT) - low) + 1];
    for (size_t v = 1; v < start.size(); ++v)
        start[v] += start[v - 1];
    for (size_t i = n; i-- > 0;)
        ordered[start[size_t((items[i].key >> VALUE_SHIFT) - low)]++] = items[i].player;
}

// The list's places beyond its count up to what it held are emptied, as
// the rest of the block always is.
void empty_places_after_count(PTRARRAY* list, int32_t held)
{
    // Four at a time: a pool leaves some thousand places when the few
    // international amateurs take the list.
#pragma GCC unroll 4
    for (int32_t i = list->count; i < held; ++i)
        list->data[i] = nullptr;
}

// The list holds the players in place of what it held: as emptying it and
// adding them one by one (the same block, grown the same way), without a
// call per player where the block has room. False when it held them
// already, in this order.
bool refill_list(PTRARRAY* list, const std::vector<PLAYER*>& players)
{
    if (list->delete_callback) {
        list->remove_all();
        for (PLAYER* player : players)
            list->add(player);
        return true;
    }
    const int32_t held = list->count;
    // A list that holds these players in this order already is left as it
    // is: a pool is often the one its list was given the time before, and
    // comparing the places costs less than writing each again.
    if (size_t(std::max(held, 0)) == players.size()
        && (players.empty() || std::memcmp(list->data, players.data(), players.size() * sizeof(PLAYER*)) == 0))
        return false;
    const size_t room = size_t(std::max(list->capacity, 0));
    const size_t in_block = std::min(players.size(), room);
    void** const places = list->data;
#pragma GCC unroll 4
    for (size_t i = 0; i < in_block; ++i)
        places[i] = players[i];
    list->count = int32_t(in_block);
    for (size_t i = in_block; i < players.size(); ++i)
        list->add(players[i]);
    empty_places_after_count(list, held);
    return true;
}

}  // namespace

bool expansion_draft_blocks_daily_passes(WORLD* world)
{
    if (world == nullptr)
        return false;
    if (world->is_event_upcoming(LEAGUE_EVENT_EXPANSION_DRAFT, 0, 0))
        return true;
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
        if (event && !event->deleted && !event->event_over && event->type == LEAGUE_EVENT_EXPANSION_DRAFT
            && event->league_id == 0 && event->start_date.equals(world->current_date))
            return true;
    }
    return false;
}

void* take_random_team(PTRARRAY* teams)
{
    if (teams == nullptr || teams->count <= 0)
        return nullptr;
    const int32_t index = rand_1_to_n(teams->count) - 1;
    void* team = teams->get(index);
    teams->remove_at(index);
    return team;
}

namespace {

// The ordinary entrants of a walk with their sort keys, in the walk's order.
// The block is reused from walk to walk, or exchanged for the kept order's
// (the day's walks allocate nothing): the first count places are this
// walk's.
struct ORDINARY_ENTRANTS {
    std::vector<BY_VALUE> members;
    size_t count = 0;
};

// One walk's entrants as it finds them, handed over at its end. The walk
// holds the next free place of the ordinary entrants itself (first_free,
// then ends_at): a local of its own stays in a register while the tests
// store the free agents' marks, where a member would be read again after
// each, as a byte stored through a player could be any byte to the
// compiler.
class ENTRANTS_OF_A_WALK {
public:
    ENTRANTS_OF_A_WALK(std::vector<PLAYER*>* international, ORDINARY_ENTRANTS* ordinary, size_t most)
        : international_(international), ordinary_(ordinary)
    {
        if (international_)
            international_->clear();
        if (ordinary_) {
            if (ordinary_->members.size() < most)
                ordinary_->members.resize(most);
            members_ = ordinary_->members.data();
        }
    }
    ENTRANTS_OF_A_WALK(const ENTRANTS_OF_A_WALK&) = delete;
    ENTRANTS_OF_A_WALK& operator=(const ENTRANTS_OF_A_WALK&) = delete;

    std::vector<PLAYER*>* international() const { return international_; }
    bool wants_ordinary() const { return ordinary_ != nullptr; }
    BY_VALUE* first_free() const { return members_; }
    // The walk itself, which holds many values at once, only stores each
    // ordinary entrant's key: what the sort asks of them is read from the
    // keys when they are sorted (entrants_span).
    void ends_at(const BY_VALUE* next) const
    {
        if (ordinary_)
            ordinary_->count = size_t(next - members_);
    }

private:
    std::vector<PLAYER*>* international_;
    ORDINARY_ENTRANTS* ordinary_;
    BY_VALUE* members_ = nullptr;
};

// The places of the database's list that held a free agent who passed the
// pool flags when the last whole walk went over it, in order. No change of
// anyone's flags since (POOL_FLAG counts each, a record made or destroyed
// included) and the same players at every place of the list mean the same
// players at the same places: a walk then visits those alone and asks each
// the rest of the tests as the whole walk would. The walks of a day's
// feeder levels follow one another with nothing between them that signs,
// releases or makes a player.
class KEPT_FREE_AGENT_PLACES {
public:
    // A walk over the kept places asks for what it reads of the player
    // AHEAD places on.
    static constexpr size_t AHEAD = 8;
    // A kept place with the player the list held there, and holds while
    // the places stand: a walk over them reads no place of the list. The
    // place is kept as the id that names it (place + 1), which the tests
    // compare with his.
    struct PLACE {
        PLAYER* player;
        uint32_t named_id;
    };

    bool stand_for(const PTRARRAY& players) const
    {
        const size_t n = size_t(std::max(players.count, 0));
        return known_ && changes_ == POOL_FLAG::changes() && list_.size() == n
               && (n == 0 || std::memcmp(list_.data(), players.data, n * sizeof(void*)) == 0);
    }
    // The kept places, in the list's order, and after the last of them
    // AHEAD copies of it (none where none is kept): a walk asks for the
    // player AHEAD places on without testing for the end.
    const PLACE* begin() const { return places_.data(); }
    const PLACE* end() const { return places_.data() + found_; }

    // A whole walk over the list's n places writes those players and their
    // places into the block this returns, and what the list holds at each
    // of the n places into list_places() as it reads the place (the walk
    // reads each place once, so the copy costs a store, not a pass of its
    // own). It hands in how many it found along with the count of changes
    // as it began.
    // The blocks keep their size from walk to walk: the day's walks
    // allocate nothing.
    PLACE* begin_walk(size_t n)
    {
        known_ = false;
        if (places_.size() < n + AHEAD)
            places_.resize(n + AHEAD);
        list_.resize(n);
        return places_.data();
    }
    void** list_places() { return list_.data(); }
    void end_walk(size_t found, uint64_t changes_at_start)
    {
        found_ = found;
        if (found > 0)
            std::fill_n(places_.begin() + ptrdiff_t(found), AHEAD, places_[found - 1]);
        changes_ = changes_at_start;
        known_ = true;
    }

private:
    bool known_ = false;
    uint64_t changes_ = 0;
    std::vector<void*> list_;
    std::vector<PLACE> places_;
    size_t found_ = 0;
};

KEPT_FREE_AGENT_PLACES& kept_free_agent_places()
{
    static KEPT_FREE_AGENT_PLACES kept;
    return kept;
}

// The walk both pools share: a free agent who may enter one joins the
// international or the ordinary entrants (a null list is not collected), in
// the walk's order. An ordinary entrant's sort key is read while the walk
// holds his record: no lookup of a best position, nor the clubs' bids for
// amateurs that come between the walk and the ordinary pool in the daily
// pass, changes a free agent's value or id. An ordinary entrant's best
// position is looked up as he enters, while the walk holds the lines it
// reads: a player's tests read only his own record and the league's, so
// none sees another's lookup, and the bids touch no ordinary free agent.
// ORDINARY_BY_EXISTENCE: the walk collects the ordinary pool, and the rules
// ask of its entrants (and so of the international ones) only that they
// exist; those answers are then known before the walk, and its tests of
// each free agent do not ask them again.
template <bool ORDINARY_BY_EXISTENCE>
void walk_pools_as(const LEAGUE& league, const FOREIGNER_CHECK& foreigner_rules,
                   std::vector<PLAYER*>* international, ORDINARY_ENTRANTS* ordinary)
{
    const PTRARRAY& players = current_database->players;
    void* const* const data = players.data;
    const int32_t count = players.count;
    ENTRANTS_OF_A_WALK entrants(international, ordinary, size_t(std::max(count, 0)));
    // Nothing the walk does adds, removes or moves a league.
    SIGNING_ANSWERS signing(top_league(league_by_id(league.league_id)));
    // The walk asks the same flags of every entrant, so whether the rules
    // ask only that he exists is decided once for each pool; and whether an
    // id names a player is read from the list the walk holds, which no test
    // changes (FOREIGNER_CHECK::exists reads the database's at each call).
    // What the tests read of the walk is held by value, in registers, for
    // the reason ENTRANTS_OF_A_WALK gives.
    const bool international_by_existence =
        ORDINARY_BY_EXISTENCE || foreigner_rules.answers_by_existence(false, true);
    const bool ordinary_by_existence = ORDINARY_BY_EXISTENCE || foreigner_rules.answers_by_existence(false, false);
    std::vector<PLAYER*>* const international_entrants = entrants.international();
    const bool wants_ordinary = ORDINARY_BY_EXISTENCE || entrants.wants_ordinary();
    BY_VALUE* next_ordinary = entrants.first_free();
    // The database lists most players at the place their id names: a player
    // the walk holds at that place exists. named_id: the id naming the
    // place he is held at (place + 1).
    const auto allowed = [&foreigner_rules, international_by_existence, ordinary_by_existence, data, count](
                             int32_t id, uint32_t named_id, bool international) __attribute__((always_inline)) {
        if (international ? international_by_existence : ordinary_by_existence)
            return uint32_t(id) == named_id ||
                   (uint32_t(id) - 1 < uint32_t(count) && data[id - 1] != nullptr);  // 1..count
        return foreigner_rules.allows(id, false, international);
    };
    // Inline: a call per free agent costs more than his tests. Asked only
    // of a free agent who passes the pool flags.
    const auto consider = [&signing, &next_ordinary, allowed, international_entrants, wants_ordinary](
                              PLAYER* player, uint32_t named_id) __attribute__((always_inline)) {
        if (!signing.of(player))
            return;
        // The market walks read this mark as "in the pool already". A roster
        // test leaves it on the players it took, an outside candidate among
        // them, and one released or cleared from waivers brings it into the
        // market. No walk is under way while a pool is collected, so no mark
        // an entrant carries is a walk's own.
        player->ideal_roster_mark = 0;
        if (player->international_free_agent) {
            if (international_entrants && allowed(player->id, named_id, true))
                international_entrants->push_back(player);
        } else if (wants_ordinary && !player->hidden && player->exclusive_rights_days == 0
                   && allowed(player->id, named_id, false)) {
            *next_ordinary++ = {by_value_key(*player), player};
            player->find_best_position(false);
        }
    };
    // Most players are under contract: each costs the test of one flag, with
    // the flags of those two blocks ahead asked for meanwhile, and the rest
    // of what is read of a free agent a block ahead. The look-aheads only
    // read: the tests of each player stay in the walk's order. The near
    // look-ahead's answer, whether each place of the next block holds a
    // free agent, is kept a bit a place and serves the visit of that block,
    // which tests its free agents alone: the tests of the players of the
    // block before write only their own marks, draft league and best
    // position, never a free-agent flag nor the list.
    const size_t n = size_t(std::max(count, 0));
    KEPT_FREE_AGENT_PLACES& kept = kept_free_agent_places();
    if (kept.stand_for(players)) {
        // The records lie scattered: the lines each one's tests read are
        // asked for a few players ahead of his tests.
        const auto ask = [](const KEPT_FREE_AGENT_PLACES::PLACE& ahead) __attribute__((always_inline)) {
            prefetch_record_spans<KEPT_ENTRY_READS>(ahead.player);
        };
        const KEPT_FREE_AGENT_PLACES::PLACE* visit = kept.begin();
        const KEPT_FREE_AGENT_PLACES::PLACE* const last = kept.end();
        if (visit != last)
            for (size_t k = 0; k < KEPT_FREE_AGENT_PLACES::AHEAD; ++k)
                ask(visit[k]);
        for (; visit != last; ++visit) {
            ask(visit[KEPT_FREE_AGENT_PLACES::AHEAD]);
            consider(visit->player, visit->named_id);
        }
        entrants.ends_at(next_ordinary);
        return;
    }
    const uint64_t changes_at_start = POOL_FLAG::changes();
    KEPT_FREE_AGENT_PLACES::PLACE* const found_places = kept.begin_walk(n);
    void** const listed = kept.list_places();
    size_t found = 0;
    // Asked of an empty place too: the request, a small address then,
    // never faults, and a test per place would cost more than the rare
    // empty place's request (the address is reckoned as a number, never
    // as an offset from a null pointer).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    constexpr uintptr_t FLAGS_OFFSET = offsetof(PLAYER, retired);
#pragma GCC diagnostic pop
    // Each place is asked for once, in the first two blocks or two blocks
    // ahead: the kept copy of the list is written there.
    const auto ask_flags = [data, listed](size_t i) __attribute__((always_inline)) {
        void* const player = data[i];
        listed[i] = player;
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(player) + FLAGS_OFFSET));
        asm volatile("");
    };
    const auto ask_entry = [](void* const* place) __attribute__((always_inline)) {
        const auto* ahead = static_cast<const PLAYER*>(*place);
        if (!ahead || !ahead->free_agent)
            return false;
        prefetch_record_spans<POOL_ENTRY_READS>(ahead);
        return true;
    };
    // The free agents of the places from..from+size-1 (size at most a
    // block), a bit a place; a whole block unrolled.
    const auto ask_entries = [&](size_t from, size_t size) __attribute__((always_inline)) {
        uint32_t free_agents = 0;
        if (size == POOL_BLOCK) {
#pragma GCC unroll 16
            for (size_t k = 0; k < POOL_BLOCK; ++k)
                free_agents |= uint32_t(ask_entry(data + from + k)) << k;
        } else {
            for (size_t k = 0; k < size; ++k)
                free_agents |= uint32_t(ask_entry(data + from + k)) << k;
        }
        return free_agents;
    };
    const auto block_size = [n](size_t from) { return from < n ? std::min(POOL_BLOCK, n - from) : size_t(0); };
    for (size_t i = 0; i < n && i < 2 * POOL_BLOCK; ++i)
        ask_flags(i);
    uint32_t free_agents = ask_entries(0, block_size(0));
    for (size_t from = 0; from < n; from += POOL_BLOCK) {
        const size_t far = from + 2 * POOL_BLOCK;
        if (far + POOL_BLOCK <= n) {
#pragma GCC unroll 16
            for (size_t k = 0; k < POOL_BLOCK; ++k)
                ask_flags(far + k);
        } else {
            for (size_t i = far; i < n; ++i)
                ask_flags(i);
        }
        const uint32_t next = ask_entries(from + POOL_BLOCK, block_size(from + POOL_BLOCK));
        for (; free_agents != 0; free_agents &= free_agents - 1) {
            const size_t place = from + size_t(std::countr_zero(free_agents));
            PLAYER* const player = static_cast<PLAYER*>(data[place]);
            if (!passes_pool_flags(*player))
                continue;
            const uint32_t named_id = uint32_t(place) + 1;
            found_places[found++] = {player, named_id};
            consider(player, named_id);
        }
        free_agents = next;
    }
    entrants.ends_at(next_ordinary);
    kept.end_walk(found, changes_at_start);
}

void walk_pools(const LEAGUE& league, std::vector<PLAYER*>* international, ORDINARY_ENTRANTS* ordinary)
{
    const FOREIGNER_CHECK foreigner_rules(league, 0);
    if (ordinary && foreigner_rules.answers_by_existence(false, false))
        walk_pools_as<true>(league, foreigner_rules, international, ordinary);
    else
        walk_pools_as<false>(league, foreigner_rules, international, ordinary);
}

// What the sort asks of a walk's ordinary entrants, read from their keys in
// one pass: whether their ids rise along the walk, and the least and the
// greatest value part of their keys.
struct ENTRANTS_SPAN {
    bool ids_ascending = true;
    uint64_t low = UINT64_MAX;
    uint64_t high = 0;
};

ENTRANTS_SPAN entrants_span(const BY_VALUE* members, size_t n)
{
    ENTRANTS_SPAN span;
    uint64_t last_id_part = uint64_t(1) << VALUE_SHIFT;  // above every id part: the first one rises
    for (size_t i = 0; i < n; ++i) {
        const uint64_t key = members[i].key;
        // The id part falls as the id rises (by_value_key).
        const uint64_t id_part = key & ((uint64_t(1) << VALUE_SHIFT) - 1);
        span.ids_ascending = span.ids_ascending && id_part < last_id_part;
        last_id_part = id_part;
        span.low = std::min(span.low, key >> VALUE_SHIFT);
        span.high = std::max(span.high, key >> VALUE_SHIFT);
    }
    return span;
}

// The order the last fill gave its entrants, with those entrants (players
// and keys, in the walk's order): the order is a matter of them alone. Most
// of a day's walks find the entrants of the walk before them, keys and all
// (a club seldom signs an ordinary free agent, and the steps between the
// feeder levels' walks seldom touch one), so a fill whose entrants are the
// same, place by place, takes the kept order instead of sorting again.
class KEPT_ORDINARY_ORDER {
public:
    // Compared as bytes: a key and a player, with no padding between.
    static_assert(sizeof(BY_VALUE) == sizeof(uint64_t) + sizeof(PLAYER*), "an entrant is compared whole");

    bool holds_order_of(const ORDINARY_ENTRANTS& entrants) const
    {
        const size_t n = entrants.count;
        return known_ && count_ == n
               && (n == 0 || std::memcmp(members_.data(), entrants.members.data(), n * sizeof(BY_VALUE)) == 0);
    }
    const std::vector<PLAYER*>& order() const { return order_; }
    // The order of the entrants is in ordered[0..count-1] (the list's places
    // or the players'). The entrants' block is taken, not copied: the next
    // walk fills the one this held, and until then the entrants are none.
    template <class PLACE>
    void keep(ORDINARY_ENTRANTS* entrants, const PLACE* ordered)
    {
        count_ = entrants->count;
        members_.swap(entrants->members);
        entrants->count = 0;
        order_.resize(count_);
        for (size_t i = 0; i < count_; ++i)
            order_[i] = static_cast<PLAYER*>(ordered[i]);
        known_ = true;
    }

private:
    bool known_ = false;
    std::vector<BY_VALUE> members_;  // the first count_ are the entrants
    size_t count_ = 0;
    std::vector<PLAYER*> order_;
};

// The ordinary pool of the entrants, best value first (the walk looked up
// their best positions). Entrants whose order is worked out afresh are
// taken by the kept order, and none are left. False when the list held the
// pool already (an order worked out afresh counts as a change).
bool fill_ordinary_pool(ORDINARY_ENTRANTS* entrants, PTRARRAY* list)
{
    // Reused from call to call: the day's walks allocate nothing.
    static std::vector<BY_VALUE> keyed;
    static std::vector<BY_VALUE> sorting;
    static std::vector<PLAYER*> ordered;
    static KEPT_ORDINARY_ORDER kept;
    const BY_VALUE* members = entrants->members.data();
    const size_t n = entrants->count;
    if (kept.holds_order_of(*entrants))
        return refill_list(list, kept.order());
    const ENTRANTS_SPAN span = entrants_span(members, n);
    // The database lists its players by id: read from the last, equal
    // values already stand the higher id first, so only the values are
    // sorted, straight into the list where its block has room. Any other
    // order (or an id met twice) sorts the whole key.
    if (span.ids_ascending && !list->delete_callback && n <= size_t(std::max(list->capacity, 0))) {
        const int32_t held = list->count;
        order_by_value_from_last(members, n, span.low, span.high, list->data);
        list->count = int32_t(n);
        empty_places_after_count(list, held);
        kept.keep(entrants, list->data);
        return true;
    }
    ordered.resize(n);
    if (span.ids_ascending) {
        order_by_value_from_last(members, n, span.low, span.high, ordered.data());
    } else {
        keyed.assign(members, members + n);
        sort_by_key(&keyed, &sorting);
        for (size_t i = 0; i < n; ++i)
            ordered[i] = keyed[i].player;
        keyed.clear();
    }
    kept.keep(entrants, ordered.data());
    const bool changed = refill_list(list, ordered);
    ordered.clear();
    return changed;
}

// The pools' members have their best positions looked up as they enter.
void look_up_best_positions(const std::vector<PLAYER*>& entrants)
{
    for (PLAYER* player : entrants)
        player->find_best_position(false);
}

// The international pool of the entrants, by name.
void fill_international_pool(const std::vector<PLAYER*>& entrants, PTRARRAY* list)
{
    look_up_best_positions(entrants);
    refill_list(list, entrants);
    list->sort(compare_by_name);
}

// One of the two pools alone, into the list. False when the list held the
// ordinary pool already.
bool collect_pool(const LEAGUE& league, PTRARRAY* list, bool international)
{
    if (!list)
        return false;
    // The walk reads no pool: a list that owns nothing is refilled in one go
    // at the end.
    if (list->delete_callback || !current_database)
        list->remove_all();
    if (!current_database)
        return true;
    if (international) {
        static std::vector<PLAYER*> entrants;
        walk_pools(league, &entrants, nullptr);
        fill_international_pool(entrants, list);
        entrants.clear();
        return true;
    }
    static ORDINARY_ENTRANTS entrants;
    walk_pools(league, nullptr, &entrants);
    return fill_ordinary_pool(&entrants, list);
}

// Whether the league's clubs hold a top club, the only kind that bids,
// signs or offers; an empty entry counts as one when null_counts.
bool holds_top_club(const PTRARRAY& teams, bool null_counts)
{
    for (int32_t i = 0; i < teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(teams.get(i));
        if (team ? team->parent_team_id == 0 : null_counts)
            return true;
    }
    return false;
}

}  // namespace

void LEAGUE::get_free_agents(PTRARRAY* list) const
{
    collect_pool(*this, list, false);
}

void LEAGUE::get_international_free_agents(PTRARRAY* list) const
{
    collect_pool(*this, list, true);
}

void LEAGUE::run_daily_free_agency()
{
    if (feeding_league_id != 0 || current_database == nullptr)
        return;
    if (expansion_draft_blocks_daily_passes(current_database->world))
        return;

    // No rating changes while the clubs shop: each free agent's grades are
    // worked out once for the day's scans.
    FREE_AGENCY_DAY day;
    PTRARRAY teams(64);
    // One walk collects both pools. Only the clubs' bids for amateurs come
    // between them, and a bid touches the international amateur it is made
    // to, his offers and the club's money: no ordinary free agent's flags,
    // league, rights or value, so the ordinary entrants the walk found stand.
    static std::vector<PLAYER*> international;
    static ORDINARY_ENTRANTS ordinary;
    walk_pools(*this, &international, &ordinary);
    // Only a top club bids, reading the international pool from the list,
    // and the ordinary pool takes the whole list after the bids: a league of
    // affiliates alone (a feeder level) has its international entrants'
    // best positions looked up and the clubs' turns drawn, but the pool
    // itself, sorted by name, would be read by nobody.
    if (!international.empty()) {
        get_teams(&teams, true);
        if (holds_top_club(teams, false))
            fill_international_pool(international, &free_agent_players.edit());
        else
            look_up_best_positions(international);
        while (auto* team = static_cast<TEAM*>(take_random_team(&teams)))
            if (team->parent_team_id == 0)
                team->ai_bid_for_international_amateurs();
    }
    free_agent_players.change([](PTRARRAY& list) { return fill_ordinary_pool(&ordinary, &list); });
    international.clear();
    get_teams(&teams, true);
    const bool off_season = league_state == 0 || league_state == 1 || league_state == 4;
    // An affiliate's turn draws its place and the one-in-five and signs,
    // offers and moves nobody, in the off-season as in season: its roster
    // signings and its offers of extensions are its parent's to make, and
    // both return before they read or touch a player. So a league of
    // affiliates alone (a feeder level of its own) or of no clubs leaves the
    // pool as it was just filled, and the closing walk, which would find the
    // same players in the same order, is not made.
    const bool may_change_pool = holds_top_club(teams, true);
    // The clubs' turns sign, move and release players; none changes a club's
    // league, a division's clubs or an affiliate slot. So the league's
    // average of affiliates per club is worked out once, by the first club
    // whose find asks it.
    KEPT_AFFILIATE_AVERAGE league_affiliates;
    while (auto* team = static_cast<TEAM*>(take_random_team(&teams))) {
        bool signed_any = false;
        if (team->parent_team_id == 0)
            signed_any = team->ai_sign_free_agents(0);
        if (off_season)
            signed_any = team->ai_sign_roster_free_agents() || signed_any;
        if (team->parent_team_id != 0) {
            if (signed_any)
                team->ai_manage_roster(1, false, false);
        } else {
            const bool minor = team->ai_sign_minor_league_free_agents();
            const bool amateur = team->sign_international_amateur(&league_affiliates);
            if (team->sign_independent_league_player() || signed_any || minor || amateur)
                team->ai_manage_roster(1, false, false);
        }
        if (rand_1_to_n(5) == 1)
            team->ai_offer_contract_extensions(false, false);
    }
    if (may_change_pool)
        free_agent_players.change([this](PTRARRAY& list) { return collect_pool(*this, &list, false); });
}

void LEAGUE::run_daily_staff_moves()
{
    if (current_database == nullptr || current_database->world == nullptr)
        return;
    const WORLD_SETTINGS& settings = current_database->world->settings;
    if (!settings.scouting_budgets && !settings.complete_coaching)
        return;
    get_free_agent_coaches(&free_coach_pool);
    PTRARRAY teams(64);
    get_teams(&teams, true);
    // Reviews and offers play no game: each club's look at its last games
    // starts from the last one played.
    const STEADY_SCHEDULE_DAY steady_schedule;
    while (auto* team = static_cast<TEAM*>(take_random_team(&teams))) {
        team->review_staff_daily();
        team->make_coach_offers();
    }
    get_free_agent_coaches(&free_coach_pool);
}
