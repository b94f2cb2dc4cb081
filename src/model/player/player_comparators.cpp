/*
 * Orders lists of players by the columns, statistics and value figures a list can be sorted on.
 * Each comparator takes two items and a pointer to a direction flag; flag 0 puts the higher number
 * first, and a negative result puts the first item ahead. Most are stamped out from a few
 * templates that read a key from both players, compare the keys and pass equal ones to a
 * tie-break, usually the names. A large switch maps a column id or statistic code to its
 * comparator, and the sort functions near the end look it up there and run it over the list. Name
 * columns and display-scale ratings normally take a faster route that reads each player once, and
 * it has to give the same order as the comparators. World settings and the current database are
 * read while sorting, so the same list can come out differently after a setting changes.
 */
#include "model/player/player_comparators.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_name.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/player/stat_codes.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"
#include "platform/plain_letters.h"

namespace {

using TIE = int (*)(const PLAYER* a, const PLAYER* b, int32_t flag);

// List items arrive as untyped pointers. The cast is only right for lists that hold players
// themselves; a list of player ids needs a lookup first, as compare_opponents_by_name does.
const PLAYER* as_player(const void* item) { return static_cast<const PLAYER*>(item); }

// Null when there is no database or the database holds no world. Callers test for it and fall
// back: raw ratings for the scaled columns, the star display for the overall grades, level 0 for
// schools.
const WORLD* game_world() { return current_database ? current_database->world : nullptr; }

// The usual last step of a comparator. It receives the flag by value, already unpacked, so the
// names turn round together with the column unless the caller passes a fixed 0.
int names(const PLAYER* a, const PLAYER* b, int32_t flag) { return compare_persons_by_name_in_list(a, b, flag); }
int person_ids(const PLAYER* a, const PLAYER* b, int32_t flag) { return compare_persons_by_id(a, b, flag); }
// The id step of the name order: the higher id first whichever the flag.
int higher_id(const PLAYER* a, const PLAYER* b, int32_t) { return order_by_value(a->id, b->id, 0); }
// Leaves equal keys as equal (0), so their order is up to the sort that is running. Columns that
// use it keep tied players in the order the list had before, as long as that sort is stable.
int no_tie(const PLAYER*, const PLAYER*, int32_t) { return 0; }

// Pattern V over a key the function reads, with a tie-break; W is V with
// no_tie. The key is read again on every comparison: nothing is cached.
template <auto KEY, TIE TIEBREAK = names>
int by_key(const void* pa, const void* pb, void* flag)
{
    // KEY may return an integer or a double, as the overall grades do; both calls give the same
    // type, so order_by_value compares like with like. For keys 5 and 3 with flag 0 the result is
    // negative and a goes first; with flag 1 it is positive. TIEBREAK runs only on a result of 0.
    const PLAYER* a = as_player(pa);
    const PLAYER* b = as_player(pb);
    const int32_t f = list_flag(flag);
    const int result = order_by_value(KEY(a), KEY(b), f);
    return result != 0 ? result : TIEBREAK(a, b, f);
}

// ---- Statistics caches: one member per field, ties by names.
template <auto FIELD>
int by_batting(const void* pa, const void* pb, void* flag)
{
    const PLAYER* a = as_player(pa);
    const PLAYER* b = as_player(pb);
    const int32_t f = list_flag(flag);
    // Compares the totals as they stand in the player. Nothing here fills or refreshes them, so
    // they have to be worked out for the wanted season or split before the list is sorted. The
    // field is a template argument, which gives every statistic its own plain comparison function
    // to hand to the sort.
    const int result = order_by_value(a->batting_totals.*FIELD, b->batting_totals.*FIELD, f);
    return result != 0 ? result : names(a, b, f);
}

// The same scheme as by_batting over the pitching totals. Innings do not go through it, because
// they are spread over two fields.
template <auto FIELD>
int by_pitching(const void* pa, const void* pb, void* flag)
{
    const PLAYER* a = as_player(pa);
    const PLAYER* b = as_player(pb);
    const int32_t f = list_flag(flag);
    const int result = order_by_value(a->pitching_totals.*FIELD, b->pitching_totals.*FIELD, f);
    return result != 0 ? result : names(a, b, f);
}

// Reads the fielding totals, again one field per instance with the names on equal values; fielding
// innings have their own function below.
template <auto FIELD>
int by_fielding(const void* pa, const void* pb, void* flag)
{
    const PLAYER* a = as_player(pa);
    const PLAYER* b = as_player(pb);
    const int32_t f = list_flag(flag);
    const int result = order_by_value(a->fielding_totals.*FIELD, b->fielding_totals.*FIELD, f);
    return result != 0 ? result : names(a, b, f);
}

// Innings: whole innings, then the thirds, before the names.
int by_pitching_innings(const void* pa, const void* pb, void* flag)
{
    const PLAYER* a = as_player(pa);
    const PLAYER* b = as_player(pb);
    const int32_t f = list_flag(flag);
    // ip and ipf have to be compared in this order: 30 innings and 2 thirds beats 30 and 1 third,
    // but 31 and 0 beats both. The thirds are looked at only when the whole innings are equal, and
    // both steps use the same flag, so the order reverses as a whole.
    int result = order_by_value(a->pitching_totals.ip, b->pitching_totals.ip, f);
    if (result == 0)
        result = order_by_value(a->pitching_totals.ipf, b->pitching_totals.ipf, f);
    return result != 0 ? result : names(a, b, f);
}

int by_fielding_innings(const void* pa, const void* pb, void* flag)
{
    const PLAYER* a = as_player(pa);
    const PLAYER* b = as_player(pb);
    const int32_t f = list_flag(flag);
    // The fielding totals keep their innings in the same two parts, so the thirds again decide
    // only between equal whole innings.
    int result = order_by_value(a->fielding_totals.ip, b->fielding_totals.ip, f);
    if (result == 0)
        result = order_by_value(a->fielding_totals.ipf, b->fielding_totals.ipf, f);
    return result != 0 ? result : names(a, b, f);
}

// ---- Ratings on the world's display scales; the raw rating without a game.
enum SCALE_KIND { ACTUAL, POTENTIAL, OTHER };

// The conversion of every rating below 512 on one scale, as
// get_rating_on_scale gives it for the scale and the cap setting the table
// was made for; made again whenever either differs. It holds nothing of
// any player, so every comparison still reads the ratings themselves.
struct SCALE_TABLE {
    // The scale and cap setting the values were made for. The start value of -1 differs from any
    // real scale number, so the first lookup fills the table before a value is read from it.
    int32_t scale = -1;
    bool caps = false;
    int16_t value[512] = {};

