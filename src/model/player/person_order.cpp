#include "model/player/person_order.h"

#include "model/player/person.h"
#include "platform/plain_letters.h"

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
    return a->id > b->id ? -1 : a->id < b->id ? 1 : 0;
}
