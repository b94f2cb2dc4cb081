#include "model/season/stat_leaders.h"

#include "platform/ptrarray.h"

namespace {

void delete_leader(void* item) { delete static_cast<STAT_LEADER*>(item); }

void start_list(PTRARRAY* list)
{
    if (!list)
        return;
    list->remove_all();
    list->delete_callback = delete_leader;
}

}  // namespace

bool get_stat_leaders(LEAGUE*, int32_t, PTRARRAY* list)
{
    start_list(list);
    return false;
}

bool get_stat_leaders(LEAGUE*, int32_t, int32_t, PTRARRAY* list)
{
    start_list(list);
    return false;
}

bool get_career_leaders(LEAGUE*, int32_t, PTRARRAY* list)
{
    start_list(list);
    return false;
}