    // Ratings outside 0 to 511 have no entry and are converted directly, on the scale this table
    // was made for. The bounds test has to come before the index, since a negative rating would
    // otherwise read in front of the array.
    int32_t of(int16_t raw) const { return raw >= 0 && raw < 512 ? value[raw] : get_rating_on_scale(raw, scale); }
};

// One table per SCALE_KIND, indexed by the enum value, so a new kind needs a larger array. With a
// single shared table, sorting by an actual and then a potential rating would rebuild all 512
// entries whenever the two scales differ.
SCALE_TABLE scale_tables[3];

// Runs only when a setting has changed, and is kept out of line so that the lookup in the
// comparators stays short. The caps value is not passed to get_rating_on_scale; it is stored so
// that scale_table can notice when the setting changes.
[[gnu::noinline]] void make_scale_table(SCALE_TABLE& table, int32_t scale, bool caps)
{
    for (int16_t r = 0; r < 512; ++r)
        table.value[r] = static_cast<int16_t>(get_rating_on_scale(r, scale));
    table.scale = scale;
    table.caps = caps;
}

// The table of the world's scale of the kind; null without a game, when
// the raw ratings are compared.
inline const SCALE_TABLE* scale_table(SCALE_KIND kind)
{
    // The settings are looked at on every call, which is what lets a table follow a change of
    // scale without anyone having to reset it. The cost is two comparisons per lookup once the
    // table is made.
    const WORLD* world = game_world();
    if (!world)
        return nullptr;
    const WORLD_SETTINGS& s = world->settings;
    const int32_t scale = kind == ACTUAL      ? s.actual_ratings_scale
                          : kind == POTENTIAL ? s.potential_ratings_scale
                                              : s.other_ratings_scale;
    const bool caps = s.cap_ratings_at_max != 0;
    SCALE_TABLE& table = scale_tables[kind];
    if (table.scale != scale || table.caps != caps)
        make_scale_table(table, scale, caps);
    return &table;
}

// A rating on its display scale; equal raw ratings are equal on any scale
// and go to the names at once.
template <auto GROUP, auto FIELD, SCALE_KIND KIND>
int by_scaled(const void* pa, const void* pb, void* flag)
{
    const PLAYER* a = as_player(pa);
    const PLAYER* b = as_player(pb);
    const int32_t f = list_flag(flag);
    // Both ratings are narrowed to the 16 bits that the table lookup takes, in the same way as in
    // scaled_value, so the two agree on every rating.
    const int16_t ra = static_cast<int16_t>((a->*GROUP).*FIELD);
    const int16_t rb = static_cast<int16_t>((b->*GROUP).*FIELD);
    int result = 0;
    // Different raw ratings can still show the same grade. If two of them both convert to 50,
    // order_by_value gives 0 and the names decide, so the list never ranks one player above
    // another for a difference the column does not show.
    if (ra != rb) {
        const SCALE_TABLE* table = scale_table(KIND);
        result = table ? order_by_value(table->of(ra), table->of(rb), f) : order_by_value(ra, rb, f);
    }
    return result != 0 ? result : names(a, b, f);
}

// The value a display-scale column compares first; for such a column the
// whole order is this value, then the names.
using SCALED_KEY = int32_t (*)(const PLAYER* player);

template <auto GROUP, auto FIELD, SCALE_KIND KIND>
int32_t scaled_value(const PLAYER* p)
{
    // Has to give the number by_scaled compares. The fast sort orders by this value and by_scaled
    // takes over when the fast sort declines, so a change to one of them alone would make the
    // order depend on which route ran.
    const int16_t raw = static_cast<int16_t>((p->*GROUP).*FIELD);
    const SCALE_TABLE* table = scale_table(KIND);
    return table ? table->of(raw) : raw;
}

// A column's comparator, with the scaled value it sorts by first when it
// is a rating on a display scale.
struct COLUMN_ORDER {
    // Null for an id that has no column. scaled_key is set only for display-scale ratings, and a
    // non-null one promises that the whole order is that value followed by the names.
    PTRARRAY_COMPARE compare = nullptr;
    SCALED_KEY scaled_key = nullptr;

    // Left implicit on purpose of use: the switch in column_order can return a bare comparator, or
    // nullptr, and have it turned into a COLUMN_ORDER.
    COLUMN_ORDER(PTRARRAY_COMPARE order) : compare(order) {}
    COLUMN_ORDER(PTRARRAY_COMPARE order, SCALED_KEY key) : compare(order), scaled_key(key) {}
};

// Builds comparator and key from the same three template arguments, so a column cannot end up with
// the key of another rating or another scale.
template <auto GROUP, auto FIELD, SCALE_KIND KIND>
COLUMN_ORDER scaled()
{
    return {by_scaled<GROUP, FIELD, KIND>, scaled_value<GROUP, FIELD, KIND>};
}

// One player of a list being sorted, read once: the value the column
// compares first, his names' places in the collated order, his id and his
// place in the list (the stable merge sort keeps equal entries in it).
struct RANKED {
    // last and first do double duty: NAME_RANKS::rank first stores each name's index among the
    // distinct names there, then replaces it with the rank. They can be compared only after rank
    // has returned.
    int32_t value, last, first, id, place;
    void* player;
    // Pointers to the name records the player refers to, null where he has none. They are not
    // owned, and they are copied here so that ranking the names does not go back to the player.
    const PERSON_NAME* last_name;
    const PERSON_NAME* first_name;
};

// The names' places in the collated order, for one sort: every distinct
// name record of the list (the missing one reads as the empty text) gets
// its rank once, equal texts the same rank, so a comparison of two players'
// names becomes a comparison of two numbers.
class NAME_RANKS {
public:
    // Gives each player's names their ranks.
    void rank(std::vector<RANKED>& players)
    {
        // Index 0 is reserved for the missing name, whether or not a player lacks one. The slots
        // are cleared on each call because they are keyed by address, and an address from an
        // earlier sort may since belong to another record or to none.
        names.assign(1, nullptr);
        slots.assign(1024, SLOT{});
        for (RANKED& p : players) {
            p.last = index_of(p.last_name);
            p.first = index_of(p.first_name);
        }
        // order is a list of indices into names, sorted by text, while names itself stays put; the
        // indices already stored in the players would otherwise point at the wrong records.
        order.resize(names.size());
        for (size_t k = 0; k < names.size(); ++k)
            order[k] = static_cast<int32_t>(k);
        // The collated comparison is the costly step, and here it runs over the distinct names
        // only. A list of thousands of players with a few hundred surnames pays for the hundreds.
        std::sort(order.begin(), order.end(), [this](int32_t a, int32_t b) {
            return compare_texts_collated(text(a), text(b), true) < 0;
        });
        ranks.resize(names.size());
        int32_t rank = 0;
        // Walks the sorted names and raises the rank only where the text changes. With a missing
        // name, two separate records both reading Adams, and one reading Baker, the ranks are 0,
        // 1, 1 and 2, so the two Adams records tie and the first names decide. The comparison
        // takes the same arguments as the sort above, so both agree on what counts as equal.
        for (size_t k = 0; k < order.size(); ++k) {
            if (k > 0 && compare_texts_collated(text(order[k - 1]), text(order[k]), true) != 0)
                ++rank;
            ranks[static_cast<size_t>(order[k])] = rank;
        }
        for (RANKED& p : players) {
            p.last = ranks[static_cast<size_t>(p.last)];
            p.first = ranks[static_cast<size_t>(p.first)];
        }
    }

private:
    // A null name marks a free slot. That is why the missing name is not stored in the table and
    // has its fixed index 0 instead.
    struct SLOT {
        const PERSON_NAME* name = nullptr;
        int32_t index = 0;
    };

    const char* text(int32_t index) const
    {
        const PERSON_NAME* name = names[static_cast<size_t>(index)];
        return name ? name->get_text().c_str() : "";
    }

    // Drops the low four address bits, which alignment leaves with little variety, and multiplies
    // to spread the rest before taking bits from further up. The mask cuts the result to the table
    // size and works only while that size is a power of two: it starts at 1024 and doubles.
    static size_t slot_of(const PERSON_NAME* name, size_t mask)
    {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(name) >> 4) * 0x9E3779B97F4A7C15ull >> 20) & mask;
    }

    // The name's place among the distinct names met so far, found in an
    // open-addressed table of the records' addresses kept at most half full.
    int32_t index_of(const PERSON_NAME* name)
    {
        if (!name)
            return 0;
        size_t mask = slots.size() - 1;
        // Linear probing: step to the next slot, wrapping at the end, until the name or a free
        // slot turns up. Since at least half the slots are free, the loop is sure to end. Entries
        // are not removed during a sort, so a free slot proves the name has not been met.
        for (size_t s = slot_of(name, mask);; s = (s + 1) & mask) {
            if (slots[s].name == name)
                return slots[s].index;
            if (!slots[s].name) {
                // The slot takes names.size() before the push, which is the index the name is
                // about to get. Swapping the two lines would store an index one too high.
                slots[s] = {name, static_cast<int32_t>(names.size())};
                names.push_back(name);
                // With 1024 slots this happens when the list of names, its null entry included,
                // reaches 513. Growing moves slots but leaves indices alone, so the value returned
                // below is still right.
                if (names.size() * 2 > slots.size())
                    grow();
                return static_cast<int32_t>(names.size() - 1);
            }
        }
    }

    // Doubles the table and places every name anew, because a slot depends on the mask. The names
    // are known to be distinct, so it is enough to look for a free slot without comparing
    // addresses. The loop starts at 1 to leave out the null entry, which would look like a free
    // slot.
    void grow()
    {
        slots.assign(slots.size() * 2, SLOT{});
        const size_t mask = slots.size() - 1;
        for (size_t k = 1; k < names.size(); ++k) {
            size_t s = slot_of(names[k], mask);
            while (slots[s].name)
                s = (s + 1) & mask;
            slots[s] = {names[k], static_cast<int32_t>(k)};
        }
    }

    // Kept from sort to sort: a long list sorted again and again needs no
    // fresh memory each time.
    std::vector<const PERSON_NAME*> names;
    // Holds the table at the size it grew to only until the next call of rank, which sets it back
    // to 1024 slots; the memory behind it stays reserved.
    std::vector<SLOT> slots;
    std::vector<int32_t> order;
    std::vector<int32_t> ranks;
};

