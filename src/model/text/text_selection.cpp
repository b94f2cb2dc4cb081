// Which text of a category answers a request: texts that fit the request's
// objects, the specific before the generic, the least used first, no text
// twice in a row or within its period, and a gradual relaxation of these
// rules before giving up.

#include <cstdio>

#include "model/text/text_engine.h"
#include "platform/startup_settings.h"

namespace {

constexpr int32_t SATURATED = 2147483647;
constexpr int32_t ROUND_LIMIT = 9998;

void count_up(int32_t* counter)
{
    if (*counter < SATURATED)
        ++*counter;
}

void exclude_all(PTRARRAY* list)
{
    if (!list)
        return;
    for (int32_t i = 0; i < list->count; ++i)
        static_cast<TEXT_OBJECT*>(list->data[i])->available = 0;
}

bool lists_text_id(const PTRARRAY* list, int32_t id)
{
    if (!list)
        return false;
    for (int32_t i = 0; i < list->count; ++i)
        if (static_cast<const TEXT_OBJECT*>(list->data[i])->id == id)
            return true;
    return false;
}

}  // namespace

void TEXT_OBJECT::mark_used(KELM_STRING* result)
{
    count_up(&uses);
    count_up(&total_uses);
    used_in_period1 = 1;
    used_in_period2 = 1;
    // The setting "add_debug_info_to_in_game_commentary" prefixes every
    // chosen text with its category and id.
    if (gs_startup_settings.debug_info_in_commentary) {
        char prefix[40];
        std::snprintf(prefix, sizeof prefix, "[%d-%d] ", int(category_id == 396 ? -1 : category_id), int(id));
        result->set(prefix);
        result->append(get_text());
    } else {
        result->set(get_text());
    }
}

namespace {

// Why a text may be passed over in a round, one bit a rule; a round's rules
// are the bits it holds texts back by. The repeat rule is asked of the
// texts the others let in.
constexpr uint8_t HELD_GENERIC = 1;      // no condition and no game chance: waits for the second pass
constexpr uint8_t HELD_UNAVAILABLE = 2;  // out of this game
constexpr uint8_t HELD_GAME = 4;         // once a game, and used in it
constexpr uint8_t HELD_PLATE = 8;        // once a plate appearance, and used in it
// Until the rules start to fall, texts held by these cannot be chosen.
constexpr uint8_t HELD_UNTIL_RELAXED = HELD_UNAVAILABLE | HELD_GAME | HELD_PLATE;
// Within one request: its conditions were tested and failed.
constexpr uint8_t HELD_FAILED = 128;

// Exclusions may reach texts of other categories: every category's copy
// is built again after any.
uint64_t exclusions_made = 0;

uint8_t held_of(const TEXT_OBJECT* t)
{
    return uint8_t((t->specific == 0) | ((t->available == 0) << 1) |
                   (((t->once_per_period2 != 0) & (t->used_in_period2 != 0)) << 2) |
                   (((t->once_per_period1 != 0) & (t->used_in_period1 != 0)) << 3));
}

// The rules of a round: the bits that hold a text back (a failed test
// always), the highest use count let through, and whether the last answer
// is held back.
struct ROUND_RULES {
    uint8_t held_by = 0;
    int32_t most_uses = 0;
    bool repeat = false;
};

ROUND_RULES round_rules(bool indexed, int32_t pass, int32_t level, int32_t relaxation, bool repeat_rule)
{
    // An indexed category answers by its fixed order alone.
    if (indexed)
        return {HELD_FAILED, INT32_MAX, false};
    ROUND_RULES rules;
    rules.held_by = HELD_UNAVAILABLE | HELD_FAILED;
    if (pass == 1)
        rules.held_by |= HELD_GENERIC;
    if (relaxation < 6)
        rules.held_by |= HELD_GAME;
    if (relaxation < 8)
        rules.held_by |= HELD_PLATE;
    rules.repeat = repeat_rule && relaxation < 10;
    rules.most_uses = relaxation < 4 ? level : INT32_MAX;
    return rules;
}

}  // namespace

void TEXT_CATEGORY::WALK::size_for(int32_t count)
{
    const size_t size = size_t(count);
    if (uses.size() != size) {
        uses.resize(size);
        held.resize(size);
        failed.resize(size);
        built = false;
    }
}

// Keeps the lowest few distinct counts, in order; a count dropped off the
// end leaves the levels above the kept ones unknown.
void TEXT_CATEGORY::WALK::note_held_count(int32_t count)
{
    constexpr int32_t capacity = int32_t(sizeof held_counts / sizeof held_counts[0]);
    int32_t at = 0;
    while (at < held_count_number && held_counts[at] < count)
        ++at;
    if (at < held_count_number && held_counts[at] == count)
        return;
    if (held_count_number == capacity) {
        held_counts_complete = false;
        if (at == capacity)
            return;
        --held_count_number;
    }
    for (int32_t k = held_count_number; k > at; --k)
        held_counts[k] = held_counts[k - 1];
    held_counts[at] = count;
    ++held_count_number;
}

