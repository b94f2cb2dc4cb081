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

void TEXT_CATEGORY::get_text(TEXT_ACTOR_TABLE* table, int32_t index, KELM_STRING* result)
{
    actors = table;
    count_up(&requests);
    const int32_t n = texts.count;
    TEXT_OBJECT** list = reinterpret_cast<TEXT_OBJECT**>(texts.data);
    int32_t lowest = 0;
    int32_t highest = 0;
    for (int32_t i = 0; i < n; ++i) {
        TEXT_OBJECT* t = list[i];
        t->condition_cache = -1;
        if (i == 0 || t->uses < lowest)
            lowest = t->uses;
        if (i == 0 || t->uses > highest)
            highest = t->uses;
    }
    TEXT_OBJECT* chosen = nullptr;
    int32_t relaxation = -1;
    // The walk runs on local copies (the commentary asks for texts of
    // categories of hundreds at every play); the category's fields take
    // them at the end.
    int64_t seen = 0;
    if (n > 0) {
        int32_t start = indexed ? (index < 0 ? 0 : index % n) : position + 1;
        int32_t at = start;
        if (start < 0 || start >= n) {
            at = 0;
            start = 0;
        }
        result->empty();
        int32_t pass = has_conditions ? 1 : 2;
        int32_t rounds = pass - 1;
        int32_t level = lowest;
        int32_t next = highest;
        bool any_usable = false;
        const int32_t last_id = n > 1 ? last_text_id : INT32_MIN;
        // The rules of the round: generic texts wait, and which rules the
        // relaxation has let go.
        bool generic_waits = pass == 1;
        bool usage_rule = true, game_rule = true, plate_rule = true, repeat_rule = last_id != INT32_MIN;
        for (;;) {
            TEXT_OBJECT* t = list[at];
            if (!t)
                break;
            const int32_t uses = t->uses;
            if (uses > level && uses < next)
                next = uses;
            ++seen;
            const bool passed_over =
                !indexed && ((generic_waits && !t->specific) || !t->available || (usage_rule && uses > level) ||
                             (game_rule && t->once_per_period2 && t->used_in_period2) ||
                             (plate_rule && t->once_per_period1 && t->used_in_period1) ||
                             (repeat_rule && t->id == last_id));
            if (!passed_over) {
                current_text = t;
                if (t->condition_cache < 0)
                    t->condition_cache = check_conditions(t) ? 1 : 0;
                current_text = nullptr;
                if (t->condition_cache == 1) {
                    chosen = t;
                    break;
                }
            }
            at = at + 1 >= n ? 0 : at + 1;
            const bool wrapped = at == start;
            if (wrapped) {
                ++pass;
                ++rounds;
                if (relaxation >= 0) {
                    ++relaxation;
                } else if (level >= next && next >= highest && pass > 3) {
                    count_up(&forced_rounds);
                    relaxation = 0;
                }
                level = next;
                next = highest;
                generic_waits = pass == 1;
                usage_rule = relaxation < 4;
                game_rule = relaxation < 6;
                plate_rule = relaxation < 8;
                repeat_rule = last_id != INT32_MIN && relaxation < 10;
            }
            if (t->condition_cache != 0 && t->available)
                any_usable = true;
            if (wrapped) {
                if (!any_usable)
                    break;
                any_usable = false;
            }
            if (rounds > ROUND_LIMIT)
                break;
        }
        position = at;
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
    for (int32_t i = 0; i < n; ++i) {
        TEXT_OBJECT* other = list[i];
        if (other->id != chosen->id &&
            (lists_text_id(other->exclusions1, chosen->id) || lists_text_id(other->exclusions2, chosen->id)))
            other->available = 0;
    }
    if (relaxation >= 0)
        count_up(&chosen->forced_uses);
    TEXT_ENGINE::expand_tokens(this, result);
    current_text = nullptr;
}