// Sorts the list in the very order of the name comparator, or of a
// display-scale rating column (the scaled value, then the names), reading
// each player's ratings and names once instead of at every comparison: a
// scale holds few values (13 on 20-80), so nearly every comparison of such
// a column falls to the names. False (the list untouched) when the list
// holds an empty entry, which only the comparators order.
bool sort_players_by_ranks(PTRARRAY* list, SCALED_KEY key, int32_t flag)
{
    // The check runs over the whole list before anything is written, so a false result leaves the
    // caller free to sort the untouched list with the comparator.
    for (int32_t i = 0; i < list->count; ++i)
        if (!list->data[i])
            return false;
    // One set of buffers per thread, so sorts on different threads do not share them. They keep
    // their size after the function returns, and everything in them is written again on the next
    // call.
    thread_local NAME_RANKS ranks;
    thread_local std::vector<RANKED> ranked;
    ranked.resize(static_cast<size_t>(list->count));
    // The players lie far apart in memory and in no order: asking for the
    // ones a few places ahead keeps several reads under way at once.
    constexpr int32_t AHEAD = 12;
    for (int32_t i = 0; i < list->count; ++i) {
        // Prefetching is only a hint and does not change the result. The fields asked for are ones
        // this loop is about to read; the bound keeps the look-ahead inside the list, so the last
        // 12 players are read without it.
        if (i + AHEAD < list->count) {
            const PLAYER* next = as_player(list->data[i + AHEAD]);
            __builtin_prefetch(&next->last_name);
            __builtin_prefetch(&next->id);
            __builtin_prefetch(&next->batting_ratings_overall);
        }
        const PLAYER* p = as_player(list->data[i]);
        // Without a key every value is 0, so the first step of the comparison ties for all players
        // and the list is ordered by names alone.
        ranked[static_cast<size_t>(i)] = {key ? key(p) : 0, 0, 0, p->id, i, list->data[i], p->last_name, p->first_name};
    }
    // Needs the name pointers of all players in place, and has to finish before the sort below,
    // which compares ranks.
    ranks.rank(ranked);
    // The place in the list decides last: a total order, sorted in place
    // without a buffer.
    std::sort(ranked.begin(), ranked.end(), [flag](const RANKED& a, const RANKED& b) {
        // order_by_value applies the flag itself, so the sign of its result is final here, unlike
        // the rank comparisons below, which turn round by hand.
        if (int order = order_by_value(a.value, b.value, flag))
            return order < 0;
        // The names as compare_persons_by_name_in_list orders them: the
        // flag reverses them, the higher id goes first either way.
        if (a.last != b.last)
            return (a.last < b.last) != (flag != 0);
        if (a.first != b.first)
            return (a.first < b.first) != (flag != 0);
        if (a.id != b.id)
            return a.id > b.id;
        // Reached only for entries with the same id, such as one player listed twice. std::sort
        // does not keep equal entries in order, so the place stands in for the stability of the
        // list's own sort.
        return a.place < b.place;
    });
    // Writes the same pointers back in their new order; entries are neither added nor dropped, and
    // the count is left alone.
    for (int32_t i = 0; i < list->count; ++i)
        list->data[i] = ranked[static_cast<size_t>(i)].player;
    return true;
}

template <auto GROUP, auto FIELD>
int32_t raw_rating(const PLAYER* p)
{
    // The value as stored, widened to 32 bits and not passed through a display scale, so the order
    // can separate players whose shown grades are equal.
    return (p->*GROUP).*FIELD;
}

template <auto GROUP, auto FIELD>
int by_raw(const void* a, const void* b, void* flag)
{
    return by_key<raw_rating<GROUP, FIELD>>(a, b, flag);
}

int32_t velocity(const PLAYER* p) { return p->pitching_ratings_misc.velocity; }
int velocity_tie(const PLAYER* a, const PLAYER* b, int32_t flag)
{
    // by_key expects the flag behind a pointer, while a tie-break is handed its value, so it is
    // put into a local variable whose address is passed on. The local lives until by_key returns,
    // which is long enough.
    int32_t f = flag;
    return by_key<velocity>(a, b, &f);
}

// Pitches: the raw rating, then the velocity (which ties by names).
template <auto GROUP, auto FIELD>
int by_pitch(const void* a, const void* b, void* flag)
{
    return by_key<raw_rating<GROUP, FIELD>, velocity_tie>(a, b, flag);
}

template <int32_t POSITION>
int32_t position_rating(const PLAYER* p)
{
    // Worked out by the player on each call, twice per comparison, and so dearer than the columns
    // that read a stored field.
    return p->calc_listed_position_rating(true, POSITION);
}

// ---- Person data.
int32_t birth_key(const PLAYER* p)
{
    // Packs the date into one number that sorts like the date: 4 July 1990 becomes 19900704, and
    // 31 December 1989 becomes 19891231, which is lower. With flag 0 the latest birth date, the
    // youngest player, comes first.
    return p->date_of_birth.year * 10000 + p->date_of_birth.month * 100 + p->date_of_birth.day;
}
int32_t age_of(const PLAYER* p) { return p->age; }
int32_t city_of_birth(const PLAYER* p) { return p->city_of_birth_id; }
int32_t nation_of(const PLAYER* p) { return p->nation_id; }
int32_t height_of(const PLAYER* p) { return p->height; }
int32_t weight_of(const PLAYER* p) { return p->weight; }
// Read as a signed byte, so a stored 255 counts as -1 and sorts below 0 instead of above every
// other value.
int32_t bats_of(const PLAYER* p) { return static_cast<int8_t>(p->bats); }
int32_t throws_of(const PLAYER* p) { return static_cast<int8_t>(p->throws); }
int32_t experience_of(const PLAYER* p) { return p->experience; }
int32_t leader_of(const PLAYER* p) { return p->personality_leader; }
int32_t loyalty_of(const PLAYER* p) { return p->personality_loyalty; }
int32_t winner_of(const PLAYER* p) { return p->personality_play_for_winner; }
int32_t greed_of(const PLAYER* p) { return p->personality_greed; }
int32_t work_ethic_of(const PLAYER* p) { return p->personality_work_ethic; }
int32_t intelligence_of(const PLAYER* p) { return p->personality_intelligence; }

// A key where 0 means "none" (the role, the uniform number): 0 counts as
// the lowest value, so the players without one come last with flag 0 and
// first with flag 1; equal values, 0 included, fall to the names with flag
// 0 whatever the direction. Both sides are asked, so the order is strict.
template <auto FIELD>
int zero_lowest(const void* pa, const void* pb, void* flag)
{
    const PLAYER* a = as_player(pa);
    const PLAYER* b = as_player(pb);
    const int32_t va = a->*FIELD;
    const int32_t vb = b->*FIELD;
    const int result = order_by_value(va, vb, list_flag(flag));
    // The fixed 0 keeps the names running from A to Z in both directions, so among the players
    // without a number or role the order does not flip when the column is reversed.
    return result != 0 ? result : names(a, b, 0);
}

int role_tie(const PLAYER* a, const PLAYER* b, int32_t flag)
{
    // Players at the same position are ordered by role, and by names within a role; the local copy
    // gives zero_lowest the pointer it expects.
    int32_t f = flag;
    return zero_lowest<&PLAYER::role>(a, b, &f);
}
int32_t position_of(const PLAYER* p) { return p->position; }

