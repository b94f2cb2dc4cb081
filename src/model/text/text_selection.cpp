// Which text of a category answers a request: texts that fit the request's
// objects, the specific before the generic, the least used first, no text
// twice in a row or within its period, and a gradual relaxation of these
// rules before giving up.

#include <cstdio>

#include "model/text/text_engine.h"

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
    if (text_engine_debug_prefix) {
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
    if (n > 0) {
        int32_t start = indexed ? (index < 0 ? 0 : index % n) : position + 1;
        position = start;
        if (start < 0 || start >= n) {
            position = 0;
            start = 0;
        }
        result->empty();
        int32_t pass = has_conditions ? 1 : 2;
        int32_t rounds = pass - 1;
        int32_t level = lowest;
        int32_t next = highest;
        bool any_usable = false;
        bool wrapped = false;
        for (;;) {
            if (position < 0 || position >= n || !list[position])
                break;
            TEXT_OBJECT* t = list[position];
            if (t->uses > level && t->uses < next)
                next = t->uses;
            examined = examined < SATURATED ? examined + 1 : 0;
            bool passed_over = false;
            if (!indexed) {
                passed_over = (pass == 1 && !t->has_conditions() && !(t->game_chance > 0)) || !t->available ||
                              (t->uses > level && relaxation < 4) ||
                              (t->once_per_period2 && t->used_in_period2 && relaxation < 6) ||
                              (t->once_per_period1 && t->used_in_period1 && relaxation < 8) ||
                              (t->id == last_text_id && n > 1 && relaxation < 10);
            }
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
            position = position + 1 >= n ? 0 : position + 1;
            if (position == start) {
                ++pass;
                ++rounds;
                wrapped = true;
                if (relaxation >= 0) {
                    ++relaxation;
                } else if (level >= next && next >= highest && pass > 3) {
                    count_up(&forced_rounds);
                    relaxation = 0;
                }
                level = next;
                next = highest;
            }
            if (t->condition_cache != 0 && t->available)
                any_usable = true;
            if (wrapped) {
                wrapped = false;
                if (!any_usable)
                    break;
                any_usable = false;
            }
            if (rounds > ROUND_LIMIT)
                break;
        }
    }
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
