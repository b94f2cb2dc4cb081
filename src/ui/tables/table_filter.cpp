#include "ui/tables/table_filter.h"

namespace {

void delete_condition(void* item)
{
    delete static_cast<TABLE_FILTER_CONDITION*>(item);
}

}  // namespace

TABLE_FILTER::TABLE_FILTER()
{
    conditions.delete_callback = delete_condition;
}

int32_t count_active_filter_conditions(const TABLE_FILTER* filter)
{
    if (filter == nullptr)
        return 0;
    int32_t active = 0;
    for (int32_t i = 0; i < filter->conditions.count; ++i) {
        auto* condition = static_cast<const TABLE_FILTER_CONDITION*>(filter->conditions.get(i));
        if (condition != nullptr && condition->enabled)
            ++active;
    }
    return active;
}