// Team and league names: ascending byte order, the names (with the flag)
// on equal texts, the whole result negated for a non-zero flag. A player
// without a team or league has the empty text, before any name.
const TEAM* team_of(int32_t team_id) { return current_database ? current_database->get_team(team_id) : nullptr; }
// Ids of 0 or less stand for no league here and are answered with null without asking the
// database.
const LEAGUE* league_of(int32_t league_id)
{
    return current_database && league_id > 0 ? current_database->get_league(league_id) : nullptr;
}

const char* team_name(const PLAYER* p)
{
    // The returned text belongs to the team and is not copied, so it is good only while the team
    // and its name stay as they are. The comparator uses it at once.
    const TEAM* t = team_of(p->team_id);
    return t ? t->name.c_str() : "";
}
const char* team_abbreviation(const PLAYER* p)
{
    const TEAM* t = team_of(p->team_id);
    return t ? t->abbr.c_str() : "";
}
const char* league_name(const PLAYER* p)
{
    const LEAGUE* l = league_of(p->league_id);
    return l ? l->name.c_str() : "";
}
const char* league_abbreviation(const PLAYER* p)
{
    const LEAGUE* l = league_of(p->league_id);
    return l ? l->abbr.c_str() : "";
}

int bytewise(const char* a, const char* b)
{
    // Byte order puts every capital before every small letter, so Z sorts before a. Null pointers
    // read as empty texts. strcmp promises only the sign of its result, so it is brought to -1, 0
    // or 1.
    const int result = std::strcmp(a ? a : "", b ? b : "");
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

template <const char* (*TEXT)(const PLAYER*)>
int by_text(const void* pa, const void* pb, void* flag)
{
    const PLAYER* a = as_player(pa);
    const PLAYER* b = as_player(pb);
    const int32_t f = list_flag(flag);
    // Unlike the numeric keys, texts run upwards with flag 0, so the flag is applied at the end by
    // negation and not in the comparison. On equal texts names has already used the flag, and the
    // negation turns it back: teammates stay listed A to Z whichever way the teams run.
    int result = bytewise(TEXT(a), TEXT(b));
    if (result == 0)
        result = names(a, b, f);
    return f ? -result : result;
}

int32_t league_level(const PLAYER* p)
{
    // Goes through the team to its league and does not use the player's own league_id, so a player
    // without a team gets level 0 even if a league is recorded for him.
    const TEAM* t = team_of(p->team_id);
    const LEAGUE* l = t ? league_of(t->league_id) : nullptr;
    return l ? l->league_level : 0;
}
int32_t status_of(const PLAYER* p) { return p->status_code; }
int32_t morale_of(const PLAYER* p) { return p->compute_morale(); }
// A stored 7 becomes -1 and so ranks below 0, last with flag 0; the other values keep their
// natural order.
int32_t popularity(uint8_t value) { return value == 7 ? -1 : value; }
int32_t national_pop(const PLAYER* p) { return popularity(p->national_pop); }
int32_t local_pop(const PLAYER* p) { return popularity(p->local_pop); }

// Overall and Potential as the list shows them: stars, the 20-80 grade, or
// nothing (all equal: the names decide).
double shown_grade(const PLAYER* p, bool overall)
{
    const WORLD* world = game_world();
    // Display 0 means stars, 1 the grade itself, and 2 or more no grade. Without a world it counts
    // as 0. Stars are coarser than grades, so under that display more players tie and are ordered
    // by names.
    const int32_t display = world ? world->settings.overall_rating_display : 0;
    if (display >= 2)
        return 0.0;
    // The grade is worked out into a local block; the player is not changed.
    const int32_t grade = const_cast<PLAYER*>(p)->get_rating_20_80(p->league_id, overall);
    return display == 0 ? rating_to_stars(grade) : static_cast<double>(grade);
}
double overall_grade(const PLAYER* p) { return shown_grade(p, true); }
double potential_grade(const PLAYER* p) { return shown_grade(p, false); }

int32_t competition_of(const PLAYER* p)
{
    const WORLD* world = game_world();
    // The school is looked up only for an id above 0 and with a world present; every other case
    // gives level 0, the same as a school whose level is 0.
    const SCHOOL* school = world && p->school_id > 0 ? world->get_school(p->school_id) : nullptr;
    return school ? school->competition_level : 0;
}
int32_t prone_of(const PLAYER* p) { return p->prone_overall; }

// ---- Contracts.
int32_t current_salary(const PLAYER* p)
{
    const PLAYER_CONTRACT& c = p->contract;
    // Only major contracts count, and the year is checked against the length of the salary table
    // before it is used as an index. A year past the end gives 0, which by_salary treats like
    // having no salary.
    if (!c.is_major || c.current_year >= PLAYER_CONTRACT_MAX_YEARS)
        return 0;
    return c.salary[c.current_year];
}
int32_t fa_type(const PLAYER* p) { return p->free_agent_type; }

int by_salary(const void* pa, const void* pb, void* flag)
{
    const PLAYER* a = as_player(pa);
    const PLAYER* b = as_player(pb);
    const int32_t sa = current_salary(a);
    const int32_t sb = current_salary(b);
    // Two players without a salary are ordered by free agent type, then names. If only one has
    // none, the plain comparison below puts him under any positive salary, so the unpaid players
    // form one block and the type matters only inside it.
    if (sa == 0 && sb == 0)
        return by_key<fa_type>(pa, pb, flag);
    const int32_t f = list_flag(flag);
    const int result = order_by_value(sa, sb, f);
    return result != 0 ? result : names(a, b, f);
}

// current_year counts from 0, as its use as the salary index shows, so the season in progress is
// included: a five-year contract with current_year 2 has 3 years left.
int32_t years_left(const PLAYER* p) { return p->contract.years - p->contract.current_year; }
// Arbitration-eligible first, then the players who are neither, then the
// pre-arbitration ones (flag 0).
int32_t contract_status_rank(const PLAYER* p)
{
    // A player without a league cannot be asked about arbitration and gets the middle rank,
    // together with those who are neither eligible nor pre-arbitration.
    const LEAGUE* league = league_of(p->league_id);
    if (!league)
        return 1;
    if (league->is_arbitration_eligible(p))
        return 0;
    return league->is_pre_arbitration(p) ? 2 : 1;
}
int contract_status_tie(const PLAYER* a, const PLAYER* b, int32_t flag)
{
    // The ranks are passed with b first, because order_by_value puts the higher number first with
    // flag 0 and here rank 0 should lead. A non-zero flag reverses the ranks and the names alike.
    const int result = order_by_value(contract_status_rank(b), contract_status_rank(a), flag);
    return result != 0 ? result : names(a, b, flag);
}
int32_t contract_value(const PLAYER* p) { return p->contract.get_total_value(); }
int32_t contract_years(const PLAYER* p) { return p->contract.years; }
int32_t extension_value(const PLAYER* p) { return p->contract_extension.get_total_value(); }
int32_t extension_years(const PLAYER* p) { return p->contract_extension.years; }
int32_t ml_years(const PLAYER* p) { return p->mlb_service_years; }
int32_t ml_days(const PLAYER* p) { return p->mlb_service_days; }
int32_t sec_days(const PLAYER* p) { return p->secondary_service_days; }
int32_t sec_years(const PLAYER* p) { return p->secondary_service_years; }
int32_t pro_years(const PLAYER* p) { return p->pro_service_years; }
int32_t options_of(const PLAYER* p) { return p->options_used; }
// The draft demand; an amateur whom the manager's club may take in his
// league's slotted draft (next draft type 0) asks no amount of his own.
int32_t demand_of(const PLAYER* p)
{
    // Players outside the draft keep their stored demand, and the league lookup is skipped for
    // them.
    if (!p->draft_eligible || p->draft_league_id <= 0)
        return p->draft_demand;
    const LEAGUE* league = league_of(p->draft_league_id);
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    // The answer depends on the club of the active manager as well as on the player, so the same
    // list can sort differently for another manager. If the league or the manager is missing, the
    // stored demand is used.
    if (league && league->next_draft_type == 0 && manager && p->is_draft_eligible(manager->team_id))
        return 0;
    return p->draft_demand;
}

// ---- The value block.
template <auto FIELD>
int32_t value_of(const PLAYER* p)
{
    // Takes the member as a template argument, so each of the value comparators below differs only
    // in the field it names.
    return p->values.*FIELD;
}
int32_t slot_0(const PLAYER* p) { return p->pitching_role_values[0]; }
int32_t slot_1(const PLAYER* p) { return p->pitching_role_values[1]; }
int32_t prospect_rank_of(const PLAYER* p) { return p->prospect_rank; }
int32_t id_of(const PLAYER* p) { return p->id; }
int32_t organization_of(const PLAYER* p) { return p->organization_id; }
int32_t team_league_of(const PLAYER* p)
{
    // Gives the league of the player's team, not his own league_id; players without a team share
    // 0.
    const TEAM* t = team_of(p->team_id);
    return t ? t->league_id : 0;
}
int32_t last_organization_of(const PLAYER* p) { return p->last_organization_id; }
int32_t sort_value_of(const PLAYER* p) { return p->sort_value; }
int32_t draft_rank(const PLAYER* p)
{
    // Supplemental picks carry round 1: they come after every first-round pick.
    const int32_t round = p->draft_supplemental ? 2 : p->draft_round == 1 ? 1 : p->draft_round + 1;
    return round * 1000 + p->draft_pick;
}


}  // namespace

