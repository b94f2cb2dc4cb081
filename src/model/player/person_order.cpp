#include "model/player/person_order.h"

#include "model/player/person.h"
#include "platform/list_order.h"
#include "platform/plain_letters.h"

namespace {

// Higher id first whatever the flag: the names decide the direction, the
// id only keeps namesakes apart the same way in both.
int higher_id_first(const PERSON* a, const PERSON* b) { return a->id > b->id ? -1 : (a->id < b->id ? 1 : 0); }

// The second names are looked up only when the first ones tie: most pairs
// of a long list differ in the first.
int compare_two_names(const PERSON* a, const PERSON* b, bool last_first)
{
    auto last = [a, b] {
        return compare_texts_collated(a->get_last_name().c_str(), b->get_last_name().c_str(), true);
    };
    auto first = [a, b] {
        return compare_texts_collated(a->get_first_name().c_str(), b->get_first_name().c_str(), true);
    };
    const int result = last_first ? last() : first();
    if (result != 0)
        return result;
    return last_first ? first() : last();
}

// A missing record reads as the empty text (get_*_name gives it), so such
// a person sorts before any named one and the order stays transitive.
int null_order(const PERSON* a, const PERSON* b)
{
    if (a == b)
        return 0;
    return !a ? -1 : 1;
}

}  // namespace

int compare_persons_by_name(const PERSON* a, const PERSON* b, int flag)
{
    if (!a || !b || !a->last_name || !b->last_name)
        return 0;
    int result = compare_texts_collated(a->get_last_name().c_str(), b->get_last_name().c_str(), true);
    if (result == 0) {
        if (!a->first_name || !b->first_name)
            return 0;
        result = compare_texts_collated(a->get_first_name().c_str(), b->get_first_name().c_str(), true);
    }
    if (result != 0)
        return flag ? -result : result;
    return higher_id_first(a, b);
}

int compare_persons_by_name_in_list(const PERSON* a, const PERSON* b, int flag)
{
    if (!a || !b)
        return null_order(a, b);
    int result = compare_two_names(a, b, true);
    if (result != 0)
        return flag ? -result : result;
    return higher_id_first(a, b);
}

int compare_persons_by_name(const void* a, const void* b, void* flag)
{
    return compare_persons_by_name_in_list(static_cast<const PERSON*>(a), static_cast<const PERSON*>(b),
                                           list_flag(flag));
}

int compare_staff_by_name(const PERSON* a, const PERSON* b)
{
    return compare_persons_by_name_in_list(a, b, 0);
}

int compare_persons_by_first_name(const PERSON* a, const PERSON* b, int flag)
{
    if (!a || !b)
        return null_order(a, b);
    int result = compare_two_names(a, b, false);
    if (result != 0)
        return flag ? -result : result;
    return higher_id_first(a, b);
}

int compare_persons_by_first_name(const void* a, const void* b, void* flag)
{
    return compare_persons_by_first_name(static_cast<const PERSON*>(a), static_cast<const PERSON*>(b),
                                         list_flag(flag));
}

int compare_persons_by_nickname(const PERSON* a, const PERSON* b, int flag)
{
    if (!a || !b)
        return null_order(a, b);
    const char* first = a->nick_name && !a->get_nick_name().is_empty() ? a->get_nick_name().c_str() : "zzzzz";
    const char* second = b->nick_name && !b->get_nick_name().is_empty() ? b->get_nick_name().c_str() : "zzzzz";
    const int result = compare_texts_collated(first, second, true);
    return flag ? -result : result;
}

int compare_persons_by_nickname(const void* a, const void* b, void* flag)
{
    return compare_persons_by_nickname(static_cast<const PERSON*>(a), static_cast<const PERSON*>(b),
                                       list_flag(flag));
}

int compare_persons_by_id(const PERSON* a, const PERSON* b, int flag)
{
    if (!a || !b)
        return null_order(a, b);
    return order_by_value(a->id, b->id, flag);
}
