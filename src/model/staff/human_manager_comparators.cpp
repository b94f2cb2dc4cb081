/*
 * Compares two managers for sort_list key by key until one differs, and applies the flag's
 * reversal at the very end.
 */
#include "model/staff/human_manager_comparators.h"

#include <cstring>

#include "model/staff/human_manager.h"
#include "platform/list_order.h"

int compare_human_managers_by_name(const void* pa, const void* pb, void* flag)
{
    const auto* a = static_cast<const HUMAN_MANAGER*>(pa);
    const auto* b = static_cast<const HUMAN_MANAGER*>(pb);
    // Returning here, ahead of the negation, keeps the nameless last in both directions; two
    // nameless managers compare as equal.
    if (!a->last_name || !b->last_name)
        return (a->last_name ? 0 : 1) - (b->last_name ? 0 : 1);
    int result = order_ascending(std::strcmp(a->get_last_name().c_str(), b->get_last_name().c_str()), 0);
    if (result == 0)
        result = order_ascending(std::strcmp(a->get_first_name().c_str(), b->get_first_name().c_str()), 0);
    if (result == 0)
        result = order_ascending(a->id, b->id);
    return list_flag(flag) ? -result : result;
}