int compare_players_by_overall_value(const void* a, const void* b, void* f)
{
    // Equal values go to the higher id whichever the flag. Two players with different ids
    // therefore never compare as equal, and the result does not depend on the order the list had
    // before. The other value comparators with higher_id work the same way.
    return by_key<value_of<&PLAYER_VALUES::overall_value>, higher_id>(a, b, f);
}
int compare_players_by_overall_value_only(const void* a, const void* b, void* f)
{
    // Returns 0 for equal values, which leaves tied players to the sort, or lets a caller see that
    // two players are level.
    return by_key<value_of<&PLAYER_VALUES::overall_value>, no_tie>(a, b, f);
}
int compare_players_by_talent_value(const void* a, const void* b, void* f)
{
    return by_key<value_of<&PLAYER_VALUES::talent_value>, higher_id>(a, b, f);
}
int compare_players_by_career_value(const void* a, const void* b, void* f)
{
    return by_key<value_of<&PLAYER_VALUES::career_value>, higher_id>(a, b, f);
}
int compare_players_by_overall_value_vsr(const void* a, const void* b, void* f)
{
    return by_key<value_of<&PLAYER_VALUES::overall_value_vsr>, higher_id>(a, b, f);
}
int compare_players_by_overall_value_vsl(const void* a, const void* b, void* f)
{
    return by_key<value_of<&PLAYER_VALUES::overall_value_vsl>, higher_id>(a, b, f);
}
int compare_players_by_offensive_value(const void* a, const void* b, void* f)
{
    return by_key<value_of<&PLAYER_VALUES::offensive_value>, higher_id>(a, b, f);
}
int compare_players_by_offensive_value_talent(const void* a, const void* b, void* f)
{
    return by_key<value_of<&PLAYER_VALUES::offensive_value_talent>, higher_id>(a, b, f);
}
int compare_players_by_offensive_value_vsr(const void* a, const void* b, void* f)
{
    return by_key<value_of<&PLAYER_VALUES::offensive_value_vsr>, higher_id>(a, b, f);
}
int compare_players_by_offensive_value_vsl(const void* a, const void* b, void* f)
{
    return by_key<value_of<&PLAYER_VALUES::offensive_value_vsl>, higher_id>(a, b, f);
}
int compare_players_by_pitching_value(const void* a, const void* b, void* f)
{
    return by_key<value_of<&PLAYER_VALUES::pitching_value>, higher_id>(a, b, f);
}
int compare_players_by_pitching_value_talent(const void* a, const void* b, void* f)
{
    return by_key<value_of<&PLAYER_VALUES::pitching_value_talent>, higher_id>(a, b, f);
}
int compare_players_by_pitching_value_vsr(const void* a, const void* b, void* f)
{
    return by_key<value_of<&PLAYER_VALUES::pitching_value_vsr>, higher_id>(a, b, f);
}
int compare_players_by_pitching_value_vsl(const void* a, const void* b, void* f)
{
    return by_key<value_of<&PLAYER_VALUES::pitching_value_vsl>, higher_id>(a, b, f);
}

int compare_players_by_pitching_staff_slot(const void* pa, const void* pb, void* flag)
{
    const PLAYER* a = as_player(pa);
    const PLAYER* b = as_player(pb);
    // The swapped steps below make the lower second slot lead with flag 0. Two pitchers with first
    // slot 3 and second slots 1 and 2 come out with the 1 ahead; a non-zero flag reverses each
    // step but the id.
    const int32_t f = list_flag(flag);
    // Each tie is asked with the two players swapped: the second slot
    // lower first, then the pitching value higher first again.
    int result = order_by_value(slot_0(a), slot_0(b), f);
    if (result == 0)
        result = order_by_value(slot_1(b), slot_1(a), f);
    if (result == 0)
        result = order_by_value(a->values.pitching_value, b->values.pitching_value, f);
    return result != 0 ? result : higher_id(a, b, f);
}

int compare_players_by_prospect_rank(const void* a, const void* b, void* f)
{
    // With flag 0 the highest rank number leads, so a list that should start with the player
    // ranked 1 needs a non-zero flag.
    return by_key<prospect_rank_of, no_tie>(a, b, f);
}
int compare_players_by_id(const void* a, const void* b, void* f) { return by_key<id_of, no_tie>(a, b, f); }
int compare_players_by_sort_value(const void* a, const void* b, void* f)
{
    return by_key<sort_value_of, higher_id>(a, b, f);
}
int compare_players_by_organization(const void* a, const void* b, void* f)
{
    // Brings players of one organization together and says nothing about their order within it.
    return by_key<organization_of, no_tie>(a, b, f);
}
int compare_players_by_last_organization(const void* a, const void* b, void* f)
{
    return by_key<last_organization_of>(a, b, f);
}
int compare_players_by_draft_position(const void* a, const void* b, void* f) { return by_key<draft_rank>(a, b, f); }
int compare_players_by_salary(const void* a, const void* b, void* flag)
{
    return by_salary(a, b, flag);
}

int compare_players_by_position(const void* a, const void* b, void* f)
{
    // Three steps in all: position, then role, then names. The position follows the flag, and so
    // does the role.
    return by_key<position_of, role_tie>(a, b, f);
}
int compare_players_by_team_league(const void* a, const void* b, void* f)
{
    return by_key<team_league_of, no_tie>(a, b, f);
}

int compare_opponents_by_name(const void* pa, const void* pb, void* f)
{
    // The items are pointers to player ids here, not players, so they are looked up in the current
    // database on every comparison. Without a database every lookup gives null.
    const auto player_of = [](const void* item) -> const PLAYER* {
        return current_database ? current_database->get_player(*static_cast<const int32_t*>(item)) : nullptr;
    };
    const PLAYER* a = player_of(pa);
    const PLAYER* b = player_of(pb);
    // An id without a player goes to the end whatever the flag: if only a is missing the result is
    // 1 - 0 = 1, and if both are missing it is 0. This has to stand before names, which is then
    // given two real players.
    if (!a || !b)
        return (a ? 0 : 1) - (b ? 0 : 1);
    return names(a, b, list_flag(f));
}
int compare_players_by_rank_value(const void* pa, const void* pb, void* f)
{
    const PLAYER* a = as_player(pa);
    const PLAYER* b = as_player(pb);
    const int32_t flag = list_flag(f);
    int result = order_by_value(a->rank_value, b->rank_value, flag);
    // rank_level counts only between equal rank values, and the talent value only when both are
    // equal. That last comparator gets the original flag pointer, and it finishes with the higher
    // id.
    if (result == 0)
        result = order_by_value(a->rank_level, b->rank_level, flag);
    return result != 0 ? result : compare_players_by_talent_value(pa, pb, f);
}