void TEXT_CATEGORY::clear_period1_marks()
{
    for (int32_t i = 0; i < texts.count; ++i)
        static_cast<TEXT_OBJECT*>(texts.data[i])->used_in_period1 = 0;
    if (!walk.built || walk.held.size() != size_t(texts.count))
        return;
    bool freed = false;
    for (uint8_t& h : walk.held) {
        freed |= (h & HELD_PLATE) != 0;
        h &= uint8_t(~HELD_PLATE);
    }
    if (freed)
        walk.counted = false;
}

void TEXT_CATEGORY::build_walk()
{
    const int32_t n = texts.count;
    walk.size_for(n);
    const TEXT_OBJECT* const* list = reinterpret_cast<const TEXT_OBJECT* const*>(texts.data);
    walk.lists_exclusions = false;
    for (int32_t i = 0; i < n; ++i) {
        const TEXT_OBJECT* t = list[i];
        walk.uses[size_t(i)] = t->uses;
        walk.held[size_t(i)] = held_of(t);
        walk.lists_exclusions |= t->exclusions1 != nullptr || t->exclusions2 != nullptr;
    }
    walk.built = true;
    walk.exclusions_seen = exclusions_made;
    walk.counted = false;
}

void TEXT_CATEGORY::count_walk()
{
    const int32_t n = texts.count;
    WALK& w = walk;
    w.lowest = INT32_MAX;
    w.highest = INT32_MIN;
    w.lowest_number = 0;
    w.usable = 0;
    w.lowest_free = INT32_MAX;
    w.lowest_free_number = 0;
    w.held_count_number = 0;
    w.held_counts_complete = true;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t u = w.uses[size_t(i)];
        const uint8_t h = w.held[size_t(i)];
        if (u < w.lowest) {
            w.lowest = u;
            w.lowest_number = 0;
        }
        w.lowest_number += u == w.lowest;
        w.highest = u > w.highest ? u : w.highest;
        w.usable += (h & HELD_UNAVAILABLE) == 0;
        if (h & HELD_UNTIL_RELAXED) {
            w.note_held_count(u);
        } else {
            if (u < w.lowest_free) {
                w.lowest_free = u;
                w.lowest_free_number = 0;
            }
            w.lowest_free_number += u == w.lowest_free;
        }
    }
    w.counted = true;
}

// The chosen text's new count and marks into the copy; the counts follow
// when the text stays free, and are made again otherwise.
void TEXT_CATEGORY::note_choice(int32_t at, const TEXT_OBJECT* chosen)
{
    WALK& w = walk;
    const int32_t before = w.uses[size_t(at)];
    const uint8_t held_before = w.held[size_t(at)];
    const int32_t after = chosen->uses;
    const uint8_t held_after = held_of(chosen);
    w.uses[size_t(at)] = after;
    w.held[size_t(at)] = held_after;
    if (!w.counted || after == before)
        return;
    if ((held_before & HELD_UNTIL_RELAXED) || (held_after & HELD_UNTIL_RELAXED)) {
        w.counted = false;
        return;
    }
    w.highest = after > w.highest ? after : w.highest;
    if ((before == w.lowest && --w.lowest_number == 0) ||
        (before == w.lowest_free && --w.lowest_free_number == 0))
        w.counted = false;
}

