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

void TEXT_CATEGORY::WALK::size_for(int32_t count)
{
    const size_t size = size_t(count);
    if (uses.size() != size) {
        uses.resize(size);
        held.resize(size);
        tested.resize(size);
    }
}

namespace {

// Why a text may be passed over in a round, one bit a rule; a round's rules
// are the bits it holds texts back by.
constexpr uint8_t HELD_GENERIC = 1;      // no condition and no game chance: waits for the second pass
constexpr uint8_t HELD_UNAVAILABLE = 2;  // out of this game
constexpr uint8_t HELD_GAME = 4;         // once a game, and used in it
constexpr uint8_t HELD_PLATE = 8;        // once a plate appearance, and used in it
constexpr uint8_t HELD_REPEAT = 16;      // the category's last answer

// What one request knows of the category's texts before its first round.
struct WALK_START {
    int32_t lowest = 0;
    int32_t highest = 0;
    int32_t usable = 0;  // available texts not yet known to fail their conditions
    bool lists_exclusions = false;
};

// The rules of a round: the bits that hold a text back and the highest
// use count let through.
struct ROUND_RULES {
    uint8_t held_by = 0;
    int32_t most_uses = 0;
};

ROUND_RULES round_rules(bool indexed, int32_t pass, int32_t level, int32_t relaxation)
{
    // An indexed category answers by its fixed order alone.
    if (indexed)
        return {0, INT32_MAX};
    ROUND_RULES rules;
    rules.held_by = HELD_UNAVAILABLE;
    if (pass == 1)
        rules.held_by |= HELD_GENERIC;
    if (relaxation < 6)
        rules.held_by |= HELD_GAME;
    if (relaxation < 8)
        rules.held_by |= HELD_PLATE;
    if (relaxation < 10)
        rules.held_by |= HELD_REPEAT;
    rules.most_uses = relaxation < 4 ? level : INT32_MAX;
    return rules;
}

}  // namespace

void TEXT_CATEGORY::get_text(TEXT_ACTOR_TABLE* table, int32_t index, KELM_STRING* result)
{
    actors = table;
    count_up(&requests);
    const int32_t n = texts.count;
    TEXT_OBJECT** list = reinterpret_cast<TEXT_OBJECT**>(texts.data);
    TEXT_OBJECT* chosen = nullptr;
    bool relaxed = false;
    bool lists_exclusions = false;
    // Each round walks every text once, starting after the previous answer.
    // A text's rules only ever let it in later in a request, never out, and
    // its conditions are tested once: so a round looks only at what its
    // rules let in and has not been tested, over the walk's copy of the
    // texts, and the count of texts looked at is the whole rounds walked
    // and the steps of the last.
    int64_t seen = 0;
    if (n > 0) {
        walk.size_for(n);
        int32_t* const uses = walk.uses.data();
        uint8_t* const held = walk.held.data();
        int8_t* const tested = walk.tested.data();
        // The repeat rule needs more than one text.
        const int32_t last_id = n > 1 ? last_text_id : INT32_MIN;
        WALK_START known;
        for (int32_t i = 0; i < n; ++i) {
            const TEXT_OBJECT* t = list[i];
            const int32_t u = t->uses;
            if (i == 0 || u < known.lowest)
                known.lowest = u;
            if (i == 0 || u > known.highest)
                known.highest = u;
            uint8_t h = 0;
            if (!t->specific)
                h |= HELD_GENERIC;
            if (t->available)
                ++known.usable;
            else
                h |= HELD_UNAVAILABLE;
            if (t->once_per_period2 && t->used_in_period2)
                h |= HELD_GAME;
            if (t->once_per_period1 && t->used_in_period1)
                h |= HELD_PLATE;
            if (t->id == last_id && last_id != INT32_MIN)
                h |= HELD_REPEAT;
            if (t->exclusions1 || t->exclusions2)
                known.lists_exclusions = true;
            uses[i] = u;
            held[i] = h;
            tested[i] = -1;
        }
        lists_exclusions = known.lists_exclusions;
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
        // conditions hold; -1 when none.
        auto first_fitting = [&](const ROUND_RULES& rules, int32_t from, int32_t to) {
            for (int32_t i = from; i < to; ++i) {
                if ((held[i] & rules.held_by) != 0 || uses[i] > rules.most_uses || tested[i] >= 0)
                    continue;
                TEXT_OBJECT* t = list[i];
                current_text = t;
                const bool fits = check_conditions(t, &found);
                current_text = nullptr;
                tested[i] = fits ? 1 : 0;
                if (fits)
                    return i;
                if (!(held[i] & HELD_UNAVAILABLE))
                    --usable;
            }
            return -1;
        };
        int32_t at = start;
        for (;;) {
            const ROUND_RULES rules = round_rules(indexed, pass, level, relaxation);
            int32_t hit = first_fitting(rules, start, n);
            if (hit < 0)
                hit = first_fitting(rules, 0, start);
            if (hit >= 0) {
                chosen = list[hit];
                seen += (hit >= start ? hit - start : hit + n - start) + 1;
                at = hit;
                break;
            }
            // A whole round: the accepted usage rises to the next count
            // present, and once it stands at the highest after the third
            // pass the rules start to fall.
            seen += n;
            ++pass;
            ++rounds;
            int32_t next = known.highest;
            for (int32_t i = 0; i < n; ++i)
                if (uses[i] > level && uses[i] < next)
                    next = uses[i];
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
    exclude_all(chosen->exclusions1);
    exclude_all(chosen->exclusions2);
    if (lists_exclusions) {
        for (int32_t i = 0; i < n; ++i) {
            TEXT_OBJECT* other = list[i];
            if (other->id != chosen->id &&
                (lists_text_id(other->exclusions1, chosen->id) || lists_text_id(other->exclusions2, chosen->id)))
                other->available = 0;
        }
    }
    if (relaxed)
        count_up(&chosen->forced_uses);
    TEXT_ENGINE::expand_tokens(this, result);
    current_text = nullptr;
}