// Gives other code the same figure the contract value column sorts by, with 0 for no player.
int32_t get_player_contract_value(const PLAYER* player) { return player ? contract_value(player) : 0; }
int32_t get_player_extension_value(const PLAYER* player) { return player ? extension_value(player) : 0; }

namespace {

COLUMN_ORDER column_order(int32_t id)
{
    using BR = BATTING_RATINGS;
    using PR = PITCHING_RATINGS;
    using FR = FIELDING_RATINGS;
    using RR = RUNNING_RATINGS;
    using PI = PITCH_RATINGS;
    using BS = BATTING_STATS;
    using PS = PITCHING_STATS;
    using FS = FIELDING_STATS;
    // The member pointers are constexpr because they are passed on as template arguments, which
    // have to be known at compile time.
    constexpr auto BO = &PLAYER::batting_ratings_overall;
    constexpr auto BL = &PLAYER::batting_ratings_vsl;
    constexpr auto BRR = &PLAYER::batting_ratings_vsr;
    constexpr auto BT = &PLAYER::batting_ratings_talent;
    constexpr auto PO = &PLAYER::pitching_ratings_overall;
    constexpr auto PL = &PLAYER::pitching_ratings_vsl;
    constexpr auto PRR = &PLAYER::pitching_ratings_vsr;
    constexpr auto PT = &PLAYER::pitching_ratings_talent;
    constexpr auto FI = &PLAYER::fielding_ratings;
    constexpr auto RU = &PLAYER::running_ratings;
    constexpr auto PP = &PLAYER::pitching_ratings_pitches;
    constexpr auto PPT = &PLAYER::pitching_ratings_pitches_talent;
    constexpr auto BM = &PLAYER::batting_ratings_misc;
    constexpr auto PM = &PLAYER::pitching_ratings_misc;
    using BMR = BATTING_MISC_RATINGS;
    using PMR = PITCHING_MISC_RATINGS;

    // Column ids and statistic codes share this one switch, so two columns with the same number
    // would not compile. An id without a case, such as 39, 215 or 310, ends at the default and
    // gives a null comparator.
    switch (id) {
    // Names and person data.
    case 1: return compare_persons_by_first_name;
    case 2: case 4: case 5: return compare_persons_by_name;
    case 3: return compare_persons_by_nickname;
    case 6: return by_key<birth_key>;
    case 7: return by_key<age_of>;
    case 8: return by_key<city_of_birth>;
    case 9: return by_key<nation_of>;
    case 10: return by_key<height_of>;
    case 11: return by_key<weight_of>;
    case 12: case 14: return by_key<bats_of>;
    case 13: case 15: return by_key<throws_of>;
    case 16: return compare_players_by_position;
    case 17: return zero_lowest<&PLAYER::role>;
    case 18: return by_key<experience_of>;
    case 19: return by_text<team_name>;
    case 20: return by_text<team_abbreviation>;
    case 21: return by_text<league_name>;
    case 22: return by_text<league_abbreviation>;
    case 23: case 24: return by_key<league_level, no_tie>;
    case 25: return by_key<status_of, no_tie>;
    case 26: return by_key<morale_of, no_tie>;
    case 27: return by_key<national_pop, no_tie>;
    case 28: return by_key<local_pop, no_tie>;
    case 29: return by_key<overall_grade>;
    case 30: return by_key<potential_grade>;
    // The uniform number is a member of PERSON; the template can still read it through a player
    // pointer because PLAYER derives from it.
    case 31: return zero_lowest<&PERSON::uniform_number>;
    case 32: return by_key<leader_of>;
    case 33: return by_key<loyalty_of>;
    case 34: return by_key<winner_of>;
    case 35: return by_key<greed_of>;
    case 36: return by_key<work_ethic_of>;
    case 37: return by_key<intelligence_of>;
    case 38: return by_key<competition_of, person_ids>;
    case 40: return by_key<prone_of, person_ids>;

    // Batting ratings.
    case 101: return scaled<BO, &BR::contact, ACTUAL>();
    case 102: return scaled<BO, &BR::gap, ACTUAL>();
    case 103: return scaled<BO, &BR::power, ACTUAL>();
    case 104: return scaled<BO, &BR::eye, ACTUAL>();
    case 105: return scaled<BO, &BR::strikeouts, ACTUAL>();
    case 106: return scaled<BL, &BR::contact, ACTUAL>();
    case 107: return scaled<BL, &BR::gap, ACTUAL>();
    case 108: return scaled<BL, &BR::power, ACTUAL>();
    case 109: return scaled<BL, &BR::eye, ACTUAL>();
    case 110: return scaled<BL, &BR::strikeouts, ACTUAL>();
    case 111: return scaled<BRR, &BR::contact, ACTUAL>();
    case 112: return scaled<BRR, &BR::gap, ACTUAL>();
    case 113: return scaled<BRR, &BR::power, ACTUAL>();
    case 114: return scaled<BRR, &BR::eye, ACTUAL>();
    case 115: return scaled<BRR, &BR::strikeouts, ACTUAL>();
    // Talent ratings use the potential scale, which is set apart from the actual one, so the kind
    // here has to change together with the group.
    case 116: return scaled<BT, &BR::contact, POTENTIAL>();
    case 117: return scaled<BT, &BR::gap, POTENTIAL>();
    case 118: return scaled<BT, &BR::power, POTENTIAL>();
    case 119: return scaled<BT, &BR::eye, POTENTIAL>();
    case 120: return scaled<BT, &BR::strikeouts, POTENTIAL>();
    // The bunt ratings carry no scaled key, so these columns are sorted by the comparator and do
    // not take the fast route.
    case 121: return by_raw<BM, &BMR::bunt>;
    case 122: return by_raw<BM, &BMR::bunt_for_hit>;

    // Pitching ratings.
    case 201: return scaled<PO, &PR::stuff, ACTUAL>();
    case 202: return scaled<PO, &PR::movement, ACTUAL>();
    case 203: return scaled<PO, &PR::control, ACTUAL>();
    case 204: return scaled<PL, &PR::stuff, ACTUAL>();
    case 205: return scaled<PL, &PR::movement, ACTUAL>();
    case 206: return scaled<PL, &PR::control, ACTUAL>();
    case 207: return scaled<PRR, &PR::stuff, ACTUAL>();
    case 208: return scaled<PRR, &PR::movement, ACTUAL>();
    case 209: return scaled<PRR, &PR::control, ACTUAL>();
    case 210: return scaled<PT, &PR::stuff, POTENTIAL>();
    case 211: return scaled<PT, &PR::movement, POTENTIAL>();
    case 212: return scaled<PT, &PR::control, POTENTIAL>();
    case 213: return by_raw<PM, &PMR::velocity>;
    case 214: return by_raw<PM, &PMR::stamina>;
    case 216: return by_raw<PM, &PMR::ground_fly>;
    case 217: return by_raw<PM, &PMR::hold>;
    case 218: return by_pitch<PP, &PI::fastball>;
    case 219: return by_pitch<PP, &PI::slider>;
    case 220: return by_pitch<PP, &PI::curveball>;
    case 221: return by_pitch<PP, &PI::screwball>;
    case 222: return by_pitch<PP, &PI::forkball>;
    case 223: return by_pitch<PP, &PI::changeup>;
    case 224: return by_pitch<PP, &PI::sinker>;
    case 225: return by_pitch<PP, &PI::splitter>;
    case 226: return by_pitch<PP, &PI::knuckleball>;
    case 227: return by_pitch<PP, &PI::cutter>;
    case 228: return by_pitch<PP, &PI::circlechange>;
    case 229: return by_pitch<PP, &PI::knucklecurve>;
    case 230: return by_pitch<PPT, &PI::fastball>;
    case 231: return by_pitch<PPT, &PI::slider>;
    case 232: return by_pitch<PPT, &PI::curveball>;
    case 233: return by_pitch<PPT, &PI::screwball>;
    case 234: return by_pitch<PPT, &PI::forkball>;
    case 235: return by_pitch<PPT, &PI::changeup>;
    case 236: return by_pitch<PPT, &PI::sinker>;
    case 237: return by_pitch<PPT, &PI::splitter>;
    case 238: return by_pitch<PPT, &PI::knuckleball>;
    case 239: return by_pitch<PPT, &PI::cutter>;
    case 240: return by_pitch<PPT, &PI::circlechange>;
    case 241: return by_pitch<PPT, &PI::knucklecurve>;

    // Fielding and running ratings.
    case 301: return scaled<FI, &FR::infield_range, OTHER>();
    case 302: return scaled<FI, &FR::infield_arm, OTHER>();
    case 303: return scaled<FI, &FR::turn_doubleplay, OTHER>();
    case 304: return scaled<FI, &FR::infield_error, OTHER>();
    case 305: return scaled<FI, &FR::outfield_range, OTHER>();
    case 306: return scaled<FI, &FR::outfield_arm, OTHER>();
    case 307: return scaled<FI, &FR::outfield_error, OTHER>();
    case 308: return scaled<FI, &FR::catcher_arm, OTHER>();
    case 309: return scaled<FI, &FR::catcher_ability, OTHER>();
    // Ids 311 to 319 are 310 plus the position number given to the template.
    case 311: return by_key<position_rating<1>>;
    case 312: return by_key<position_rating<2>>;
    case 313: return by_key<position_rating<3>>;
    case 314: return by_key<position_rating<4>>;
    case 315: return by_key<position_rating<5>>;
    case 316: return by_key<position_rating<6>>;
    case 317: return by_key<position_rating<7>>;
    case 318: return by_key<position_rating<8>>;
    case 319: return by_key<position_rating<9>>;
    case 401: return scaled<RU, &RR::speed, OTHER>();
    case 402: return scaled<RU, &RR::stealing, OTHER>();
    case 403: return scaled<RU, &RR::baserunning, OTHER>();

    // Batting statistics.
    case STAT_BATTING_G: return by_batting<&BS::g>;
    case STAT_BATTING_GS: return by_batting<&BS::gs>;
    case STAT_BATTING_PA: return by_batting<&BS::pa>;
    case STAT_BATTING_AB: return by_batting<&BS::ab>;
    case STAT_BATTING_H: return by_batting<&BS::h>;
    case STAT_BATTING_K: return by_batting<&BS::k>;
    case STAT_BATTING_TB: return by_batting<&BS::tb>;
    case STAT_BATTING_S: return by_batting<&BS::s>;
    case STAT_BATTING_D: return by_batting<&BS::d>;
    case STAT_BATTING_T: return by_batting<&BS::t>;
    case STAT_BATTING_HR: return by_batting<&BS::hr>;
    case STAT_BATTING_SB: return by_batting<&BS::sb>;
    case STAT_BATTING_CS: return by_batting<&BS::cs>;
    case STAT_BATTING_RBI: return by_batting<&BS::rbi>;
    case STAT_BATTING_R: return by_batting<&BS::r>;
    case STAT_BATTING_BB: return by_batting<&BS::bb>;
    case STAT_BATTING_IBB: return by_batting<&BS::ibb>;
    case STAT_BATTING_HP: return by_batting<&BS::hp>;
    case STAT_BATTING_SH: return by_batting<&BS::sh>;
    case STAT_BATTING_SF: return by_batting<&BS::sf>;
    case STAT_BATTING_CI: return by_batting<&BS::ci>;
    case STAT_BATTING_GDP: return by_batting<&BS::gdp>;
    case STAT_BATTING_EBH: return by_batting<&BS::ebh>;
    case STAT_BATTING_PITCHES_SEEN: return by_batting<&BS::pitches_seen>;
    case STAT_BATTING_AVG: return by_batting<&BS::avg>;
    case STAT_BATTING_OBP: return by_batting<&BS::obp>;
    case STAT_BATTING_SLG: return by_batting<&BS::slg>;
    case STAT_BATTING_RC: return by_batting<&BS::rc>;
    case STAT_BATTING_RC27: return by_batting<&BS::rc27>;
    case STAT_BATTING_ISO: return by_batting<&BS::iso>;
    case STAT_BATTING_WOBA: return by_batting<&BS::woba>;
    case STAT_BATTING_OPS: return by_batting<&BS::ops>;
    case STAT_BATTING_SBP: return by_batting<&BS::sbp>;
    case STAT_BATTING_WS: return by_batting<&BS::ws>;
    case STAT_BATTING_VORP: return by_batting<&BS::vorp>;
    case STAT_BATTING_OPS_PLUS: return by_batting<&BS::ops_plus>;
    case STAT_BATTING_WAR: return by_batting<&BS::war>;

    // Pitching statistics.
    case STAT_PITCHING_G: return by_pitching<&PS::g>;
    case STAT_PITCHING_GS: return by_pitching<&PS::gs>;
    case STAT_PITCHING_W: return by_pitching<&PS::w>;
    case STAT_PITCHING_L: return by_pitching<&PS::l>;
    case STAT_PITCHING_WINP: return by_pitching<&PS::winp>;
    case STAT_PITCHING_SVO: return by_pitching<&PS::svo>;
    case STAT_PITCHING_S: return by_pitching<&PS::s>;
    case STAT_PITCHING_SVP: return by_pitching<&PS::svp>;
    case STAT_PITCHING_BS: return by_pitching<&PS::bs>;
    case STAT_PITCHING_BSVP: return by_pitching<&PS::bsvp>;
    case STAT_PITCHING_HLD: return by_pitching<&PS::hld>;
    case STAT_PITCHING_IP: return by_pitching_innings;
    case STAT_PITCHING_BF: return by_pitching<&PS::bf>;
    case STAT_PITCHING_AB: return by_pitching<&PS::ab>;
    case STAT_PITCHING_HA: return by_pitching<&PS::ha>;
    case STAT_PITCHING_SA: return by_pitching<&PS::sa>;
    case STAT_PITCHING_DA: return by_pitching<&PS::da>;
    case STAT_PITCHING_TA: return by_pitching<&PS::ta>;
    case STAT_PITCHING_HRA: return by_pitching<&PS::hra>;
    case STAT_PITCHING_TB: return by_pitching<&PS::tb>;
    case STAT_PITCHING_R: return by_pitching<&PS::r>;
    case STAT_PITCHING_ER: return by_pitching<&PS::er>;
    case STAT_PITCHING_BB: return by_pitching<&PS::bb>;
    case STAT_PITCHING_K: return by_pitching<&PS::k>;
    case STAT_PITCHING_IW: return by_pitching<&PS::iw>;
    case STAT_PITCHING_HP: return by_pitching<&PS::hp>;
    case STAT_PITCHING_SH: return by_pitching<&PS::sh>;
    case STAT_PITCHING_SF: return by_pitching<&PS::sf>;
    case STAT_PITCHING_WP: return by_pitching<&PS::wp>;
    case STAT_PITCHING_BK: return by_pitching<&PS::bk>;
    case STAT_PITCHING_CI: return by_pitching<&PS::ci>;
    case STAT_PITCHING_DP: return by_pitching<&PS::dp>;
    case STAT_PITCHING_ERA: return by_pitching<&PS::era>;
    case STAT_PITCHING_AVG: return by_pitching<&PS::avg>;
    case STAT_PITCHING_OBP: return by_pitching<&PS::obp>;
    case STAT_PITCHING_SLG: return by_pitching<&PS::slg>;
    case STAT_PITCHING_OPS: return by_pitching<&PS::ops>;
    case STAT_PITCHING_BABIP: return by_pitching<&PS::babip>;
    case STAT_PITCHING_WHIP: return by_pitching<&PS::whip>;
    case STAT_PITCHING_KBB: return by_pitching<&PS::kbb>;
    case STAT_PITCHING_R9: return by_pitching<&PS::r9>;
    case STAT_PITCHING_HR9: return by_pitching<&PS::hr9>;
    case STAT_PITCHING_H9: return by_pitching<&PS::h9>;
    case STAT_PITCHING_BB9: return by_pitching<&PS::bb9>;
    case STAT_PITCHING_K9: return by_pitching<&PS::k9>;
    case STAT_PITCHING_FIP: return by_pitching<&PS::fip>;
    case STAT_PITCHING_WS: return by_pitching<&PS::ws>;
    case STAT_PITCHING_VORP: return by_pitching<&PS::vorp>;
    case STAT_PITCHING_RA: return by_pitching<&PS::ra>;
    case STAT_PITCHING_GF: return by_pitching<&PS::gf>;
    case STAT_PITCHING_GFP: return by_pitching<&PS::gfp>;
    case STAT_PITCHING_QS: return by_pitching<&PS::qs>;
    case STAT_PITCHING_QSP: return by_pitching<&PS::qsp>;
    case STAT_PITCHING_CG: return by_pitching<&PS::cg>;
    case STAT_PITCHING_CGP: return by_pitching<&PS::cgp>;
    case STAT_PITCHING_SHO: return by_pitching<&PS::sho>;
    case STAT_PITCHING_PIG: return by_pitching<&PS::pig>;
    case STAT_PITCHING_RS: return by_pitching<&PS::rs>;
    case STAT_PITCHING_RSG: return by_pitching<&PS::rsg>;
    case STAT_PITCHING_PI: return by_pitching<&PS::pi>;
    case STAT_PITCHING_GB: return by_pitching<&PS::gb>;
    case STAT_PITCHING_FB: return by_pitching<&PS::fb>;
    case STAT_PITCHING_GBFBP: return by_pitching<&PS::gbfbp>;
    case STAT_PITCHING_SB: return by_pitching<&PS::sb>;
    case STAT_PITCHING_CS: return by_pitching<&PS::cs>;
    case STAT_PITCHING_ERA_PLUS: return by_pitching<&PS::era_plus>;
    case STAT_PITCHING_WAR: return by_pitching<&PS::war>;

    // Fielding statistics.
    case STAT_FIELDING_G: return by_fielding<&FS::g>;
    case STAT_FIELDING_GS: return by_fielding<&FS::gs>;
    case STAT_FIELDING_TC: return by_fielding<&FS::tc>;
    case STAT_FIELDING_A: return by_fielding<&FS::a>;
    case STAT_FIELDING_PO: return by_fielding<&FS::po>;
    case STAT_FIELDING_E: return by_fielding<&FS::e>;
    case STAT_FIELDING_DP: return by_fielding<&FS::dp>;
    case STAT_FIELDING_TP: return by_fielding<&FS::tp>;
    case STAT_FIELDING_PCT: return by_fielding<&FS::pct>;
    case STAT_FIELDING_RANGE: return by_fielding<&FS::range>;
    case STAT_FIELDING_SBA: return by_fielding<&FS::sba>;
    case STAT_FIELDING_RTO: return by_fielding<&FS::rto>;
    case STAT_FIELDING_RTOP: return by_fielding<&FS::rtop>;
    case STAT_FIELDING_IP: return by_fielding_innings;
    case STAT_FIELDING_PB: return by_fielding<&FS::pb>;
    case STAT_FIELDING_ER: return by_fielding<&FS::er>;
    case STAT_FIELDING_CERA: return by_fielding<&FS::cera>;
    case STAT_FIELDING_EFF: return by_fielding<&FS::eff>;
    case STAT_FIELDING_ZR: return by_fielding<&FS::zr>;

    // Contracts.
    case 801: return by_salary;
    // Years left takes few different values, so ties are common; the arbitration standing settles
    // them before the names do.
    case 802: return by_key<years_left, contract_status_tie>;
    case 803: return by_key<contract_value>;
    case 804: return by_key<contract_years>;
    case 805: return by_key<extension_value>;
    case 806: return by_key<extension_years>;
    case 807: return by_key<ml_years>;
    case 808: return by_key<ml_days>;
    case 809: return by_key<sec_days>;
    case 810: return by_key<sec_years>;
    case 811: return by_key<pro_years>;
    case 812: return by_key<options_of>;
    case 813: return by_key<demand_of>;
    case 814: return by_key<fa_type>;
    default: return nullptr;
    }
}

}  // namespace