void TEXT_CATEGORY::get_text(TEXT_ACTOR_TABLE* table, int32_t index, KELM_STRING* result)
{
    actors = table;
    count_up(&requests);
    const int32_t n = texts.count;
    TEXT_OBJECT** list = reinterpret_cast<TEXT_OBJECT**>(texts.data);
    TEXT_OBJECT* chosen = nullptr;
    int32_t chosen_at = -1;
    bool relaxed = false;
    // Each round walks every text once, starting after the previous answer.
    // A text's rules only ever let it in later in a request, never out, and
    // its conditions are tested once: so a round looks only at what its
    // rules let in and has not been tested, over the walk's copy of the
    // texts; a round that can let nothing in is not walked at all; and the
    // count of texts looked at is the whole rounds and the steps of the last.
    int64_t seen = 0;
    if (n > 0) {
        if (!walk.built || walk.exclusions_seen != exclusions_made || walk.uses.size() != size_t(n))
            build_walk();
        if (!walk.counted)
            count_walk();
        const WALK& known = walk;
        const int32_t* const uses = walk.uses.data();
        uint8_t* const held = walk.held.data();
        int32_t* const failed = walk.failed.data();
        int32_t failed_number = 0;
        // The repeat rule needs more than one text.
        const bool repeat_rule = n > 1 && last_text_id != INT32_MIN;
        const int32_t last_id = last_text_id;
        const int64_t asked = indexed ? (index < 0 ? 0 : index % n) : int64_t(position) + 1;
        const int32_t start = asked >= 0 && asked < n ? int32_t(asked) : 0;
        result->empty();
        TEXT_CONDITION_OBJECTS found;
        found.category = this;
        int32_t pass = has_conditions ? 1 : 2;
        int32_t rounds = pass - 1;
        int32_t level = known.lowest;
        int32_t relaxation = -1;
        int32_t usable = known.usable;
        // The first text of [from, to) the round's rules let in whose
        // conditions hold, or -1; on the way, the lowest use count above
        // the level.
        auto first_fitting = [&](const ROUND_RULES& rules, int32_t from, int32_t to, int32_t* next) {
            const uint8_t held_by = rules.held_by;
            const int32_t most_uses = rules.most_uses;
            const int32_t above = level;
            int32_t lowest_above = *next;
            for (int32_t i = from; i < to; ++i) {
                const int32_t u = uses[i];
                lowest_above = u > above && u < lowest_above ? u : lowest_above;
                if ((held[i] & held_by) != 0 || u > most_uses)
                    continue;
                TEXT_OBJECT* t = list[i];
                if (rules.repeat && t->id == last_id)
                    continue;
                current_text = t;
                const bool fits = check_conditions(t, &found);
                current_text = nullptr;
                if (fits) {
                    *next = lowest_above;
                    return i;
                }
                held[i] |= HELD_FAILED;
                failed[failed_number++] = i;
                if (!(held[i] & HELD_UNAVAILABLE))
                    --usable;
            }
            *next = lowest_above;
            return -1;
        };
        int32_t at = start;
        for (;;) {
            int32_t next = known.highest;
            // Below every free text's count, before the rules fall, a round
            // lets nothing in: its next level comes from the counts alone.
            if (!indexed && relaxation < 0 && level < known.lowest_free && known.held_counts_complete) {
                next = known.lowest_free < known.highest ? known.lowest_free : known.highest;
                for (int32_t k = 0; k < known.held_count_number; ++k)
                    if (known.held_counts[k] > level) {
                        next = known.held_counts[k] < next ? known.held_counts[k] : next;
                        break;
                    }
            } else {
                const ROUND_RULES rules = round_rules(indexed, pass, level, relaxation, repeat_rule);
                int32_t hit = first_fitting(rules, start, n, &next);
                if (hit < 0)
                    hit = first_fitting(rules, 0, start, &next);
                if (hit >= 0) {
                    chosen = list[hit];
                    chosen_at = hit;
                    seen += (hit >= start ? hit - start : hit + n - start) + 1;
                    at = hit;
                    break;
                }
            }
            // A whole round: the accepted usage rises to the next count
            // present, and once it stands at the highest after the third
            // pass the rules start to fall.
            seen += n;
            ++pass;
            ++rounds;
            if (relaxation >= 0) {
                ++relaxation;
            } else if (level >= next && next >= known.highest && pass > 3) {
                count_up(&forced_rounds);
                relaxation = 0;
            }
            level = next;
            // A round that found no text still to test gives up, and so
            // does the last round allowed.
            if (usable == 0 || rounds > ROUND_LIMIT)
                break;
        }
        position = at;
        relaxed = relaxation >= 0;
        for (int32_t k = 0; k < failed_number; ++k)
            held[failed[k]] &= uint8_t(~HELD_FAILED);
    }
    // The count of texts looked at starts again at 0 after its maximum.
    examined = int32_t((int64_t(examined) + seen) % (int64_t(SATURATED) + 1));
    if (!chosen) {
        count_up(&failures);
        char failure[128];
        std::snprintf(failure, sizeof failure,
                      "#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category %ld.", long(id));
        result->set(failure);
        return;
    }
    last_text_id = chosen->id;
    chosen->mark_used(result);
    note_choice(chosen_at, chosen);
    if (chosen->has_exclusions()) {
        exclude_all(chosen->exclusions1);
        exclude_all(chosen->exclusions2);
        ++exclusions_made;
    }
    if (walk.lists_exclusions) {
        for (int32_t i = 0; i < n; ++i) {
            TEXT_OBJECT* other = list[i];
            if (other->available && other->id != chosen->id &&
                (lists_text_id(other->exclusions1, chosen->id) || lists_text_id(other->exclusions2, chosen->id))) {
                other->available = 0;
                walk.built = false;
            }
        }
    }
    if (relaxed)
        count_up(&chosen->forced_uses);
    TEXT_ENGINE::expand_tokens(this, result);
    current_text = nullptr;
}