// Returns the plain comparator without the key for the fast route; the order is the same. The
// reversed flag of the name columns and the hidden injury rating are handled in
// sort_players_by_column, so a caller using the pointer directly has to see to them itself.
PTRARRAY_COMPARE get_player_column_comparator(int32_t id) { return column_order(id).compare; }

bool sort_players_by_column(PTRARRAY* list, uint8_t direction, int32_t column_id)
{
    if (!list || column_id < 1 || column_id > 814)
        return false;
    const COLUMN_ORDER order = column_order(column_id);
    PTRARRAY_COMPARE compare = order.compare;
    const WORLD* world = game_world();
    // With the injury rating hidden the list is sorted by names instead, so its order does not
    // give the rating away. Without a world there is no setting to read, and the rating is used.
    if (column_id == 40 && world && world->settings.hide_injury_rating)
        compare = compare_persons_by_name;
    if (!compare)
        return false;
    int32_t flag = direction;
    // Numbers lead with the highest at flag 0, but names lead with A, so the flag is turned for
    // the name columns to make direction 0 mean the top end for both: direction 0 on column 2
    // gives flag 1 and runs Z to A, and on column 103 gives flag 0 and the highest power first.
    if (column_id >= 1 && column_id <= 5)
        flag = direction == 0 ? 1 : 0;
    // Tests the comparator, not the column id, so columns 2, 4 and 5 and the hidden injury column
    // are all caught. The cast fixes which function type is meant.
    const bool by_names = compare == static_cast<PTRARRAY_COMPARE>(compare_persons_by_name);
    // The fast route is tried only for orders it can reproduce, and a list of one entry or none
    // skips it. If it returns false because of an empty entry, the ordinary sort below still does
    // the work.
    if ((by_names || order.scaled_key) && list->count > 1 &&
        sort_players_by_ranks(list, by_names ? nullptr : order.scaled_key, flag))
        return true;
    // The comparators read the flag through this pointer during the sort, so the variable has to
    // live until sort returns.
    list->sort(compare, &flag);
    return true;
}

bool stat_code_lowest_first(int32_t code)
{
    // These are the averages where the lower figure is the better one, so their lists start with
    // the smallest. Counts such as hits or runs allowed are not among them and start with the
    // highest, as does every other code.
    switch (code) {
    case STAT_PITCHING_ERA:
    case STAT_PITCHING_AVG: case STAT_PITCHING_OBP: case STAT_PITCHING_SLG: case STAT_PITCHING_OPS:
    case STAT_PITCHING_BABIP: case STAT_PITCHING_WHIP:
    case STAT_PITCHING_R9: case STAT_PITCHING_HR9: case STAT_PITCHING_H9: case STAT_PITCHING_BB9:
    case STAT_PITCHING_FIP:
    case STAT_FIELDING_CERA:
        return true;
    default:
        return false;
    }
}

PTRARRAY_COMPARE get_player_stat_comparator(int32_t code, int32_t* flag)
{
    // Written before the range check, so the caller's variable is set even when the result is
    // null; a code outside the listed ones gives 0.
    if (flag)
        *flag = stat_code_lowest_first(code) ? 1 : 0;
    // Keeps ids of ordinary columns, such as ratings, from being used as statistic codes. A number
    // inside the range that has no case in column_order still comes back as null.
    if (code < STAT_BATTING_FIRST || code > STAT_FIELDING_LAST)
        return nullptr;
    return get_player_column_comparator(code);
}

bool sort_players_by_stat_code(PTRARRAY* list, int32_t code)
{
    int32_t flag = 0;
    PTRARRAY_COMPARE compare = get_player_stat_comparator(code, &flag);
    // Either a missing list or an unknown code leaves everything as it was and reports false. The
    // caller chooses no direction here: the statistic itself decides it.
    if (!list || !compare)
        return false;
    list->sort(compare, &flag);
    return true;
}
